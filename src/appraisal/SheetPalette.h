#pragma once

#include "platform/grid/WindowsColour.h"

#include <QColor>

// The colours the appraisal sheets share, so that a standard, a score or a
// locked cell looks the same in every window that shows one.
namespace sheet_palette {

// Every sheet's cell borders: the desktop's inactive border.
inline QColor Border() { return grid::fromWindowsColour(0x8000000B); }
// A cell the user cannot change, and the summary's labels.
inline QColor Locked() { return grid::fromWindowsColour(0xDFDFDF); }
inline QColor Plain() { return QColor(255, 255, 255); }
// A performance standard's heading row.
inline QColor StandardHeading() { return QColor(0, 255, 255); }
// A rated item, a checklist question, a yes/no answer.
inline QColor Item() { return QColor(255, 255, 128); }
// The labels of the score sheets.
inline QColor ScoreLabel() { return QColor(255, 177, 140); }

}  // namespace sheet_palette
