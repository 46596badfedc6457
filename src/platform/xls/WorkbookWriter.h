#pragma once

#include "platform/xls/SheetContent.h"

#include <QString>

namespace xls {

// Builds a one-sheet Excel 97-2003 workbook (.xls) cell by cell and saves it.
// Rows and columns count from 0. Text is always stored as text, never as a
// formula: "=1+1" and "007" stay exactly what they are. Writing a cell again
// replaces its value; its look (bold, upward text, number format, fill) stays.
class WorkbookWriter {
public:
    // The sheet's name, made fit for a sheet tab: the characters []:*?/\ become
    // '_', the name is cut to 31 characters, and an empty one becomes "Sheet1".
    explicit WorkbookWriter(const QString& sheetName);

    void setText(int row, int col, const QString& text);  // an empty text leaves the cell empty
    void setNumber(int row, int col, double value);       // NaN and infinities show as #NUM!
    void setBold(int row, int col, bool bold);
    // The cell's text turned a quarter turn anticlockwise, reading upwards.
    void setUpward(int row, int col, bool upward);
    // How the cell shows its number, as a spreadsheet format code ("0.00");
    // the number itself is kept whole. Empty: General.
    void setNumberFormat(int row, int col, const QString& code);
    // A solid fill of 0xRRGGBB. A workbook holds 56 colours; past those, a
    // colour shows as the nearest one it holds.
    void setBackground(int row, int col, quint32 rgb);
    void setColumnWidth(int col, int widthInCharacters);  // 0 to 255 characters; 0 hides the column
    void setRowHeight(int row, int twips);  // at most 8,190 twips (409.5 pt)
    void setRowHidden(int row, bool hidden);

    // Writes to a temporary file beside `path` and renames it into place, so a
    // failed write leaves an existing file of that name whole. False on
    // failure, with a plain reason in *error; a cell outside the sheet's
    // 65,536 rows and 256 columns, or a text longer than a cell holds, is
    // refused here.
    bool save(const QString& path, QString* error = nullptr) const;

private:
    Cell* cellAt(int row, int col);
    // The cell whose look changes; null when the change leaves nothing to write.
    Cell* lookAt(int row, int col, bool addsLook);
    bool accept(int row, int col);

    SheetContent m_sheet;
    QString m_refusal;  // why the workbook cannot be saved: the first cell that did not fit
};

}  // namespace xls
