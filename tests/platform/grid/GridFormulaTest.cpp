/*
 * Checks the sheet's formulas: setCellFormula stores a text, the sheet works out its value into
 * the cell's text, and GetCellText, GetCellNumber and the view's model show the result. A formula
 * that cannot be read, reads a cell without a value, or divides by zero leaves the cell empty,
 * while GridSheetReader still returns the text as given. A "#" stands for the formula cell's own
 * row or column, so copied template rows sum themselves. A change to any cell a formula reads,
 * whether made by the program, the user's editor, row inserts and deletes, clearing, resizing or a
 * sort, is followed by a new value in the cells that depend on it.
 */
#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>

using namespace Qt::StringLiterals;
using grid::GridSheet;

namespace {

class GridFormulaTest : public HollinTest {
protected:
    GridSheet sheet;

    // Eight columns by fourteen rows cover every reference the cases use, and H14 is the scratch
    // cell for single formulas.
    void SetUp() override
    {
        HollinTest::SetUp();
        sheet.setColCount(8);
        sheet.setRowCount(14);
    }

    // Block mode is turned off first, so the formula goes to one cell even after a block was left
    // selected.
    void formula(int col, int row, const QString& text)
    {
        sheet.setBlockMode(false);
        sheet.setCursorCol(col);
        sheet.setCursorRow(row);
        sheet.setCellFormula(text);
    }

    // Marks the block from (col, row) to (col2, row2) as Number cells with the given decimals,
    // then leaves block mode so later settings go to single cells.
    void numberCells(int col, int row, int col2, int row2, int decimals)
    {
        sheet.setCursorCol(col);
        sheet.setCursorRow(row);
        sheet.setBlockEndCol(col2);
        sheet.setBlockEndRow(row2);
        sheet.setBlockMode(true);
        sheet.setCellType(grid::CellKind::Number);
        sheet.setCellDecimals(decimals);
        sheet.setBlockMode(false);
    }

    // Returns the text the view displays, which for Number and formula cells carries their
    // decimals; model indexes count from 0, sheet cells from 1.
    QString shown(int col, int row) const
    {
        QAbstractItemModel* model = sheet.view()->model();
        return model->data(model->index(row - 1, col - 1), Qt::DisplayRole).toString();
    }

