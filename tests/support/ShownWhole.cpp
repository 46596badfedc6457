#include "support/ShownWhole.h"

#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"
#include "platform/grid/PrintRun.h"
#include "support/PdfReadBack.h"
#include "support/XlrdReadBack.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QTableView>

#include <algorithm>
#include <climits>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

bool dark(QRgb pixel) { return qGray(pixel) < 128; }

// A grid's frame is looked for on pages rendered at this resolution; a
// point of the PDF is FrameScale pixels.
constexpr int FrameDpi = 150;
constexpr double FrameScale = FrameDpi / 72.0;

int darkPixels(const QImage& image, const QRect& area)
{
    const QRect inside = area & image.rect();
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += dark(image.pixel(x, y));
    }
    return count;
}

// Where the page number's line starts down the page, in points: at the
// lowest word "Page"; the page's foot when there is none.
double pageNumberTop(const QList<PdfWord>& words, double pageHeight)
{
    double top = -1;
    for (const PdfWord& word : words) {
        if (word.text == u"Page"_s)
            top = std::max(top, word.yMin);
    }
    return top < 0 ? pageHeight : top;
}

// A line of text as a painter drew it: its box from the font's ascent to its
// descent, and the bounds of the clip it was drawn in (null: none), both in
// the painter's coordinates at the time, turned with upward text.
struct DrawnLine {
    QString text;
    QRectF box;
    QRectF clip;
};

// A paint engine that draws nothing and keeps every line of text given to it.
class LineRecorder : public QPaintEngine {
public:
    LineRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& origin, const QTextItem& item) override
    {
        const QPainter& drawing = *painter();
        lines.append({item.text(),
                      QRectF(origin.x(), origin.y() - item.ascent(), item.width(), item.ascent() + item.descent()),
                      drawing.hasClipping() ? drawing.clipBoundingRect() : QRectF()});
    }
    Type type() const override { return User; }

    QList<DrawnLine> lines;
};

// A page of a printer's resolution, as large as any paper, that keeps the
// lines of text drawn on it.
class RecordingPage : public QPaintDevice {
public:
    static constexpr int Dpi = 1200;

    QPaintEngine* paintEngine() const override { return &m_recorder; }
    QList<DrawnLine> takeLines() { return std::exchange(m_recorder.lines, {}); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight: return 1 << 20;
        case PdmWidthMM:
        case PdmHeightMM: return int((1 << 20) * 25.4 / Dpi);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return Dpi;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    mutable LineRecorder m_recorder;
};

}  // namespace

int ScreenInkCutOff(grid::GridSheet& grid, int col, int row)
{
    QTableView& view = *grid.view();
    const QModelIndex index = view.model()->index(row - 1, col - 1);
    view.scrollTo(index, QAbstractItemView::PositionAtTop);
    const int height = grid.RowHeight(row);
    const int shownPixels = view.rowHeight(row - 1);
    grid.setRowHeight(row, 3 * height + 1500);
    const QRect cell = view.visualRect(index);
    const QImage image = view.viewport()->grab().toImage();
    grid.setRowHeight(row, height);
    // Inside the cell's side lines, from the row's own bottom line down to
    // the tall row's bottom line.
    return darkPixels(image, QRect(QPoint(cell.left() + 2, cell.top() + shownPixels - 1),
                                   QPoint(cell.right() - 2, cell.bottom() - 2)));
}

