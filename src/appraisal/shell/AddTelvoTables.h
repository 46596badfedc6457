#pragma once

#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace appraisal {

struct ReferenceTable;

// A step of the table set-up run that failed for a reason other than an
// object that already exists or a key that the rows already break.
struct SetUpFailure {
    long number = 0;
    QString description;
};

// Replaces every row of a reference table with its fixed rows, in one
// transaction: a failure leaves the old rows whole and is thrown as db::DbError.
// Texts are stored through SqlQuote.
void RewriteReferenceTable(db::Connection& connection, const ReferenceTable& table);

// Creates the eighteen tables of the set-up run with their keys and indexes,
// then rewrites the seven reference tables, and gives the per-educator tables
// present their lookup indexes (AddLookupIndexes, which reports nothing).
// Existing tables keep their columns and rows, and per-educator rows are
// never touched. Every step runs, whatever failed before it; the failures
// that count are returned.
std::vector<SetUpFailure> SetUpTelvoTables(db::Connection& connection);

// The set-up run on the school database connection, as the table set-up
// window runs it: "Telvo Tables Added Successfully." when every step
// succeeded, otherwise the error report. True on success.
bool AddTelvoTables();

}  // namespace appraisal
