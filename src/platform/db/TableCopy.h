#pragma once

#include <QString>

namespace db {

class Connection;

// Creates main.<table> with the column names and types of <sourceAlias>.<table>
// (text columns keep their letter-case rule; no keys, no indexes) and copies
// its rows by column name, all in one transaction: on failure nothing is left.
void copyTableFromAttached(Connection& connection, const QString& sourceAlias,
                           const QString& table);

// Copies every row of <sourceAlias>.<table> into an existing main.<table>, by
// the column names both tables share. Returns the number of rows copied. A
// source without the table throws.
int copyRowsFromAttached(Connection& connection, const QString& sourceAlias,
                         const QString& table);

}  // namespace db
