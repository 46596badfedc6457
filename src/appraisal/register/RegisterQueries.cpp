/*
 * Runs the register's reads against the school database: the list statement built from
 * ListedEducators, the side-grid cells, and the single-row and existence checks that the click
 * rules and command checks use. The yes/no questions go through exists, which asks only whether a
 * statement returns any row. Parameters are positional, so each params list follows the order of
 * the ? placeholders in its SQL. ListedEducators and inScope express the same scopes: one as SQL
 * for the whole list, one as a test of a single educator.
 */
#include "appraisal/register/RegisterQueries.h"

#include "common/ConnectionScope.h"
#include "platform/db/Connection.h"
#include "platform/db/RowReader.h"

#include <QVarLengthArray>

using namespace Qt::StringLiterals;

namespace {

// "first second", converted once when both are stored as text.
QString JoinedText(const db::RowReader& row, int first, int second)
{
    // When either column is not stored as text, each value is converted to a QString and the two
    // are joined. Otherwise the raw UTF-8 bytes are copied into a buffer that stays on the stack
    // up to 128 bytes and are decoded once.
    if (!row.isText(first) || !row.isText(second))
        return row.text(first) + u" "_s + row.text(second);
    const QByteArrayView a = row.utf8(first);
    const QByteArrayView b = row.utf8(second);
    QVarLengthArray<char, 128> joined;
    joined.append(a.data(), a.size());
    joined.append(' ');
    joined.append(b.data(), b.size());
    return QString::fromUtf8(joined.data(), joined.size());
}

}  // namespace

std::optional<ListedEducatorsCondition> ListedEducators(ListScope scope, qint64 ownEducatorId, qint64 dataYear)
{
    // Post levels are compared as their stored two-digit text, and only Status 'C' rows are
    // listed.
    const QString listed = u"PostLevel IN ('01', '02', '03', '04', '05') AND Status = 'C'"_s;
    switch (scope) {
    case ListScope::Everyone:
        return ListedEducatorsCondition{listed, {}};
    case ListScope::OwnAndAppraisees:
        // The params follow the three placeholders: the own EdID, then the data year and the own
        // EdID again as appraiser. The list therefore holds the own row plus every educator the
        // user appraises that year.
        return ListedEducatorsCondition{listed + u" AND (EdID = ? OR EdID IN (SELECT EdID FROM Telvo_Educator_Appraiser "
                                                 "WHERE DataYear = ? AND Appraiser_Member = ?))"_s,
                                        {ownEducatorId, dataYear, ownEducatorId}};
    case ListScope::OwnOnly:
        return ListedEducatorsCondition{listed + u" AND EdID = ?"_s, {ownEducatorId}};
    case ListScope::Nobody:
        break;
    }
    return std::nullopt;
}

std::vector<EducatorListRow> RegisterQueries::educatorList(ListScope scope, qint64 ownEducatorId,
                                                           qint64 dataYear) const
{
    const std::optional<ListedEducatorsCondition> listed = ListedEducators(scope, ownEducatorId, dataYear);
    if (!listed)
        return {};
    std::vector<EducatorListRow> rows;
    // Nobody never reaches this statement, because the empty optional returns first.
    m_db.queryRows(
        u"SELECT DISTINCT EdID, [Key], IDNumber, Initials, SName, PersalNumber, PostLevel FROM Educators WHERE "_s +
            listed->sql + u" ORDER BY SName COLLATE NAMES, Initials COLLATE NAMES"_s,
        listed->params, [&rows](const db::RowReader& row) {
            // Columns 4 and 3 are SName and Initials, which give the name. The other cells follow
            // EducatorListRow's field order, not the SELECT order.
            rows.push_back({JoinedText(row, 4, 3), row.text(2), row.text(5), row.text(6), row.text(0), row.text(1)});
        });
    return rows;
}

std::vector<QString> RegisterQueries::panelCells(const QString& sql, qint64 edId, qint64 dataYear) const
{
    // Both callers' SQL puts DataYear before EdID, so the params are passed in that order.
    const db::Recordset rs = m_db.query(sql, {dataYear, edId});
    std::vector<QString> cells;
    cells.reserve(static_cast<std::size_t>(rs.recordCount()));
    for (const auto& row : rs.rows())
        cells.push_back(PanelMemberCell(row[0].toString(), row[1].toString(), row[2].toString()));
    return cells;
}

std::vector<QString> RegisterQueries::appraiserCells(qint64 edId, qint64 dataYear) const
{
    return panelCells(u"SELECT e.SName, e.Initials, e.Status FROM Educators e "
                      "INNER JOIN Telvo_Educator_Appraiser a ON a.Appraiser_Member = e.EdID "
                      "WHERE a.DataYear = ? AND a.EdID = ? "
                      "ORDER BY e.Status, e.SName COLLATE NAMES, e.Initials COLLATE NAMES"_s,
                      edId, dataYear);
}

