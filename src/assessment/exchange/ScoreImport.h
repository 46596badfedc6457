#pragma once

#include <QString>

namespace assessment {

// Replaces the score tables of the school database (Orvan_AssessmentScore,
// then Orvan_FinalScore) as a whole with those of an assessment database file
// returned by an assessor. The returned file is opened read-only and never
// changed; the school database itself is refused as the returned file,
// whatever its name. Each table keeps its own columns: of the returned table
// only the columns the school's table has are copied, and a school column
// the returned table lacks refuses the file. A school database that lacks a
// table gets it, with the returned table's columns. Both tables are replaced
// in one transaction: on a failure (db::DbError, thrown) the school database
// is exactly as before.
void ImportAssessmentScores(const QString& schoolDbPath, const QString& returnedPath, const QString& password);

}  // namespace assessment
