#include "platform/grid/CellBlock.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"
#include "platform/grid/PageText.h"
#include "platform/grid/PrintRun.h"
#include "support/PdfReadBack.h"
#include "support/ShownWhole.h"
#include "support/TestEnvironment.h"
#include "support/XlrdReadBack.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTableView>

#include <functional>

using namespace Qt::StringLiterals;
using grid::GridSheet;

namespace {

// A4 in twips, and the print area the print dialog passes with its default
// margins: 8 mm left and top, none right and bottom.
constexpr int PaperWidth = 11906;
constexpr int PaperHeight = 16838;
constexpr int Margin = 454;
constexpr int AreaWidth = PaperWidth - Margin;
constexpr int AreaHeight = PaperHeight - Margin;
constexpr double PointsPerTwip = 1.0 / 20;

// An A4 PDF whose painter starts at the paper's corner.
std::unique_ptr<QPdfWriter> a4Writer(const QString& path)
{
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    return writer;
}

const QString kHeading = u"(1) Providing leadership, mentoring, support and development, (2) Administration of "
                         u"resources and records, (3) Decision-making and accountability, (4) Policy Development "
                         u"and implementation"_s;

// The horizontal extent, in points, of the first word on the page equal to text.
std::pair<double, double> wordExtent(const QString& pdf, int page, const QString& text)
{
    for (const PdfWord& word : pdfWords(pdf, page)) {
        if (word.text == text)
            return {word.xMin, word.xMax};
    }
    ADD_FAILURE() << "no word " << text.toStdString() << " on page " << page;
    return {};
}

class GridPrintTest : public HollinTest {
protected:
    GridSheet sheet;

    int countPages()
    {
        auto writer = a4Writer(tempPath(u"count.pdf"_s));
        QPainter painter(writer.get());
        return grid::GridSheetReader(sheet).CountPrintPages(painter, Margin, Margin, AreaWidth, AreaHeight);
    }

    // Prints every page the way the print dialog does; returns the page count.
    int printTo(const QString& pdf)
    {
        auto writer = a4Writer(pdf);
        QPainter painter(writer.get());
        const auto run = sheet.StartPrintRun(Margin, Margin, AreaWidth, AreaHeight);
        const int pages = run->pageCount();
        for (int page = 1; page <= pages; ++page) {
            if (page > 1)
                writer->newPage();
            run->drawPage(painter, page);
        }
        return pages;
    }

    void noHeaders()
    {
        sheet.setRowHeight(0, 0);
        sheet.setColWidth(0, 0);
    }

