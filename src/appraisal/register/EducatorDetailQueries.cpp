/*
 * Reads one educator's row of Educators for the detail sheet. It gives the named columns as texts,
 * or nothing when no row qualifies.
 */
#include "appraisal/register/EducatorDetailQueries.h"

#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace appraisal {

std::optional<EducatorDetails> ReadEducatorDetails(const db::Connection& connection, qint64 edId,
                                                   WhichEducators which)
{
    QString sql = u"SELECT Actual, [Key], Title, Initials, SName, PersalNumber, IDNumber, SACE, Gender, BirthDate,"
                  u" Race, Tel2, Tel1, PostLevel, Qualification, ProfessionalDiploma, AcademicDegree,"
                  u" ProfessionalDegree, TechnicalCerDip FROM Educators WHERE EdID = ?"_s;
    // CurrentOnly keeps only rows whose Status is 'C'; AnyStatus adds no condition, so an educator
    // of any status is found.
    if (which == WhichEducators::CurrentOnly)
        sql += u" AND Status = 'C'"_s;
    const db::Recordset educator = connection.query(sql, {edId});
    // No row that qualifies gives an empty optional; the caller decides what to show.
    if (educator.eof())
        return std::nullopt;
    // Each field takes its column by name, and the struct gives the column's meaning: Tel2 fills
    // the cellphone field and Tel1 the home telephone.
    return EducatorDetails{
        .actual = educator.text(u"Actual"_s),
        .key = educator.text(u"Key"_s),
        .title = educator.text(u"Title"_s),
        .initials = educator.text(u"Initials"_s),
        .surname = educator.text(u"SName"_s),
        .persalNumber = educator.text(u"PersalNumber"_s),
        .idNumber = educator.text(u"IDNumber"_s),
        .sace = educator.text(u"SACE"_s),
        .gender = educator.text(u"Gender"_s),
        .birthDate = educator.text(u"BirthDate"_s),
        .race = educator.text(u"Race"_s),
        .cellphone = educator.text(u"Tel2"_s),
        .homeTelephone = educator.text(u"Tel1"_s),
        .postLevel = educator.text(u"PostLevel"_s),
        .qualification = educator.text(u"Qualification"_s),
        .professionalDiploma = educator.text(u"ProfessionalDiploma"_s),
        .academicDegree = educator.text(u"AcademicDegree"_s),
        .professionalDegree = educator.text(u"ProfessionalDegree"_s),
        .technicalCerDip = educator.text(u"TechnicalCerDip"_s),
    };
}

}  // namespace appraisal
