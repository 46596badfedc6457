#pragma once

#include "platform/grid/CellFormat.h"
#include "platform/grid/WindowsColour.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <memory>

class QTableView;

namespace grid {

// The codes ScrollBars takes and gives.
inline constexpr int NoScrollBars = 0;
inline constexpr int HorizontalScrollBar = 1;
inline constexpr int VerticalScrollBar = 2;
inline constexpr int BothScrollBars = 3;

class PrintRun;

// The spreadsheet grid of every window: a QTableView over our own sheet
// model, addressed by column and row number as the windows lay out their
// sheets.
//
// Addressing: columns and rows count from 1. Row 0 holds the column headers
// and column 0 the row headers; their texts can be written like any cell and
// their sizes set with setRowHeight(0, ...) and setColWidth(0, ...) (0 hides
// them). Sizes are in twips: 15 twips are one pixel at 96 dpi.
//
// Naming: a property reads through a method of its system name
// (ColWidth()) and is written through set + that name (setColWidth(3, 900));
// operations keep their system names (SetCellText, MergeCells). What only
// tests read back (most cell settings, the active cell, the print options)
// has no reader here: GridSheetReader.h gives it to them.
//
// Cell settings (setCellLocked, setCellBold, CellTag, ...) read and write the
// cell at the cursor (setCursorCol, setCursorRow); with BlockMode on they
// write every cell from the cursor to BlockEndCol/BlockEndRow and read the
// cursor cell. A cursor column or row of -1 stands for every column or row of
// the sheet.
//
// Events fire for the user's actions only: the program's own writes and
// moves (SetCellText, SetActiveCell, row operations) never raise one.
class GridSheet : public QWidget {
    Q_OBJECT

public:
    explicit GridSheet(QWidget* parent = nullptr);
    ~GridSheet() override;

    // --- size and content ------------------------------------------------
    int ColCount() const;
    void setColCount(int count);
    int RowCount() const;
    // Grows with blank rows, or cuts: the cut rows go with their texts,
    // settings and the spans that start in them; spans reaching into them
    // are shortened.
    void setRowCount(int count);

    void SetCellText(int col, int row, const QString& text);
    QString GetCellText(int col, int row) const;  // "" outside the sheet
    // A number cell's value; false when the cell is empty or not a number.
    bool GetCellNumber(int col, int row, double& value) const;

    // The first row from firstRow to lastRow (-1: the last row) whose text in
    // col equals text, ignoring letter case when flags is 0; -1 when none.
    // flags 1 (exact case) compares letter case too.
    int FindInColumn(int col, int firstRow, int lastRow, const QString& text, int flags = 0) const;

    // Shifts the rows from row on down by count. The row count stays: rows
    // pushed past the end drop off, as the windows grow the count first.
    void InsertRows(int row, int count);
    // Removes count rows from row on; blank rows fill up at the end.
    void DeleteRows(int row, int count);
    // Copies the texts and every cell setting of the block (col, row)-(col2,
    // row2) onto the block of the same size at (destCol, destRow). Spans
    // lying wholly inside the source block are copied with it.
    void CopyCells(int col, int row, int col2, int row2, int destCol, int destRow);
    // Empties the texts of a block; with dataOnly false the settings, tags and
    // spans inside it go back to the defaults too.
    void ClearRange(int col, int row, int col2, int row2, bool dataOnly);

    // --- cursor, block and focus ------------------------------------------
    void setCursorCol(int col);
    void setCursorRow(int row);
    bool BlockMode() const;
    void setBlockMode(bool on);
    void setBlockEndCol(int col);
    void setBlockEndRow(int row);

    // Makes the cell the one that has the keyboard focus in the view. Made
    // active by the program, a cell opens no editor: typing or a move of the
    // user's does.
    void SetActiveCell(int col, int row);
    // No cell is active, and a list shows no row chosen.
    void ClearActiveCell();
    // Ends an edit in progress: the cell takes what the user typed so far,
    // as when the user pressed Enter, with its change event.
    void FinishEditing();

    // --- cell settings (cursor cell or block) -------------------------------
    void setCellType(CellKind type);
    void setCellMaxLength(int length);
    void setCellMultiLine(bool on);
    // The texts a list cell offers. Its drop-down also offers an empty entry,
    // and Delete or Backspace empties it, as the user's change; a stored
    // text the list lacks ("0", "5") is shown and kept until the user chooses.
    // The keys that move pass over a list cell as over any other; its value
    // changes only by a pick from its list (opened with a click on its
    // arrow, F4, Alt+Down or Space) or by a typed character, which takes
    // the first item that starts with it (KeyNotInList when none does).
    void setCellListItems(const QStringList& items);
    // A check box's caption, shown beside its box on screen; the cell's
    // HAlign places box and caption together. The cell's text stays "1" or
    // "0".
    void setCellCheckCaption(const QString& caption);
    void setCellDecimals(int places);
    void setCellNumberRange(double minimum, double maximum);