    // As the windows show their sheets: on screen, without the grid's own
    // headers, and exported without them.
    void showWithoutHeaders()
    {
        noHeaders();
        sheet.setShowColHeaders(false);
        sheet.setShowRowHeaders(false);
        sheet.resize(900, 400);
        sheet.show();
    }
};

TEST_F(GridPrintTest, HeaderAndFooterCodesAreWorkedOut)
{
    struct Case {
        QString codes;
        int page;
        int count;
        grid::PageText expected;
    };
    const Case cases[] = {
        {u"/rPage /p of /pc"_s, 2, 3, {{}, {}, u"Page 2 of 3"_s}},
        {u"/lPage /p of /pc"_s, 1, 1, {u"Page 1 of 1"_s, {}, {}}},
        {u"/cPage /p of /pc"_s, 10, 12, {{}, u"Page 10 of 12"_s, {}}},
        {u"Staff list/rPage /p"_s, 3, 4, {u"Staff list"_s, {}, u"Page 3"_s}},
        {u"/cA/lB/rC/cD"_s, 1, 1, {u"B"_s, u"AD"_s, u"C"_s}},
        {u"/pc/p"_s, 2, 5, {u"52"_s, {}, {}}},
        {u"50/50 /x/"_s, 1, 1, {u"50/50 /x/"_s, {}, {}}},
        {QString(), 1, 1, {}},
    };
    for (const Case& c : cases) {
        const grid::PageText text = grid::expandPageText(c.codes, c.page, c.count);
        EXPECT_EQ(text.left, c.expected.left) << c.codes.toStdString();
        EXPECT_EQ(text.centre, c.expected.centre) << c.codes.toStdString();
        EXPECT_EQ(text.right, c.expected.right) << c.codes.toStdString();
    }
}

TEST_F(GridPrintTest, AGridTallerThanAPageRunsOverSeveralPages)
{
    sheet.setColCount(4);
    struct Case {
        int rows;
        int hidden;
        int pages;
    };
    // About 63 rows of the default height fit below the header row.
    for (const Case& c : {Case{0, 0, 1}, Case{60, 0, 1}, Case{70, 0, 2}, Case{200, 0, 4}, Case{120, 60, 1}}) {
        sheet.setRowCount(c.rows);
        for (int row = 1; row <= c.hidden; ++row)
            sheet.setRowHidden(row, true);
        EXPECT_EQ(countPages(), c.pages) << c.rows << " rows, " << c.hidden << " hidden";
        sheet.setRowCount(0);
    }

    // Only the rows up to the last text, when the used area alone is printed.
    sheet.setRowCount(200);
    sheet.SetCellText(2, 50, u"last text"_s);
    sheet.setPrintUsedAreaOnly(true);
    EXPECT_EQ(countPages(), 1);
    sheet.setPrintUsedAreaOnly(false);
    EXPECT_EQ(countPages(), 4);
}

TEST_F(GridPrintTest, PrintToFitShrinksAWideGridToThePageWidthDownTo60Percent)
{
    noHeaders();
    sheet.setRowCount(10);
    struct Case {
        int cols;  // of 1500 twips each; the print area is 11452 wide
        int pagesAsIs;
        int pagesToFit;
    };
    for (const Case& c : {Case{7, 1, 1}, Case{10, 2, 1}, Case{12, 2, 1}, Case{13, 2, 2}, Case{20, 3, 3}}) {
        sheet.setColCount(c.cols);
        for (int col = 1; col <= c.cols; ++col)
            sheet.setColWidth(col, 1500);
        sheet.setPrintToFit(false);
        EXPECT_EQ(countPages(), c.pagesAsIs) << c.cols << " columns at 100%";
        sheet.setPrintToFit(true);
        EXPECT_EQ(countPages(), c.pagesToFit) << c.cols << " columns to fit";
    }
}

TEST_F(GridPrintTest, AGridShrunkToFitKeepsItsLastColumnOnThePage)
{
    // Whatever the width, a grid shrunk to the page's width fits it whole:
    // the shrink's rounding never pushes the last column onto a page of its own.
    noHeaders();
    sheet.setRowCount(3);
    sheet.setColCount(2);
    sheet.setPrintToFit(true);
    sheet.setColWidth(2, 1000);
    for (int width = AreaWidth + 1; width <= AreaWidth * 10 / 6; width += 7) {
        sheet.setColWidth(1, width - 1000);
        EXPECT_EQ(countPages(), 1) << "a grid " << width << " twips wide";
    }
}

TEST_F(GridPrintTest, AGridShrunkToFitKeepsItsRightBorderOnThePaper)
{
    // The print area ends at the paper's right edge, as with the print
    // dialog's right margin of 0 mm: the page, rendered by a separate reader,
    // shows the grid's right border there, down the whole grid.
    struct Case {
        const char* shape;
        std::vector<int> widths;
        grid::BorderStyle style;
    };
    const Case cases[] = {
        {"the summative score sheet, in fine print borders",
         {480, 945, 1600, 570, 360, 360, 360, 360, 360, 360, 360, 520, 525, 525, 1105, 600, 1105, 480, 480, 525, 480},
         grid::BorderStyle::FineSolid},
        {"a work plan from a wide window, in solid lines", {1200, 5200, 4200, 3000, 3000}, grid::BorderStyle::Solid},
        {"a grid exactly as wide as the print area", {AreaWidth / 2, AreaWidth - AreaWidth / 2},
         grid::BorderStyle::Solid},
    };
    constexpr int Dpi = 150;
    constexpr int Rows = 20;
    const int paperRight = PaperWidth * Dpi / 1440;
    noHeaders();
    sheet.setPrintToFit(true);
    sheet.setRowCount(Rows);
    for (const Case& c : cases) {
        sheet.setColCount(int(c.widths.size()));
        for (int col = 1; col <= sheet.ColCount(); ++col)
            sheet.setColWidth(col, c.widths[size_t(col - 1)]);
        sheet.SetCellBorders(1, 1, sheet.ColCount(), Rows, grid::Side::All, Qt::black, c.style);
        const QString pdf = tempPath(u"border.pdf"_s);
        ASSERT_EQ(printTo(pdf), 1) << c.shape;
        const QImage page = pdfPageImage(pdf, Dpi);
        ASSERT_FALSE(page.isNull());
        // Shrunk to at least 60%, the grid is that share of its height tall.
        const int gridHeight = Rows * 255 * 6 / 10 * Dpi / 1440;
        const int line = rightmostVerticalLine(page, gridHeight);
        EXPECT_GE(line, paperRight - 2) << c.shape << ": the last line found lies at " << line << " of " << paperRight;
    }
}

// The ink of each dark run along a line of pixels, from its first pixel on:
// a line's width times its darkness, whatever pixels the renderer spread it
// over.
std::vector<double> inkOfLines(const std::vector<QColor>& pixels)
{
    std::vector<double> runs;
    bool inRun = false;
    for (const QColor& pixel : pixels) {
        const double ink = (255 - pixel.lightness()) / 255.0;
        if (ink > 0.1) {
            if (!inRun)
                runs.push_back(0);
            runs.back() += ink;
        }
        inRun = ink > 0.1;
    }
    return runs;
}

TEST_F(GridPrintTest, EveryOuterLineOfAPageLiesWhollyOnThePaper)
{
    // The print area is the whole paper, as with margins of 0 mm on a
    // printer that prints to its edges, and the grid with its outer lines
    // fills it exactly: each outer line is as wide on the page as the lines
    // inside the grid, on all four sides.
    const QString pdf = tempPath(u"edges.pdf"_s);
    auto writer = a4Writer(pdf);
    const QRect paper = writer->pageLayout().fullRectPoints();  // whole points
    const int paperWidth = paper.width() * 20;
    const int paperHeight = paper.height() * 20;
    constexpr int Reach = 15;  // of the two outer lines together
    noHeaders();
    sheet.setColCount(4);
    for (int col = 1; col <= 4; ++col)
        sheet.setColWidth(col, col < 4 ? 3000 : paperWidth - Reach - 3 * 3000);
    constexpr int Rows = 66;
    sheet.setRowCount(Rows);
    for (int row = 1; row <= Rows; ++row)
        sheet.setRowHeight(row, row < Rows ? 255 : paperHeight - Reach - (Rows - 1) * 255);
    sheet.SetCellBorders(1, 1, 4, Rows, grid::Side::All, Qt::black, grid::BorderStyle::Solid);
    {
        QPainter painter(writer.get());
        const auto run = sheet.StartPrintRun(0, 0, paperWidth, paperHeight);
        ASSERT_EQ(run->pageCount(), 1);
        run->drawPage(painter, 1);
    }
    writer.reset();

    // A strip across the middle of the first row, and one down the middle
    // of the first column, rendered fine.
    constexpr int Dpi = 600;
    const int pageWidth = paper.width() * Dpi / 72;
    const int pageHeight = paper.height() * Dpi / 72;
    const QImage across = pdfPageArea(pdf, Dpi, QRect(0, 120 * Dpi / 1440, pageWidth, 1));
    const QImage down = pdfPageArea(pdf, Dpi, QRect(1500 * Dpi / 1440, 0, 1, pageHeight));
    ASSERT_EQ(across.width(), pageWidth);
    ASSERT_EQ(down.height(), pageHeight);
    std::vector<QColor> row;
    for (int x = 0; x < across.width(); ++x)
        row.push_back(across.pixelColor(x, 0));
    std::vector<QColor> column;
    for (int y = 0; y < down.height(); ++y)
        column.push_back(down.pixelColor(0, y));

    const std::vector<double> vertical = inkOfLines(row);
    const std::vector<double> horizontal = inkOfLines(column);
    ASSERT_EQ(vertical.size(), 5u);
    ASSERT_EQ(horizontal.size(), size_t(Rows + 1));
    const double inner = vertical[1];
    const struct {
        const char* side;
        double ink;
    } sides[] = {{"left", vertical.front()},
                 {"right", vertical.back()},
                 {"top", horizontal.front()},
                 {"bottom", horizontal.back()}};
    for (const auto& side : sides)
        EXPECT_GT(side.ink, 0.8 * inner) << "the " << side.side << " line is cut: " << side.ink << " of " << inner;
}

TEST_F(GridPrintTest, DrawnPagesCarryTheCellTextsAndPageNumbers)
{
    sheet.setColCount(10);
    sheet.setRowCount(100);
    for (int col = 1; col <= 10; ++col) {
        sheet.setColWidth(col, 1500);
        sheet.SetCellText(col, 0, u"H%1"_s.arg(col));
    }
    for (int row = 1; row <= 100; ++row)
        sheet.SetCellText(1, row, u"Row %1"_s.arg(row));
    sheet.setCursorCol(2);
    sheet.setCursorRow(1);
    sheet.setCellType(grid::CellKind::Number);
    sheet.SetCellText(2, 1, u"12.5"_s);
    sheet.setCursorCol(3);
    sheet.setCellFormula(u"B1*3/4"_s);
    sheet.SetCellText(10, 1, u"Last"_s);
    sheet.setPageHeader(u"/cStaff list"_s);
    sheet.setPageFooter(u"/rPage /p of /pc"_s);
    sheet.setPrintToFit(true);

    const QString pdf = tempPath(u"grid.pdf"_s);
    ASSERT_EQ(printTo(pdf), 2);
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 2);
    const QString& first = pages[0];
    const QString& second = pages[1];
    for (const QString& expected : {u"Row 1"_s, u"12.50"_s, u"9.38"_s, u"Last"_s, u"H10"_s, u"Staff list"_s, u"Page 1 of 2"_s})
        EXPECT_TRUE(first.contains(expected)) << expected.toStdString() << " on page 1:\n" << first.toStdString();
    for (const QString& expected : {u"Row 100"_s, u"H1"_s, u"Staff list"_s, u"Page 2 of 2"_s})
        EXPECT_TRUE(second.contains(expected)) << expected.toStdString() << " on page 2:\n" << second.toStdString();
    EXPECT_FALSE(first.contains(u"Row 100"_s));
    EXPECT_FALSE(second.contains(QRegularExpression(u"\\bRow 1\\b"_s)));

