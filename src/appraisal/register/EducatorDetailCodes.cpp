/*
 * Turns an educator's stored texts into the codes and formats that the detail sheet shows. Each
 * code is the value's position, counted from 1, in a fixed list. The value is trimmed and compared
 * without regard to letter case, and the qualification type comes from which column is the first
 * to hold text.
 */
#include "appraisal/register/EducatorDetailCodes.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace appraisal {
namespace {
// The code of a value: its position, from 1, in the list of names.
QString codeOf(const QString& value, const QStringList& names)
{
    // For example, " hod " matches "HOD" at index 2 and gives "3"; only the value is trimmed, not
    // the names in the list.
    const QString trimmed = value.trimmed();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (trimmed.compare(names[i], Qt::CaseInsensitive) == 0)
            return QString::number(i + 1);
    }
    return QString();
}
}  // namespace

QString DesignationCode(const QString& actual)
{
    return codeOf(actual, {u"Principal"_s, u"Deputy Principal"_s, u"HOD"_s, u"Educator"_s, u"Special Educator"_s,
                           u"Remedial Educator"_s, u"Other"_s});
}

QString GenderCode(const QString& gender) { return codeOf(gender, {u"MALE"_s, u"FEMALE"_s}); }

QString RaceCode(const QString& race)
{
    return codeOf(race, {u"African/Black"_s, u"Coloured"_s, u"Asian/Indian"_s, u"White"_s, u"Other"_s});
}

QString QualificationTypeCode(const QString& professionalDiploma, const QString& academicDegree,
                              const QString& professionalDegree, const QString& technicalCerDip)
{
    // The order decides: the first column that is not blank wins even when later columns hold text
    // too, so a blank diploma and a filled academic degree give "2".
    const QString columns[] = {professionalDiploma, academicDegree, professionalDegree, technicalCerDip};
    for (int i = 0; i < 4; ++i) {
        if (!columns[i].trimmed().isEmpty())
            return QString::number(i + 1);
    }
    return QString();
}

QString BirthDateText(const QString& birthDate)
{
    // Only the length is checked, not the digits: "19850312" becomes " 1985/03/12".
    if (birthDate.size() != 8)
        return QString();
    return u" "_s + birthDate.left(4) + u"/"_s + birthDate.mid(4, 2) + u"/"_s + birthDate.right(2);
}

}  // namespace appraisal
