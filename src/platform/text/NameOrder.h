#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace text {

// The order in which people read names: a letter with an accent is its base
// letter ("Ödendaal" among the O's, "élan" among the E's), letter case is
// ignored, and nothing depends on the machine's language settings. Names
// that differ only in accents or case compare equal, so that the next key
// of a sort (the initials, say) or the list's own order decides.
// Negative when a comes first, positive when b does, 0 when equal.
int compareNames(QStringView a, QStringView b);

// A name as the comparison reads it: accents dropped and letters in one
// case ("Ödendaal" reads "odendaal", "Straße" "strasse"). Two names compare
// equal exactly when they read the same, so a search that looks in these
// finds names as the order places them.
QString nameAsCompared(QStringView name);

// The same comparison of UTF-8 texts, as the database hands them over.
int compareNamesUtf8(QByteArrayView a, QByteArrayView b);

// The name under which every database connection knows the comparison:
// "ORDER BY SName COLLATE NAMES". It is used in queries only, never in a
// table or an index, so that the files still open in other SQLite tools.
inline constexpr char NameCollation[] = "NAMES";

}  // namespace text
