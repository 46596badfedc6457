#pragma once

#include <QColor>
#include <QtGlobal>

namespace grid {

// Colours as the programs give them: &HBBGGRR (blue in the high byte), or a
// system colour &H800000nn (nn the system colour index, e.g. &H8000000F the
// button face), which follows the application's palette.
QColor fromWindowsColour(quint32 value);

}  // namespace grid
