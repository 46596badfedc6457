#pragma once

#include <QString>
#include <QStringList>

namespace grid {
class GridSheet;
}
struct ReadBook;

// Whether a cell's text is shown whole where a user reads it: on screen, on
// paper and in a workbook. Each check reads what was drawn or written, never
// how the grid measured it.

// The dark pixels of the text of cell (col, row) that the row's height on
// screen cuts off: the row is drawn once more, much taller, and the text's
// ink from the row's own bottom line down is counted; the row then gets its
// height back. 0 when the text shows whole.
int ScreenInkCutOff(grid::GridSheet& grid, int col, int row);

// What is wrong with `text` on page `page` of the PDF, as poppler's tools
// read and render it: a word that is missing, a word with no ink (cut off),
// or a word below the cell's bottom border (drawn over the next row). Empty
// when the text stands whole inside its cell, which must have a bottom border.
QString PrintedTextFault(const QString& pdf, int page, const QString& text);

// The height in twips that the text of the workbook's cell (row, col) needs
// across its merged columns, in its font at 96 dots per inch, wrapped as a
// spreadsheet program wraps it inside the cell's padding.
int WorkbookTextNeeds(const ReadBook& book, int row, int col);

// The lines of text that a print of the grid cuts: the grid is laid out for
// a print area widthTwips wide and tall enough for the whole sheet, each of
// its pages is drawn on a surface that keeps every line of text drawn with
// the part of the page it is clipped to, and each line whose height reaches
// past that part, above or below, is told with its page. A text too long
// for its cell shows so in its last line drawn, since the painter lays out
// no line below the one that reaches the bottom. Empty when every line is
// drawn whole. What is checked is what the painter was given to draw, not
// how the grid measured it.
QStringList PrintedLineCuts(const grid::GridSheet& grid, int widthTwips);

// Every word the sheet shows: the texts of its cells (the first cell of
// joined ones) in the rows and columns that show, split at blanks and line
// breaks; check boxes show none.
QStringList ShownWords(grid::GridSheet& grid);

// Writes text, as the program writes a cell, into each cell of the sheet
// that shows and wraps its text (the first of joined cells); check boxes,
// number and formula cells keep their own.
void FillWrappingCells(grid::GridSheet& grid, const QString& text);

// What is wrong with the grid's right edge on page `page` of the PDF: no
// line down the page, or a word of the grid right of the right-most line
// (cut at the page's edge). The title lines above the grid's first line
// across and the page number's line at the bottom are not the grid's.
// Empty when the right border is drawn and closes every text.
QString PrintedRightBorderFault(const QString& pdf, int page);

// What is wrong with the frame of a grid printed without title lines on
// page `page` of the PDF: the page's ink above the page number's line must
// be closed by a line down each side and a line across the top and bottom;
// a text cut at the page's edge, or a border left to a neighbour on another
// page, leaves a side open. Empty when the grid is framed all round.
QString PrintedFrameFault(const QString& pdf, int page);
