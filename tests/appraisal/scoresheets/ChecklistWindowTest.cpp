/*
 * Drives the checklist window for one educator the way a user would. It covers opening the window
 * for each post level, ticking Yes and No, and typing comments. It also covers saving through a
 * confirm box and a report box, refused and conflicting saves, print and export, keyboard editing,
 * and the unsaved prompt on each way out. The fixture opens windows through
 * EducatorWindowTestSchool. Message boxes take their answers from a queue in dialogs(), which also
 * records each prompt shown. Tests queue the answers before the click that raises the boxes, and
 * clear the record after reading it. The save button's mark, read by yellow(), stands for unsaved
 * edits.
 */
#include "appraisal/register/EducatorWindowTestSchool.h"
#include "appraisal/scoresheets/frmTelvo_Checklist.h"
#include "common/ButtonMark.h"
#include "common/SliceSave.h"
#include "common/frm2012PrintGrids.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"
#include "support/CutCaptions.h"
#include "support/ExportToFile.h"
#include "support/GridWorkbookLayout.h"
#include "support/UnsavedWayOut.h"
#include "support/XlrdReadBack.h"
#include "support/UserEdit.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using scoresheets::frmTelvo_Checklist;
namespace fx = schooldb::fixture;
namespace Answer = dialogs::Answer;

namespace {
// Column numbers come from the window itself, so these tests follow its layout.
constexpr int Yes = frmTelvo_Checklist::YesCol;
constexpr int No = frmTelvo_Checklist::NoCol;
constexpr int Comment = frmTelvo_Checklist::CommentCol;
}  // namespace

class ChecklistWindowTest : public EducatorWindowTestSchool<frmTelvo_Checklist, EducatorWindow::Checklist> {
protected:
    // What a user's click on a box does: the grid flips it, then tells.
    static void click(frmTelvo_Checklist& window, int col, int row)
    {
        // This keeps the grid's own order: the box is flipped first, and ButtonClicked then
        // carries the new state. The window therefore sees both boxes as they stand after a real
        // click. down is true when the box was not "1" before.
        const bool down = window.gridCheckList->GetCellText(col, row) != u"1"_s;
        window.gridCheckList->SetCellText(col, row, down ? u"1"_s : u"0"_s);
        Q_EMIT window.gridCheckList->ButtonClicked(col, row, down);
    }
    static void typeComment(frmTelvo_Checklist& window, int row, const QString& text)
    {
        // The text goes through the user's edit path rather than SetCellText, so the window's
        // trimming and unsaved mark take effect.
        UserEditsCell(*window.gridCheckList, Comment, row, text);
    }
    static std::pair<QString, QString> boxes(const frmTelvo_Checklist& window, int row)
    {
        // Gives "1" or "0" for each box on screen. While printing, an unticked box reads as an
        // empty string.
        return {window.gridCheckList->GetCellText(Yes, row), window.gridCheckList->GetCellText(No, row)};
    }
    static bool yellow(const frmTelvo_Checklist& window) { return IsButtonMarked(window.cmdSave); }

    // Saves with Yes to the question; the boxes shown.
    std::vector<QString> save(frmTelvo_Checklist& window)
    {
        // The queue is consumed in the order the boxes appear: first Yes to the confirm box, then
        // Ok to the saved notice. The record is cleared afterwards so the next step starts empty.
        dialogs().clear();
        dialogs().queueAnswer(Answer::Yes);
        dialogs().queueAnswer(Answer::Ok);
        window.cmdSave->click();
        std::vector<QString> prompts = dialogs().prompts();
        dialogs().clear();
        return prompts;
    }
    std::vector<std::tuple<qint64, qint64, QString>> stored(int edId)
    {
        db::Recordset rs = school().query(u"SELECT ItemID, AvailabilityStatus, Comments FROM Telvo_PM_CheckList "
                                          u"WHERE DataYear = ? AND EdID = ? ORDER BY ItemID"_s,
                                          {Year, edId});
        std::vector<std::tuple<qint64, qint64, QString>> rows;
        for (; !rs.eof(); rs.moveNext())
            rows.emplace_back(rs.field(0).toLongLong(), rs.field(1).toLongLong(), rs.text(u"Comments"_s));
        return rows;
    }
    void storeAnswer(int edId, int item, int status, const QString& comment)
    {
        // Writes straight to the table, bypassing the window, to set up what the window will load.
        school().execute(u"INSERT INTO Telvo_PM_CheckList (DataYear, EdID, ItemID, AvailabilityStatus, Comments) "
                         u"VALUES (?, ?, ?, ?, ?)"_s,
                         {Year, edId, item, status, comment});
    }
};

