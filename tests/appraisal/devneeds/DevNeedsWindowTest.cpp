/*
 * Tests the identified development needs window against the fixture school. It covers how the
 * window opens for each post level, how a failed load ends, the subject-per-line switch, the
 * legend filters, when edits mark Save, and save, print and export. It also covers moving between
 * a need's fields with the keys, and captions and numbers showing whole. addBlock builds need
 * blocks straight into the needs sheets, so most tests need no stored needs. Keys go to the
 * focused widget, as a user's do, which is why cells are focused or the window is activated before
 * typing.
 */
#include "appraisal/devneeds/NeedsWindowTestSchool.h"
#include "appraisal/devneeds/frmTelvo_IdentifiedDevNeeds.h"
#include "common/ButtonMark.h"
#include "common/OpeningSize.h"
#include "common/SessionState.h"
#include "platform/grid/CellBlock.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"
#include "support/CutCaptions.h"
#include "support/ExportToFile.h"
#include "support/UnsavedWayOut.h"
#include "support/XlrdReadBack.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace devneeds;
namespace fx = schooldb::fixture;
namespace Answer = dialogs::Answer;

// Adds helpers that lay need blocks into a sheet and send keys as a user would; open, make, type,
// yellow and scoreAnnual come from NeedsWindowTestSchool.
class DevNeedsWindowTest : public NeedsWindowTestSchool {
protected:
    // A need block as the needs sheets lay it out: marker and caption in
    // the first row, locked; the texts below, editable unless the block is
    // to be deleted.
    static int addBlock(grid::GridSheet& grid, const NeedBlockLayout& layout, const QString& marker)
    {
        // The block is added after the sheet's last row, and the layout gives its end. On a gridPS
        // that opens with 5 rows, the first block starts at row 6.
        const int first = grid.RowCount() + 1;
        const int last = layout.lastRowOfBlockAt(first);
        grid.setRowCount(last);
        {
            // Scoped in braces, so this range's block object ends before the range of the texts is
            // made.
            grid::CellBlock block(grid, MarkerCol, first, EntryCol, last);
            block->setCellType(grid::CellKind::StaticText);
            block->setCellLocked(true);
        }
        // A block marked to be deleted keeps its text rows static and locked, so typing there
        // changes nothing.
        if (StateOfMarker(marker) != NeedState::ToBeDeleted) {
            grid::CellBlock texts(grid, EntryCol, first + 1, EntryCol, last);
            texts->setCellType(grid::CellKind::EditText);
            texts->setCellMultiLine(true);
            texts->setCellLocked(false);
        }
        // The marker goes in the block's first row; StateOfMarker reads the block's state from
        // that text.
        grid.SetCellText(MarkerCol, first, marker);
        grid.SetCellText(EntryCol, first, u"caption"_s);
        return first;
    }
    static std::vector<bool> hiddenRows(const grid::GridSheet& grid)
    {
        // One flag per row from row 1, so a sheet of 5 rows gives 5 flags.
        std::vector<bool> hidden;
        for (int row = 1; row <= grid.RowCount(); ++row)
            hidden.push_back(grid::GridSheetReader(grid).RowHidden(row));
        return hidden;
    }
    // The sheet focused on the cell, as after a click on it.
    static void focusCell(grid::GridSheet& grid, int col, int row)
    {
        grid.SetActiveCell(col, row);
        grid.view()->setFocus();
        QApplication::processEvents();
    }
    // Keys go where the focus is, as the user's do.
    static void press(int key)
    {
        // The int is cast to Qt::Key, so callers can pass either a Qt::Key or a key code.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QApplication::processEvents();
    }
    static void typeKey(char character)
    {
        QTest::keyClick(QApplication::focusWidget(), character);
        QApplication::processEvents();
    }
};