    // Shrunk to fit, the last column ends inside the paper; the page number
    // sits at the right, the header in the middle of the print area.
    const double paperRight = PaperWidth * PointsPerTwip;
    EXPECT_LE(wordExtent(pdf, 1, u"Last"_s).second, paperRight);
    EXPECT_GT(wordExtent(pdf, 2, u"Page"_s).first, paperRight * 0.75);
    const double middle = (Margin + AreaWidth / 2.0) * PointsPerTwip;
    const double headerMiddle = (wordExtent(pdf, 1, u"Staff"_s).first + wordExtent(pdf, 1, u"list"_s).second) / 2;
    EXPECT_NEAR(headerMiddle, middle, 5.0);
}

// Pasted text may hold control characters and half of a character of two
// UTF-16 units: the page shows the text without the first, and U+FFFD for
// the second.
TEST_F(GridPrintTest, APageCarriesNoControlCharacterAndNoHalfCharacter)
{
    noHeaders();
    sheet.setColCount(2);
    sheet.setRowCount(2);
    sheet.setColWidth(1, 4000);
    sheet.SetCellText(1, 1, u"Pasted"_s + QChar(1) + u"from"_s + QChar(0x1B) + u"a"_s + QChar(0) + u"mail"_s);
    sheet.SetCellText(1, 2, u"Half"_s + QChar(0xD83D) + u"face"_s);
    const QString pdf = tempPath(u"pasted.pdf"_s);
    ASSERT_EQ(printTo(pdf), 1);
    QStringList words;
    for (const PdfWord& word : pdfWords(pdf, 1))
        words.append(word.text);
    EXPECT_EQ(words, (QStringList{u"Pastedfromamail"_s, u"Half"_s + QChar(QChar::ReplacementCharacter) + u"face"_s}));
}