TEST_F(ChecklistWindowTest, ListsTheQuestionsOfThePostLevelUnderTheEducatorsHeader)
{
    const std::vector<std::pair<int, std::vector<QString>>> cases{
        {fx::SpecialEducator, {u"1"_s, u"2"_s}},
        {fx::HodA, {u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s}},
        {fx::PostLevel5, {u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s}}};
    for (const auto& [edId, items] : cases) {
        frmTelvo_Checklist& window = open(edId);
        const grid::GridSheet& grid = *window.gridCheckList;
        EXPECT_EQ(window.windowTitle(), u"Telvo Instrument - Check List"_s);
        // Items start at FirstItemRow, so the rows above it are the header. A level-2 educator
        // therefore has FirstItemRow - 1 + 6 rows.
        ASSERT_EQ(grid.RowCount(), frmTelvo_Checklist::FirstItemRow - 1 + static_cast<int>(items.size())) << edId;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const int row = frmTelvo_Checklist::FirstItemRow + static_cast<int>(i);
            EXPECT_EQ(grid.GetCellText(1, row), items[i]);
            EXPECT_FALSE(grid.GetCellText(3, row).isEmpty());
            EXPECT_EQ(boxes(window, row), std::pair(u"0"_s, u"0"_s));
            EXPECT_EQ(grid.GetCellText(Comment, row), QString());
        }
        EXPECT_TRUE(grid::GridSheetReader(grid).RowHidden(frmTelvo_Checklist::TemplateRow));
        EXPECT_EQ(grid.GetCellText(6, 2), u"2026"_s);
        EXPECT_FALSE(yellow(window));
    }
    // The header gives the name in column 3 of row 1, and the post level as two digits in row 2.
    const grid::GridSheet& grid = *open(fx::Principal).gridCheckList;
    EXPECT_EQ(grid.GetCellText(1, 1), u"Educator:"_s);
    EXPECT_EQ(grid.GetCellText(3, 1), u"Mokoena T"_s);
    EXPECT_EQ(grid.GetCellText(3, 2), u"04"_s);
    EXPECT_EQ(grid.GetCellText(1, 3), u"Checklist Item"_s);
    EXPECT_EQ(grid.GetCellText(Yes, 4), u"Yes"_s);
    EXPECT_EQ(grid.GetCellText(No, 4), u"No"_s);

    const grid::GridSheet& nameless = *openWithoutName(fx::HodA).gridCheckList;
    // Without a name, the name cell holds a single space.
    EXPECT_EQ(nameless.GetCellText(3, 1), u" "_s);
    EXPECT_EQ(nameless.GetCellText(3, 2), u"02"_s);
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{});
}

// The checklist of each post level opens with its captions whole in this
// desktop's font: the command buttons and the header's labels.
TEST_F(ChecklistWindowTest, EveryCaptionShowsWholeAtEachPostLevel)
{
    for (const int edId : {fx::SpecialEducator, fx::HodA, fx::DeputyA, fx::Principal}) {
        SCOPED_TRACE(testing::Message() << "educator " << edId);
        frmTelvo_Checklist& window = open(edId);
        // CutCaptions lists the captions that do not fit; the header rows 1 and 2 are also checked
        // cell by cell.
        EXPECT_EQ(CutCaptions(window), std::vector<QString>{});
        const grid::GridSheet& grid = *window.gridCheckList;
        for (int row = 1; row <= 2; ++row)
            for (int col = 1; col <= grid.ColCount(); ++col)
                EXPECT_TRUE(CellTextShowsWhole(grid, col, row)) << grid.GetCellText(col, row).toStdString();
    }
}