std::vector<QString> RegisterQueries::resourcePersonCells(qint64 edId, qint64 dataYear) const
{
    return panelCells(u"SELECT s.SName, s.Initials, s.Status FROM StaffMembers s "
                      "INNER JOIN Telvo_Educator_ResourcePerson r ON r.ResourcePerson_Member = s.StaffID "
                      "WHERE r.DataYear = ? AND r.EdID = ? "
                      "ORDER BY s.Status, s.SName COLLATE NAMES, s.Initials COLLATE NAMES"_s,
                      edId, dataYear);
}

std::optional<db::Value> RegisterQueries::postLevel(qint64 edId) const
{
    const db::Recordset rs = m_db.query(u"SELECT PostLevel FROM Educators WHERE EdID = ?"_s, {edId});
    // Only the first row is read. A Null PostLevel still comes back as a value, so only a missing
    // row gives an empty result.
    if (rs.eof())
        return std::nullopt;
    return rs.field(0);
}

bool RegisterQueries::exists(const QString& sql, const db::Params& params) const
{
    return !m_db.query(sql, params).eof();
}

bool RegisterQueries::userOnPanel(qint64 edId, const SignedInUser& user) const
{
    const std::optional<qint64> ownEducator = user.ownEducator();
    // Appraisers are EdIDs and resource persons are StaffIDs, so each side is compared with its
    // own link. The second query runs only when the first finds nothing, and neither filters by
    // year.
    if (ownEducator &&
        exists(u"SELECT 1 FROM Telvo_Educator_Appraiser WHERE EdID = ? AND Appraiser_Member = ? LIMIT 1"_s,
               {edId, *ownEducator}))
        return true;
    return user.staffLinkId &&
           exists(u"SELECT 1 FROM Telvo_Educator_ResourcePerson WHERE EdID = ? AND ResourcePerson_Member = ? "
                  "LIMIT 1"_s,
                  {edId, *user.staffLinkId});
}

SelectedEducator RegisterQueries::describe(qint64 edId, bool selected, const SignedInUser& user) const
{
    SelectedEducator educator;
    educator.selected = selected;
    educator.edId = edId;
    educator.postLevel = postLevel(edId);
    educator.userOnPanel = userOnPanel(edId, user);
    return educator;
}

bool RegisterQueries::inScope(ListScope scope, qint64 ownEducatorId, qint64 dataYear, qint64 edId) const
{
    switch (scope) {
    case ListScope::Everyone:
        return true;
    case ListScope::OwnAndAppraisees:
        // The own record passes without a query. Otherwise, the appraiser test that
        // ListedEducators writes as a subquery runs for this one educator and data year.
        return edId == ownEducatorId ||
               exists(u"SELECT 1 FROM Telvo_Educator_Appraiser WHERE DataYear = ? AND Appraiser_Member = ? "
                      "AND EdID = ? LIMIT 1"_s,
                      {dataYear, ownEducatorId, edId});
    case ListScope::OwnOnly:
        return edId == ownEducatorId;
    case ListScope::Nobody:
        return false;
    }
    return false;
}

bool RegisterQueries::hasDescriptors(qint64 edId, qint64 dataYear) const
{
    return exists(u"SELECT 1 FROM Telvo_Educator_Desc WHERE EdID = ? AND DataYear = ? LIMIT 1"_s, {edId, dataYear});
}

bool RegisterQueries::hasWorkplan(qint64 edId, qint64 dataYear) const
{
    return exists(u"SELECT 1 FROM Telvo_Educator_Workplan WHERE EdID = ? AND DataYear = ? LIMIT 1"_s,
                  {edId, dataYear});
}

bool RegisterQueries::hasPanelPair(qint64 edId) const
{
    // A pair exists when one side belongs to the educator and the other table
    // is not empty; asked that way it needs no cross product of the tables.
    return exists(u"SELECT 1 WHERE (EXISTS (SELECT 1 FROM Telvo_Educator_Appraiser WHERE EdID = ?) "
                  "AND EXISTS (SELECT 1 FROM Telvo_Educator_ResourcePerson)) "
                  "OR (EXISTS (SELECT 1 FROM Telvo_Educator_ResourcePerson WHERE EdID = ?) "
                  "AND EXISTS (SELECT 1 FROM Telvo_Educator_Appraiser))"_s,
                  {edId, edId});
}

qint64 UserOwnEducator(qint64 userId)
{
    const db::Value link = QenLookup(u"LinkID"_s, u"GlobalSec"_s, u"LinkType = 1 AND UserID = ?"_s, {userId});
    // A row whose LinkID is Null links the user to no educator.
    if (link.isNull())
        return -98;
    return link.toLongLong();
}
