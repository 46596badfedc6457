#pragma once

#include <QString>

// Which of the two programs is running. Its version and product word appear
// in the start-up window's caption, the About box and export file names, and
// are kept here only.
enum class HollinProgram { TelvoMain, OrvanMain };

// Set once by the program's start-up; TelvoMain until then.
void SetRunningProgram(HollinProgram program);

// major.minor.revision: "1.1.0" (TelvoMain), "25.0.0" (OrvanMain).
QString ProgramVersion();
// The word under the product family's name: "Telvo", "Orvan".
QString ProductWord();