TEST_F(ChecklistWindowTest, AnEducatorThatCannotBeLoadedClosesTheWindowWithItsMessage)
{
    // "+3" is not an accepted post level, so this educator joins the refused cases.
    school().execute(u"UPDATE Educators SET PostLevel = '+3' WHERE EdID = ?"_s, {fx::PostLevel00});
    const std::vector<std::pair<qint64, QString>> cases{
        {99999, u"Error Loading Selected Educator"_s},
        {fx::PostLevelEmpty, u"Invalid PostLevel for Educator."_s},
        {fx::PostLevelNull, u"Invalid PostLevel for Educator."_s},
        {fx::PostLevel06, u"Invalid PostLevel for Educator."_s},
        {fx::PostLevel00, u"Invalid PostLevel for Educator."_s}};  // "+3"
    for (const auto& [edId, message] : cases) {
        dialogs().queueAnswer(Answer::Ok);
        // make() builds the window without showing it. After the message is answered with Ok, exec
        // returns Rejected.
        EXPECT_EQ(make(edId)->exec(), QDialog::Rejected);
        EXPECT_EQ(dialogs().prompts(), std::vector<QString>{message}) << edId;
        dialogs().clear();
    }
}

TEST_F(ChecklistWindowTest, YesAndNoKeepApartAndEveryClickMarksUnsaved)
{
    frmTelvo_Checklist& window = open(fx::HodA);
    // Trace on row 6: Yes ticks Yes. A second Yes clears it, and the answer moves to No. A third
    // Yes brings the answer back to Yes. No then leaves only No. Row 8 is never touched and stays
    // empty.
    click(window, Yes, 6);
    EXPECT_EQ(boxes(window, 6), std::pair(u"1"_s, u"0"_s));
    EXPECT_TRUE(yellow(window));
    click(window, Yes, 6);
    EXPECT_EQ(boxes(window, 6), std::pair(u"0"_s, u"1"_s));
    click(window, Yes, 6);
    EXPECT_EQ(boxes(window, 6), std::pair(u"1"_s, u"0"_s));
    click(window, No, 6);
    EXPECT_EQ(boxes(window, 6), std::pair(u"0"_s, u"1"_s));
    click(window, No, 7);
    EXPECT_EQ(boxes(window, 7), std::pair(u"0"_s, u"1"_s));
    EXPECT_EQ(boxes(window, 8), std::pair(u"0"_s, u"0"_s));
}

TEST_F(ChecklistWindowTest, SavesOneRowPerListedItemAndShowsThemAgain)
{
    // Item 1 is not listed at level 2, so it is neither shown nor kept.
    storeAnswer(fx::HodA, 1, 1, u"from post level 1"_s);  // no longer listed
    storeAnswer(fx::HodA, 4, 2, u"  kept \r\n"_s);
    // Status 7 shows no tick. On save the row is written with status 0, but its comment is kept.
    storeAnswer(fx::HodA, 5, 7, u"odd status"_s);
    frmTelvo_Checklist& window = open(fx::HodA);
    EXPECT_EQ(boxes(window, 7), std::pair(u"0"_s, u"1"_s));
    EXPECT_EQ(window.gridCheckList->GetCellText(Comment, 7), u"kept"_s);
    EXPECT_EQ(boxes(window, 8), std::pair(u"0"_s, u"0"_s));
    // Searching column 1 from the first item row finds no "1", which shows item 1 is absent.
    EXPECT_EQ(window.gridCheckList->FindInColumn(1, 6, -1, u"1"_s), -1);

    click(window, Yes, 6);
    typeComment(window, 6, u"\r\n  signed copy  \r\n"_s);
    EXPECT_EQ(window.gridCheckList->GetCellText(Comment, 6), u"signed copy"_s);
    // Row 9 holds item 6. A comment of only spaces and line breaks is saved as a single space, and
    // it reads back empty when the window reopens.
    typeComment(window, 9, u"   \r\n  "_s);
    EXPECT_EQ(save(window), (std::vector<QString>{u"Save Check List\r\n\r\nAre you Sure"_s,
                                                  u"Your Information has been Saved."_s}));
    EXPECT_FALSE(yellow(window));
    EXPECT_EQ(stored(fx::HodA), (std::vector<std::tuple<qint64, qint64, QString>>{{3, 1, u"signed copy"_s},
                                                                                  {4, 2, u"kept"_s},
                                                                                  {5, 0, u"odd status"_s},
                                                                                  {6, 0, u" "_s},
                                                                                  {7, 0, u" "_s},
                                                                                  {8, 0, u" "_s}}));

    frmTelvo_Checklist& again = open(fx::HodA);
    EXPECT_EQ(boxes(again, 6), std::pair(u"1"_s, u"0"_s));
    EXPECT_EQ(again.gridCheckList->GetCellText(Comment, 6), u"signed copy"_s);
    EXPECT_EQ(again.gridCheckList->GetCellText(Comment, 9), QString());
}

