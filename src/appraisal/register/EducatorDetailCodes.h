#pragma once

#include <QString>

namespace appraisal {

// The codes of an educator's detail sheet. Each field is trimmed and compared
// without regard to letter case; a value that matches no code gives "".

// Actual: "1" Principal ... "7" Other.
QString DesignationCode(const QString& actual);
// "1" male, "2" female.
QString GenderCode(const QString& gender);
// "1" African/Black, "2" Coloured, "3" Asian/Indian, "4" White, "5" Other.
QString RaceCode(const QString& race);
// The first of the four qualification columns that holds text gives "1" to "4".
QString QualificationTypeCode(const QString& professionalDiploma, const QString& academicDegree,
                              const QString& professionalDegree, const QString& technicalCerDip);
// A stored "yyyymmdd" as " yyyy/mm/dd"; any text that is not 8 characters
// long gives "".
QString BirthDateText(const QString& birthDate);

}  // namespace appraisal