TEST_F(DevNeedsWindowTest, OpensWithTheSummaryOfThePostLevelAndEmptyNeedsTabs)
{
    // One educator for each summary; the PL345 sheet serves both DeputyA and PostLevel5, so two
    // cases expect the same sheet.
    const std::vector<std::pair<int, QString>> cases{{fx::SpecialEducator, u"gridEducatorAndScoresPL1"_s},
                                                     {fx::HodA, u"gridEducatorAndScoresPL2"_s},
                                                     {fx::DeputyA, u"gridEducatorAndScoresPL345"_s},
                                                     {fx::PostLevel5, u"gridEducatorAndScoresPL345"_s}};
    for (const auto& [edId, shown] : cases) {
        frmTelvo_IdentifiedDevNeeds& window = open(edId);
        EXPECT_EQ(window.windowTitle(), u"Telvo Instrument - Identified Developments Needs"_s);
        for (grid::GridSheet* summary : {window.gridEducatorAndScoresPL1, window.gridEducatorAndScoresPL2,
                                         window.gridEducatorAndScoresPL345}) {
            EXPECT_EQ(summary->isVisible(), summary->objectName() == shown) << edId;
            // The same sheet options on every summary, at the frame's left margin.
            EXPECT_TRUE(summary->Protect());
            EXPECT_EQ(summary->ScrollBars(), 3);
            EXPECT_TRUE(grid::GridSheetReader(*summary).PrintInColour());
            EXPECT_FALSE(grid::GridSheetReader(*summary).PrintUsedAreaOnly());
            EXPECT_EQ(grid::GridSheetReader(*summary).GridLineColour(), QColor(Qt::white));
            EXPECT_EQ(summary->PrintJobName(), window.windowTitle());
            if (summary->isVisible()) {
                EXPECT_EQ(summary->x(), window.SSTab1->x());
            }
        }
        EXPECT_EQ(window.SSTab1->currentIndex(), 0);
        EXPECT_EQ(window.SSTab1->tabText(0), u"* Performance Standard"_s);
        EXPECT_EQ(window.SSTab1->tabText(1), u"Subject Needs"_s);
        // The needs sheets open with only their hidden template rows: 5 on gridPS and 6 on
        // gridSubjects.
        EXPECT_EQ(window.gridPS->RowCount(), 5);
        EXPECT_EQ(hiddenRows(*window.gridPS), std::vector<bool>(5, true));
        // HodA teaches five subjects of the fixture with little confidence.
        const int subjectBlocks = edId == fx::HodA ? 5 : 0;
        // Six hidden template rows, then six shown rows for each subject block; HodA's five blocks
        // give 36 rows, of which only the first 6 are hidden.
        std::vector<bool> subjectRowsHidden(6 + 6 * subjectBlocks, false);
        std::fill_n(subjectRowsHidden.begin(), 6, true);
        EXPECT_EQ(hiddenRows(*window.gridSubjects), subjectRowsHidden);
        // Both legends open with all three state boxes checked, so no block starts filtered out.
        for (const auto& legend : {window.chkRecPS, window.chkRecSubj}) {
            EXPECT_TRUE(legend[0]->isChecked() && legend[1]->isChecked() && legend[2]->isChecked());
            EXPECT_EQ(legend[1]->text(), u"Green = New Records"_s);
        }
        EXPECT_FALSE(yellow(window));
        EXPECT_FALSE(window.chkSubjPerLine->isVisible());
        EXPECT_EQ(window.SubjectSpacer, u" "_s);
    }
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{});
}