TEST_F(ChecklistWindowTest, ARowWithBothAnswersStopsTheSave)
{
    frmTelvo_Checklist& window = open(fx::HodA);
    typeComment(window, 6, u"x"_s);
    // SetCellText skips the trimming done on typing. The check below shows the save trims comments
    // before it looks for double answers.
    window.gridCheckList->SetCellText(Comment, 6, u"  first  "_s);  // typed before the check
    window.gridCheckList->SetCellText(Yes, 8, u"1"_s);
    window.gridCheckList->SetCellText(No, 8, u"1"_s);
    dialogs().queueAnswer(Answer::Ok);
    window.cmdSave->click();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"You have selected both 'Yes' and 'No' on checklist item "
                                                        u"(5).\r\nPlease select only one option to continue"_s});
    // The cursor moves to the Yes box of row 8, which holds item 5. Nothing is written, and the
    // window stays marked unsaved.
    EXPECT_EQ(grid::GridSheetReader(*window.gridCheckList).ActiveCol(), Yes);
    EXPECT_EQ(grid::GridSheetReader(*window.gridCheckList).ActiveRow(), 8);
    EXPECT_EQ(window.gridCheckList->GetCellText(Comment, 6), u"first"_s);
    EXPECT_TRUE(stored(fx::HodA).empty());
    EXPECT_TRUE(yellow(window));
}

TEST_F(ChecklistWindowTest, AFailedOrRefusedSaveKeepsTheOldRowsAndTheScreen)
{
    storeAnswer(fx::HodA, 3, 1, u"old"_s);
    frmTelvo_Checklist& window = open(fx::HodA);
    click(window, No, 6);
    // The trigger makes every insert fail. The confirm box appears, then a second box carrying the
    // database's message.
    school().execute(u"CREATE TRIGGER refuse_checklist BEFORE INSERT ON Telvo_PM_CheckList "
                     u"BEGIN SELECT RAISE(ABORT, 'the disk is full'); END"_s);
    dialogs().queueAnswer(Answer::Yes);
    dialogs().queueAnswer(Answer::Ok);
    window.cmdSave->click();
    ASSERT_EQ(dialogs().boxes().size(), 2u);
    EXPECT_TRUE(dialogs().prompts()[1].contains(u"the disk is full"_s));
    dialogs().clear();
    EXPECT_TRUE(yellow(window));
    EXPECT_EQ(boxes(window, 6), std::pair(u"0"_s, u"1"_s));
    EXPECT_EQ(stored(fx::HodA), (std::vector<std::tuple<qint64, qint64, QString>>{{3, 1, u"old"_s}}));
    school().execute(u"DROP TRIGGER refuse_checklist"_s);

    // Another user saved meanwhile: nothing is written over it.
    school().execute(u"UPDATE Telvo_PM_CheckList SET Comments = 'theirs'"_s);
    dialogs().queueAnswer(Answer::Yes);
    dialogs().queueAnswer(Answer::Ok);
    window.cmdSave->click();
    EXPECT_EQ(dialogs().prompts().back(), SliceSave::changedByAnotherUserMessage());
    dialogs().clear();
    EXPECT_TRUE(yellow(window));
    EXPECT_EQ(stored(fx::HodA), (std::vector<std::tuple<qint64, qint64, QString>>{{3, 1, u"theirs"_s}}));
}

