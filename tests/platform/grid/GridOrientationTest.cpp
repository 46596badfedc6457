#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"
#include "support/PdfReadBack.h"
#include "support/TestEnvironment.h"
#include "support/XlrdReadBack.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;
using grid::GridSheet;
using grid::TextOrientation;

namespace {

// The box around the dark pixels of an image, in pixels.
QRect inkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).lightness() < 128)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// A score sheet's heading row: two narrow score columns whose headings read
// upwards beside a wide horizontal one.
class GridOrientationTest : public HollinTest {
protected:
    GridSheet sheet;

    void SetUp() override
    {
        HollinTest::SetUp();
        sheet.setColCount(3);
        sheet.setRowCount(2);
        sheet.setRowHeight(0, 0);
        sheet.setColWidth(0, 0);
        sheet.setGridLineColour(Qt::white);
        sheet.setColWidth(1, 4000);
        sheet.setColWidth(2, 600);
        sheet.setColWidth(3, 600);
        sheet.setRowHeight(1, 2400);
        sheet.SetCellText(2, 1, u"Mid-Year Appraiser"_s);
        sheet.SetCellText(3, 1, u"Annual Appraiser"_s);
        upward(2, 1);
        upward(3, 1);
    }

    void upward(int col, int row)
    {
        sheet.setCursorCol(col);
        sheet.setCursorRow(row);
        sheet.setCellOrientation(TextOrientation::Upward);
        sheet.setCellBold(true);
    }

    // The first page printed to PDF and rendered by an independent reader.
    QImage printedPage()
    {
        const QString pdf = tempPath(u"turned.pdf"_s);
        {
            QPdfWriter writer(pdf);
            writer.setPageLayout(
                QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            QPainter painter(&writer);
            EXPECT_EQ(grid::GridSheetReader(sheet).CountPrintPages(painter, 0, 0, 11000, 16000), 1);
            grid::GridSheetReader(sheet).DrawPrintPage(painter, 0, 0, 11000, 16000, 1);
        }
        return pdfPageImage(pdf, 96);
    }
};

TEST_F(GridOrientationTest, UpwardTextIsDrawnUpOnScreenAndOnPaper)
{
    sheet.resize(800, 300);
    const QImage screen = sheet.grab().toImage();
    const QImage paper = printedPage();
    ASSERT_FALSE(paper.isNull());
    // At 96 dpi a 600-twip column is 40 pixels wide and the row 160 high.
    for (const auto& [image, name] : {std::pair{screen, "screen"}, std::pair{paper, "paper"}}) {
        const QRect ink = inkBox(image.copy(QRect(267, 0, 40, 160)));
        EXPECT_GT(ink.height(), 60) << name;
        EXPECT_LT(ink.width(), 25) << name << ": one line";
        EXPECT_GT(ink.height(), 3 * ink.width()) << name;
    }

    // The same texts horizontal run across the column instead.
    sheet.setCursorCol(2);
    sheet.setCellOrientation(TextOrientation::Horizontal);
    const QRect flat = inkBox(sheet.grab().toImage().copy(QRect(267, 0, 40, 160)));
    EXPECT_LT(flat.height(), 20);
}

TEST_F(GridOrientationTest, RowHeightsFitUpwardTextAndMultiLineWrapsIt)
{
    sheet.setCursorCol(2);
    sheet.setCursorRow(1);
    EXPECT_EQ(grid::GridSheetReader(sheet).CellOrientation(), TextOrientation::Upward);
    const int oneLine = sheet.CellTextHeight();
    EXPECT_GT(oneLine, 2 * 600) << "the whole heading stands in one line";

    sheet.setCellMultiLine(true);
    const int wrapped = sheet.CellTextHeight();
    EXPECT_LT(wrapped, oneLine * 2 / 3) << "two words, two lines side by side";
    sheet.setColWidth(2, 250);
    EXPECT_EQ(sheet.CellTextHeight(), oneLine) << "a column too narrow for two lines keeps one";
    EXPECT_EQ(sheet.RowTextHeight(1), std::max(oneLine, sheet.RowTextHeight(1)));

    sheet.CopyCells(1, 1, 3, 1, 1, 2);
    sheet.setCursorRow(2);
    EXPECT_EQ(grid::GridSheetReader(sheet).CellOrientation(), TextOrientation::Upward) << "copied with the cell";
}

// Upward text has the paper's measure alone, the screen's none: joined over
// columns of which a wide one is hidden, it wraps into as many lines side by
// side as the columns that show take, as a single cell of their width does.
TEST_F(GridOrientationTest, JoinedUpwardTextWrapsInTheColumnsThatShow)
{
    sheet.setColCount(6);
    sheet.setRowCount(3);
    const int widths[] = {600, 6000, 0};
    for (int col = 4; col <= 6; ++col)
        sheet.setColWidth(col, widths[col - 4]);
    const QString heading = u"Mid-Year Appraiser Score and Comment"_s;
    for (int row : {2, 3}) {
        sheet.SetCellText(4, row, heading);
        upward(4, row);
        sheet.setCellMultiLine(true);
    }
    sheet.MergeCells(4, 2, 3, 1);
    sheet.setColHidden(5, true);
    sheet.setCursorRow(3);
    const int alone = sheet.CellTextHeight();
    sheet.setCursorRow(2);
    EXPECT_EQ(sheet.CellTextHeight(), alone);
    EXPECT_EQ(sheet.RowTextHeight(2), alone);

    sheet.setColHidden(5, false);
    EXPECT_LT(sheet.CellTextHeight(), alone / 2) << "shown, the wide column takes the lines side by side";
}

TEST_F(GridOrientationTest, TheWorkbookTurnsTheTextToo)
{
    sheet.setShowColHeaders(false);
    sheet.SetCellText(1, 1, u"Descriptors"_s);
    const QString path = tempPath(u"turned.xls"_s);
    ASSERT_TRUE(sheet.ExportWorkbook(path, u"Sheet"_s, QString()));
    ReadBook book;
    readWithXlrd(path, &book);
    ASSERT_EQ(book.cells.size(), 3);
    EXPECT_EQ(book.cells[0], textCell(0, 0, u"Descriptors"_s));
    ReadCell turned = textCell(0, 1, u"Mid-Year Appraiser"_s, true);
    turned.rotation = 90;
    EXPECT_EQ(book.cells[1], turned);
    EXPECT_EQ(book.cells[2].rotation, 90);
}

}  // namespace
