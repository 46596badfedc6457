#pragma once

#include "platform/xls/SheetContent.h"

#include <QHash>
#include <QString>

namespace xls {

size_t qHash(const Look& look, size_t seed = 0) noexcept;

// Builds a one-sheet Excel 97-2003 workbook (.xls) cell by cell and saves it.
// Rows and columns count from 0. Text is always stored as text, never as a
// formula: "=1+1" and "007" stay exactly what they are. Writing a cell again
// replaces its value; its look stays.
class WorkbookWriter {
public:
    // The sheet's name, made fit for a sheet tab: the characters []:*?/\ become
    // '_', the name is cut to 31 characters, and an empty one becomes "Sheet1".
    explicit WorkbookWriter(const QString& sheetName);
    WorkbookWriter(const WorkbookWriter&) = delete;
    WorkbookWriter& operator=(const WorkbookWriter&) = delete;

    // An empty text leaves the cell empty. The text is written as valid
    // UTF-16 without control characters but tab and line breaks (see
    // text::writableText), as is the sheet's name.
    void setText(int row, int col, const QString& text);
    void setNumber(int row, int col, double value);       // NaN and infinities show as #NUM!
    // The cell's font, number format, alignment, fill and borders. A cell
    // with a look other than the default is written even without a value.
    // A workbook holds 56 colours; past those, a colour shows as the nearest
    // one it holds.
    void setLook(int row, int col, const Look& look) { setLook(row, col, addLook(look)); }
    // Keeps a look once, however many cells share it, and gives its id: the
    // same look given again gives the same id. Setting a cell's look by its
    // id spares comparing the look once more.
    using LookId = quint32;
    LookId addLook(const Look& look);
    void setLook(int row, int col, LookId look);
    // Joins rows x cols cells into one that shows the value of (row, col);
    // the other cells keep only their look, which draws the area's borders.
    // Areas must not overlap; one cell alone is no area.
    void mergeCells(int row, int col, int rows, int cols);
    // 0 to 255 characters, in the width of the digits of 10 pt Arial; 0
    // hides the column.
    void setColumnWidth(int col, double widthInCharacters);
    void setRowHeight(int row, int twips);  // at most 8,190 twips (409.5 pt)
    void setRowHidden(int row, bool hidden);

    // Writes to a temporary file beside `path` and renames it into place, so a
    // failed write leaves an existing file of that name whole. False on
    // failure, with a plain reason in *error; a cell outside the sheet's
    // 65,536 rows and 256 columns, a text longer than a cell holds, merged
    // areas that overlap and more distinct looks than a workbook holds are
    // refused here.
    bool save(const QString& path, QString* error = nullptr) const;

private:
    Cell* cellAt(int row, int col);
    bool accept(int row, int col);

    SheetContent m_sheet;
    QHash<Look, LookId> m_lookIds;  // indexes into m_sheet.looks
    // The cell written last: a sheet is mostly written cell by cell in
    // order, and a cell's value and look one after the other.
    quint32 m_lastKey = 0;
    Cell* m_lastCell = nullptr;
    QString m_refusal;  // why the workbook cannot be saved: the first cell that did not fit
};

}  // namespace xls
