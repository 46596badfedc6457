/*
 * Shows and stores one educator's pre-evaluation checklist for the current data year. The sheet
 * has label rows 3 and 4 and a hidden template row that sets the format of every item row.
 * CheckListBuild copies the template once per item of the educator's post-level range, and
 * CheckListLoad then ticks and comments the rows from the stored answers. Save validates, asks the
 * user, and writes the entries as a slice. That write is refused if the stored slice changed after
 * the load. For paper, unticked boxes are blanked. On resize, the comment column takes the
 * remaining width and the rows are refitted.
 */
#include "appraisal/scoresheets/frmTelvo_Checklist.h"

#include "appraisal/SheetPalette.h"
#include "appraisal/register/EducatorWindows.h"
#include "appraisal/scoresheets/ChecklistQueries.h"
#include "common/DataRoutine.h"
#include "common/PaperLayout.h"
#include "common/SaveRoutine.h"
#include "common/SessionState.h"
#include "common/TextPreparation.h"
#include "common/WindowControls.h"
#include "common/modExtendedMsgBox.h"
#include "platform/grid/CellBlock.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/StretchColumn.h"
#include "platform/grid/Twips.h"

#include <QEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace scoresheets {
namespace {

const QString WindowName = u"frmTelvo_Checklist"_s;

// Widths here are in twips, like the grid's column widths.
constexpr int ControlFrameWidth = 1500;
constexpr int ColCount = 6;
// What the sheet's frame and scroll bar take of its width.
constexpr int GridMargin = 420;
// The comment column takes what the others leave of the sheet's width, but
// never less than its designed width: a narrow window scrolls across to it.
constexpr int CommentLeastWidth = 3870;
const QColor LabelColour(255, 182, 147);
const QColor ItemColour = sheet_palette::Item();

// Labels across two columns, the hidden key column among them.
EducatorHeaderDesign headerDesign()
{
    // The header's right-hand labels start at the Yes column, so they line up with the answer
    // boxes below.
    EducatorHeaderDesign header;
    header.labelCols = 2;
    header.rightLabelCol = frmTelvo_Checklist::YesCol;
    header.labelColour = LabelColour;
    return header;
}

// The text goes into the top-left cell before the merge, so the merged block shows it.
void label(grid::GridSheet& grid, int col, int row, int cols, int rows, const QString& text)
{
    grid.SetCellText(col, row, text);
    grid.MergeCells(col, row, cols, rows);
}

// The check-box cells hold "1" when ticked. Any other text, including an empty cell, reads as
// unticked.
bool ticked(const grid::GridSheet& grid, int col, int row) { return grid.GetCellText(col, row) == u"1"_s; }

}  // namespace

frmTelvo_Checklist::frmTelvo_Checklist(QWidget* parent)
    : SheetWindow({.windowName = WindowName,
                   .gridName = u"gridCheckList"_s,
                   .controlFrameWidth = ControlFrameWidth,
                   .gridTop = 180,
                   .printTitle = u"Telvo Instrument - Pre Evaluation Check List"_s,
                   .exportTitle = u"Telvo Pre Evaluation Check List"_s,
                   .exportSheetName = u"Pre Evaluation Check List"_s},
                  parent)
{
    // trackEdits receives cmdSave, which exists because the design keeps the default editable
    // form.
    buildControls();
    trackEdits(cmdSave);
}

frmTelvo_Checklist::~frmTelvo_Checklist() = default;

void frmTelvo_Checklist::buildControls()
{
    gridCheckList = sheetGrid();
    // The filter catches the grid's resizes, so the comment column can follow the window's width.
    gridCheckList->installEventFilter(this);

    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(gridCheckList, &grid::GridSheet::ButtonClicked, this,
            [this](int col, int row, bool) { gridCheckList_ButtonClicked(col, row); });
    connect(gridCheckList, &grid::GridSheet::Change, this, [this](int col, int row) { gridCheckList_Change(col, row); });
}

bool frmTelvo_Checklist::loadSheet()
{
    setWindowTitle(u"Telvo Instrument - Check List"_s);
    // The designed size in twips. Form_Load may still widen the window to show every column.
    resize(grid::pixelsFromTwips(11370), grid::pixelsFromTwips(8160));
    SetupGrid();
    FormReset();
    // The steps run in this order and stop at the first failure. The items need the educator's
    // post level, and the answers need the item rows to land in.
    return getEducator() && CheckListBuild() && CheckListLoad();
}

