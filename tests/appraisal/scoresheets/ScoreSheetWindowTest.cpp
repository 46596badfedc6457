/*
 * Drives the individual educator score sheet window against the register test school. Each test
 * stores final scores, opens the window for one educator, and then checks the grid's text, figures
 * and locked cells, sheet 4's answer-driven weights, and what a save writes to the calculated
 * final score table. Other tests cover the messages of failed loads and saves, export, print and
 * resizing. The fixture's helpers store scores by standard number and read stored rows back in
 * standard order. They also read a cell as a number or as empty, imitate the user's answer by
 * setting cell C13 and emitting Change, and save by clicking Save with an Ok answer queued,
 * returning the prompts that were shown.
 */
#include "appraisal/register/EducatorWindowTestSchool.h"
#include "appraisal/scoresheets/frmTelvo_ScoreSheets.h"
#include "common/SliceSave.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"
#include "support/CutCaptions.h"
#include "support/ExportToFile.h"
#include "support/XlrdReadBack.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using scoresheets::frmTelvo_ScoreSheets;
namespace fx = schooldb::fixture;
namespace Answer = dialogs::Answer;

namespace {
// Grid column numbers, counted from 1, as GetCellText, at() and SetCellText take them.
constexpr int A = 1, B = 2, C = 3, D = 4, E = 5;
using Scores = std::vector<std::optional<int>>;
}  // namespace

class ScoreSheetWindowTest : public EducatorWindowTestSchool<frmTelvo_ScoreSheets, EducatorWindow::ScoreSheets> {
protected:
    // Final scores of standards 1, 2, ...; an empty one is not stored.
    void storeScores(int edId, const Scores& scores, int year = Year)
    {
        for (std::size_t i = 0; i < scores.size(); ++i)
            if (scores[i])
                storeFinalScore(edId, static_cast<int>(i) + 1, *scores[i], year);
    }
    std::vector<std::pair<qint64, qint64>> stored(int edId)
    {
        // Rows are ordered by StandardID, so comparisons with an expected list do not depend on
        // the order of insertion.
        db::Recordset rs = school().query(u"SELECT StandardID, FinalScore FROM Telvo_Educator_CalcFinalScore "
                                          u"WHERE DataYear = ? AND EdID = ? ORDER BY StandardID"_s,
                                          {Year, edId});
        std::vector<std::pair<qint64, qint64>> rows;
        for (; !rs.eof(); rs.moveNext())
            rows.emplace_back(rs.field(0).toLongLong(), rs.field(1).toLongLong());
        return rows;
    }

    static std::optional<double> at(const frmTelvo_ScoreSheets& window, int col, int row)
    {
        double value = 0;
        return window.gridScoreSheet->GetCellNumber(col, row, value) ? std::optional(value) : std::nullopt;
    }
    // What the user's choice in the answer list does: the cell changes, then
    // the grid tells.
    static void answer(frmTelvo_ScoreSheets& window, const QString& text)
    {
        // C13 is sheet 4's answer cell, the only cell the sheet leaves unlocked.
        window.gridScoreSheet->SetCellText(C, 13, text);
        Q_EMIT window.gridScoreSheet->Change(C, 13);
    }
    std::vector<QString> save(frmTelvo_ScoreSheets& window)
    {
        // Earlier prompts are cleared first, so the returned list holds only what this save
        // showed. The queued Ok answers the message box the save raises.
        dialogs().clear();
        dialogs().queueAnswer(Answer::Ok);
        window.cmdSave->click();
        std::vector<QString> prompts = dialogs().prompts();
        dialogs().clear();
        return prompts;
    }

    // Sheet 4's figures: standard 1 scores 30 of 60, standards 2 to 7 168 of 224.
    const Scores PrincipalScores{30, 39, 33, 27, 42, 15, 12};
};

