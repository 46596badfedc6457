#pragma once

#include <QString>

namespace db {

// Whether a name is a plain SQL name: a letter or underscore, then letters,
// digits and underscores.
bool isPlainName(const QString& name);

// The name in square brackets, for a table or field name that varies. Names
// come from code; one that is not plain throws DbError.
QString quoteName(const QString& name);

// Any name read from a database file (a column of a file that came from
// outside), as a quoted identifier: in double quotes, its own double quotes
// doubled. An empty name, or one holding a NUL character, throws DbError.
QString quoteIdentifier(const QString& name);

// The SQLite column type for a type name of the host engine's DDL
// ("TEXT(50)", "LONG", "DATETIME", ...). Text types carry COLLATE NOCASE so
// that comparison, DISTINCT and ORDER BY ignore letter case.
QString sqliteColumnType(const QString& hostType);

}  // namespace db