void frmTelvo_Checklist::SetupGrid()
{
    grid::GridSheet& grid = *gridCheckList;
    // The sheet starts with only the rows up to the template. Item rows are added after it.
    SetUpSheetOptions(grid, ColCount, TemplateRow, grid::VerticalScrollBar);

    grid.setColWidth(1, 1000);
    // Column 2 stays in the layout but hidden. The header design counts it among its two label
    // columns.
    grid.setColHidden(2, true);
    grid.setColWidth(3, 2700);
    grid.setColWidth(YesCol, 555);
    grid.setColWidth(NoCol, 555);
    grid.setColWidth(CommentCol, CommentLeastWidth);
    grid.setRowHeight(3, 435);
    grid.setRowHeight(4, 270);
    grid.setRowHeight(TemplateRow, 1000);

    label(grid, 1, 3, 3, 2, u"Checklist Item"_s);
    label(grid, YesCol, 3, 2, 1, u"Check List"_s);
    label(grid, CommentCol, 3, 1, 2, u"Comments"_s);
    grid.SetCellText(YesCol, 4, u"Yes"_s);
    grid.SetCellText(NoCol, 4, u"No"_s);
    {
        grid::CellBlock labels(grid, 1, 3, ColCount, 4);
        labels->setCellBold(true);
        labels->setCellBackColour(LabelColour);
    }

    {
        grid::CellBlock keys(grid, 1, TemplateRow, 2, TemplateRow);
        keys->setCellType(grid::CellKind::StaticText);
        keys->setCellLocked(false);
    }
    {
        grid::CellBlock question(grid, 3, TemplateRow, 3, TemplateRow);
        question->setCellType(grid::CellKind::EditText);
        question->setCellMultiLine(true);
        question->setCellMaxLength(500);
    }
    {
        // The item colour covers the key and question columns together, after each has its cell
        // type.
        grid::CellBlock item(grid, 1, TemplateRow, 3, TemplateRow);
        item->setCellBackColour(ItemColour);
    }
    {
        grid::CellBlock answer(grid, YesCol, TemplateRow, NoCol, TemplateRow);
        answer->setCellType(grid::CellKind::CheckBox);
        answer->setCellHAlign(2);
        answer->setCellLocked(false);
    }
    {
        grid::CellBlock comment(grid, CommentCol, TemplateRow, CommentCol, TemplateRow);
        comment->setCellType(grid::CellKind::EditText);
        comment->setCellMultiLine(true);
        comment->setCellMaxLength(10000);
        comment->setCellLocked(false);
    }
    grid.ClearRange(1, TemplateRow, ColCount, TemplateRow, true);
    // The template is hidden but kept, as the pattern every item row copies.
    grid.setRowHidden(TemplateRow, true);
    gridSetBorders(true);
}

void frmTelvo_Checklist::FormReset()
{
    unsaved().markSaved();
    // The template row is reset too but never refitted, so it keeps its designed height.
    for (int row = TemplateRow; row <= gridCheckList->RowCount(); ++row) {
        gridCheckList->SetCellText(YesCol, row, u"0"_s);
        gridCheckList->SetCellText(NoCol, row, u"0"_s);
        gridCheckList->SetCellText(CommentCol, row, QString());
        if (row > TemplateRow)
            fitRow(row);
    }
}

// Each row's height follows its wrapped text, so long questions and comments show whole.
void frmTelvo_Checklist::fitRow(int row) { gridCheckList->setRowHeight(row, gridCheckList->RowTextHeight(row)); }

bool frmTelvo_Checklist::getEducator()
{
    const std::optional<SheetEducator> educator = loadEducatorHeader(headerDesign());
    if (!educator)
        return false;
    // The numeric post level, 1 to 5, picks the checklist's item range when the list is built.
    m_postLevel = educator->level;
    return true;
}

