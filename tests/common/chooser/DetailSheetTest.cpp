/*
 * Builds a detail sheet from labels, value spans, column widths and row heights through
 * SetUpDetailSheet, then moves the sheet's cursor to each label's first cell. It checks that a
 * label wider than its cell wraps and that its row grows to the text's height, while a label that
 * fits stays on one line and keeps its row's height.
 */
#include "common/chooser/DetailCellFormat.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"
#include "support/TestEnvironment.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace {

using DetailSheetTest = HollinTest;

// The layouts give their cells in twips of another desktop's font; a label
// that needs more room here must still show whole.
TEST_F(DetailSheetTest, ALabelTooLongForItsCellWrapsAndItsRowGrowsToShowIt)
{
    // Spans read as column, row and columns spanned, as the width loop uses them; the third label
    // starts at column 1 of row 3 and covers both columns.
    const chooser::DetailLabel labels[] = {
        {{1, 1, 1}, u"Name"},
        {{1, 2, 1}, u"Population Group (1=Black African; 2=Coloured; 3=Indian; 4=White; 5=Other)"},
        {{1, 3, 2}, u"A label across both columns"},
    };
    const chooser::DetailSpan values[] = {{2, 1, 1}, {2, 2, 1}};
    const int widths[] = {900, 2000};
    const int heights[] = {255, 255, 255};
    grid::GridSheet sheet;
    chooser::SetUpDetailSheet(sheet, {labels, values, widths, heights, {}, QColor(222, 192, 160), Qt::white});

    for (const chooser::DetailLabel& label : labels) {
        SCOPED_TRACE(QString::fromUtf16(label.text).toStdString());
        sheet.setCursorCol(label.span.col);
        sheet.setCursorRow(label.span.row);
        int width = 0;
        // Sums the width of every spanned column; widths counts from zero, columns from one, so
        // the third label gets 900 + 2000 = 2900.
        for (int col = label.span.col; col < label.span.col + label.span.cols; ++col)
            width += widths[col - 1];
        EXPECT_TRUE(grid::GridSheetReader(sheet).CellMultiLine() || sheet.CellTextWidth() <= width) << "the label fits one line or wraps";
        EXPECT_GE(sheet.RowHeight(label.span.row), sheet.CellTextHeight()) << "its row shows it whole";
    }
    sheet.setCursorCol(1);
    sheet.setCursorRow(1);
    EXPECT_FALSE(grid::GridSheetReader(sheet).CellMultiLine()) << "a label that fits stays on one line";
    // Row 1 holds only "Name" in a 900-wide cell, so its height stays at 255.
    EXPECT_EQ(sheet.RowHeight(1), 255) << "a row whose labels fit keeps its height";
    EXPECT_GT(sheet.RowHeight(2), 255);
}

}  // namespace
