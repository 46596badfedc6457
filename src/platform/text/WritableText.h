#pragma once

#include <QString>

namespace text {

// The text as a printed page or a written file carries it: valid UTF-16, in
// which half of a character that takes two UTF-16 units, standing alone,
// becomes U+FFFD, and without control characters other than tab, line feed
// and carriage return, which no reader shows as text. A text that holds
// none of these comes back as it is, without a copy.
QString writableText(const QString& text);

}  // namespace text
