#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// The school tables that the sources under the given folders (relative to
// the source tree) name in their SQL: after FROM, JOIN, INTO or UPDATE, or as
// a quoted name handed to a lookup. Only names among schoolTables count. The
// start-up's own lists (files named *SchoolTables*) are not read, so the
// answer comes from the queries alone.
QSet<QString> schoolTablesNamedBySources(const QStringList& folders, const QStringList& schoolTables);

// Where the start-up lists the school tables it checks: its function and
// the source file that holds the list.
struct SchoolTableList {
    const char* function;  // "TelvoSchoolTables()"
    const char* file;      // "src/appraisal/shell/TelvoSchoolTables.cpp"
};

// How the listed tables differ from those the queries read, each in words
// that say what to add to the list, or take off it, and where; empty when
// they agree.
std::vector<std::string> SchoolTableListFaults(const QSet<QString>& read, const QStringList& listed,
                                               const SchoolTableList& list);
