#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace appraisal {

struct ColumnDef {
    QString name;
    QString hostType;  // the host engine's DDL type: "LONG", "TEXT(255)", "MEMO", "DATE"
};

// One Telvo_ table as the schema of record gives it.
struct TableDef {
    QString name;
    std::vector<ColumnDef> columns;
    QStringList primaryKey;  // empty: no primary key
    QStringList indexes;     // one non-unique index per listed column
    QStringList lookupIndex; // the columns of the one index the windows' reads go by; empty: none
    bool reference = false;  // fixed rows of the appraisal instrument
    bool madeBySetUp = true; // false: only the template brings the table
};

// The twenty tables, in the order in which the template copy takes them.
const std::vector<TableDef>& TelvoTables();
QStringList TelvoTableNames();
// Throws std::out_of_range for a name that is not one of the twenty.
const TableDef& TelvoTable(const QString& name);

// The eighteen tables the table set-up run creates, in the order it creates them.
QStringList TelvoSetUpTableOrder();

// The statements that make a table: the table itself, then its primary key
// (a unique index named <table>_PrimaryKey), then its one-column indexes
// (named <table>_<column>, since index names are global in SQLite). Each one
// passes over an object that already exists, so they can run on a table that
// came from the template.
QStringList CreateTableStatements(const TableDef& table);

// The statement that makes a table's lookup index, named <table>_<columns
// joined by "_">, passing over one that exists; empty for a table without one.
QString CreateLookupIndexStatement(const TableDef& table);

}  // namespace appraisal
