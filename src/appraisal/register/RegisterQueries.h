#pragma once

#include "appraisal/register/RegisterRules.h"
#include "platform/db/Value.h"

#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

// One row of the educator list, as the list's cells show it.
struct EducatorListRow {
    QString name;  // "SName Initials"
    QString idNumber;
    QString persalNumber;
    QString postLevel;  // as stored, "03"
    QString edId;
    QString key;
};

// The condition on Educators (its columns unqualified) that holds for the
// educators the register lists for a scope: current, of post levels "01" to
// "05", and in the scope. Empty for Nobody, whose list runs no statement.
struct ListedEducatorsCondition {
    QString sql;
    db::Params params;
};
std::optional<ListedEducatorsCondition> ListedEducators(ListScope scope, qint64 ownEducatorId, qint64 dataYear);

// The register's reads of the school database. Every method throws
// db::DbError; the caller reports it.
class RegisterQueries {
public:
    explicit RegisterQueries(db::Connection& connection) : m_db(connection) {}

    // The current educators of post levels "01" to "05" that the scope lets
    // the user see, ordered by surname and initials. Nobody gives no rows and
    // runs no statement.
    std::vector<EducatorListRow> educatorList(ListScope scope, qint64 ownEducatorId, qint64 dataYear) const;

    // The side grids' cells: the educator's appraisers and resource persons
    // of the year, archived people first.
    std::vector<QString> appraiserCells(qint64 edId, qint64 dataYear) const;
    std::vector<QString> resourcePersonCells(qint64 edId, qint64 dataYear) const;

    // The educator's PostLevel (Null kept); empty when the educator has no row.
    std::optional<db::Value> postLevel(qint64 edId) const;
    // Whether the user is recorded, in any year, as the educator's appraiser
    // (by the own educator) or, failing that, as its resource person (by the
    // staff link).
    bool userOnPanel(qint64 edId, const SignedInUser& user) const;
    // What a click knows of the educator it selected.
    SelectedEducator describe(qint64 edId, bool selected, const SignedInUser& user) const;

    // Whether the scope puts the educator in the user's list, whatever the
    // list's post-level and status filters say.
    bool inScope(ListScope scope, qint64 ownEducatorId, qint64 dataYear, qint64 edId) const;

    // Prerequisites of the commands: any row of the educator and year.
    bool hasDescriptors(qint64 edId, qint64 dataYear) const;
    bool hasWorkplan(qint64 edId, qint64 dataYear) const;
    // Whether an appraiser row and a resource-person row, of any years, can be
    // paired with one of them belonging to the educator.
    bool hasPanelPair(qint64 edId) const;

private:
    bool exists(const QString& sql, const db::Params& params) const;
    std::vector<QString> panelCells(const QString& sql, qint64 edId, qint64 dataYear) const;

    db::Connection& m_db;
};

// The signed-in user's own educator: the LinkID of the user's GlobalSec row
// of link type 1, -98 when there is no such row or its LinkID is Null, -99
// after a failed lookup (see QenLookup).
qint64 UserOwnEducator(qint64 userId);