QString PrintedTextFault(const QString& pdf, int page, const QString& text)
{
    const QStringList wanted = text.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    const QList<PdfWord> words = pdfWords(pdf, page);
    // Its first word: the one the reader lists most of the text after, as
    // another cell may start with the same words.
    auto first = words.end();
    qsizetype longest = 0;
    for (auto at = words.begin(); at != words.end(); ++at) {
        qsizetype matched = 0;
        while (matched < wanted.size() && at + matched != words.end() && (at + matched)->text == wanted[matched])
            ++matched;
        if (matched > longest) {
            longest = matched;
            first = at;
        }
    }
    if (first == words.end())
        return u"\"%1\" is not on page %2"_s.arg(text).arg(page);

    constexpr int Dpi = 300;
    const double scale = Dpi / 72.0;
    const QImage image = pdfPageImage(pdf, Dpi, page);
    if (image.isNull())
        return u"page %1 cannot be rendered"_s.arg(page);
    auto box = [&](const PdfWord& word) {
        return QRect(QPoint(int(word.xMin * scale), int(word.yMin * scale)),
                     QPoint(int(word.xMax * scale), int(word.yMax * scale)));
    };
    // The cell's right border: the first line down across the first word's
    // line, right of it; its bottom border: the first line across below it.
    const QRect start = box(*first);
    const QRect across = start.adjusted(0, -4, 0, 4);
    int right = -1;
    for (int x = start.right() + 1; right < 0 && x < image.width(); ++x) {
        if (darkPixels(image, QRect(x, across.top(), 1, across.height())) == across.height())
            right = x;
    }
    if (right < 0)
        return u"no right border beside \"%1\" on page %2"_s.arg(first->text).arg(page);
    const int lineLength = std::min(Dpi / 4, right - start.left());
    int bottom = -1;
    for (int y = start.bottom(); bottom < 0 && y < image.height(); ++y) {
        if (darkPixels(image, QRect(start.left(), y, lineLength, 1)) == lineLength)
            bottom = y;
    }
    if (bottom < 0)
        return u"no bottom border below \"%1\" on page %2"_s.arg(first->text).arg(page);

    // The words in the cell's column from its first line down, line by line.
    QList<PdfWord> column;
    for (const PdfWord& word : words) {
        const QRect wordBox = box(word);
        if (wordBox.left() >= start.left() - 2 && wordBox.right() <= right + 2 && wordBox.top() >= start.top() - 2)
            column.append(word);
    }
    std::stable_sort(column.begin(), column.end(), [](const PdfWord& a, const PdfWord& b) {
        return std::pair(qRound(a.yMin), a.xMin) < std::pair(qRound(b.yMin), b.xMin);
    });
    const auto from = std::find_if(column.begin(), column.end(),
                                   [&](const PdfWord& word) { return word.xMin == first->xMin && word.yMin == first->yMin; });
    for (qsizetype j = 0; j < wanted.size(); ++j) {
        const auto at = from + j;
        if (at >= column.end() || at->text != wanted[j])
            return u"\"%1\" is not whole inside its cell on page %2"_s.arg(text).arg(page);
        const QRect wordBox = box(*at);
        if (wordBox.bottom() > bottom + 1)
            return u"\"%1\" stands below the cell's bottom border on page %2"_s.arg(at->text).arg(page);
        if (darkPixels(image, wordBox) == 0)
            return u"\"%1\" is cut off on page %2"_s.arg(at->text).arg(page);
    }
    return {};
}

int WorkbookTextNeeds(const ReadBook& book, int row, int col)
{
    const auto cell = std::find_if(book.cells.begin(), book.cells.end(),
                                   [&](const ReadCell& c) { return c.row == row && c.col == col; });
    if (cell == book.cells.end())
        return 0;
    int lastCol = col;
    for (const ReadMerge& merge : book.merges) {
        if (merge.row <= row && row <= merge.lastRow && merge.col <= col && col <= merge.lastCol)
            lastCol = merge.lastCol;
    }
    // A column is 7 pixels a character at 96 dots per inch, in 1/256 of one.
    int pixels = 0;
    for (int c = col; c <= lastCol; ++c) {
        if (!book.hiddenColumns.contains(c))
            pixels += book.widths.value(c) * 7 / 256;
    }
    constexpr int Padding = 3;  // pixels a spreadsheet program keeps on each side
    const ReadFont font = book.fontAt(row, col);
    QFont shown(font.name);
    shown.setPixelSize(qRound(font.height / 20.0 * 96 / 72));
    shown.setBold(cell->bold);
    const int textPixels = QFontMetrics(shown)
                               .boundingRect(QRect(0, 0, std::max(1, pixels - 2 * Padding), 1 << 20),
                                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, cell->text)
                               .height();
    // A pixel above and below the text, inside the lines between rows.
    return (textPixels + 2) * 15;
}

QStringList PrintedLineCuts(const grid::GridSheet& grid, int widthTwips)
{
    // Tall enough that no row goes onto a page below: a line runs on over
    // pages across only.
    const auto run = grid.StartPrintRun(0, 0, widthTwips, 1 << 24);
    RecordingPage surface;
    QStringList cuts;
    // A text that does not fit its rectangle is laid out only until a line
    // reaches the rectangle's bottom: the lines after it are never drawn,
    // and the one that reaches it sticks out of the clip, by however little.
    // What is left over is the arithmetic of the painter's transforms.
    constexpr double Slack = 0.01;
    for (int page = 1; page <= run->pageCount(); ++page) {
        {
            QPainter painter(&surface);
            run->drawPage(painter, page);
        }
        for (const DrawnLine& line : surface.takeLines()) {
            if (line.clip.isNull())
                continue;
            if (line.box.top() < line.clip.top() - Slack || line.box.bottom() > line.clip.bottom() + Slack)
                cuts.append(u"page %1: \"%2\""_s.arg(page).arg(line.text));
        }
    }
    return cuts;
}