TEST_F(DevNeedsWindowTest, AFailedLoadClosesTheWindowAfterItsOneMessage)
{
    // A principal at post level 1 with scores of standard 6, which that
    // summary has no place for.
    school().execute(u"UPDATE Educators SET Actual = 'Principal' WHERE EdID = ?"_s, {fx::RemedialEducator});
    // A standard 6 score for a post level 1 educator, for which the PL1 summary finds no column.
    scoreAnnual(fx::RemedialEducator, 6, 1, 2);
    school().execute(u"UPDATE Educators SET PostLevel = '+3' WHERE EdID = ?"_s, {fx::PostLevel00});
    // An unknown id, post levels outside the known ones, "+3", null and empty each end the load
    // with exactly one prompt and a rejected exec.
    const std::vector<std::pair<qint64, QString>> cases{
        {99999, u"Error Loading Selected Educator"_s},
        {fx::PostLevel06, u"Invalid PostLevel"_s},
        {fx::PostLevel00, u"Invalid PostLevel"_s},  // "+3"
        {fx::PostLevelNull, u"Invalid PostLevel"_s},
        {fx::PostLevelEmpty, u"Invalid PostLevel"_s},
        {fx::RemedialEducator, u"Error Loading Educator Scores (Find Column)"_s}};
    for (const auto& [edId, message] : cases) {
        // One Ok is queued for each case's single message, and the prompts are cleared so the next
        // case sees only its own.
        dialogs().queueAnswer(Answer::Ok);
        EXPECT_EQ(make(edId)->exec(), QDialog::Rejected) << edId;
        EXPECT_EQ(dialogs().prompts(), std::vector<QString>{message}) << edId;
        dialogs().clear();
    }

    // A loader that fails on the database: its error report, and nothing more.
    school().execute(u"DROP TABLE SubjectSpecialisation"_s);
    dialogs().queueAnswer(Answer::Ok);
    EXPECT_EQ(make(fx::HodA)->exec(), QDialog::Rejected);
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_TRUE(dialogs().boxes()[0].title.startsWith(u"Error : "_s));
    EXPECT_TRUE(dialogs().boxes()[0].prompt.contains(u"getEducatorData Routine"_s));
    dialogs().clear();

    // The educator's row that cannot be read: the load's own box.
    school().execute(u"ALTER TABLE Educators RENAME COLUMN PersalNumber TO Persal"_s);
    dialogs().queueAnswer(Answer::Ok);
    EXPECT_EQ(make(fx::HodA)->exec(), QDialog::Rejected);
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_EQ(dialogs().boxes()[0].title, u"Form Load Routine"_s);
    EXPECT_TRUE(dialogs().boxes()[0].prompt.startsWith(u"Error: "_s));
    EXPECT_EQ(dialogs::Style::icon(dialogs().boxes()[0].style), dialogs::Style::Critical);
    dialogs().clear();

    // No school database to open.
    gSchoolDbPath = tempPath(u"missing.mdb"_s);
    // Two Ok answers are queued; only the last prompt is checked, the connection's message.
    dialogs().queueAnswer(Answer::Ok);
    dialogs().queueAnswer(Answer::Ok);
    EXPECT_EQ(make(fx::HodA)->exec(), QDialog::Rejected);
    ASSERT_FALSE(dialogs().prompts().empty());
    EXPECT_EQ(dialogs().prompts().back(), u"Connection object is not initialized or could not be opened."_s);
}

TEST_F(DevNeedsWindowTest, OneSubjectPerLineAndBack)
{
    // A third subject for the educator, so the summary's subject cell holds a list that can be
    // split.
    school().execute(u"INSERT INTO SubjectSpecialisation (Educatorid, Subjectid, TrainingYears) VALUES (?, ?, 2)"_s,
                     {fx::Profile6Educator, fx::subject::SocialSciences5});
    frmTelvo_IdentifiedDevNeeds& window = open(fx::Profile6Educator);
    grid::GridSheet& summary = *window.gridEducatorAndScoresPL1;
    EXPECT_TRUE(window.chkSubjPerLine->isVisible());
    const QString joined = summary.GetCellText(2, 2);
    EXPECT_EQ(joined, u"English Home Language,  Mathematics,  Social Sciences"_s);
    // The row's height with the joined text, which the checks after each click compare against.
    const int oneLine = summary.RowHeight(2);

    // The switch puts one subject per line, joined by CR LF, and the row grows; a second click
    // brings back both the joined text and the height.
    window.chkSubjPerLine->click();
    EXPECT_EQ(summary.GetCellText(2, 2), u"English Home Language\r\nMathematics\r\nSocial Sciences"_s);
    EXPECT_GT(summary.RowHeight(2), oneLine);
    window.chkSubjPerLine->click();
    EXPECT_EQ(summary.GetCellText(2, 2), joined);
    EXPECT_EQ(summary.RowHeight(2), oneLine);

    // The educator gone meanwhile: the text stays as it is.
    school().execute(u"DELETE FROM Educators WHERE EdID = ?"_s, {fx::Profile6Educator});
    dialogs().queueAnswer(Answer::Ok);
    window.chkSubjPerLine->click();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"Error Loading Selected Educator"_s});
    EXPECT_EQ(summary.GetCellText(2, 2), joined);
}

