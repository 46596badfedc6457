#pragma once

#include "appraisal/register/RegisterRules.h"
#include "common/GeneralInfo.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace scoresheets {

// What the summative score sheet shows: the school's details, school-wide,
// and one row per educator of the user's register list that has final
// scores of the year. Database failures throw db::DbError.

struct SummativePrincipal {
    bool acting = false;  // no current principal; this educator acts as one
    QString name;         // "SName Initials"
    QString cell;
    QString email;
};

struct SummativeSchool : GeneralInfo {
    std::optional<SummativePrincipal> principal;
    qint64 paidByDepartment = 0;  // current educators paid by the state
};

// The first General_Info row with the principal (the current educator with
// the lowest EdID whose post, failing that whose acting post, is
// "Principal") and the count of current educators paid by the state; the
// texts compare without regard to letter case. Empty when General_Info has
// no row.
std::optional<SummativeSchool> ReadSummativeSchool(const db::Connection& connection);

enum class Appointment { None, Permanent, Temporary, Substitute };

// "Permanent", "Temporary" or "Substitute" in any letter case; anything else
// marks no appointment.
Appointment AppointmentOf(const QString& natureOfAppointment);

inline constexpr int SummativeStandards = 7;

struct SummativeEducator {
    qint64 edId = 0;
    QString persalNumber;
    QString name;       // "SName, Initials"
    QString postLevel;  // as stored
    QString post;       // the post title (Actual)
    Appointment appointment = Appointment::None;
    // Standard 1 to 7; empty where no score is stored or the post level has
    // no such standard.
    std::array<QString, SummativeStandards> scores;
};

// The educators of the user's register list (scope and own educator as the
// register has them) with a final score of the year on a standard of their
// post level, ordered by post level (text, descending), surname and
// initials (letter case ignored) and EdID. Of two scores stored for one
// standard the higher is shown.
std::vector<SummativeEducator> ReadSummativeEducators(const db::Connection& connection, qint64 dataYear,
                                                      ListScope scope, qint64 ownEducatorId);

struct AppointmentCounts {
    int permanent = 0;
    int temporary = 0;
    int substitute = 0;

    bool operator==(const AppointmentCounts&) const = default;
};

AppointmentCounts CountAppointments(const std::vector<SummativeEducator>& educators);

}  // namespace scoresheets