TEST_F(GridPrintTest, AColumnHeadingWrittenEmptyStaysBlankOnScreenAndPaper)
{
    sheet.setColCount(4);
    sheet.setRowCount(1);
    sheet.SetCellText(1, 0, u"Learner"_s);
    sheet.SetCellText(2, 0, QString());  // no heading, on purpose
    sheet.SetCellText(3, 0, u""_s);
    // Column 4 never had a heading written: the grid's letter labels it.
    for (int col = 1; col <= 4; ++col)
        sheet.SetCellText(col, 1, u"v%1"_s.arg(col));

    const QAbstractItemModel& model = *sheet.view()->model();
    const auto heading = [&](int col) { return model.headerData(col - 1, Qt::Horizontal).toString(); };
    EXPECT_EQ(heading(1), u"Learner"_s);
    EXPECT_EQ(heading(2), QString());
    EXPECT_EQ(heading(3), QString());
    EXPECT_EQ(heading(4), u"D"_s);

    const QString pdf = tempPath(u"headings.pdf"_s);
    ASSERT_EQ(printTo(pdf), 1);
    const QStringList words = pdfPageTexts(pdf).value(0).split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    EXPECT_TRUE(words.contains(u"Learner"_s));
    EXPECT_TRUE(words.contains(u"D"_s));
    for (const QString& letter : {u"B"_s, u"C"_s})
        EXPECT_FALSE(words.contains(letter)) << letter.toStdString();

    // A full clear of the heading cell gives the letter back.
    sheet.ClearRange(2, 0, 2, 0, false);
    EXPECT_EQ(heading(2), u"B"_s);
}