    void setCellLocked(bool locked);
    void setCellHAlign(int align);  // HAlign: 0 left, 1 right, 2 centre
    void setCellBold(bool bold);
    void setCellFontName(const QString& family);
    void setCellFontSize(double points);
    QColor CellBackColour() const;
    void setCellBackColour(const QColor& colour);
    void setCellForeColour(const QColor& colour);
    // Upward: the text turned a quarter turn anticlockwise, reading from the
    // bottom up (headings over narrow columns), on screen, on paper and in
    // the exported workbook. CellHAlign then places it along the cell's
    // height (left: at the bottom); a multi-line cell wraps it into as many
    // lines as the cell's width takes. RowTextHeight counts its length.
    // Data cells only: the grid's own header row 0 shows its texts flat on
    // screen.
    void setCellOrientation(TextOrientation orientation);
    // A formula the cell computes its value from, e.g. "sum(C4:C8)",
    // "((sum(D4:D8)/152)*100)", "(D11/C11)* 60"; an empty text removes it
    // (the cell is then empty). Syntax: numbers, + - * /, parentheses, cell
    // references (C4) and sum() of ranges (C4:C8) and expressions; '#' for
    // the formula cell's own column or row ("sum(E#:P#)", "sum(#7:#12)"),
    // so a template row's formula serves each copy of the row. A cell
    // counts as its number when its text is a plain number; texts, empty
    // cells and numbers with blanks around them count as 0. A division by
    // zero, a bad formula text or a cycle leaves the cell empty.
    //
    // The result is the cell's text (GetCellText, GetCellNumber), shown,
    // printed and exported as a number with the cell's decimals. It follows
    // every change of the cells it reads, the program's writes included;
    // the user cannot edit a formula cell and SetCellText leaves it alone.
    // The formula is a cell setting: block-wide with BlockMode, copied by
    // CopyCells, kept by ClearRange(dataOnly). References are absolute:
    // InsertRows and DeleteRows do not rewrite them.
    void setCellFormula(const QString& formula);

    // A hidden text the program keeps with the cell; never shown or exported.
    QString CellTag() const;
    void setCellTag(const QString& tag);
    // The tag of one cell, without moving the cursor; "" outside the sheet.
    QString GetCellTag(int col, int row) const;

    // Height in twips that the cursor cell's text needs to show whole at the
    // cell's width (for joined cells, the width of their columns that show),
    // on screen in this desktop's font as on paper; and the most that any
    // cell of the row needs. A cell that shows nowhere needs none.
    int CellTextHeight() const;
    int RowTextHeight(int row) const;
    // Whether the cursor cell's text surely shows whole, on screen and on
    // paper, in a row twips high, told without laying that text out: far
    // cheaper than CellTextHeight, for a sheet of many rows most of which
    // hold a few words. When true, CellTextHeight is no more than twips;
    // false where only CellTextHeight can tell.
    bool CellTextFitsHeight(int twips) const;
    // Width in twips that the cursor cell's text needs on one line, as it is
    // shown (a number with its decimals), so that a column can grow to show
    // it whole.
    int CellTextWidth() const;
    // Widens each column from col to col2, never narrowing one, until the
    // text of every one of its cells in rows row to row2 shows whole on one
    // line, on screen in this desktop's font as on paper. A cell joined with
    // cells of other columns has their room too and takes no part, nor does
    // upward text, whose length runs down the cell.
    void FitColsToText(int col, int row, int col2, int row2);

    // Borders on the given sides (Side bits) of every cell of the block.
    void SetCellBorders(int col, int row, int col2, int row2, int sides, const QColor& colour,
                        BorderStyle style);
    // Joins cols x rows cells into one showing the text of (col, row); spans
    // it overlaps are removed first; 1 x 1 only removes them.
    void MergeCells(int col, int row, int cols, int rows);
    // Whether (col, row) lies in joined cells; if so, their first cell and size.
    bool GetCellSpan(int col, int row, int& anchorCol, int& anchorRow, int& cols, int& rows) const;

    // --- columns and rows ---------------------------------------------------
    int ColWidth(int col) const;  // twips
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;  // twips
    void setRowHeight(int row, int twips);
    bool ColHidden(int col) const;
    void setColHidden(int col, bool hidden);
    void setRowHidden(int row, bool hidden);
    // A value the program keeps with a row (a record's key), never shown or
    // exported. It moves with its row when rows are inserted, deleted or
    // sorted, and goes with the row; new rows start without one (an
    // invalid QVariant), and CopyCells leaves it alone.
    void setRowData(int row, const QVariant& value);