TEST_F(ScoreSheetWindowTest, EachPostLevelHasItsSheetWithTotalsAndPercentage)
{
    struct Case {
        int edId;
        QString grid, postLevel;
        Scores scores;
        int totalRow;
        double maxTotal, scoreTotal, percentage;  // by hand, to two decimals
        QString totalLabel, percentageLabel;
    };
    // Each total row is 4 plus the standard count (5 gives 9). The percentage row follows it, and
    // the grid ends seven rows below the total row.
    const Case cases[] = {
        // 105 / 152 * 100 = 69.078...
        {fx::SpecialEducator, u"gridScoreSheetPL1"_s, u"01"_s, {20, 30, 20, 25, 10}, 9, 152, 105, 69.08,
         u"Total for Post Level 1 only"_s, u"PERCENTAGE ( (Educator Score / 152) * 100) ="_s},
        // 170 / 228 * 100 = 74.561...
        {fx::HodA, u"gridScoreSheetPL2"_s, u"02"_s, {20, 40, 20, 30, 10, 50}, 10, 228, 170, 74.56,
         u"Total for Post Level 2 only"_s, u"PERCENTAGE ( (Educator Score / 228) * 100) ="_s},
        // 192 / 236 * 100 = 81.355...; standard 7 has no stored score
        {fx::DeputyA, u"gridScoreSheetPL3"_s, u"03"_s, {50, 30, 40, 30, 36, 6, std::nullopt}, 11, 236, 192, 81.36,
         u"Total for Post Level 3 only"_s, u"PERCENTAGE ( (Educator Score / 236) * 100) ="_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid.toStdString());
        storeScores(c.edId, c.scores);
        frmTelvo_ScoreSheets& window = open(c.edId);
        const grid::GridSheet& grid = *window.gridScoreSheet;
        EXPECT_EQ(window.windowTitle(), u"Telvo Instrument -Individual Educator Composite Score Sheet"_s);
        EXPECT_EQ(grid.objectName(), c.grid);
        EXPECT_EQ(grid.ColCount(), 4);
        EXPECT_EQ(grid.RowCount(), c.totalRow + 7);
        EXPECT_EQ(grid.GetCellText(B, 2), c.postLevel);
        EXPECT_EQ(grid.GetCellText(D, 2), u"2026"_s);
        for (std::size_t i = 0; i < c.scores.size(); ++i) {
            const int row = 4 + static_cast<int>(i);
            // Column A numbers the standards from 1, with standard i + 1 on row 4 + i.
            EXPECT_EQ(grid.GetCellText(A, row), QString::number(i + 1));
            EXPECT_FALSE(grid.GetCellText(B, row).isEmpty());
            // An unstored score shows as an empty cell, yet the total still counts it as 0.
            EXPECT_EQ(at(window, D, row), c.scores[i] ? std::optional<double>(*c.scores[i]) : std::nullopt);
        }
        EXPECT_EQ(grid.GetCellText(B, c.totalRow), c.totalLabel);
        EXPECT_EQ(at(window, C, c.totalRow), c.maxTotal);
        EXPECT_EQ(at(window, D, c.totalRow), c.scoreTotal);
        EXPECT_EQ(grid.GetCellText(B, c.totalRow + 1), c.percentageLabel);
        EXPECT_EQ(at(window, C, c.totalRow + 1), c.maxTotal);
        EXPECT_NEAR(at(window, D, c.totalRow + 1).value_or(-1), c.percentage, 0.005);
        // The agreement line sits two rows below the percentage row, and the principal's line is
        // on the grid's last row.
        EXPECT_EQ(grid.GetCellText(A, c.totalRow + 3), u"I agree/do not agree with the overall performance rating."_s);
        EXPECT_EQ(grid.GetCellText(B, c.totalRow + 7), u"PRINCIPAL:"_s);
    }
}

