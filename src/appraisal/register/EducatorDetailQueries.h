#pragma once

#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace appraisal {

// An educator's row of Educators as the detail sheet shows it: the stored
// texts, a Null read as "".
struct EducatorDetails {
    QString actual;  // the post title, "Principal" ... "Other"
    QString key;     // the educator code
    QString title;
    QString initials;
    QString surname;
    QString persalNumber;
    QString idNumber;
    QString sace;
    QString gender;
    QString birthDate;  // yyyymmdd
    QString race;
    QString cellphone;
    QString homeTelephone;
    QString postLevel;
    QString qualification;
    QString professionalDiploma;
    QString academicDegree;
    QString professionalDegree;
    QString technicalCerDip;
};

enum class WhichEducators { CurrentOnly, AnyStatus };

// The educator's details; none when there is no such educator (with
// CurrentOnly: no such current educator). Throws db::DbError.
std::optional<EducatorDetails> ReadEducatorDetails(const db::Connection& connection, qint64 edId,
                                                   WhichEducators which);

}  // namespace appraisal
