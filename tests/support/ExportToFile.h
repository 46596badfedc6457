#pragma once

#include "support/ScriptedDialogs.h"

#include <QPushButton>
#include <QString>

#include <optional>

// Presses the window's Export (Excel) and answers its file dialog with file.
// Gives the file name the dialog offered, or nothing when the press asked
// for no file or for more than one. The dialogs' record is left for the
// test to read.
inline std::optional<QString> ExportToFile(ScriptedDialogs& dialogs, QPushButton& exportButton, const QString& file)
{
    dialogs.queueFile(file);
    exportButton.click();
    const auto& asked = dialogs.fileDialogs();
    if (asked.size() != 1)
        return std::nullopt;
    return asked[0].fileName;
}