TEST_F(ScoreSheetWindowTest, HeaderNamesTheEducatorAndThePostLevelAsStored)
{
    storeScores(fx::PostLevel5, PrincipalScores);
    frmTelvo_ScoreSheets& window = open(fx::PostLevel5);
    const grid::GridSheet& grid = *window.gridScoreSheet;
    EXPECT_EQ(grid.objectName(), u"gridScoreSheetPL4"_s);
    EXPECT_EQ(grid.GetCellText(A, 1), u"EDUCATOR:"_s);
    EXPECT_EQ(grid.GetCellText(B, 1), u"Botha J"_s);
    EXPECT_EQ(grid.GetCellText(C, 1), u"PERSAL:"_s);
    EXPECT_EQ(grid.GetCellText(D, 1), u"07974433"_s);  // 1007 * 7919
    // The post level is shown as stored, with its leading zero, while the grid is still sheet 4.
    EXPECT_EQ(grid.GetCellText(B, 2), u"05"_s);
    EXPECT_EQ(grid.GetCellText(E, 3), u"Percentage"_s);
    // On sheet 4, row 11 is the subtotal of standards 2 to 7 and row 12 is the post level total
    // with column A empty. Row 13 is the answer line, so the grid has 12 + 7 = 19 rows.
    EXPECT_EQ(grid.GetCellText(B, 11), u"Subtotal (PS2 - 7)(Weighting: P 1A - 60%   P 1B - 80%)"_s);
    EXPECT_EQ(grid.GetCellText(B, 12), u"Total for Post Level  4 and 5 only"_s);
    EXPECT_EQ(grid.GetCellText(A, 12), QString());
    EXPECT_EQ(grid.GetCellText(A, 13), u"Principal teaches 30% or more of the schedule teaching time."_s);
    EXPECT_EQ(grid.RowCount(), 19);

    storeScores(fx::HodA, PrincipalScores);
    // An educator opened without a name gets a single space in the name cell, but the post level
    // still shows.
    const grid::GridSheet& nameless = *openWithoutName(fx::HodA).gridScoreSheet;
    EXPECT_EQ(nameless.GetCellText(B, 1), u" "_s);
    EXPECT_EQ(nameless.GetCellText(B, 2), u"02"_s);
}

TEST_F(ScoreSheetWindowTest, SheetFourWeighsByTheAnswerAndStoresWhatItShows)
{
    storeScores(fx::Principal, PrincipalScores);
    frmTelvo_ScoreSheets& window = open(fx::Principal);
    // The answer cell opens as "Yes", which weighs standard 1 at 40 and standards 2 to 7 at 60.
    EXPECT_EQ(window.gridScoreSheet->GetCellText(C, 13), u"Yes"_s);
    // 30/60*40 = 20, 168/224*60 = 45.
    EXPECT_EQ(at(window, E, 4), 20);
    EXPECT_EQ(at(window, C, 11), 224);
    EXPECT_EQ(at(window, D, 11), 168);
    EXPECT_EQ(at(window, E, 11), 45);
    EXPECT_EQ(at(window, C, 12), 284);
    EXPECT_EQ(at(window, D, 12), 198);
    EXPECT_EQ(at(window, E, 13), 65);

    // "No": 30/60*20 = 10, 168/224*80 = 60.
    answer(window, u"No"_s);
    EXPECT_EQ(at(window, E, 4), 10);
    EXPECT_EQ(at(window, E, 11), 60);
    EXPECT_EQ(at(window, E, 13), 70);
    // A change elsewhere leaves the weights alone.
    Q_EMIT window.gridScoreSheet->Change(D, 13);
    EXPECT_EQ(at(window, E, 13), 70);

    // The save stores standard 1 as its weighted figure from column E (10 under "No"), while
    // standards 2 to 7 keep their scores.
    EXPECT_EQ(save(window), std::vector<QString>{u"Your Information has been Saved."_s});
    EXPECT_EQ(stored(fx::Principal),
              (std::vector<std::pair<qint64, qint64>>{{1, 10}, {2, 39}, {3, 33}, {4, 27}, {5, 42}, {6, 15}, {7, 12}}));

    // Every opening starts from "Yes" again.
    frmTelvo_ScoreSheets& again = open(fx::Principal);
    EXPECT_EQ(again.gridScoreSheet->GetCellText(C, 13), u"Yes"_s);
    EXPECT_EQ(at(again, E, 13), 65);
    // 40/60*40 = 26.67 is stored as 27; saving twice leaves one row per standard.
    school().execute(u"UPDATE Telvo_Educator_FinalScore SET FinalScore = 40 WHERE StandardID = 1"_s);
    frmTelvo_ScoreSheets& third = open(fx::Principal);
    EXPECT_NEAR(at(third, E, 4).value_or(-1), 26.67, 0.005);
    save(third);
    // A second save from the same window succeeds even though the first save changed the rows. The
    // first save's rows are replaced rather than added to.
    EXPECT_EQ(save(third), std::vector<QString>{u"Your Information has been Saved."_s});
    EXPECT_EQ(stored(fx::Principal),
              (std::vector<std::pair<qint64, qint64>>{{1, 27}, {2, 39}, {3, 33}, {4, 27}, {5, 42}, {6, 15}, {7, 12}}));
}

