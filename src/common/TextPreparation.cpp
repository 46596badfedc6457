/*
 * Prepares texts for storage and comparison. SqlQuote turns an empty text into one blank,
 * TrimBlanks removes only spaces at both ends, and CleanString alternates that trim with stripping
 * line breaks until neither end has either.
 */
#include "common/TextPreparation.h"

QString SqlQuote(const QString& text)
{
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

QString TrimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

namespace {

bool isLineBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

}  // namespace

QString CleanString(const QString& text)
{
    QString s = TrimBlanks(text);
    // Removing a line break can uncover more blanks, so each step trims again: " \r\n x" trims to
    // "\r\n x", then "\n x", then "x".
    while (!s.isEmpty() && isLineBreak(s.front()))
        s = TrimBlanks(s.mid(1));
    while (!s.isEmpty() && isLineBreak(s.back()))
        s = TrimBlanks(s.left(s.size() - 1));
    return TrimBlanks(s);
}
