#include "platform/grid/WindowsColour.h"

#include <QGuiApplication>
#include <QPalette>

namespace grid {

namespace {

constexpr quint32 SystemColourFlag = 0x80000000u;

// The system colours the programs name, by their index, taken from the
// application's palette so that they follow the desktop's theme. The window
// borders have no palette counterpart and are a fixed light grey.
QColor systemColour(quint32 index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 4: return palette.color(QPalette::Window);            // menu
    case 5: return palette.color(QPalette::Base);              // window background
    case 7: return palette.color(QPalette::WindowText);        // menu text
    case 8: return palette.color(QPalette::Text);              // window text
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);           // button face
    case 16: return palette.color(QPalette::Dark);             // button shadow
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);  // grey text
    case 18: return palette.color(QPalette::ButtonText);
    case 20: return palette.color(QPalette::Light);            // button highlight
    case 21: return palette.color(QPalette::Shadow);           // 3D dark shadow
    case 22: return palette.color(QPalette::Midlight);         // 3D light
    case 23: return palette.color(QPalette::ToolTipText);
    case 24: return palette.color(QPalette::ToolTipBase);
    case 10: return QColor(212, 208, 200);                     // active border
    case 11: return QColor(212, 208, 200);                     // inactive border
    default: return palette.color(QPalette::Window);
    }
}

}  // namespace

QColor fromWindowsColour(quint32 value)
{
    if (value & SystemColourFlag)
        return systemColour(value & 0xFFu);
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}

}  // namespace grid