// Every sheet opens with its captions whole in this desktop's font, the
// command buttons' "Export (Excel)" above all; sheet 4's weighted result,
// the sheet's outcome, stands out at least as much as the weighted figures
// it adds up, and shows whole.
TEST_F(ScoreSheetWindowTest, EveryCaptionShowsWholeOnEachSheet)
{
    // The same seven scores are stored for every educator. Sheets with fewer standards leave out
    // the extra ones, as ScoresOnSheet does.
    for (const int edId : {fx::SpecialEducator, fx::HodA, fx::DeputyA, fx::Principal}) {
        SCOPED_TRACE(testing::Message() << "educator " << edId);
        storeScores(edId, PrincipalScores);
        frmTelvo_ScoreSheets& window = open(edId);
        EXPECT_EQ(CutCaptions(window), std::vector<QString>{});
        EXPECT_EQ(window.cmdExport->text(), u"Export (Excel)"_s);
        EXPECT_GE(window.cmdExport->width(), 1245 / 15) << "never narrower than designed";
    }
    grid::GridSheet& sheet = *open(fx::Principal).gridScoreSheet;
    // GridSheetReader reads the cell under the cursor, so the cursor is moved there before each
    // reading.
    const auto look = [&sheet](int col, int row) {
        sheet.setCursorCol(col);
        sheet.setCursorRow(row);
        return std::pair{grid::GridSheetReader(sheet).CellFontSize(), grid::GridSheetReader(sheet).CellBold()};
    };
    const auto [resultSize, resultBold] = look(E, 13);
    for (const int part : {4, 11}) {
        const auto [size, bold] = look(E, part);
        EXPECT_GE(resultSize, size) << "row " << part;
        // If a weighted part is bold, the result must be bold too.
        EXPECT_TRUE(resultBold || !bold) << "row " << part;
    }
    // Besides matching the parts' style, the result's text must fit its cell without being cut.
    EXPECT_TRUE(CellTextShowsWhole(sheet, E, 13)) << sheet.GetCellText(E, 13).toStdString();
}

TEST_F(ScoreSheetWindowTest, EveryStandardRowIsStoredAndAnUnscoredOneAsZero)
{
    // Standard 7 has no stored score, yet its row is saved with 0.
    storeScores(fx::DeputyA, {50, 30, 40, 30, 36, 6});
    frmTelvo_ScoreSheets& window = open(fx::DeputyA);
    save(window);
    EXPECT_EQ(stored(fx::DeputyA),
              (std::vector<std::pair<qint64, qint64>>{{1, 50}, {2, 30}, {3, 40}, {4, 30}, {5, 36}, {6, 6}, {7, 0}}));
}

TEST_F(ScoreSheetWindowTest, OnlyTheAnswerCellTakesInput)
{
    storeScores(fx::SpecialEducator, {20, 30, 20, 25, 10});
    storeScores(fx::Principal, PrincipalScores);
    for (int edId : {fx::SpecialEducator, fx::Principal}) {
        grid::GridSheet& grid = *open(edId).gridScoreSheet;
        // The sheet must be protected. Each cell is then visited with the cursor, because the
        // reader only reports on the cursor's cell.
        EXPECT_TRUE(grid.Protect());
        std::vector<std::pair<int, int>> open;
        for (int row = 1; row <= grid.RowCount(); ++row)
            for (int col = 1; col <= grid.ColCount(); ++col) {
                grid.setCursorCol(col);
                grid.setCursorRow(row);
                if (!grid::GridSheetReader(grid).CellLocked())
                    open.emplace_back(col, row);
            }
        if (edId == fx::Principal) {
            // Sheet 4's only open cell is the answer, a combo list offering "Yes" and "No". Sheet
            // 1 has no answer cell, so nothing on it is open.
            EXPECT_EQ(open, (std::vector<std::pair<int, int>>{{C, 13}}));
            grid.setCursorCol(C);
            grid.setCursorRow(13);
            EXPECT_EQ(grid::GridSheetReader(grid).CellType(), grid::CellKind::ComboList);
            EXPECT_EQ(grid::GridSheetReader(grid).CellListItems(), (QStringList{u"Yes"_s, u"No"_s}));
        } else {
            EXPECT_TRUE(open.empty());
        }
    }
}

