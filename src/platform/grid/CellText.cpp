#include "platform/grid/CellText.h"

#include "platform/text/WritableText.h"

#include <QFontMetrics>
#include <QHashFunctions>
#include <QPainter>
#include <QRawFont>
#include <QLocale>
#include <QRect>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <unordered_map>

namespace grid {

namespace {

// The grid's own font where a cell names none; "Arial" is served by a
// metric-compatible font where Arial itself is not installed.
const QString& defaultFontFamily()
{
    static const QString family = QStringLiteral("Arial");
    return family;
}
constexpr double DefaultFontSize = 8.25;

// "MS Sans Serif" is a bitmap font of another desktop that this one lacks;
// its stand-in here would be a much wider font that cuts short labels, so
// it is served by the grid's own font, whose widths come close to it.
QString servedFamily(const QString& fontName)
{
    if (fontName.isEmpty() || fontName.compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return defaultFontFamily();
    return fontName;
}

QFont baseFont(const CellFormat& format)
{
    QFont font(servedFamily(format.fontName));
    font.setBold(format.bold);
    return font;
}

// At a twip a pixel.
int twipsPixelSize(const CellFormat& format) { return std::max(1, qRound(fontPoints(format) * TwipsPerPoint)); }

}  // namespace

QString fontFamily(const CellFormat& format) { return servedFamily(format.fontName); }

double fontPoints(const CellFormat& format) { return format.fontSize > 0 ? format.fontSize : DefaultFontSize; }

QFont screenFont(const CellFormat& format)
{
    QFont font = baseFont(format);
    font.setPointSizeF(fontPoints(format));
    return font;
}

QFont twipsFont(const CellFormat& format)
{
    QFont font = baseFont(format);
    font.setPixelSize(twipsPixelSize(format));
    // At a twip a pixel, whole-pixel advances lose nothing a page can show,
    // and a printed page writes each glyph's step as a whole number: a page
    // of cells comes out smaller and is written faster. Measuring
    // uses this same font, so a text measured to fit still fits when drawn.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

int textFlags(const CellFormat& format)
{
    int flags = 0;
    switch (format.hAlign) {
    case HAlign::Right: flags |= Qt::AlignRight; break;
    case HAlign::Centre: flags |= Qt::AlignHCenter; break;
    default: flags |= Qt::AlignLeft; break;
    }
    if (format.multiLine)
        flags |= (format.orientation == TextOrientation::Upward ? Qt::AlignVCenter : Qt::AlignTop) | Qt::TextWordWrap;
    else
        flags |= Qt::AlignVCenter | Qt::TextSingleLine;
    return flags;
}

QRect orientTextFrame(QPainter& painter, const QRect& rect, const CellFormat& format)
{
    if (format.orientation != TextOrientation::Upward)
        return rect;
    painter.translate(rect.left(), rect.top() + rect.height());
    painter.rotate(-90);
    return QRect(0, 0, rect.height(), rect.width());
}

namespace {

// A whole number written as a number without decimals shows it: digits with
// an optional minus, no leading zero, few enough digits to be exact.
bool showsAsWritten(const QString& text)
{
    const qsizetype first = text.startsWith(u'-') ? 1 : 0;
    const qsizetype digits = text.size() - first;
    if (digits < 1 || digits > 15 || (text.at(first) == u'0' && (digits > 1 || first == 1)))
        return false;
    for (qsizetype i = first; i < text.size(); ++i) {
        if (text.at(i) < u'0' || text.at(i) > u'9')
            return false;
    }
    return true;
}

}  // namespace

QString displayText(const CellFormat& format, const QString& text)
{
    if (format.type == CellKind::CheckBox)
        return {};
    if ((format.type == CellKind::Number || format.formula) && !text.isEmpty()) {
        if (format.decimals <= 0 && showsAsWritten(text))
            return text;
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        if (ok)
            return QLocale::c().toString(value, 'f', std::max(0, format.decimals));
    }
    return text::writableText(text);
}

namespace {

// The shortest line length at which upward text fits the cell's width.
int upwardTextLength(const QFontMetrics& metrics, int flags, const QString& shown, int room)
{
    const QRect unbounded(0, 0, 1 << 24, 1 << 24);
    int longest = metrics.boundingRect(unbounded, flags & ~Qt::TextWordWrap, shown).width();
    if (!(flags & Qt::TextWordWrap))
        return longest;
    int shortest = 1;
    while (shortest < longest) {
        const int length = (shortest + longest) / 2;
        if (metrics.boundingRect(QRect(0, 0, length, 1 << 24), flags, shown).height() <= room)
            longest = length;
        else
            shortest = length + 1;
    }
    // A word longer than the line sticks out of it.
    return std::max(longest, metrics.boundingRect(QRect(0, 0, longest, 1 << 24), flags, shown).width());
}

// Marks an upward measure, and one on screen, in its key's flags, apart
// from every Qt flag.
constexpr int UpwardMeasure = 1 << 30;
constexpr int ScreenMeasure = 1 << 29;

// Windows lay the same labels and values out each time they open, and each
// measure is a full text layout: a result is kept for the next time the same
// text is measured in the same font, flags and width.
// The font is named by what sets it apart, so that a measure found again
// costs no font.
struct MeasureKey {
    QString family;
    bool bold = false;
    int pixelSize = 0;
    int flags = 0;
    int width = 0;  // 0 for a measure on one line
    QString text;
    bool operator==(const MeasureKey&) const = default;
};

struct MeasureKeyHash {
    size_t operator()(const MeasureKey& key) const noexcept
    {
        return qHashMulti(0, key.family, key.bold, key.pixelSize, key.flags, key.width, key.text);
    }
};

MeasureKey measureKey(const CellFormat& format, int flags, int width, const QString& shown)
{
    return {servedFamily(format.fontName), format.bold, twipsPixelSize(format), flags, width, shown};
}

template <typename Measure>
int remembered(MeasureKey key, Measure measure)
{
    static std::unordered_map<MeasureKey, int, MeasureKeyHash> kept;
    if (const auto found = kept.find(key); found != kept.end())
        return found->second;
    // Bounded: a sheet of thousands of distinct values must not grow it
    // without end.
    if (kept.size() >= 4096)
        kept.clear();
    const int result = measure();
    kept.emplace(std::move(key), result);
    return result;
}

}  // namespace

int textHeightTwips(const CellFormat& format, const QString& text, int widthTwips)
{
    const QString shown = displayText(format, text);
    const int width = std::max(1, widthTwips - 2 * CellPaddingTwips);
    const bool upward = format.orientation == TextOrientation::Upward;
    const int flags = textFlags(format);
    return remembered(measureKey(format, flags | (upward ? UpwardMeasure : 0), width, shown), [&] {
        const QFontMetrics metrics(twipsFont(format));
        if (upward)
            return upwardTextLength(metrics, flags, shown, std::max(width, metrics.height())) + 2 * CellPaddingTwips;
        const QRect bounds =
            metrics.boundingRect(QRect(0, 0, width, 1 << 24), flags, shown.isEmpty() ? QStringLiteral(" ") : shown);
        return bounds.height() + 2 * CellPaddingTwips;
    });
}

int screenTextHeightPixels(const CellFormat& format, const QString& text, int widthPixels)
{
    const QString shown = displayText(format, text);
    const int width = std::max(1, widthPixels);
    const int flags = textFlags(format);
    // The screen font is sized in points: its key tells sizes apart to a
    // hundredth of a point.
    MeasureKey key{servedFamily(format.fontName), format.bold, qRound(fontPoints(format) * 100),
                   flags | ScreenMeasure, width, shown};
    return remembered(std::move(key), [&] {
        return QFontMetrics(screenFont(format))
            .boundingRect(QRect(0, 0, width, 1 << 24), flags, shown.isEmpty() ? QStringLiteral(" ") : shown)
            .height();
    });
}

int mostTextLines(const CellFormat& format, const QString& text)
{
    if (format.orientation == TextOrientation::Upward)
        return 0;
    const QString shown = displayText(format, text);
    // The font itself, without the fonts that stand in for its missing
    // characters.
    const QRawFont screen = QRawFont::fromFont(screenFont(format));
    const QRawFont paper = QRawFont::fromFont(twipsFont(format));
    auto inBothFonts = [&](char32_t character) {
        return screen.supportsCharacter(character) && paper.supportsCharacter(character);
    };
    if (!inBothFonts(LineProbe))
        return 0;
    for (const char32_t character : shown.toUcs4()) {
        // Line ends end a line and draw nothing.
        const bool lineEnd = character == u'\n' || character == u'\r' || character == QChar::LineSeparator ||
                             character == QChar::ParagraphSeparator;
        if (!lineEnd && !inBothFonts(character))
            return 0;
    }
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, shown);
    int pieces = 0;
    while (breaks.toNextBoundary() != -1)
        ++pieces;
    return std::max(1, pieces);
}

int textWidthTwips(const CellFormat& format, const QString& text)
{
    const int flags = textFlags(format) & ~Qt::TextWordWrap;
    const QString shown = displayText(format, text);
    return remembered(measureKey(format, flags, 0, shown), [&] {
        const QRect unbounded(0, 0, 1 << 24, 1 << 24);
        return QFontMetrics(twipsFont(format)).boundingRect(unbounded, flags, shown).width() + 2 * CellPaddingTwips;
    });
}

}  // namespace grid
