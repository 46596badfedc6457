#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Connection;
}

namespace devneeds {

// Whose needs of which year: the educator and the data year as the program
// holds it (a text; the needs tables store it as a number).
struct NeedsOwner {
    qint64 educatorId = 0;
    QString dataYear;

    qint64 yearNumber() const;
    // The year as the school's own tables hold it, for a text comparison.
    QString yearText() const;
};

// One row of a needs read: a need proposed for this year or a need stored.
// The key is the pair the need is stored under (StandardID and CriteriaID,
// or SubjLocalID and SubjOfficialID); a missing key value reads 0, as the
// save stores it, so that a saved need always meets its proposal again.
struct NeedRecord {
    qint64 key1 = 0;
    qint64 key2 = 0;
    bool stored = false;
    QString caption;    // the block's heading
    QStringList texts;  // the typed texts, in block row order (empty when proposed)

    bool operator==(const NeedRecord&) const = default;
};

// Which rated items the post level is appraised on: post levels 1 and 2 have
// their own reference table; every other value takes that of 3 to 5.
QString CriteriaTableFor(int postLevel);

// The heading of a rated item's block: "PS03.b: " and the item's text; the
// item number in two digits when the item has no letter.
QString ItemCaption(qint64 standardId, qint64 criteriaId, const QString& letter, const QString& criteria);

// The heading of a subject's block: "Mathematics   -   Grade 4"; without an
// official subject or without the subject itself " <Invalid Subject>".
QString SubjectCaption(bool valid, const QString& subject, const QString& grade);

// Items the appraiser scored 1 or 2 in the year's annual scores, and the
// stored item needs of the year, in key order, a proposal before the stored
// need of the same key. Throws db::DbError.
std::vector<NeedRecord> ReadItemNeedRecords(const db::Connection& connection, const NeedsOwner& owner, int postLevel);

// Subjects taught in the year with a confidence below 3 (a missing one
// proposes nothing), and the stored subject needs of the
// year, in the same order. Throws db::DbError.
std::vector<NeedRecord> ReadSubjectNeedRecords(const db::Connection& connection, const NeedsOwner& owner);

}  // namespace devneeds