TEST_F(ScoreSheetWindowTest, AnEducatorOrSheetThatCannotBeLoadedClosesTheWindowWithItsMessage)
{
    storeScores(fx::PostLevelEmpty, {1});
    storeScores(fx::PostLevel06, {1});
    storeScores(fx::DeputyA, {20, 30, 20});
    // A stored post level of '+3' is refused in the same way as the empty, null, '00' and '06'
    // ones.
    school().execute(u"UPDATE Educators SET PostLevel = '+3' WHERE EdID = ?"_s, {fx::DeputyA});
    // HodB's scores belong to the previous year only, and Principal has none, so neither has a
    // sheet in the current year.
    storeScores(fx::HodB, {20, 30}, Year - 1);  // another year only
    const QString noSheet = u"No Score Sheet available for Educator in Year 2026"_s;
    const std::vector<std::pair<qint64, QString>> cases{
        {99999, u"Error Loading Selected Educator"_s},
        {fx::PostLevelEmpty, u"Invalid PostLevel for Educator."_s},
        {fx::PostLevelNull, u"Invalid PostLevel for Educator."_s},
        {fx::PostLevel00, u"Invalid PostLevel for Educator."_s},
        {fx::PostLevel06, u"Invalid PostLevel for Educator."_s},
        {fx::DeputyA, u"Invalid PostLevel for Educator."_s},  // "+3"
        {fx::HodB, noSheet},
        {fx::Principal, noSheet}};
    for (const auto& [edId, message] : cases) {
        dialogs().queueAnswer(Answer::Ok);
        // The window closes without opening: exec returns Rejected once the single message has
        // been answered with Ok.
        EXPECT_EQ(make(edId)->exec(), QDialog::Rejected) << edId;
        EXPECT_EQ(dialogs().prompts(), std::vector<QString>{message}) << edId;
        dialogs().clear();
    }

    // Without performance standards, an educator who has scores and a valid post level fails on
    // the standards instead.
    school().execute(u"DELETE FROM Telvo_PerformanceStandards"_s);
    storeScores(fx::HodA, {20});
    dialogs().queueAnswer(Answer::Ok);
    EXPECT_EQ(make(fx::HodA)->exec(), QDialog::Rejected);
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"Error Loading Performance Standard"_s});
}

TEST_F(ScoreSheetWindowTest, ScoresOfStandardsTheSheetLacksLeaveTheFiguresAlone)
{
    // Stored for another post level: standards 6 and 7 would fall on the
    // total and percentage rows of sheet 1, 8 to 10 on sheet 4's totals and
    // answer.
    storeScores(fx::SpecialEducator, {20, 30, 20, 25, 10, 40, 8});
    // Standard 0 is stored as well. Like standards 6 and 7, it is left off sheet 1, so the total
    // stays 20 + 30 + 20 + 25 + 10 = 105.
    storeFinalScore(fx::SpecialEducator, 0, 99);
    frmTelvo_ScoreSheets& first = open(fx::SpecialEducator);
    EXPECT_EQ(at(first, D, 9), 105);
    EXPECT_NEAR(at(first, D, 10).value_or(-1), 69.08, 0.005);
    save(first);
    // The save writes only the sheet's five standards; the extra stored scores are not copied.
    EXPECT_EQ(stored(fx::SpecialEducator),
              (std::vector<std::pair<qint64, qint64>>{{1, 20}, {2, 30}, {3, 20}, {4, 25}, {5, 10}}));

    storeScores(fx::Principal, PrincipalScores);
    for (int standard : {8, 9, 10})
        storeFinalScore(fx::Principal, standard, 7);
    frmTelvo_ScoreSheets& fourth = open(fx::Principal);
    // 168 and 198 are the same figures as without the extra scores, and the answer cell keeps
    // "Yes".
    EXPECT_EQ(at(fourth, D, 11), 168);
    EXPECT_EQ(at(fourth, D, 12), 198);
    EXPECT_EQ(fourth.gridScoreSheet->GetCellText(C, 13), u"Yes"_s);
    EXPECT_EQ(at(fourth, E, 13), 65);
}

