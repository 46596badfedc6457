/*
 * Accepts a stored birth date only as eight ASCII digits that form a real day inside the window.
 */
#include "assessment/sampling/SampleAgeWindow.h"

namespace assessment {

bool BornInSampleWindow(const db::Value& birthDate)
{
    if (birthDate.isNull())
        return false;
    const QString text = birthDate.toString();
    if (text.size() != 8)
        return false;
    for (const QChar c : text) {
        // isDigit also accepts non-ASCII digits; the code bound keeps only '0' to '9'.
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    }
    const QDate date(text.left(4).toInt(), text.mid(4, 2).toInt(), text.mid(6, 2).toInt());
    return date.isValid() && date >= FirstSampleBirthDate && date <= LastSampleBirthDate;
}

}  // namespace assessment