TEST_F(DevNeedsWindowTest, LegendBoxesFilterTheBlocksOfTheirState)
{
    frmTelvo_IdentifiedDevNeeds& window = open(fx::HodA);
    struct Case {
        grid::GridSheet* grid;
        const NeedBlockLayout& layout;
        std::array<QCheckBox*, 3> boxes;
    };
    for (const Case& c : {Case{window.gridPS, PerItemBlocks, window.chkRecPS},
                          Case{window.gridSubjects, PerSubjectBlocks, window.chkRecSubj}}) {
        // Four blocks, one per marker: empty for an existing need, " New", " (To be Deleted)", and
        // "New" without the leading space, which matches none of the legends.
        const int existing = addBlock(*c.grid, c.layout, QString());
        const int added = addBlock(*c.grid, c.layout, u" New"_s);
        const int gone = addBlock(*c.grid, c.layout, u" (To be Deleted)"_s);
        const int other = addBlock(*c.grid, c.layout, u"New"_s);
        // The hidden flags of each row of one block, from its first row through the last row the
        // layout gives.
        auto blockHidden = [&](int first) {
            std::vector<bool> rows;
            for (int row = first; row <= c.layout.lastRowOfBlockAt(first); ++row)
                rows.push_back(grid::GridSheetReader(*c.grid).RowHidden(row));
            return rows;
        };
        const std::vector<bool> shown(c.layout.rowsPerBlock, false);
        const std::vector<bool> hidden(c.layout.rowsPerBlock, true);

        // The boxes start checked, so this click unchecks the New box and hides only the new
        // block.
        c.boxes[1]->click();
        EXPECT_EQ(blockHidden(added), hidden);
        EXPECT_EQ(blockHidden(existing), shown);
        EXPECT_EQ(blockHidden(gone), shown);
        // Unchecking the boxes at 0 and 2 hides the existing block and the block to be deleted.
        c.boxes[0]->click();
        c.boxes[2]->click();
        EXPECT_EQ(blockHidden(existing), hidden);
        EXPECT_EQ(blockHidden(gone), hidden);
        EXPECT_EQ(blockHidden(other), shown);  // any other marker keeps its visibility
        // The other block's first row is hidden by hand. Checking New again shows the new block
        // but leaves that row hidden, so a box changes only rows of its own state.
        c.grid->setRowHidden(other, true);
        c.boxes[1]->click();
        EXPECT_EQ(blockHidden(added), shown);
        EXPECT_TRUE(grid::GridSheetReader(*c.grid).RowHidden(other));
        EXPECT_TRUE(grid::GridSheetReader(*c.grid).RowHidden(1));  // the template stays hidden
        EXPECT_EQ(c.grid->GetCellText(EntryCol, existing), u"caption"_s);
    }
    // The boxes of one tab filter only their own sheet.
    EXPECT_TRUE(grid::GridSheetReader(*window.gridPS).RowHidden(PerItemBlocks.firstBlockRow()));
    // Checking the subject tab's existing box again shows that sheet's first block, while the
    // existing block on gridPS stays hidden.
    window.chkRecSubj[0]->click();
    EXPECT_TRUE(grid::GridSheetReader(*window.gridPS).RowHidden(PerItemBlocks.firstBlockRow()));
    EXPECT_FALSE(grid::GridSheetReader(*window.gridSubjects).RowHidden(PerSubjectBlocks.firstBlockRow()));
    // Filtering alone never marks Save.
    EXPECT_FALSE(yellow(window));
}

