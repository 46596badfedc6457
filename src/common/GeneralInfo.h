#pragma once

#include <QString>

#include <optional>

namespace db {
class Connection;
}

// The school's own details from the first General_Info row, Null fields
// read as empty.
struct GeneralInfo {
    QString schoolName;
    QString district;
    QString circuit;
    QString emisCode;
    QString telephone;  // "TelCode1 Telephone1"
};

// Empty when General_Info has no row. Throws db::DbError.
std::optional<GeneralInfo> ReadGeneralInfo(const db::Connection& connection);