bool frmTelvo_Checklist::CheckListBuild()
{
    // Cutting back to the template removes the item rows of any earlier build.
    gridCheckList->setRowCount(TemplateRow);
    std::vector<ChecklistItem> items;
    // The educator's header refused every post level without questions.
    if (!RunDataRoutine(WindowName, u"CheckListBuild Routine"_s, [&](db::Connection& db) {
            items = ReadChecklistItems(db, ChecklistItemRange(m_postLevel).value());
        }))
        return false;
    for (const ChecklistItem& item : items) {
        const int row = gridCheckList->RowCount() + 1;
        gridCheckList->setRowCount(row);
        // Each new row takes the template's cell types, colours and limits before its texts are
        // set.
        gridCheckList->CopyCells(1, TemplateRow, ColCount, TemplateRow, 1, row);
        // The item id in column 1 is the key CheckListLoad searches, to place stored answers.
        gridCheckList->SetCellText(1, row, QString::number(item.itemId));
        gridCheckList->SetCellText(3, row, item.description);
        gridCheckList->SetCellText(YesCol, row, u"0"_s);
        gridCheckList->SetCellText(NoCol, row, u"0"_s);
        fitRow(row);
    }
    // A post level with no items stops the load.
    return !items.empty();
}

bool frmTelvo_Checklist::CheckListLoad()
{
    return RunDataRoutine(WindowName, u"CheckListLoad Routine"_s, [this](db::Connection& db) {
        // Remembered before the read, so that another user's save meanwhile
        // refuses this window's save rather than being overwritten by it.
        const qint64 year = CurrentDataYear();
        m_saved.remember(db, {ChecklistSlice(year, EducatorID())});
        for (const ChecklistAnswer& answer : ReadChecklistAnswers(db, year, EducatorID())) {
            // Stored answers for items no longer on the sheet are skipped.
            const int row = gridCheckList->FindInColumn(1, FirstItemRow, -1, QString::number(answer.itemId));
            if (row < FirstItemRow)
                continue;
            // One status ticks at most one box. Any other stored status leaves both unticked.
            gridCheckList->SetCellText(YesCol, row, answer.status == AnsweredYes ? u"1"_s : u"0"_s);
            gridCheckList->SetCellText(NoCol, row, answer.status == AnsweredNo ? u"1"_s : u"0"_s);
            gridCheckList->SetCellText(CommentCol, row, answer.comment);
            fitRow(row);
        }
    });
}

std::vector<ChecklistEntry> frmTelvo_Checklist::entries() const
{
    std::vector<ChecklistEntry> rows;
    for (int row = FirstItemRow; row <= gridCheckList->RowCount(); ++row) {
        // Rows are collected in sheet order, so entry i belongs to row FirstItemRow + i.
        // Validation relies on that.
        rows.push_back({gridCheckList->GetCellText(1, row).toLongLong(), ticked(*gridCheckList, YesCol, row),
                        ticked(*gridCheckList, NoCol, row), gridCheckList->GetCellText(CommentCol, row)});
    }
    return rows;
}

bool frmTelvo_Checklist::CheckListValidate()
{
    const std::vector<ChecklistEntry> rows = entries();
    const std::optional<std::size_t> doubled = FirstDoubleAnswer(rows);
    // Comments are tidied only up to the first doubled answer. If the doubled item is entry 2,
    // only rows 0 and 1 are trimmed.
    const std::size_t passed = doubled.value_or(rows.size());
    // Tidying the comments is the window's own doing, not an edit.
    for (std::size_t i = 0; i < passed; ++i) {
        const int row = FirstItemRow + static_cast<int>(i);
        gridCheckList->SetCellText(CommentCol, row, TrimBlanks(rows[i].comment));
        fitRow(row);
    }
    if (!doubled)
        return true;
    UserMessage(DoubleAnswerMessage(rows[*doubled].itemId));
    // The cursor is moved to the offending row's Yes box so the user can correct it.
    gridCheckList->SetActiveCell(YesCol, FirstItemRow + static_cast<int>(*doubled));
    gridCheckList->setFocus();
    return false;
}

bool frmTelvo_Checklist::CheckListSave()
{
    // The write is built from the grid before the routine runs, so the save stores exactly what
    // was validated.
    const SliceRows write = ChecklistWrite(CurrentDataYear(), EducatorID(), entries());
    return RunSaveRoutine(WindowName, u"CheckListSave Routine"_s,
                          [&](db::Connection& db) { return m_saved.save(db, {write}); });
}