TEST_F(DevNeedsWindowTest, OnlyTheUsersOwnTypingInAnOpenFieldMarksUnsaved)
{
    frmTelvo_IdentifiedDevNeeds& window = open(fx::HodA);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int tab = 0;
    for (const auto& [grid, layout] : {std::pair{window.gridPS, PerItemBlocks},
                                       std::pair{window.gridSubjects, PerSubjectBlocks}}) {
        // Each sheet's tab is made current in turn, gridPS on 0 and gridSubjects on 1, before keys
        // are sent to it.
        window.SSTab1->setCurrentIndex(tab++);
        const int block = addBlock(*grid, layout, u" New"_s);
        const int gone = addBlock(*grid, layout, u" (To be Deleted)"_s);
        // Typing where nothing can be typed never marks: a caption, a
        // label, a block to be deleted.
        const std::vector<std::pair<int, int>> closed{{EntryCol, block}, {MarkerCol, block + 1}, {EntryCol, gone + 1}};
        for (const auto& [col, row] : closed) {
            const QString held = grid->GetCellText(col, row);
            focusCell(*grid, col, row);
            typeKey('a');
            EXPECT_EQ(grid->GetCellText(col, row), held) << col << ' ' << row;
            EXPECT_FALSE(yellow(window)) << col << ' ' << row;
        }
        // Keys that type nothing into an open field do not mark; the first
        // character typed does, whatever it is, and Esc, which drops it,
        // leaves nothing to save.
        focusCell(*grid, EntryCol, block + 1);
        // F2 opens the editor, and Backspace in an empty field types nothing, so Save stays
        // unmarked.
        press(Qt::Key_F2);
        press(Qt::Key_Backspace);
        EXPECT_FALSE(yellow(window));
        press(Qt::Key_Escape);
        // A space, a brace and a letter all mark Save. Esc then drops the text, removes the mark,
        // and leaves the cell empty.
        for (const char typed : {' ', '{', 'z'}) {
            focusCell(*grid, EntryCol, layout.lastRowOfBlockAt(block));
            press(Qt::Key_F2);
            typeKey(typed);
            EXPECT_TRUE(yellow(window)) << typed;
            press(Qt::Key_Escape);
            EXPECT_FALSE(yellow(window)) << typed;
            EXPECT_EQ(grid->GetCellText(EntryCol, layout.lastRowOfBlockAt(block)), QString());
        }

        // A finished edit is cleaned in the cell itself and marks.
        type(*grid, block + 2, u"\r\n  Attend a workshop \r\n"_s);
        EXPECT_EQ(grid->GetCellText(EntryCol, block + 2), u"Attend a workshop"_s);
        EXPECT_TRUE(yellow(window));
        // The mark is cleared by hand, so the next edit must mark Save on its own.
        SetButtonMarked(window.cmdSave, false);
        // Three lines make the row taller than the one-line row above it.
        type(*grid, block + 3, u"One\r\nTwo\r\nThree"_s);
        EXPECT_GT(grid->RowHeight(block + 3), grid->RowHeight(block + 2));
        SetButtonMarked(window.cmdSave, false);
    }
}

TEST_F(DevNeedsWindowTest, SaveAsksFirstAndSaysWhenThereIsNothingToSave)
{
    frmTelvo_IdentifiedDevNeeds& window = open(fx::HodA);
    // With no edits, Save's only prompt says so and no question is asked.
    dialogs().queueAnswer(Answer::Ok);
    window.cmdSave->click();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"Nothing to Save."_s});
    dialogs().clear();

    const int block = addBlock(*window.gridSubjects, PerSubjectBlocks, u" New"_s);
    type(*window.gridSubjects, block + 1, u"Fractions"_s);
    // The subjects tab is current before Save. After No, the window is back on tab 0 with its
    // frames enabled, no override cursor, and Save still marked.
    window.SSTab1->setCurrentIndex(1);
    dialogs().queueAnswer(Answer::No);
    window.cmdSave->click();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"Save Data\r\n\r\nAre you Sure"_s});
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_EQ(dialogs().boxes()[0].title, u"User Question?"_s);
    EXPECT_TRUE(yellow(window));
    EXPECT_EQ(window.SSTab1->currentIndex(), 0);
    EXPECT_TRUE(window.frameGrid->isEnabled());
    EXPECT_TRUE(window.frameControls->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    dialogs().clear();

    // Done asks before it leaves unsaved edits.
    dialogs().queueAnswer(Answer::Yes);
    window.cmdDone->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(AskedUnsavedQuestion(dialogs()));
}

