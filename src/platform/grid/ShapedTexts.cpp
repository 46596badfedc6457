#include "platform/grid/ShapedTexts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace grid {

namespace {

// Texts drawn lately that are kept; as many again of those before them.
constexpr qsizetype RecentTexts = 4096;

// The flags a cell's text is drawn with; a text with others is left to the
// painter.
constexpr int HandledFlags = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignVCenter
                             | Qt::TextSingleLine | Qt::TextWordWrap | Qt::TextDontClip;
// Those that change how the text falls into lines.
constexpr int LayoutFlags = Qt::TextSingleLine | Qt::TextWordWrap;
// The line width of a text that does not wrap.
constexpr qreal Unbounded = 0x01000000;
// A marker of texts with several variants of different lengths, which the
// painter chooses between by the room they get.
constexpr char16_t LengthVariants = 0x9c;

// The text as the painter lays it out: a carriage return or tab is a space,
// a line feed breaks the line unless the text is kept to one line.
QString laidOutText(const QString& text, bool singleLine)
{
    QString out = text;
    for (QChar& ch : out) {
        if (ch == u'\r' || ch == u'\t' || (singleLine && ch == u'\n'))
            ch = u' ';
        else if (ch == u'\n')
            ch = QChar::LineSeparator;
    }
    return out;
}

}  // namespace

struct ShapedTexts::Shaped {
    struct Line {
        qreal bottom = 0;  // from the text's top
        qreal naturalWidth = 0;
        qreal advance = 0;
    };
    QTextLayout layout;
    std::vector<Line> lines;
};

ShapedTexts::ShapedTexts() = default;
ShapedTexts::~ShapedTexts() = default;

int ShapedTexts::fontIndex(const QFont& font)
{
    for (size_t i = 0; i < m_fonts.size(); ++i) {
        if (m_fonts[i] == font)
            return int(i);
    }
    m_fonts.push_back(font);
    return int(m_fonts.size() - 1);
}

std::shared_ptr<const ShapedTexts::Shaped> ShapedTexts::layOut(QPainter& painter, const QRect& rect, int flags,
                                                              const QString& text)
{
    auto shaped = std::make_shared<Shaped>();
    QTextLayout& layout = shaped->layout;
    layout.setText(laidOutText(text, flags & Qt::TextSingleLine));
    layout.setFont(painter.font());
    QTextOption option;
    option.setTextDirection(painter.layoutDirection());
    option.setAlignment(Qt::AlignLeft);  // each line is placed on its own
    layout.setTextOption(option);
    layout.setCacheEnabled(true);  // keeps the shaped glyphs for the next draw
    const qreal lineWidth = (flags & Qt::TextWordWrap) ? std::max(0, rect.width()) : Unbounded;
    const qreal leading = QFontMetricsF(painter.font()).leading();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        // Lines start on whole units.
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        shaped->lines.push_back({height, line.naturalTextWidth(), line.horizontalAdvance()});
    }
    layout.endLayout();
    return shaped;
}

const ShapedTexts::Shaped* ShapedTexts::recurring(QPainter& painter, const QRect& rect, int flags,
                                                  const QString& text)
{
    if (painter.device() != m_device) {
        m_recent.clear();
        m_older.clear();
        m_fonts.clear();
        m_device = painter.device();
    }
    const Key key{text, fontIndex(painter.font()), flags & LayoutFlags,
                  (flags & Qt::TextWordWrap) ? rect.width() : 0};
    std::shared_ptr<const Shaped>* entry = nullptr;
    if (auto found = m_recent.find(key); found != m_recent.end()) {
        entry = &*found;
    } else {
        std::shared_ptr<const Shaped> kept;
        const auto older = m_older.find(key);
        const bool seen = older != m_older.end();
        if (seen) {
            kept = std::move(*older);
            m_older.erase(older);
        }
        if (m_recent.size() >= RecentTexts)
            m_older = std::exchange(m_recent, {});
        entry = &*m_recent.insert(key, std::move(kept));
        if (!seen)
            return nullptr;
    }
    if (!*entry)
        *entry = layOut(painter, rect, flags, text);
    return entry->get();
}

void ShapedTexts::draw(QPainter& painter, const QRect& rect, int flags, const QString& text)
{
    if (text.isEmpty() || painter.pen().style() == Qt::NoPen)
        return;
    const bool handled = (flags & ~HandledFlags) == 0 && !text.contains(QChar(LengthVariants))
                         && painter.layoutDirection() != Qt::RightToLeft;
    const Shaped* kept = handled ? recurring(painter, rect, flags, text) : nullptr;
    if (kept == nullptr) {
        painter.drawText(rect, flags, text);
        return;
    }
    const Shaped& laid = *kept;

    // The lines the rectangle's height reaches: the first that ends at or
    // below its bottom is the last, unless the text may run out of it.
    const bool clips = !(flags & Qt::TextDontClip);
    size_t count = laid.lines.size();
    if (clips) {
        for (size_t i = 0; i < count; ++i) {
            if (laid.lines[i].bottom >= rect.height()) {
                count = i + 1;
                break;
            }
        }
    }
    qreal width = 0;
    for (size_t i = 0; i < count; ++i)
        width = std::max(width, laid.lines[i].naturalWidth);
    const qreal height = count > 0 ? laid.lines[count - 1].bottom : 0;

    const QRectF frame(rect);
    qreal top = 0;
    if (flags & Qt::AlignVCenter)
        top = (frame.height() - height) / 2;
    qreal left = 0;
    if (flags & Qt::AlignRight)
        left = frame.width() - width;
    else if (flags & Qt::AlignHCenter)
        left = (frame.width() - width) / 2;
    const bool clip = clips && !frame.contains(QRectF(frame.x() + left, frame.y() + top, width, height));
    if (clip) {
        painter.save();
        painter.setClipRect(frame, Qt::IntersectClip);
    }
    for (size_t i = 0; i < count; ++i) {
        const qreal advance = laid.lines[i].advance;
        qreal x = 0;
        if (flags & Qt::AlignRight)
            x = frame.width() - advance;
        else if (flags & Qt::AlignHCenter)
            x = (frame.width() - advance) / 2;
        laid.layout.lineAt(int(i)).draw(&painter, QPointF(frame.x() + x, frame.y() + top));
    }
    if (clip)
        painter.restore();
}

}  // namespace grid