TEST_F(ChecklistWindowTest, PrintAndExportOnlySavedDataShowingTheTickedBoxes)
{
    storeAnswer(fx::HodA, 3, 1, u"on record"_s);
    storeAnswer(fx::HodA, 4, 2, u" "_s);
    frmTelvo_Checklist& window = open(fx::HodA);
    typeComment(window, 8, u"new"_s);
    // With a typed comment unsaved, print and export both refuse, and no file dialog opens.
    for (QPushButton* button : {window.cmdPrint, window.cmdExport}) {
        dialogs().queueAnswer(Answer::Ok);
        button->click();
        EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"You must first save your Data."_s});
        EXPECT_TRUE(dialogs().fileDialogs().empty());
        dialogs().clear();
    }
    save(window);

    const QString file = tempPath(u"checklist.xls"_s);
    const std::optional<QString> offered = ExportToFile(dialogs(), *window.cmdExport, file);
    ASSERT_TRUE(offered);
    EXPECT_TRUE(offered->contains(u" - Telvo Pre Evaluation Check List (Ed 1004)  - "_s));
    dialogs().clear();
    ReadBook book;
    readWithXlrd(file, &book);
    EXPECT_EQ(book.sheetNames, QStringList{u"Pre Evaluation Check List"_s});
    EXPECT_NE(findCell(book, u"Checklist Item"_s), nullptr);
    EXPECT_NE(findCell(book, u"on record"_s), nullptr);
    // The ticks are number cells of 1, which a spreadsheet adds up; as on
    // paper, the unticked boxes are empty cells. The column headers are the
    // workbook's first row.
    auto cellAt = [&book](int row, int col) {
        // Takes a workbook row and a grid column, converting the column to zero-based. The header
        // row shifts the rows, so workbook row 6 matches grid row 6.
        return std::find_if(book.cells.begin(), book.cells.end(),
                            [=](const ReadCell& c) { return c.row == row && c.col == col - 1; });
    };
    // Row 6 holds item 3, answered Yes; row 7 holds item 4, answered No.
    for (const auto& [row, col] : {std::pair{6, Yes}, {7, No}}) {
        const auto tick = cellAt(row, col);
        ASSERT_NE(tick, book.cells.end()) << row << "/" << col;
        EXPECT_EQ(tick->kind, ReadCell::Kind::Number) << row << "/" << col;
        EXPECT_EQ(tick->number, 1.0) << row << "/" << col;
    }
    const auto unticked = cellAt(6, No);
    ASSERT_NE(unticked, book.cells.end()) << "its frame";
    EXPECT_EQ(unticked->kind, ReadCell::Kind::Blank);
    // Laid out as the sheet: its joined labels, its rows grown to their
    // questions, the fine lines of paper; a question and a comment wrap in
    // their cells, a tick stands in the middle of its own.
    ExpectGridLayout(*window.gridCheckList, book);
    EXPECT_TRUE(book.merges.contains(ReadMerge{3, 4, 0, 2})) << "\"Checklist Item\" over two rows";
    const ReadBorder fine{1, u"#000000"_s};
    const ReadBorder none;
    // The key column between the row's first cell and its question is hidden:
    // the question draws its own left line.
    EXPECT_EQ(book.layoutAt(7, 2), placed(1, 0, true, fine, fine, none, fine));
    EXPECT_EQ(book.layoutAt(7, No - 1), placed(2, 1, false, none, fine, none, fine));
    EXPECT_EQ(book.layoutAt(8, Comment - 1), placed(1, 0, true, none, fine, none, fine));

    const QString pdf = tempPath(u"checklist.pdf"_s);
    bool presetSeen = false;
    // The callback runs while the print dialog is open. It checks the dialog's presets, and that
    // the unticked boxes read empty while printing.
    const QString text = PrintToPdf(dialogs(), *window.cmdPrint, pdf, [&](frm2012PrintGrids& dialog) {
        presetSeen = dialog.pGrid == window.gridCheckList && !dialog.pPrintGrid &&
                     dialog.cboPrintPNo->currentText() == u"Bottom - Right"_s;
        // On paper the unticked boxes are empty cells.
        EXPECT_EQ(boxes(window, 6), std::pair(u"1"_s, QString()));
        EXPECT_EQ(boxes(window, 7), std::pair(QString(), u"1"_s));
    });
    EXPECT_TRUE(presetSeen);
    EXPECT_TRUE(text.contains(u"Telvo Instrument - Pre Evaluation Check List"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"2026/03/03"_s));
    EXPECT_TRUE(text.contains(u"Checklist Item"_s));
    EXPECT_TRUE(text.contains(u"on record"_s)) << text.toStdString();

    // Back on screen the boxes are boxes again with their ticks.
    EXPECT_EQ(boxes(window, 6), std::pair(u"1"_s, u"0"_s));
    EXPECT_EQ(boxes(window, 8), std::pair(u"0"_s, u"0"_s));
    window.gridCheckList->setCursorCol(No);
    window.gridCheckList->setCursorRow(6);
    EXPECT_EQ(grid::GridSheetReader(*window.gridCheckList).CellType(), grid::CellKind::CheckBox);
    EXPECT_FALSE(yellow(window));
}

