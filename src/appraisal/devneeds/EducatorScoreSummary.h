#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace devneeds {

// What the score summary shows of the educator's row.
struct SummaryEducator {
    QString name;       // surname, one blank, initials
    QString persal;     // as stored
    QString postLevel;  // as stored: the two-digit code
    int level = 0;      // the post level read as a number, 1 to 5; 0 otherwise
    bool principal = false;  // Actual or Acting post title "Principal"
};

// One scored item of the year, with its place among its standard's items.
struct SummaryScore {
    int standard = 0;
    qint64 criteriaId = 0;
    int rank = 0;  // 1 for the standard's first item in item order
    qint64 score = 0;

    bool operator==(const SummaryScore&) const = default;
};

// The educator's row by EdID; nothing when there is none. Database failures
// throw db::DbError, here as in every reader below.
std::optional<SummaryEducator> ReadSummaryEducator(const db::Connection& connection, qint64 educatorId);

// The highest standard whose scores the summary reads: 7 for a principal,
// otherwise 5, 6 or 7 by post level 1, 2 or 3 to 5.
int StandardsLimit(const SummaryEducator& educator);

// The names of the subjects the educator is qualified to teach (trained
// more than 0 years), in name order.
QStringList ReadQualifiedSubjects(const db::Connection& connection, qint64 educatorId);

// The educator's annual appraiser scores of the year above 0 up to the
// standards limit, by standard and item. Items are ranked among the items of
// their standard in the reference table of the post level; a scored item
// that table lacks has no place and is not read.
std::vector<SummaryScore> ReadSummaryScores(const db::Connection& connection, const SummaryEducator& educator,
                                            qint64 educatorId, qint64 dataYear);

// The subjects text: the names joined by ", " and the spacer.
QString JoinSubjects(const QStringList& names, const QString& spacer);

// The subjects text one per line (CR LF between) or back joined as the
// summary writes it.
QString SubjectsOnePerLine(const QString& text, const QString& spacer, bool perLine);

}  // namespace devneeds