TEST_F(GridPrintTest, LinesAndColoursReachThePaperAsAsked)
{
    // Count the dark and the red pixels of the first page, rendered by a
    // separate reader.
    auto inkOf = [this](const QString& name) {
        const QString pdf = tempPath(name + u".pdf"_s);
        printTo(pdf);
        const QImage image = pdfPageImage(pdf, 40);
        EXPECT_FALSE(image.isNull());
        int dark = 0;
        int red = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                dark += pixel.lightness() < 160;
                red += pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80;
            }
        }
        return std::pair{dark, red};
    };
    noHeaders();
    sheet.setColCount(5);
    sheet.setRowCount(20);

    EXPECT_EQ(inkOf(u"blank"_s), std::pair(0, 0));

    sheet.setPrintGridLines(true);
    EXPECT_GT(inkOf(u"gridlines"_s).first, 0);
    sheet.setPrintGridLines(false);

    sheet.SetCellBorders(1, 1, 3, 3, grid::Side::All, Qt::black, grid::BorderStyle::FineSolid);
    const int borders = inkOf(u"borders"_s).first;
    EXPECT_GT(borders, 0);

    sheet.setCursorCol(4);
    sheet.setCursorRow(4);
    sheet.setCellBackColour(grid::fromWindowsColour(0x0000FF));
    EXPECT_GT(inkOf(u"colour"_s).second, 0);
    sheet.setPrintInColour(false);
    EXPECT_EQ(inkOf(u"nocolour"_s), std::pair(borders, 0));
}

