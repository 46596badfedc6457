#pragma once

#include <QString>

// The number a text begins with, after leading blanks and an optional sign
// ("03" is 3, " 5x" is 5); 0 when it begins with no digit. User IDs,
// profiles, links and post levels are texts compared as numbers this way.
qint64 LeadingNumber(const QString& text);
