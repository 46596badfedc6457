#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The school tables that the sources under the given folders (relative to
// the source tree) name in their SQL: after FROM, JOIN, INTO or UPDATE, or as
// a quoted name handed to a lookup. Only names among schoolTables count. The
// start-up's own lists (files named *SchoolTables*) are not read, so the
// answer comes from the queries alone.
QSet<QString> schoolTablesNamedBySources(const QStringList& folders, const QStringList& schoolTables);