    // A change the way the view's editors make it.
    bool userTypes(int col, int row, const QString& text)
    {
        QAbstractItemModel* model = sheet.view()->model();
        // Returns whether the model took the text; a formula cell refuses it.
        return model->setData(model->index(row - 1, col - 1), text, Qt::EditRole);
    }
};

TEST_F(GridFormulaTest, FormulasWorkOutNumbersReferencesAndSums)
{
    // Column C: 20, 30, a text, an empty cell, 25; D: an id stored with a
    // blank before it, which is a text, not a number.
    const QStringList column{u"20"_s, u"30"_s, u"abc"_s, QString(), u"25"_s};
    for (int i = 0; i < int(column.size()); ++i)
        sheet.SetCellText(3, 4 + i, column[i]);
    sheet.SetCellText(4, 4, u" 117"_s);
    sheet.SetCellText(4, 5, u"0"_s);
    sheet.SetCellText(4, 6, u"-2.5"_s);
    sheet.SetCellText(5, 10, u"0012"_s);

    struct Case {
        QString formula;
        QString result;
    };
    // From the cells above: C4:C8 is 20 + 30 + 0 + 0 + 25 = 75 in either corner order, D4 counts
    // as 0 so D4:D6 is -2.5 and A4:ZZZ8 is 75 - 2.5 = 72.5, and "0012" in E10 reads as 12. A
    // trailing comma inside sum, a division by 0 or by the empty C7, and 5000 nested brackets each
    // leave no value; 999999999999999 is shown in full and 1000000000000000 in exponent form.
    const Case cases[] = {
        {u"sum(C4:C8)"_s, u"75"_s},
        {u"SUM(c8:c4)"_s, u"75"_s},
        {u"((sum(C4:C8)/150)*100)"_s, u"50"_s},
        {u"(C4/C5)* 60"_s, u"40"_s},
        {u"C4 + C5"_s, u"50"_s},
        {u"2+3*4"_s, u"14"_s},
        {u"(2+3)*4"_s, u"20"_s},
        {u"10-4-3"_s, u"3"_s},
        {u"12/4/3"_s, u"1"_s},
        {u"-C4 + -(-D6)"_s, u"-22.5"_s},
        {u"=C4*0.5"_s, u"10"_s},
        {u" sum( C4 , 2*3 , C5:C6 , ) "_s, QString()},
        {u" sum( C4 , 2*3 , C5:C6 ) "_s, u"56"_s},
        {u"sum()"_s, u"0"_s},
        {u"sum(D4:D6)"_s, u"-2.5"_s},
        {u"C6 + C7 + D4"_s, u"0"_s},
        {u"sum(C4:C1000000)"_s, u"75"_s},
        {u"sum(A4:ZZZ8)"_s, u"72.5"_s},
        {u"E10*2"_s, u"24"_s},
        {u"999999999999999+0"_s, u"999999999999999"_s},
        {u"1000000000000000+0"_s, u"1e+15"_s},
        {u"0.1+0.2"_s, u"0.3"_s},
        {u"C4/D5"_s, QString()},
        {u"C4/(C5-30)"_s, QString()},
        {u"sum(C4:C8)/C7"_s, QString()},
        {QString(u"1+"_s).repeated(5000) + u"1"_s, u"5001"_s},
        {QString(u"("_s).repeated(5000) + u"1"_s + QString(u")"_s).repeated(5000), QString()},
    };
    // Every case overwrites the same cell H14, so a failed case leaves nothing for the next to
    // read.
    for (const Case& c : cases) {
        formula(8, 14, c.formula);
        EXPECT_EQ(sheet.GetCellText(8, 14), c.result) << c.formula.left(60).toStdString();
    }
}

TEST_F(GridFormulaTest, BadFormulaTextsLeaveTheCellEmpty)
{
    sheet.SetCellText(3, 4, u"5"_s);
    for (const QString& text :
         {u"sum("_s, u"C"_s, u"1 +"_s, u"avg(C4)"_s, u"C0"_s, u"ABCD1"_s, u"1..2"_s, u"((1)"_s, u"C4:C8"_s,
          u"#"_s, u"C4 C5"_s, u"1e5"_s, u"C4;"_s, u"sum(C4:)"_s, u"\"5\""_s, u"C-1"_s, u"C99999999999"_s}) {
        formula(8, 14, text);
        EXPECT_EQ(sheet.GetCellText(8, 14), QString()) << text.toStdString();
        EXPECT_EQ(grid::GridSheetReader(sheet).CellFormula(), text) << "the text is kept as given";
    }
    // A cell reading itself, or two reading each other, has no value.
    formula(8, 13, u"##"_s);
    formula(7, 12, u"G13 + 1"_s);
    formula(7, 13, u"G12 * 2"_s);
    formula(6, 12, u"G12 + C4"_s);
    EXPECT_EQ(sheet.GetCellText(8, 13), QString());
    EXPECT_EQ(sheet.GetCellText(7, 12), QString());
    EXPECT_EQ(sheet.GetCellText(6, 12), QString()) << "an error read is an error";
}

TEST_F(GridFormulaTest, AHashFollowsTheFormulaCellSoCopiedTemplateRowsSumThemselves)
{
    // Row 7 is the template: C to F values, G its total. Rows 8 to 10 are
    // copies; row 11 totals every column from the template row down.
    formula(7, 7, u"sum(C#:F#)"_s);
    sheet.setRowHidden(7, true);
    for (int row = 8; row <= 10; ++row) {
        sheet.CopyCells(1, 7, 8, 7, 1, row);
        for (int col = 3; col <= 6; ++col)
            sheet.SetCellText(col, row, QString::number(row * 10 + col));
    }
    sheet.setCursorCol(3);
    sheet.setCursorRow(11);
    sheet.setBlockEndCol(7);
    sheet.setBlockEndRow(11);
    sheet.setBlockMode(true);
    // Here "#" takes the column, so C11 to G11 each sum their own column over rows 7 to 10: C
    // gives 83 + 93 + 103 = 279, F gives 86 + 96 + 106 = 288, and G the row totals 338 + 378 + 418
    // = 1134.
    sheet.setCellFormula(u"sum(#7:#10)"_s);
    sheet.setBlockMode(false);

    for (int row = 8; row <= 10; ++row) {
        sheet.setCursorRow(row);
        sheet.setCursorCol(7);
        EXPECT_EQ(grid::GridSheetReader(sheet).CellFormula(), u"sum(C#:F#)"_s);
        EXPECT_EQ(sheet.GetCellText(7, row), QString::number(row * 40 + 18)) << row;
    }
    EXPECT_EQ(sheet.GetCellText(7, 7), u"0"_s) << "the empty template row";
    EXPECT_EQ(sheet.GetCellText(3, 11), u"279"_s);
    EXPECT_EQ(sheet.GetCellText(6, 11), u"288"_s);
    EXPECT_EQ(sheet.GetCellText(7, 11), u"1134"_s) << "the sum of the row totals";
}

TEST_F(GridFormulaTest, EveryChangeOfACellIsFollowedByWhatDependsOnIt)
{
    // A weighted result the way a score sheet builds one: two part scores,
    // each weighted, and their sum.
    numberCells(3, 4, 5, 13, 2);
    sheet.SetCellText(3, 4, u"60"_s);
    sheet.SetCellText(4, 4, u"30"_s);
    for (int row = 5; row <= 10; ++row) {
        sheet.SetCellText(3, row, u"32"_s);
        sheet.SetCellText(4, row, u"28"_s);
    }
    formula(3, 11, u"sum(C5:C10)"_s);
    formula(4, 11, u"sum(D5:D10)"_s);
    formula(5, 11, u"(D11/C11)* 60"_s);
    formula(5, 4, u"(D4/C4)* 40"_s);
    formula(5, 13, u"E4 + E11"_s);
    // E4 is 30 / 60 × 40 = 20; C11 = 6 × 32 = 192 and D11 = 6 × 28 = 168, so E11 = 168 / 192 × 60
    // = 52.5 and E13 = 72.5.
    EXPECT_EQ(sheet.GetCellText(5, 4), u"20"_s);
    EXPECT_EQ(sheet.GetCellText(5, 11), u"52.5"_s);
    EXPECT_EQ(sheet.GetCellText(5, 13), u"72.5"_s);

    // The other weighting: the formulas are rewritten.
    formula(5, 11, u"(D11/C11)* 80"_s);
    formula(5, 4, u"(D4/C4)* 20"_s);
    // E4 becomes 30 / 60 × 20 = 10 and E11 becomes 168 / 192 × 80 = 70, so E13 is 80.
    EXPECT_EQ(sheet.GetCellText(5, 13), u"80"_s);

    // The program's write reaches the end of the chain.
    sheet.SetCellText(4, 10, u"0"_s);
    // Setting D10 to 0 lowers D11 to 168 - 28 = 140.
    EXPECT_EQ(shown(4, 11), u"140.00"_s);
    EXPECT_EQ(shown(5, 13), u"68.33"_s) << "10 + 140 / 192 * 80, with the cell's two decimals";

    // So does the user's, which still reports the change.
    QSignalSpy changes(&sheet, &GridSheet::Change);
    ASSERT_TRUE(userTypes(4, 5, u"32"_s));
    EXPECT_EQ(changes.count(), 1);
    // D5 goes from 28 to 32, so D11 is 140 + 4 = 144.
    EXPECT_EQ(sheet.GetCellText(4, 11), u"144"_s);

    // Emptied and text cells count as 0; a maximum of 0 leaves the result empty.
    sheet.SetCellText(4, 6, QString());
    sheet.SetCellText(4, 7, u"n/a"_s);
    // Emptying D6 and putting text in D7 takes 28 off each, leaving 144 - 56 = 88.
    EXPECT_EQ(sheet.GetCellText(4, 11), u"88"_s);
    sheet.SetCellText(3, 4, u"0"_s);
    // C4 = 0 turns E4 into a division by zero.
    EXPECT_EQ(sheet.GetCellText(5, 4), QString());
    EXPECT_EQ(sheet.GetCellText(5, 13), QString()) << "a sum of an empty result has none either";
    double value = -1;
    EXPECT_FALSE(sheet.GetCellNumber(5, 13, value));
    sheet.SetCellText(3, 4, u"60"_s);
    EXPECT_TRUE(sheet.GetCellNumber(5, 13, value));
    EXPECT_NEAR(value, 10 + 88.0 / 192 * 80, 1e-9);
}

TEST_F(GridFormulaTest, RowOperationsAndClearingRecalculate)
{
    for (int row = 1; row <= 5; ++row)
        sheet.SetCellText(2, row, QString::number(row));
    formula(2, 6, u"sum(B1:B5)"_s);
    EXPECT_EQ(sheet.GetCellText(2, 6), u"15"_s);

    // With true the range loses its data but keeps formulas, so B6 now sums five empty cells to 0;
    // false, further on, takes the formula too.
    sheet.ClearRange(2, 1, 2, 6, true);
    EXPECT_EQ(sheet.GetCellText(2, 6), u"0"_s) << "clearing the data keeps the formula";
    sheet.setCursorRow(6);
    EXPECT_EQ(grid::GridSheetReader(sheet).CellFormula(), u"sum(B1:B5)"_s);

    sheet.SetCellText(2, 3, u"7"_s);
    sheet.InsertRows(2, 2);  // row 3 moves to row 5, the formula to row 8
    EXPECT_EQ(sheet.GetCellText(2, 8), u"7"_s);
    sheet.InsertRows(1, 3);  // row 5 moves to row 8: out of B1:B5
    EXPECT_EQ(sheet.GetCellText(2, 11), u"0"_s) << "references stay where they point";
    sheet.DeleteRows(1, 4);
    // Deleting four rows from row 1 brings the 7 from row 8 to row 4 and the formula from row 11
    // to row 7, so B1:B5 holds the 7 again.
    EXPECT_EQ(sheet.GetCellText(2, 7), u"7"_s);

    // Shrinking to six rows drops row 7 together with its formula; growing again adds only empty
    // rows.
    sheet.setRowCount(6);
    EXPECT_EQ(sheet.GetCellText(2, 7), QString()) << "cut off";
    sheet.setRowCount(14);
    EXPECT_EQ(sheet.GetCellText(2, 7), QString()) << "and gone";
    EXPECT_EQ(sheet.GetCellText(2, 4), u"7"_s);

    formula(2, 8, u"B4*2"_s);
    sheet.ClearRange(2, 8, 2, 8, false);
    EXPECT_EQ(sheet.GetCellText(2, 8), QString());
    sheet.setCursorRow(8);
    EXPECT_EQ(grid::GridSheetReader(sheet).CellFormula(), QString()) << "a full clear takes the formula too";
    formula(2, 8, u"B4*2"_s);
    EXPECT_EQ(sheet.GetCellText(2, 8), u"14"_s);
    formula(2, 8, QString());
    EXPECT_EQ(sheet.GetCellText(2, 8), QString()) << "without its formula the cell is empty";
    sheet.SetCellText(2, 4, u"8"_s);
    EXPECT_EQ(sheet.GetCellText(2, 8), QString());
}

TEST_F(GridFormulaTest, AFormulaCellTakesNoInput)
{
    // Protection is off, so the refusals that follow come from the formula and not from locking.
    sheet.setProtect(false);
    sheet.SetCellText(1, 1, u"4"_s);
    formula(2, 1, u"A1*2"_s);
    sheet.SetCellText(2, 1, u"99"_s);
    EXPECT_EQ(sheet.GetCellText(2, 1), u"8"_s) << "the program's write is ignored";
    QSignalSpy changes(&sheet, &GridSheet::Change);
    EXPECT_FALSE(userTypes(2, 1, u"99"_s));
    // The model also withholds the editable flag from the formula cell.
    EXPECT_FALSE(sheet.view()->model()->flags(sheet.view()->model()->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(shown(2, 1), u"8.00"_s) << "a formula cell shows its decimals whatever its kind";
}

TEST_F(GridFormulaTest, SortingAListMovesOwnRowFormulasWithTheirRows)
{
    sheet.setListMode(2);
    formula(3, 1, u"A#+B#"_s);
    // Each copy adds its own row's A and B: with the values below, column C holds 6, 2, 18 and 3.
    for (int row = 2; row <= 4; ++row)
        sheet.CopyCells(1, 1, 3, 1, 1, row);
    const int values[][2] = {{5, 1}, {1, 1}, {9, 9}, {3, 0}};
    for (int row = 1; row <= 4; ++row) {
        sheet.SetCellText(1, row, QString::number(values[row - 1][0]));
        sheet.SetCellText(2, row, QString::number(values[row - 1][1]));
    }
    // Only the four filled rows remain, so no empty rows take part in the sort.
    sheet.setRowCount(4);
    // The header click of the user, as the view reports it: column C, ascending.
    Q_EMIT sheet.view()->horizontalHeader()->sectionClicked(2);
    // Ascending by C puts the row with 1 + 1 = 2 first and 9 + 9 = 18 last, and each moved formula
    // still adds its own row's A and B.
    EXPECT_EQ(sheet.GetCellText(3, 1), u"2"_s);
    EXPECT_EQ(sheet.GetCellText(1, 1), u"1"_s);
    EXPECT_EQ(sheet.GetCellText(3, 4), u"18"_s);
}

}  // namespace
