/*
 * Reads the school's details with one query limited to the first General_Info row.
 */
#include "common/GeneralInfo.h"

#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

std::optional<GeneralInfo> ReadGeneralInfo(const db::Connection& connection)
{
    const db::Recordset info = connection.query(
        u"SELECT SchoolName, District, Circuit, EmisCode, TelCode1, Telephone1 FROM General_Info LIMIT 1"_s);
    if (info.eof())
        return std::nullopt;
    // The telephone joins TelCode1 and Telephone1 with one blank, which stays even when both parts
    // are empty.
    return GeneralInfo{info.text(u"SchoolName"_s), info.text(u"District"_s), info.text(u"Circuit"_s),
                       info.text(u"EmisCode"_s), info.text(u"TelCode1"_s) + u' ' + info.text(u"Telephone1"_s)};
}
