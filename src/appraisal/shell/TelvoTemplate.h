#pragma once

#include "common/CopyMissingTables.h"

#include <QString>

// Full path of the template Telvo.mdb beside the program; set by
// CopyMissingTelvoTables.
extern QString gTelvoDbPath;

namespace appraisal {

// Writes a new template database at the path, which must not exist, carrying
// the check of the given database password: all twenty appraisal tables with
// their keys and indexes, and the reference rows. Throws db::DbError.
void BuildTelvoTemplate(const QString& path, const QString& password);

// Adds the appraisal tables that the school database lacks from the template
// Telvo.mdb in the program's folder.
TableCopyOutcome CopyMissingTelvoTables();

// The same, in the form the start-up window's installTables takes: a failure
// is thrown as db::DbError; the tables added before it stay. After a copy
// that succeeded, the tables get their lookup indexes (AddLookupIndexes).
void InstallTelvoTables();

}  // namespace appraisal
