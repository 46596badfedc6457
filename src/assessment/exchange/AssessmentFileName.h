#pragma once

#include <QString>

#include <optional>

namespace assessment {

// The name box of the export takes this many characters.
inline constexpr int AssessmentNameMaxLength = 30;

// Why the typed name (after trimming) cannot be the name of an assessment
// database file, in the words the user is shown; empty when it can. A name
// must not be empty, must fit the name box, and must be a plain file name on
// every system the file travels to: no folder separators, no leading or
// trailing dot, none of the characters those systems refuse (: * ? " < > |),
// no control characters or line breaks, and none of the device names (CON,
// PRN, AUX, NUL, COM1-9, LPT1-9) that such a system cannot open.
std::optional<QString> AssessmentNameRefusal(const QString& typed);

// The assessment files' folder under the home folder (the user's data
// folder): "Data".
QString AssessmentDataFolder(const QString& homeFolder);
// The file of that (trimmed) name in the folder: name + ".mdb".
QString AssessmentFilePath(const QString& dataFolder, const QString& name);

}  // namespace assessment
