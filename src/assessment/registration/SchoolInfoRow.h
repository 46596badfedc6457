#pragma once

#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace assessment {

// The one row of SchoolInfo, as a registration writes it.
struct SchoolInfoRow {
    QString schoolName, district, circuit, emisCode, telNo, principalName, assessor;
};

// The school row from the host tables: the first General_Info row (Null
// fields read as empty; an empty District or Circuit becomes "0"), the
// current principal ("SName Initials") and the current assessors (" " and
// " |  SName FName" for each). Empty when General_Info has no row. Throws
// db::DbError.
std::optional<SchoolInfoRow> ReadSchoolInfo(const db::Connection& connection);

// Replaces every SchoolInfo row with this one. Throws db::DbError.
void WriteSchoolInfo(db::Connection& connection, const SchoolInfoRow& row);

}  // namespace assessment