void frmTelvo_Checklist::cmdSave_Click()
{
    // Save first validates, then asks for confirmation, then writes. Only a successful write
    // clears the unsaved state and tells the user.
    if (!CheckListValidate())
        return;
    if (!UserQuestion(u"Save Check List\r\n\r\nAre you Sure"_s))
        return;
    if (!CheckListSave())
        return;
    unsaved().markSaved();
    DataSavedMessage();
}

void frmTelvo_Checklist::gridSetBorders(bool screenMode)
{
    grid::GridSheet& grid = *gridCheckList;
    SetPrintBorders(grid, screenMode);
    // On paper only the ticked boxes show.
    for (int row = TemplateRow; row <= grid.RowCount(); ++row) {
        for (int col : {YesCol, NoCol}) {
            // The tick is read before the cell type changes, so switching back to a check box
            // restores the same state. A box blanked for paper reads as unticked and becomes "0".
            const bool tick = ticked(grid, col, row);
            grid::CellBlock box(grid, col, row, col, row);
            if (screenMode) {
                box->setCellType(grid::CellKind::CheckBox);
                box->setCellHAlign(2);
                box->SetCellText(col, row, tick ? u"1"_s : u"0"_s);
            } else if (!tick) {
                box->setCellType(grid::CellKind::StaticText);
                box->SetCellText(col, row, QString());
            }
        }
    }
}

PaperLayout frmTelvo_Checklist::paperLayout()
{
    // Print and Export call this with false before laying out for paper and with true afterwards,
    // restoring the screen's boxes.
    return [this](bool forScreen) { gridSetBorders(forScreen); };
}

void frmTelvo_Checklist::gridCheckList_ButtonClicked(int col, int row)
{
    // Clicks while loading, in the label rows, or outside the two answer columns are not answers.
    if (formTag().isLoading() || row < TemplateRow || (col != YesCol && col != NoCol))
        return;
    // ResolveTicks decides both boxes from their current state and which one was clicked. Both
    // cells are then rewritten from its answer.
    const auto [yes, no] = ResolveTicks(ticked(*gridCheckList, YesCol, row), ticked(*gridCheckList, NoCol, row),
                                        col == YesCol);
    gridCheckList->SetCellText(YesCol, row, yes ? u"1"_s : u"0"_s);
    gridCheckList->SetCellText(NoCol, row, no ? u"1"_s : u"0"_s);
    unsaved().markUnsaved();
}

void frmTelvo_Checklist::gridCheckList_Change(int col, int row)
{
    // Changes made while the window fills itself are not user edits.
    if (formTag().isLoading() || row < TemplateRow)
        return;
    if (col == CommentCol) {
        const QString typed = gridCheckList->GetCellText(col, row);
        const QString cleaned = CleanString(typed);
        // The cleaned text is written back only when it differs.
        if (cleaned != typed)
            gridCheckList->SetCellText(col, row, cleaned);
        fitRow(row);
    }
    unsaved().markUnsaved();
}

bool frmTelvo_Checklist::eventFilter(QObject* watched, QEvent* event)
{
    // Resizes during loading are skipped; the layout is done once loading has finished.
    if (watched == gridCheckList && event->type() == QEvent::Resize && !formTag().isLoading())
        layoutGrid();
    return SheetWindow::eventFilter(watched, event);
}

void frmTelvo_Checklist::layoutGrid()
{
    // The grid's pixel width is converted to twips, less what its frame and scroll bar take. At 15
    // twips per pixel, an 800-pixel grid gives 12000 − 420 = 11580 twips for all the columns, and
    // the comment column takes whatever the visible columns leave of that.
    grid::StretchColumn(*gridCheckList, CommentCol, grid::twipsFromPixels(gridCheckList->width()) - GridMargin,
                        CommentLeastWidth);
    // A new comment width changes how text wraps, so every item row is refitted.
    for (int row = FirstItemRow; row <= gridCheckList->RowCount(); ++row)
        fitRow(row);
}

}  // namespace scoresheets

// Creates the checklist window for one educator through the register's shared per-educator window
// factory.
std::unique_ptr<QDialog> makeChecklistWindow(qint64 educatorId)
{
    return newEducatorWindow<scoresheets::frmTelvo_Checklist>(educatorId);
}
