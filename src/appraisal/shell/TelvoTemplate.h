#pragma once

#include "common/CopyMissingTables.h"

#include <QString>

// Full path of the template Telvo.mdb beside the program; set by
// CopyMissingTelvoTables.
extern QString gTelvoDbPath;

namespace db {
class Connection;
}

namespace appraisal {

// Writes a new template database at the path, which must not exist: all
// twenty appraisal tables with their keys and indexes, and the reference
// rows. It is part of the installed program and holds no school data, so it
// carries no password check and opens with whatever password the
// installation has. Throws db::DbError.
void BuildTelvoTemplate(const QString& path);

// Creates each of the twenty appraisal tables that the database lacks, as
// the template holds it: its columns, keys and indexes, no rows. Throws
// db::DbError.
void CreateTelvoTables(db::Connection& connection);

// Adds the appraisal tables that the school database lacks from the template
// Telvo.mdb in the program's folder.
TableCopyOutcome CopyMissingTelvoTables();

// The same, in the form the start-up window's installTables takes: a failure
// is thrown as db::DbError; the tables added before it stay. After a copy
// that succeeded, the tables get their lookup indexes (AddLookupIndexes).
void InstallTelvoTables();

}  // namespace appraisal