TEST_F(ScoreSheetWindowTest, MaximumScoresOfZeroLeaveTheWeightsEmptyAndStoreZero)
{
    // Every sheet 4 maximum becomes 0. The weights stay empty even after the answer changes, while
    // the score total still shows 198.
    school().execute(u"UPDATE Telvo_PerformanceStandardsPL3to4 SET MaxScore2 = 0"_s);
    storeScores(fx::Principal, PrincipalScores);
    frmTelvo_ScoreSheets& window = open(fx::Principal);
    EXPECT_EQ(at(window, E, 4), std::nullopt);
    EXPECT_EQ(at(window, E, 11), std::nullopt);
    EXPECT_EQ(at(window, D, 12), 198);
    answer(window, u"No"_s);
    EXPECT_EQ(at(window, E, 13), std::nullopt);
    save(window);
    // Standard 1's empty weight is saved as 0.
    EXPECT_EQ(stored(fx::Principal).front(), (std::pair<qint64, qint64>{1, 0}));
}

TEST_F(ScoreSheetWindowTest, AFailedOrRefusedSaveKeepsTheOldRowsAndTheScreen)
{
    storeScores(fx::Principal, PrincipalScores);
    // An existing row for standard 1 gives the save something that must survive when it fails.
    school().execute(u"INSERT INTO Telvo_Educator_CalcFinalScore (DataYear, EdID, StandardID, FinalScore) "
                     u"VALUES (?, ?, 1, 5)"_s,
                     {Year, fx::Principal});
    frmTelvo_ScoreSheets& window = open(fx::Principal);
    answer(window, u"No"_s);
    // The trigger makes every insert fail. The database's message must reach the user, the old row
    // must stay, and the screen must keep "No" and its 70.
    school().execute(u"CREATE TRIGGER refuse_calc BEFORE INSERT ON Telvo_Educator_CalcFinalScore "
                     u"BEGIN SELECT RAISE(ABORT, 'the disk is full'); END"_s);
    const std::vector<QString> failed = save(window);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_TRUE(failed[0].contains(u"the disk is full"_s));
    EXPECT_EQ(stored(fx::Principal), (std::vector<std::pair<qint64, qint64>>{{1, 5}}));
    EXPECT_EQ(window.gridScoreSheet->GetCellText(C, 13), u"No"_s);
    EXPECT_EQ(at(window, E, 13), 70);
    school().execute(u"DROP TRIGGER refuse_calc"_s);

    // Another user saved meanwhile: nothing is written over it.
    school().execute(u"UPDATE Telvo_Educator_CalcFinalScore SET FinalScore = 6"_s);
    EXPECT_EQ(save(window), std::vector<QString>{SliceSave::changedByAnotherUserMessage()});
    EXPECT_EQ(stored(fx::Principal), (std::vector<std::pair<qint64, qint64>>{{1, 6}}));
    EXPECT_EQ(at(window, E, 13), 70);
}