TEST_F(ChecklistWindowTest, OnlyTheUsersOwnEditsMarkTheWindowUnsaved)
{
    frmTelvo_Checklist& window = open(fx::HodA);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto key = [](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k);
        QApplication::processEvents();
    };
    const QString question = window.gridCheckList->GetCellText(3, 6);
    // The question cell is locked, so a keystroke there neither changes it nor marks the window.
    window.gridCheckList->SetActiveCell(3, 6);  // the question: locked
    window.gridCheckList->view()->setFocus();
    key(Qt::Key_A);
    EXPECT_EQ(window.gridCheckList->GetCellText(3, 6), question);
    EXPECT_FALSE(yellow(window));
    window.gridCheckList->SetActiveCell(Comment, 6);
    window.gridCheckList->view()->setFocus();
    key(Qt::Key_F2);
    EXPECT_FALSE(yellow(window)) << "an open editor is no edit";
    key(Qt::Key_A);
    EXPECT_TRUE(yellow(window)) << "the first keystroke";
    // Escape restores the stored text, and the mark clears because nothing then differs from what
    // is stored.
    key(Qt::Key_Escape);
    EXPECT_FALSE(yellow(window)) << "Esc dropped it: nothing differs from what is stored";
}

// Enter starts a new line in a comment being typed; Down takes the comment
// and goes on to the next question's.
TEST_F(ChecklistWindowTest, TheCommentTakesEnterAsANewLineAndDownMovesOn)
{
    frmTelvo_Checklist& window = open(fx::HodA);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid::GridSheet& grid = *window.gridCheckList;
    UserClicksCell(grid, Comment, 6);
    QTest::keyClicks(QApplication::focusWidget(), u"Seen"_s);
    // Return inside the open editor becomes a newline. Down commits the text and moves to the next
    // row's comment.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), u"in June"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(grid.GetCellText(Comment, 6), u"Seen\nin June"_s);
    EXPECT_EQ(grid::GridSheetReader(grid).ActiveCol(), Comment);
    EXPECT_EQ(grid::GridSheetReader(grid).ActiveRow(), 7);
    EXPECT_TRUE(yellow(window));
}

TEST_F(ChecklistWindowTest, TickedAnswersAreNeverLeftWithoutAQuestion)
{
    // The factory opens a fresh window for each way out. The probe gives the window, its Done
    // button, one edit, a check that the edit is still there, and a check of the unsaved mark.
    ExpectEveryWayOutAsksWhileUnsaved(dialogs(), [&] {
        frmTelvo_Checklist* window = &open(fx::HodA);
        return UnsavedWindowProbe{window, window->cmdDone, [=] { click(*window, Yes, 6); },
                                  [=] { return boxes(*window, 6) == std::pair(u"1"_s, u"0"_s); },
                                  [=] { return yellow(*window); }};
    });
}