TEST_F(DevNeedsWindowTest, TypedNeedsAreNeverLeftWithoutAQuestion)
{
    // The helper gets a maker for a window with an unsaved need. The probe gives it the window,
    // its Done button, the edit to make, a check that the edit landed, and a check that Save is
    // marked.
    ExpectEveryWayOutAsksWhileUnsaved(dialogs(), [&] {
        frmTelvo_IdentifiedDevNeeds* window = &open(fx::HodA);
        const int block = addBlock(*window->gridSubjects, PerSubjectBlocks, u" New"_s);
        return UnsavedWindowProbe{window, window->cmdDone,
                                  [=] { type(*window->gridSubjects, block + 1, u"Fractions"_s); },
                                  [=] { return window->gridSubjects->GetCellText(EntryCol, block + 1) == u"Fractions"_s; },
                                  [=] { return yellow(*window); }};
    });

    // Right after a successful save there is nothing to ask.
    frmTelvo_IdentifiedDevNeeds& window = open(fx::HodA);
    const int block = addBlock(*window.gridSubjects, PerSubjectBlocks, u" New"_s);
    type(*window.gridSubjects, block + 1, u"Fractions"_s);
    // Yes to the save question and Ok to its message; afterwards Save is unmarked and Done closes
    // with no box.
    dialogs().queueAnswer(Answer::Yes);
    dialogs().queueAnswer(Answer::Ok);
    window.cmdSave->click();
    dialogs().clear();
    EXPECT_FALSE(yellow(window));
    window.cmdDone->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(DevNeedsWindowTest, PrintAndExportTheSavedSummary)
{
    // Scores for standard 1 item 1 and standard 6 item 19, so the export has a PS 6 column and the
    // item number 19.
    scoreAnnual(fx::HodA, 1, 1, 2);
    scoreAnnual(fx::HodA, 6, 19, 4);
    frmTelvo_IdentifiedDevNeeds& window = open(fx::HodA);

    const int block = addBlock(*window.gridPS, PerItemBlocks, u" New"_s);
    type(*window.gridPS, block + 1, u"Mentoring"_s);
    // While Save is marked, Print and Export each stop at one message and open no file dialog.
    for (QPushButton* button : {window.cmdPrint, window.cmdExport}) {
        dialogs().queueAnswer(Answer::Ok);
        button->click();
        EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"You must first save your Data."_s});
        EXPECT_TRUE(dialogs().fileDialogs().empty());
        dialogs().clear();
    }
    // Save is unmarked by hand so the export can run; the typed need was never stored, so it is
    // missing from the file.
    SetButtonMarked(window.cmdSave, false);

    const QString file = tempPath(u"needs.xls"_s);
    const std::optional<QString> offered = ExportToFile(dialogs(), *window.cmdExport, file);
    ASSERT_TRUE(offered);
    // The file name offered by the dialog names the educator's id.
    EXPECT_TRUE(offered->contains(u" - Telvo Development Needs (Ed 1004)  - "_s)) << offered->toStdString();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{});
    dialogs().clear();
    ReadBook book;
    readWithXlrd(file, &book);
    EXPECT_EQ(book.sheetNames, QStringList{u"Identified  Development Needs"_s});
    for (const QString& text : {u"Educator:"_s, u"Total per PS"_s, u"PS 6"_s, u"Year:"_s, u"2026"_s, u"19"_s})
        EXPECT_NE(findCell(book, text), nullptr) << text.toStdString();
    EXPECT_EQ(findCell(book, u"Mentoring"_s), nullptr);
    EXPECT_TRUE(window.SSTab1->isVisible());
    EXPECT_TRUE(window.frameControls->isEnabled());

    // An export that fails says so, and the window comes back as it was.
    dialogs().queueFile(tempPath(u"no such folder/needs.xls"_s));
    dialogs().queueAnswer(Answer::Ok);
    window.cmdExport->click();
    ASSERT_EQ(dialogs().prompts().size(), 1u);
    EXPECT_TRUE(dialogs().prompts()[0].startsWith(u"Export did not succeed."_s));
    dialogs().clear();
    EXPECT_TRUE(window.SSTab1->isVisible());
    EXPECT_TRUE(window.frameGrid->isEnabled());
    EXPECT_TRUE(window.frameControls->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The post level is read at the click: any other than 1 and 2 prints the
    // post level 3 to 5 summary.
    school().execute(u"UPDATE Educators SET PostLevel = '07' WHERE EdID = ?"_s, {fx::HodA});
    bool busySeen = false;
    grid::GridSheet* printed = nullptr;
    // The print dialog runs modally, so the check waits in a zero timer that fires inside that
    // dialog's loop. It records which sheet the dialog got and whether the window was hidden,
    // disabled and busy meanwhile, then closes the dialog.
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = qobject_cast<frm2012PrintGrids*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        printed = dialog->pGrid;
        busySeen = !window.SSTab1->isVisible() && !window.frameGrid->isEnabled() &&
                   QApplication::overrideCursor() != nullptr;
        dialog->cmdDone->click();
    });
    window.cmdPrint->click();
    EXPECT_EQ(printed, window.gridEducatorAndScoresPL345);
    EXPECT_TRUE(busySeen);
    EXPECT_TRUE(window.SSTab1->isVisible());
    EXPECT_TRUE(window.frameGrid->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Post level "02" chooses the PL2 summary, and the dialog opens with pPrintGrid off and the
    // page number at Bottom - Right.
    school().execute(u"UPDATE Educators SET PostLevel = '02' WHERE EdID = ?"_s, {fx::HodA});
    bool presetSeen = false;
    const QString text = PrintToPdf(dialogs(), *window.cmdPrint, tempPath(u"needs.pdf"_s), [&](frm2012PrintGrids& dialog) {
        presetSeen = dialog.pGrid == window.gridEducatorAndScoresPL2 && !dialog.pPrintGrid &&
                     dialog.cboPrintPNo->currentText() == u"Bottom - Right"_s;
    });
    EXPECT_TRUE(presetSeen);
    for (const QString& expected : {u"- Emis Number:"_s, u"Emis Number: "_s + fx::EmisCode.toString(),
                                    u"Telvo Instrument - Development Needs"_s, u"2026/03/03"_s, u"Summary of Scores"_s,
                                    u"Total per PS"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << '\n' << text.toStdString();
}

TEST_F(DevNeedsWindowTest, ATypedKeyInAnOpenFieldMarksTheWindowUnsaved)
{
    frmTelvo_IdentifiedDevNeeds& window = open(fx::HodA);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const int block = addBlock(*window.gridPS, PerItemBlocks, u" New"_s);
    window.gridPS->view()->setFocus();
    window.gridPS->SetActiveCell(EntryCol, block);  // the caption: locked
    QTest::keyClick(QApplication::focusWidget(), 'a');
    EXPECT_FALSE(yellow(window));
    // A text row of a New block is open for typing, so the same key now marks Save.
    window.gridPS->SetActiveCell(EntryCol, block + 1);
    QTest::keyClick(QApplication::focusWidget(), 'a');
    EXPECT_TRUE(yellow(window));
}

// The user clicks the recommendation of a proposed need, types it, and goes
// Down to the responsibility and the time frame: each is stored in its own
// field. Tab and Shift+Tab go from field to field, past the labels.
TEST_F(DevNeedsWindowTest, TheKeysMoveBetweenTheFieldsOfANeed)
{
    scoreAnnual(fx::HodA, 1, 1, 2);
    frmTelvo_IdentifiedDevNeeds& window = open(fx::HodA);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid::GridSheet& grid = *window.gridPS;
    const int block = PerItemBlocks.firstBlockRow();
    // The first block's second row holds the label in the marker column and the recommendation in
    // the entry column.
    ASSERT_EQ(grid.GetCellText(MarkerCol, block + 1), u"Recommendations for development:"_s);
    auto active = [&grid] {
        return std::pair(grid::GridSheetReader(grid).ActiveCol(), grid::GridSheetReader(grid).ActiveRow());
    };

    UserClicksCell(grid, EntryCol, block + 1);
    QTest::keyClicks(QApplication::focusWidget(), u"Attend workshop"_s);
    // Down moves to the next field of the entry column, so the three texts land in three rows and
    // are stored as one need's fields, in order.
    press(Qt::Key_Down);
    QTest::keyClicks(QApplication::focusWidget(), u"HOD"_s);
    press(Qt::Key_Down);
    QTest::keyClicks(QApplication::focusWidget(), u"Term 3"_s);
    dialogs().queueAnswer(Answer::Yes);
    dialogs().queueAnswer(Answer::Ok);
    QTest::mouseClick(window.cmdSave, Qt::LeftButton);
    EXPECT_EQ(dialogs().prompts().back(), u"Your Information has been Saved."_s);
    EXPECT_EQ(storedNeeds(u"Telvo_Educator_DevNeeds"_s), QStringList{u"1|1: Attend workshop/HOD/Term 3/ "_s});

    UserClicksCell(grid, EntryCol, block + 1);
    // Ctrl+End puts the caret after the text, so the '!' is added to its end.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    typeKey('!');
    // Tab skips the label row's marker cell and lands on the responsibility with its editor open;
    // Shift+Tab goes back to the recommendation.
    press(Qt::Key_Tab);
    EXPECT_EQ(active(), std::pair(EntryCol, block + 2)) << "the responsibility, not its label";
    EXPECT_NE(QApplication::focusWidget(), grid.view()) << "its editor is open";
    EXPECT_EQ(grid.GetCellText(EntryCol, block + 1), u"Attend workshop!"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(active(), std::pair(EntryCol, block + 1));
}

TEST_F(DevNeedsWindowTest, OpensShowingEveryCriterionNumberWholeAndTheWholeSummary)
{
    // A standard of many items: two-digit numbers in columns designed for one.
    const struct {
        int edId;
        SummaryFamily family;
        int standard;
    } cases[] = {{fx::SpecialEducator, SummaryFamily::PostLevel1, 2}, {fx::DeputyA, SummaryFamily::PostLevels3to5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "educator " << c.edId);
        // Every item of the standard is scored, so the last column's item number equals the
        // group's width, which has two digits where the width is 10 or more.
        const StandardGroup& group = *LayoutOf(c.family).group(c.standard);
        for (int item = 1; item <= group.width(); ++item)
            scoreAnnual(c.edId, c.standard, item, 3);
        frmTelvo_IdentifiedDevNeeds& window = open(c.edId);
        grid::GridSheet& summary = *(c.family == SummaryFamily::PostLevel1 ? window.gridEducatorAndScoresPL1
                                                                            : window.gridEducatorAndScoresPL345);
        ASSERT_EQ(summary.GetCellText(group.lastCol(), SummaryRow::Item), QString::number(group.width()));
        for (int col = group.firstCol; col <= group.lastCol(); ++col) {
            for (int row : {SummaryRow::Item, SummaryRow::Score}) {
                SCOPED_TRACE(testing::Message() << "column " << col << ", row " << row);
                EXPECT_TRUE(CellTextShowsWhole(summary, col, row)) << "the number stays clear of the next one";
            }
        }
        // Either the summary is as wide as its whole sheet, or the window already fills the
        // screen's available width, give or take one pixel.
        const int available = window.screen()->availableGeometry().width();
        EXPECT_TRUE(summary.width() >= WholeSheetWidth(summary) || window.frameGeometry().width() >= available - 1)
            << "the summary's " << summary.width() << " px of " << WholeSheetWidth(summary) << " px at a window "
            << window.width() << " px wide on a screen of " << available;
        // room is the screen's available width less the frame's borders; the window must be at
        // least the lesser of its designed width and that room.
        const int room = window.screen()->availableGeometry().width() - (window.frameGeometry().width() - window.width());
        EXPECT_GE(window.width(), std::min(14640 / 15, room)) << "never narrower than designed where the screen holds it";
    }
}

// Each post level's window opens with its captions whole in this desktop's
// font: the command buttons, the switches and legends, and the labels and
// values of the summary's first row, "Year:" among them where the summary
// has the year.
TEST_F(DevNeedsWindowTest, EveryCaptionShowsWholeAtEachPostLevel)
{
    const struct {
        int edId;
        bool hasYear;
    } cases[] = {{fx::SpecialEducator, false}, {fx::HodA, true}, {fx::DeputyA, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "educator " << c.edId);
        frmTelvo_IdentifiedDevNeeds& window = open(c.edId);
        EXPECT_EQ(CutCaptions(window), std::vector<QString>{});
        for (grid::GridSheet* summary : {window.gridEducatorAndScoresPL1, window.gridEducatorAndScoresPL2,
                                         window.gridEducatorAndScoresPL345}) {
            if (!summary->isVisible())
                continue;
            QStringList texts;
            // Every nonempty text of the summary's educator row must show whole, and the list of
            // them tells whether the year's label and value are there.
            for (int col = 1; col <= summary->ColCount(); ++col) {
                const QString text = summary->GetCellText(col, SummaryRow::Educator);
                if (text.isEmpty())
                    continue;
                texts << text;
                EXPECT_TRUE(CellTextShowsWhole(*summary, col, SummaryRow::Educator)) << text.toStdString();
            }
            EXPECT_EQ(texts.contains(u"Year:"_s), c.hasYear) << texts.join(u" | "_s).toStdString();
            EXPECT_EQ(texts.contains(u"2026"_s), c.hasYear) << texts.join(u" | "_s).toStdString();
        }
    }
}
