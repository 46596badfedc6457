#pragma once

#include "common/CopyMissingTables.h"

#include <QString>

// Full path of the assessment database file in use; the start-up sets it to
// the template Orvan.mdb beside the program.
extern QString gOrvanDbPath;

namespace assessment {

// Writes a new template database at the path, which must not exist: the
// nine assessment tables, the instrument's rows, and no registration or
// school row. It is part of the installed program and holds no school data,
// so it carries no password check and opens with whatever password the
// installation has; each file exported from it gets the installation's check.
// Throws db::DbError.
void BuildOrvanTemplate(const QString& path);

// The template's path beside the program.
QString OrvanTemplatePath();

// Adds the assessment tables that the school database lacks from the template
// beside the program, each made and filled in one transaction; sets
// gOrvanDbPath. A failure is thrown as db::DbError; the tables added before
// it stay.
void InstallOrvanTables();

}  // namespace assessment