    // --- sheet options ------------------------------------------------------
    // On: a cell opens its editor as soon as the user makes it the active
    // cell. Off: typing, F2 or a double click opens it. A locked cell of a
    // protected sheet opens none.
    //
    // An editor opened by typing or by reaching its cell is for typing: Up,
    // Down and Tab take its text and move on, as in a spreadsheet. One
    // opened with F2 or a double click, or turned so by F2, works on the
    // text: Up and Down move between its lines. Enter takes a text of one
    // line and starts a new line in a text of several.
    void setEditModeFlag(bool on);
    void setGridLineColour(const QColor& colour);
    // 0: a sheet of cells; 1: read-only cells; 2: a list: whole rows are
    // selected in ListHighlightColour, nothing is edited, and a click on a
    // column header sorts the rows by that column.
    void setListMode(int mode);
    void setListHighlightColour(const QColor& colour);
    // Protected: locked cells refuse input.
    bool Protect() const;
    void setProtect(bool on);
    // Tab and Shift+Tab move to the next and previous cell inside the sheet
    // rather than to the window's next control: in a protected sheet, to
    // the next cell the user may change. Ctrl+Tab and Ctrl+Shift+Tab then
    // leave it.
    // The active cell (a list's active row) is framed while the sheet has
    // the focus. In a list, Home and End go to the first and last row, and
    // Space chooses the active row as a click does.
    void setTabMovesCell(bool on);
    // 0 none, 1 horizontal, 2 vertical, 3 both.
    int ScrollBars() const;
    void setScrollBars(int bars);

    int ColHeaderMode() const;  // 0 blank, 1 letters, 2 numbers where a header has no text
    void setColHeaderMode(int mode);
    int RowHeaderMode() const;  // the same for the row headers
    void setRowHeaderMode(int mode);
    bool ShowColHeaders() const;
    void setShowColHeaders(bool show);
    bool ShowRowHeaders() const;
    void setShowRowHeaders(bool show);

    // --- printing -----------------------------------------------------------
    void setPrintInColour(bool on);  // off: no back colours, black text and lines
    QString PrintJobName() const;
    void setPrintJobName(const QString& name);
    // On: only rows and columns up to the last cell with text are printed.
    void setPrintUsedAreaOnly(bool on);
    // On: a grid wider than the page shrinks to the page width, down to 60%;
    // one that would need less than 60% prints at 100%. On or off, a column
    // still wider than the page prints at the page's width, its text wrapped
    // and its rows grown to show it whole.
    void setPrintToFit(bool on);
    void setPrintGridLines(bool on);
    // Codes: /l /c /r start a left, centred or right part; /p is the page
    // number, /pc the page count. Text before any code is left-aligned.
    void setPageHeader(const QString& text);
    void setPageFooter(const QString& text);

    // The pages of a whole print, laid out once. The print area is (left,
    // top, width, height) in twips on the painter's device, measured from
    // the painter's origin. The header takes its top line, the footer its
    // bottom line; the grid fills the space between. Rows run down the pages
    // first, then the columns across. On paper a text that wraps grows its
    // rows (of joined cells, the last of their rows) until every line is
    // drawn; the rows keep their heights on screen. The sheet must stay as
    // it is while the run lasts.
    std::unique_ptr<PrintRun> StartPrintRun(int left, int top, int width, int height) const;

    // --- export -------------------------------------------------------------
    // Writes the sheet as an .xls workbook: the column headers as the first
    // row when ShowColHeaders is on, then every row; number cells as numbers,
    // each cell with its look, joined cells merged, hidden columns hidden. Appends a short plain-text log
    // entry to logFile. False on any failure, with its plain reason in
    // *reason; an existing file is replaced only by a complete new one.
    bool ExportWorkbook(const QString& file, const QString& sheetName, const QString& logFile,
                        QString* reason = nullptr) const;

    // The grid's own About box.
    void ShowAbout() const;

    // The view, for focus and tests.
    QTableView* view() const;

Q_SIGNALS:
    // A mouse click on a cell; row 0 is a column header, col 0 a row header.
    // Space on a list's active row raises it too.
    void Click(int col, int row);
    // The active row is about to change from row to newRow (row 0: the keys
    // moved onto the sheet's rows from none); setting cancel keeps the old
    // row active.
    void LeaveRow(int row, bool rowWasLast, bool rowChanged, bool allCellsHaveData, int newRow,
                  bool newRowIsLast, bool& cancel);
    // The user sorted the rows by clicking the header of col.
    void AfterUserSort(int col);
    // The user changed the value of a cell (typed, chose, ticked).
    void Change(int col, int row);
    // The user ticked or cleared a check box; down is the new state.
    void ButtonClicked(int col, int row, bool down);
    // A character typed into the grid; keyAscii is its character code. A
    // list cell raises none: its change comes as Change.
    void KeyPress(int& keyAscii);
    // A character typed into a list cell that no item of the list starts
    // with: the cell kept its value.
    void KeyNotInList(int col, int row, const QString& typed);
    // Raised as the user types into the open editor of a cell: pending tells
    // whether the editor's text now differs from the cell's. False again
    // once the editor's text is taken by the cell (Change follows), dropped
    // with Esc or replaced by the program's, and when the editor closes.
    void EditPending(int col, int row, bool pending);

private:
    friend class GridSheetPrivate;
    friend class GridSheetReader;
    std::unique_ptr<class GridSheetPrivate> d;
};

}  // namespace grid