namespace {

// Calls visit for each cell of the sheet that shows, the first of joined
// cells for them, with the cursor on it; the cursor then goes back.
void forEachShownCell(grid::GridSheet& grid, const std::function<void(int col, int row)>& visit)
{
    const int cursorCol = grid::GridSheetReader(grid).CursorCol();
    const int cursorRow = grid::GridSheetReader(grid).CursorRow();
    for (int row = 1; row <= grid.RowCount(); ++row) {
        for (int col = 1; col <= grid.ColCount(); ++col) {
            int anchorCol = col, anchorRow = row, cols = 1, rows = 1;
            if (grid::GridSheetReader(grid).RowHidden(row) || grid.RowHeight(row) <= 0 || grid.ColHidden(col) || grid.ColWidth(col) <= 0
                || (grid.GetCellSpan(col, row, anchorCol, anchorRow, cols, rows)
                    && (anchorCol != col || anchorRow != row)))
                continue;
            grid.setCursorCol(col);
            grid.setCursorRow(row);
            visit(col, row);
        }
    }
    grid.setCursorCol(cursorCol);
    grid.setCursorRow(cursorRow);
}

}  // namespace

QStringList ShownWords(grid::GridSheet& grid)
{
    QStringList words;
    forEachShownCell(grid, [&](int col, int row) {
        if (grid::GridSheetReader(grid).CellType() != grid::CellKind::CheckBox)
            words += grid.GetCellText(col, row).split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    });
    return words;
}

void FillWrappingCells(grid::GridSheet& grid, const QString& text)
{
    forEachShownCell(grid, [&](int col, int row) {
        const grid::GridSheetReader cell(grid);
        const grid::CellKind kind = cell.CellType();
        if (cell.CellMultiLine() && kind != grid::CellKind::CheckBox && kind != grid::CellKind::Number
            && cell.CellFormula().isEmpty())
            grid.SetCellText(col, row, text);
    });
}

QString PrintedRightBorderFault(const QString& pdf, int page)
{
    const QImage image = pdfPageImage(pdf, FrameDpi, page);
    if (image.isNull())
        return u"page %1 cannot be rendered"_s.arg(page);
    const int border = rightmostVerticalLine(image, FrameDpi / 4);
    if (border < 0)
        return u"no line down page %1"_s.arg(page);
    // The title lines above the grid are not the grid's: the grid starts at
    // its first line across.
    int top = -1;
    for (int y = 0; top < 0 && y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; top < 0 && x < image.width(); ++x) {
            run = dark(image.pixel(x, y)) ? run + 1 : 0;
            if (run >= FrameDpi / 4)
                top = y;
        }
    }
    const QList<PdfWord> words = pdfWords(pdf, page);
    const double pageNumberLine = pageNumberTop(words, image.height() / FrameScale);
    for (const PdfWord& word : words) {
        if (word.yMin >= pageNumberLine - 1 || word.yMax * FrameScale < top)
            continue;
        if (word.xMax * FrameScale > border + 2)
            return u"\"%1\" stands right of the grid's right-most line on page %2"_s.arg(word.text).arg(page);
    }
    return {};
}

QString PrintedFrameFault(const QString& pdf, int page)
{
    const QImage image = pdfPageImage(pdf, FrameDpi, page);
    if (image.isNull())
        return u"page %1 cannot be rendered"_s.arg(page);
    const double pageNumberLine = pageNumberTop(pdfWords(pdf, page), image.height() / FrameScale);
    QRect ink;
    for (int y = 0; y < int(pageNumberLine * FrameScale) - 1; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (dark(image.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
        }
    }
    if (ink.isEmpty())
        return u"nothing printed on page %1"_s.arg(page);
    // A side is closed when its outermost pixels run dark along nearly all
    // of it; a line may be anti-aliased to a pixel beside it.
    auto closed = [&](bool down, int at) {
        for (int offset = 0; offset <= 1; ++offset) {
            const QRect strip = down ? QRect(at + (at == ink.left() ? offset : -offset), ink.top(), 1, ink.height())
                                     : QRect(ink.left(), at + (at == ink.top() ? offset : -offset), ink.width(), 1);
            if (darkPixels(image, strip) >= (down ? ink.height() : ink.width()) * 9 / 10)
                return true;
        }
        return false;
    };
    if (!closed(true, ink.left()))
        return u"page %1 has no line down its left side"_s.arg(page);
    if (!closed(true, ink.right()))
        return u"page %1 has no line down its right side"_s.arg(page);
    if (!closed(false, ink.top()))
        return u"page %1 has no line across its top"_s.arg(page);
    if (!closed(false, ink.bottom()))
        return u"page %1 has no line across its bottom"_s.arg(page);
    return {};
}
