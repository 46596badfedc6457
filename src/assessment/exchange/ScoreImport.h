#pragma once

#include <QString>

#include <functional>

namespace assessment {

// What an import came to, when no database failure stopped it.
struct ImportOutcome {
    enum class Status {
        Imported,
        Declined,  // the user kept the answers of an earlier import
        Refused,   // the file is another school's or another installation's, or holds rows that are no answers
    };
    Status status = Status::Imported;
    QString refusal;  // what the user is told, when refused
};

// The rows of the two score tables of a file.
struct ScoreCounts {
    qint64 answers = 0;      // Orvan_AssessmentScore
    qint64 finalScores = 0;  // Orvan_FinalScore

    bool operator==(const ScoreCounts&) const = default;
};

// Asked before the scores of an earlier import are replaced: the school
// holds `held`, the file brings `incoming`. True to replace them.
using ConfirmReplace = std::function<bool(const ScoreCounts& held, const ScoreCounts& incoming)>;

// Replaces the score tables of the school database (Orvan_AssessmentScore,
// then Orvan_FinalScore) as a whole with those of an assessment database file
// returned by an assessor. The returned file is only read, from a copy, and
// nothing is written into its folder; the school database itself is refused
// as the returned file, whatever its name.
//
// Before anything is written the file must open with the installation's
// database password (a file of another installation is refused), be whole
// and hold both tables with every column the school's tables have; it must
// be this school's (its SchoolInfo names the school of General_Info); and
// every row must be an answer of a learner registered in this school, with
// whole numbers where the tables keep numbers. A refused file changes
// nothing. When the school already holds answers or final scores,
// confirmReplace decides whether they go.
//
// Of the returned tables only the columns the school's tables have are
// copied; a school database that lacks a table gets it, with the returned
// table's columns. Both tables are replaced in one transaction: on a
// failure (db::DbError, thrown) the school database is exactly as before.
ImportOutcome ImportAssessmentScores(const QString& schoolDbPath, const QString& returnedPath,
                                     const QString& password, const ConfirmReplace& confirmReplace);

}  // namespace assessment
