#pragma once

#include "platform/grid/CellFormat.h"
#include "platform/grid/Twips.h"

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace grid {

inline constexpr int TwipsPerPoint = 20;
// Room between a cell's edge and its text.
inline constexpr int CellPaddingTwips = 30;

// The family and size (in points) of the font the cell's text shows in.
QString fontFamily(const CellFormat& format);
double fontPoints(const CellFormat& format);

// The cell's font for the screen (in points).
QFont screenFont(const CellFormat& format);
// The same font sized in twips, so that text can be laid out in twips on any
// device: a painter scaled from twips to the device draws it at its size.
QFont twipsFont(const CellFormat& format);

// Qt alignment and wrap flags for drawing the cell's text, in the text's own
// direction: upward text is centred across the cell.
int textFlags(const CellFormat& format);

// Turns the painter so that text drawn into the returned rectangle runs the
// way the format asks inside rect; for upward text the rectangle's width is
// the cell's height. The caller saves and restores the painter.
QRect orientTextFrame(QPainter& painter, const QRect& rect, const CellFormat& format);

// The text as the cell shows it: numbers and formula results with their
// decimals, check boxes without text, and any other text as a page can
// carry it (text::writableText).
QString displayText(const CellFormat& format, const QString& text);

// Height in twips that the text needs in a cell widthTwips wide; for upward
// text the length of its longest line, wrapped into as many lines as the
// width takes when the cell is multi-line.
int textHeightTwips(const CellFormat& format, const QString& text, int widthTwips);

// Height in pixels that the text, as the cell shows it, takes on screen in
// the cell's screen font when its lines are widthPixels long.
int screenTextHeightPixels(const CellFormat& format, const QString& text, int widthPixels);

// The letter whose lines stand for the lines of any text that
// mostTextLines counts.
inline constexpr char16_t LineProbe = u'X';

// The most lines the text, as the cell shows it, can take at any width,
// told without laying it out: a line breaks only where the text may break,
// and a word longer than the line sticks out of it. 0 where the lines may
// be taller than those of LineProbe: upward text, or a character the cell's
// font lacks, which comes from another font.
int mostTextLines(const CellFormat& format, const QString& text);

// Width in twips that the text, as the cell shows it, needs on one line
// (its longest line when it has several).
int textWidthTwips(const CellFormat& format, const QString& text);

}  // namespace grid
