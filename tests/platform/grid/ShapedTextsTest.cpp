#include "platform/grid/CellText.h"
#include "platform/grid/ShapedTexts.h"
#include "support/PdfReadBack.h"
#include "support/TestEnvironment.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Texts as the printed grid draws them, each drawn into several cells: the
// first drawing of a text and the drawings after it, from its kept layout,
// must put on paper what the painter's own drawText puts there.
class ShapedTextsTest : public HollinTest {
protected:
    using Draw = std::function<void(QPainter&, const QRect&, int, const QString&)>;

    // Draws every case into an A4 page in twips, each in a row of its own.
    void drawCases(const QString& pdf, const Draw& draw)
    {
        QPdfWriter writer(pdf);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter(&writer);
        painter.scale(writer.logicalDpiX() / 1440.0, writer.logicalDpiY() / 1440.0);
        grid::CellFormat bold;
        bold.bold = true;
        bold.fontSize = 11;
        struct Case {
            QString text;
            int flags;
            QRect rect;
            bool boldFont = false;
            bool upward = false;
        };
        const int single = Qt::AlignVCenter | Qt::TextSingleLine;
        const int wrapped = Qt::AlignTop | Qt::TextWordWrap;
        const QString remark = u"A long remark that wraps over several lines in its cell"_s;
        const Case cases[] = {
            // Two cells of one column with different texts, then the first again.
            {u"Val 1"_s, Qt::AlignLeft | single, {600, 400, 1200, 240}},
            {u"Val 22"_s, Qt::AlignLeft | single, {600, 640, 1200, 240}},
            {u"Val 1"_s, Qt::AlignLeft | single, {600, 880, 1200, 240}},
            // Right and centred, in cells of other widths than before.
            {u"Val 1"_s, Qt::AlignRight | single, {2000, 400, 900, 240}},
            {u"Val 22"_s, Qt::AlignHCenter | single, {2000, 640, 1500, 240}},
            {u"  spaced  "_s, Qt::AlignRight | single, {2000, 880, 1500, 240}},
            {u"  spaced  "_s, Qt::AlignRight | single, {2000, 1120, 1500, 240}},
            // Wrapped over lines, centred; then in a cell too low for all its
            // lines, then in a narrower one where it wraps otherwise.
            {remark, Qt::AlignHCenter | wrapped, {4000, 400, 1400, 900}},
            {remark, Qt::AlignHCenter | wrapped, {4000, 1400, 1400, 250}},
            {remark, Qt::AlignHCenter | wrapped, {4000, 1900, 1000, 1200}},
            {remark, Qt::AlignRight | wrapped, {4000, 3200, 1400, 900}},
            // Line breaks, kept on lines of their own or turned into spaces.
            {u"one\ntwo\r\nthree\tfour"_s, Qt::AlignLeft | wrapped, {6000, 400, 1400, 900}},
            {u"one\ntwo\r\nthree\tfour"_s, Qt::AlignHCenter | wrapped, {6000, 2000, 1400, 900}},
            {u"one\ntwo\r\nthree\tfour"_s, Qt::AlignLeft | single, {6000, 1400, 1400, 240}},
            {u"one\ntwo\r\nthree\tfour"_s, Qt::AlignLeft | single, {6000, 1700, 1400, 240}},
            // Too wide for its cell: clipped to it, or left to run out of it.
            {u"Overflowing text far too wide for the cell"_s, Qt::AlignLeft | single, {600, 2400, 1000, 240}},
            {u"Overflowing text far too wide for the cell"_s, Qt::AlignLeft | single, {600, 2700, 1000, 240}},
            {u"Overflowing text far too wide for the cell"_s, Qt::AlignLeft | single | Qt::TextDontClip,
             {600, 3000, 1000, 240}},
            // Another font, and upward text in a turned frame.
            {u"Val 1"_s, Qt::AlignLeft | single, {600, 3400, 1200, 300}, true},
            {u"Upward words that wrap"_s, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap,
             {8000, 400, 500, 1600}, false, true},
            {u"Upward words that wrap"_s, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap,
             {8600, 400, 500, 1600}, false, true},
        };
        for (const Case& c : cases) {
            painter.save();
            painter.setFont(grid::twipsFont(c.boldFont ? bold : grid::CellFormat()));
            QRect frame = c.rect;
            if (c.upward) {
                painter.translate(frame.left(), frame.bottom() + 1);
                painter.rotate(-90);
                frame = QRect(0, 0, c.rect.height(), c.rect.width());
            }
            draw(painter, frame, c.flags, c.text);
            painter.restore();
        }
    }
};

TEST_F(ShapedTextsTest, KeptLayoutsDrawWhatThePainterDraws)
{
    const QString painted = tempPath(u"painted.pdf"_s);
    drawCases(painted, [](QPainter& painter, const QRect& rect, int flags, const QString& text) {
        painter.drawText(rect, flags, text);
    });
    grid::ShapedTexts texts;
    const QString shaped = tempPath(u"shaped.pdf"_s);
    drawCases(shaped, [&](QPainter& painter, const QRect& rect, int flags, const QString& text) {
        texts.draw(painter, rect, flags, text);
    });

    EXPECT_EQ(pdfPageTexts(shaped), pdfPageTexts(painted));
    const QImage expected = pdfPageImage(painted, 150);
    ASSERT_FALSE(expected.isNull());
    EXPECT_TRUE(pdfPageImage(shaped, 150) == expected);
}

}  // namespace