TEST_F(ScoreSheetWindowTest, ExportAndPrintTheSheetAsShown)
{
    storeScores(fx::Principal, PrincipalScores);
    frmTelvo_ScoreSheets& window = open(fx::Principal);
    answer(window, u"No"_s);

    const QString file = tempPath(u"scoresheet.xls"_s);
    // ExportToFile returns the file name the export offered, and that name must carry the sheet's
    // label and the educator part.
    const std::optional<QString> offered = ExportToFile(dialogs(), *window.cmdExport, file);
    ASSERT_TRUE(offered);
    EXPECT_TRUE(offered->contains(u" - Telvo Score Sheet (Ed 1001)  - "_s));
    dialogs().clear();
    ReadBook book;
    readWithXlrd(file, &book);
    EXPECT_EQ(book.sheetNames, QStringList{u"Telvo Score Sheet"_s});
    const ReadCell* answerLine = findCell(book, u"Principal teaches 30% or more of the schedule teaching time."_s);
    ASSERT_NE(answerLine, nullptr);
    EXPECT_TRUE(answerLine->bold);
    // The answer row as numbers: "No" and the weighted result 70, bold as
    // the sheet shows it.
    EXPECT_NE(std::find(book.cells.begin(), book.cells.end(), textCell(answerLine->row, C - 1, u"No"_s)),
              book.cells.end());
    EXPECT_NE(std::find(book.cells.begin(), book.cells.end(), numberCell(answerLine->row, E - 1, 70, true)),
              book.cells.end());
    EXPECT_NE(std::find(book.cells.begin(), book.cells.end(), numberCell(answerLine->row - 1, D - 1, 198, true)),
              book.cells.end());

    const QString pdf = tempPath(u"scoresheet.pdf"_s);
    bool presetSeen = false;
    // The callback sees the print dialog before it prints. The dialog must come preset with this
    // grid, no second print grid, and page numbers at the bottom right.
    PrintToPdf(dialogs(), *window.cmdPrint, pdf, [&](frm2012PrintGrids& dialog) {
        presetSeen = dialog.pGrid == window.gridScoreSheet && !dialog.pPrintGrid &&
                     dialog.cboPrintPNo->currentText() == u"Bottom - Right"_s;
    });
    EXPECT_TRUE(presetSeen);
    const QStringList pages = pdfPageTexts(pdf);
    // The whole sheet must fit on one page, and its text must carry the title, the totals and the
    // "No" result of 70.00.
    ASSERT_EQ(pages.size(), 1);
    const QString text = pages[0];
    for (const QString& expected :
         {u"Telvo Instrument - Score Sheet for Individual Educator"_s, u"2026/03/03"_s, u"Mokoena T"_s,
          u"Performance Standards"_s, u"Principal teaches 30% or more"_s, u"70.00"_s, u"198.00"_s,
          u"PRINCIPAL:"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
}

TEST_F(ScoreSheetWindowTest, ANarrowWindowKeepsEverySizeValid)
{
    storeScores(fx::HodA, {20, 40, 20, 30, 10, 50});
    frmTelvo_ScoreSheets& window = open(fx::HodA);
    // A window far smaller than its contents must not push any frame to a negative width or
    // position. Once grown again, the grid frame must be wider than the controls.
    window.resize(60, 60);
    QApplication::processEvents();
    EXPECT_GE(window.frameGrid->width(), 0);
    EXPECT_GE(window.gridScoreSheet->width(), 0);
    EXPECT_GE(window.frameControls->x(), 0);
    window.resize(1200, 700);
    QApplication::processEvents();
    EXPECT_GT(window.frameGrid->width(), window.frameControls->width());
}

TEST_F(ScoreSheetWindowTest, TheUsersAnswerFromTheListReweighsTheSheet)
{
    storeScores(fx::Principal, PrincipalScores);
    frmTelvo_ScoreSheets& window = open(fx::Principal);
    QWidget* view = window.gridScoreSheet->view();
    auto key = [](QWidget* widget, Qt::Key k) {
        QTest::keyClick(widget, k);
        QApplication::processEvents();
    };
    // The list of the open editor; a closed one is hidden until it goes.
    auto openList = [view]() -> QComboBox* {
        for (QComboBox* list : view->findChildren<QComboBox*>())
            if (list->isVisible())
                return list;
        return nullptr;
    };

    // The list offers the empty entry, "Yes" and "No": opened, one down from "Yes".
    window.gridScoreSheet->SetActiveCell(C, 13);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    view->setFocus();
    key(view, Qt::Key_F4);
    QComboBox* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentText(), u"Yes"_s);
    key(list->view(), Qt::Key_Down);

    // Return commits the choice, which reweighs the sheet as answer() does: 10 + 60 = 70.
    key(list->view(), Qt::Key_Return);
    EXPECT_EQ(window.gridScoreSheet->GetCellText(C, 13), u"No"_s);
    EXPECT_EQ(at(window, E, 13), 70);

    // Back to "Yes" by its first letter, then emptied: an empty answer is
    // not "Yes", 20 and 80.
    key(view, Qt::Key_Y);
    EXPECT_EQ(at(window, E, 13), 65);
    key(view, Qt::Key_Delete);
    EXPECT_EQ(window.gridScoreSheet->GetCellText(C, 13), QString());
    EXPECT_EQ(at(window, E, 13), 70);

    // The figures take no input.
    window.gridScoreSheet->SetActiveCell(E, 13);
    // The figure cells are locked, so Delete and a digit on E13, or Delete on D4, change nothing.
    key(view, Qt::Key_Delete);
    key(view, Qt::Key_1);
    EXPECT_EQ(at(window, E, 13), 70);
    window.gridScoreSheet->SetActiveCell(D, 4);
    key(view, Qt::Key_Delete);
    EXPECT_EQ(at(window, D, 4), 30);
}
