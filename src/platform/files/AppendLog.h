#pragma once

#include <QString>

namespace files {

// Appends one line to a log file, made with owner-only permissions when
// missing. A link in the file's place, or a file of another user, is never
// written through; false then, and whenever the line could not be written.
bool appendLogLine(const QString& path, const QString& line);

}  // namespace files
