#pragma once

#include "platform/grid/CellFormat.h"

#include <QFont>
#include <QString>

namespace grid {

inline constexpr int TwipsPerPixel = 15;  // at 96 dpi
inline constexpr int TwipsPerPoint = 20;
// Room between a cell's edge and its text.
inline constexpr int CellPaddingTwips = 30;

inline int pixelsFromTwips(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }
inline int twipsFromPixels(int pixels) { return pixels * TwipsPerPixel; }

// The cell's font for the screen (in points).
QFont screenFont(const CellFormat& format);
// The same font sized in twips, so that text can be laid out in twips on any
// device: a painter scaled from twips to the device draws it at its size.
QFont twipsFont(const CellFormat& format);

// Qt alignment and wrap flags for drawing the cell's text.
int textFlags(const CellFormat& format);

// The text as the cell shows it: numbers and formula results with their
// decimals, check boxes without text.
QString displayText(const CellFormat& format, const QString& text);

// Height in twips that the text needs in a cell widthTwips wide.
int textHeightTwips(const CellFormat& format, const QString& text, int widthTwips);

}  // namespace grid
