#pragma once

#include "platform/grid/CellFormat.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>

class QPainter;

namespace grid {

class GridSheet;

// What tests read back of a sheet and the windows never ask: the cell
// settings the programs write (at the cursor, as GridSheet's cell settings
// read), the cursor and the active cell, a row's hidden state and data, the
// print options, and a print laid out afresh page by page. The programs'
// libraries do not include it: a window reads a sheet through GridSheet
// alone.
class GridSheetReader {
public:
    explicit GridSheetReader(const GridSheet& sheet) : m_sheet(sheet) {}

    int CursorCol() const;
    int CursorRow() const;
    // The cell that has the keyboard focus in the view; 0 and 0 for none.
    int ActiveCol() const;
    int ActiveRow() const;

    // The cursor cell's settings.
    CellKind CellType() const;
    int CellMaxLength() const;
    bool CellMultiLine() const;
    QStringList CellListItems() const;
    QString CellCheckCaption() const;
    int CellDecimals() const;
    bool CellLocked() const;
    int CellHAlign() const;
    bool CellBold() const;
    QString CellFontName() const;
    double CellFontSize() const;
    QColor CellForeColour() const;  // black where none was set
    TextOrientation CellOrientation() const;
    QString CellFormula() const;    // empty for none
    // The border on one side (a single Side bit) of a cell.
    CellBorder GetCellBorder(int col, int row, int side) const;

    bool RowHidden(int row) const;
    QVariant RowData(int row) const;

    QColor GridLineColour() const;
    bool PrintInColour() const;
    bool PrintUsedAreaOnly() const;
    bool PrintToFit() const;
    bool PrintGridLines() const;
    QString PageHeader() const;
    QString PageFooter() const;

    // A print of its own, laid out for the area as GridSheet::StartPrintRun
    // lays it out: its page count, and one of its pages (1 to the count)
    // drawn with its header and footer.
    int CountPrintPages(QPainter& painter, int left, int top, int width, int height) const;
    void DrawPrintPage(QPainter& painter, int left, int top, int width, int height, int page) const;

private:
    const GridSheet& m_sheet;
};

}  // namespace grid
