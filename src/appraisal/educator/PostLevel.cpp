/*
 * Turns a stored post level into a whole number from 1 to 5. It removes blanks and tabs, reads the
 * number the text begins with, and rejects any value that is out of range or has a fraction.
 */
#include "appraisal/educator/PostLevel.h"

#include <QString>

#include <cmath>

namespace educator {
namespace {

// The number that the text begins with, blanks ignored: "2.5" reads 2.5,
// "5x" reads 5; no number reads 0.
double leadingValue(QString text)
{
    text.remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
    qsizetype end = 0;
    bool point = false;
    for (; end < text.size(); ++end) {
        const QChar c = text[end];
        // Only the first point belongs to the number, and only ASCII digits count, so "3.0.1"
        // stops at its second point and reads 3.
        if (c == QLatin1Char('.') && !point)
            point = true;
        else if (!(c.unicode() < 128 && c.isDigit()))
            break;
    }
    bool ok = false;
    const double value = text.left(end).toDouble(&ok);
    return ok ? value : 0;
}

}  // namespace

std::optional<int> PostLevelOf(const db::Value& storedPostLevel)
{
    if (storedPostLevel.isNull())
        return std::nullopt;
    const double value = leadingValue(storedPostLevel.toString());
    // "2.5" fails the floor test and "06" fails the range; a sign ends the scan at once, so "+3"
    // leaves an empty text, which reads 0 and is refused.
    if (value < 1 || value > 5 || std::floor(value) != value)
        return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace educator
