#pragma once

#include <QString>

namespace assessment {

// The name box of the export takes this many characters.
inline constexpr int AssessmentNameMaxLength = 30;

// Whether the typed name (after trimming) can be the name of an assessment
// database file: not empty, no longer than the name box, and a plain file
// name on every system the file travels to: no folder separators, no "." or
// ".." and no leading or trailing dot, none of the characters those systems
// refuse (: * ? " < > |), no control characters, and none of the device names
// (CON, PRN, AUX, NUL, COM1-9, LPT1-9) that such a system cannot open.
bool IsValidAssessmentName(const QString& typed);

// The assessment files' folder under the home folder (the user's data
// folder): "Data".
QString AssessmentDataFolder(const QString& homeFolder);
// The file of that (trimmed) name in the folder: name + ".mdb".
QString AssessmentFilePath(const QString& dataFolder, const QString& name);

}  // namespace assessment
