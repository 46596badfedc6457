#include "platform/grid/CellText.h"

#include <QFontMetrics>
#include <QLocale>
#include <QRect>

#include <algorithm>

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

QFont baseFont(const CellFormat& format)
{
    QFont font(format.fontName.isEmpty() ? defaultFontFamily() : format.fontName);
    font.setBold(format.bold);
    return font;
}

double pointSize(const CellFormat& format)
{
    return format.fontSize > 0 ? format.fontSize : DefaultFontSize;
}

}  // namespace

QFont screenFont(const CellFormat& format)
{
    QFont font = baseFont(format);
    font.setPointSizeF(pointSize(format));
    return font;
}

QFont twipsFont(const CellFormat& format)
{
    QFont font = baseFont(format);
    font.setPixelSize(std::max(1, qRound(pointSize(format) * TwipsPerPoint)));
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
        flags |= Qt::AlignTop | Qt::TextWordWrap;
    else
        flags |= Qt::AlignVCenter | Qt::TextSingleLine;
    return flags;
}

QString displayText(const CellFormat& format, const QString& text)
{
    if (format.type == CellKind::CheckBox)
        return {};
    if ((format.type == CellKind::Number || format.formula) && !text.isEmpty()) {
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        if (ok)
            return QLocale::c().toString(value, 'f', std::max(0, format.decimals));
    }
    return text;
}

int textHeightTwips(const CellFormat& format, const QString& text, int widthTwips)
{
    const QFontMetrics metrics(twipsFont(format));
    const QString shown = displayText(format, text);
    const int width = std::max(1, widthTwips - 2 * CellPaddingTwips);
    const QRect bounds = metrics.boundingRect(QRect(0, 0, width, 1 << 24), textFlags(format),
                                              shown.isEmpty() ? QStringLiteral(" ") : shown);
    return bounds.height() + 2 * CellPaddingTwips;
}

}  // namespace grid
