/*
 * Parses the whole number a text begins with, skipping blanks and tabs and taking one optional
 * sign.
 */
#include "common/LeadingNumber.h"

#include <limits>

qint64 LeadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    // Digits stop once value reaches this limit, so value * 10 + 9 can never overflow; a longer
    // run of digits gives only its leading part.
    constexpr qint64 limit = std::numeric_limits<qint64>::max() / 10 - 9;
    // Only ASCII digits count, since isDigit also accepts the digits of other scripts.
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128 && value < limit; ++i)
        value = value * 10 + (text[i].unicode() - '0');
    return negative ? -value : value;
}
