#pragma once

#include <QString>

namespace files {

// The name with every character that a file name cannot hold on any of the
// systems the files travel to (folder separators, drive colons, wildcards,
// quotes, pipes and control characters) replaced by a hyphen, so that a title
// made into a file name never names another folder.
inline QString safeFileName(QString name)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : name) {
        if (forbidden.contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('-');
    }
    return name;
}

}  // namespace files
