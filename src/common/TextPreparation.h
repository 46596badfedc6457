#pragma once

#include <QString>

// How texts are prepared before they are stored or compared.

// The stored form of a text value: an empty text becomes one blank.
QString SqlQuote(const QString& text);
// The text without its leading and trailing blanks (tabs, no-break spaces and
// other white space stay).
QString TrimBlanks(const QString& text);
// Trims blanks and strips leading and trailing line breaks.
QString CleanString(const QString& text);