TEST_F(GridPrintTest, ARowFittedToItsTextShowsItWholeOnScreenOnPaperAndInTheWorkbook)
{
    showWithoutHeaders();
    // The text stands in row 1, the next row holds text of its own, and
    // every cell is framed, as on the appraisal sheets.
    struct Case {
        const char* shape;
        std::function<void(GridSheet&)> layOut;
        QString text;
    };
    const Case cases[] = {
        {"joined over columns, one of them hidden",
         [](GridSheet& s) {
             s.MergeCells(1, 1, 5, 1);
             s.setColHidden(3, true);
         },
         kHeading},
        {"joined over columns, one of them of no width",
         [](GridSheet& s) {
             s.MergeCells(1, 1, 5, 1);
             s.setColWidth(3, 0);
         },
         kHeading},
        {"one cell as wide as the text needs on one line on paper",
         [](GridSheet& s) {
             s.setCursorCol(1);
             s.setCursorRow(1);
             s.setColWidth(1, s.CellTextWidth());
         },
         u"(1) Knowledge of subject, (2) Planning and presentation"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        sheet.setColCount(0);
        sheet.setRowCount(0);
        sheet.setColCount(5);
        sheet.setRowCount(2);
        for (int col = 1; col <= 5; ++col)
            sheet.setColWidth(col, 1500);
        {
            grid::CellBlock all(sheet, 1, 1, 5, 2);
            all->setCellMultiLine(true);
            all->setCellFontName(u"Arial"_s);
            all->setCellFontSize(8.25);
        }
        sheet.SetCellBorders(1, 1, 5, 2, grid::Side::All, Qt::black, grid::BorderStyle::Solid);
        sheet.SetCellText(1, 1, c.text);
        sheet.SetCellText(1, 2, u"Levels of perfomance:"_s);
        c.layOut(sheet);
        sheet.setRowHeight(1, std::max(270, sheet.RowTextHeight(1)));

        EXPECT_EQ(ScreenInkCutOff(sheet, 1, 1), 0) << "dark pixels cut off on screen";

        const QString pdf = tempPath(u"fitted.pdf"_s);
        ASSERT_EQ(printTo(pdf), 1);
        EXPECT_EQ(PrintedTextFault(pdf, 1, c.text), QString());

        const QString xls = tempPath(u"fitted.xls"_s);
        ASSERT_TRUE(sheet.ExportWorkbook(xls, u"Fitted"_s, tempPath(u"LOGFILE.TXT"_s)));
        ReadBook book;
        readWithXlrd(xls, &book);
        EXPECT_GE(book.rows.value(0).height, WorkbookTextNeeds(book, 0, 0));
    }
}

// A target typed into a plan's block of two rows outgrows them: on paper the
// rows grow until every line is drawn, the rows below move down with them,
// and the screen keeps its heights.
TEST_F(GridPrintTest, AWrappingTextGrowsItsRowsOnPaperUntilEveryLineIsDrawn)
{
    showWithoutHeaders();
    const QString below = u"Levels of performance:"_s;
    struct Case {
        const char* shape;
        std::function<void(GridSheet&)> layOut;
        int textCol;  // the text stands in row 2
    };
    const Case cases[] = {
        {"one cell", [](GridSheet&) {}, 2},
        {"joined down two rows, as the block of a heading with two key activities",
         [](GridSheet& s) { s.MergeCells(2, 2, 1, 2); }, 2},
        {"joined down three rows, the last of them hidden",
         [](GridSheet& s) {
             s.MergeCells(2, 2, 1, 3);
             s.setRowHidden(4, true);
         },
         2},
        {"joined across a wide hidden column",
         [](GridSheet& s) {
             s.MergeCells(1, 2, 3, 1);
             s.setColWidth(2, 9000);
             s.setColHidden(2, true);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        sheet.setColCount(0);
        sheet.setRowCount(0);
        sheet.setColCount(3);
        sheet.setRowCount(5);
        for (int col = 1; col <= 3; ++col)
            sheet.setColWidth(col, 2000);
        for (int row = 1; row <= 5; ++row)
            sheet.setRowHeight(row, 500);
        {
            grid::CellBlock all(sheet, 1, 1, 3, 5);
            all->setCellMultiLine(true);
        }
        sheet.SetCellBorders(1, 1, 3, 5, grid::Side::All, Qt::black, grid::BorderStyle::Solid);
        sheet.SetCellText(1, 1, u"Key Activities"_s);
        sheet.SetCellText(c.textCol, 2, kHeading);
        sheet.SetCellText(3, 5, below);
        sheet.setPrintToFit(true);
        c.layOut(sheet);

        EXPECT_EQ(PrintedLineCuts(sheet, AreaWidth), QStringList());
        const QString pdf = tempPath(u"grown.pdf"_s);
        ASSERT_EQ(printTo(pdf), 1);
        EXPECT_EQ(PrintedTextFault(pdf, 1, kHeading), QString());
        EXPECT_EQ(PrintedTextFault(pdf, 1, below), QString()) << "the rows below move down";
        for (int row = 1; row <= 5; ++row)
            EXPECT_EQ(sheet.RowHeight(row), 500) << "row " << row << " on screen";
    }
}

TEST_F(GridPrintTest, AColumnWiderThanThePagePrintsAtThePagesWidthWithItsTextWrapped)
{
    showWithoutHeaders();
    // A plan as a wide window shows it: headings, an activity, the targets
    // as wide as the window leaves them, joined down a block of three rows,
    // and a time frame; the last row holds one line of text in the targets.
    const QString targets = u"Hold a meeting with the staff in the first week of each term to set the goals of the "
                            u"term, follow them up every month with the heads of department and record the "
                            u"outcome"_s;
    const QString shortLine = u"Report to the governing body"_s;
    const QString longLine = u"Report to the governing body at the end of every term on what the school reached, "
                             u"what it did not reach and why, with the plan for the term that follows"_s;
    struct Case {
        int targetsWidth;  // the print area is 11452 wide
        int pages;
        QString oneLine;
    };
    const Case cases[] = {
        {6000, 1, shortLine},    // shrunk to fit the page
        {11000, 3, shortLine},   // at 100%: the targets fit a page of their own
        {11500, 3, shortLine},   // a little wider than the page
        {30000, 3, longLine},    // far wider: its line of text is wider than the page too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetsWidth);
        sheet.setColCount(0);
        sheet.setRowCount(0);
        sheet.setColCount(4);
        sheet.setRowCount(5);
        const int widths[] = {2500, 6000, c.targetsWidth, 2000};
        for (int col = 1; col <= 4; ++col)
            sheet.setColWidth(col, widths[col - 1]);
        {
            grid::CellBlock items(sheet, 1, 2, 4, 4);
            items->setCellMultiLine(true);
        }
        const QStringList headings = {u"Criterias"_s, u"Key Activities"_s, u"TARGETS"_s, u"TIME - FRAME"_s};
        for (int col = 1; col <= 4; ++col)
            sheet.SetCellText(col, 1, headings[col - 1]);
        for (int row = 2; row <= 4; ++row) {
            sheet.SetCellText(2, row, u"(%1)Plans the school year with the staff"_s.arg(QChar(u'a' + row - 2)));
            sheet.setRowHeight(row, 500);
        }
        sheet.SetCellText(1, 2, u"(1) Planning"_s);
        sheet.SetCellText(3, 2, targets);
        sheet.SetCellText(4, 2, u"Each term"_s);
        for (int col : {1, 3, 4})
            sheet.MergeCells(col, 2, 1, 3);
        sheet.SetCellText(3, 5, c.oneLine);
        sheet.SetCellBorders(1, 1, 4, 5, grid::Side::All, Qt::black, grid::BorderStyle::Solid);
        sheet.setPrintToFit(true);
        sheet.setPageFooter(u"/rPage /p of /pc"_s);

        const QString pdf = tempPath(u"plan.pdf"_s);
        ASSERT_EQ(printTo(pdf), c.pages);
        const QStringList printed =
            pdfPageTexts(pdf).join(u"\n"_s).split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
        for (const QString& word : ShownWords(sheet))
            EXPECT_TRUE(printed.contains(word)) << word.toStdString() << " is not printed";
        const int targetsPage = c.pages == 1 ? 1 : 2;
        for (int page = 1; page <= c.pages; ++page)
            EXPECT_EQ(PrintedFrameFault(pdf, page), QString());
        EXPECT_EQ(PrintedTextFault(pdf, targetsPage, targets), QString());
        EXPECT_EQ(PrintedTextFault(pdf, targetsPage, c.oneLine), QString());
    }
}

TEST_F(GridPrintTest, EveryPageOfAGridRunningDownSeveralPagesIsFramed)
{
    noHeaders();
    // Each row draws the line it shares with the row above: the first row of
    // a page draws it itself, or the page starts open.
    sheet.setColCount(3);
    sheet.setRowCount(150);
    for (int row = 1; row <= 150; ++row)
        sheet.SetCellText(1, row, u"Row %1"_s.arg(row));
    sheet.SetCellBorders(1, 1, 3, 150, grid::Side::All, Qt::black, grid::BorderStyle::Solid);
    sheet.setPageFooter(u"/rPage /p of /pc"_s);
    const QString pdf = tempPath(u"rows.pdf"_s);
    ASSERT_EQ(printTo(pdf), 3);
    for (int page = 1; page <= 3; ++page)
        EXPECT_EQ(PrintedFrameFault(pdf, page), QString());
}

}  // namespace
