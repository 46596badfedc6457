#include "platform/xls/CellStyles.h"

#include "platform/xls/ByteWriter.h"

#include <algorithm>
#include <limits>

namespace xls {

namespace {

namespace record {
constexpr quint16 Font = 0x0031;
constexpr quint16 Format = 0x041E;
constexpr quint16 Xf = 0x00E0;
constexpr quint16 Style = 0x0293;
constexpr quint16 Palette = 0x0092;
}  // namespace record

// Font indexes skip 4, so the fifth FONT record is font 5.
constexpr int NormalFontRecords = 4;
constexpr quint16 BoldFont = 5;
constexpr quint16 FontHeightTwips = 200;  // 10 pt
constexpr quint16 WeightNormal = 400;
constexpr quint16 WeightBold = 700;

// XF 0 is the Normal style, 1-14 the other built-in styles, 15 the default
// cell format.
constexpr int StyleXfs = 15;

// Number formats of our own start where the built-in ones end.
constexpr quint16 FirstOwnFormat = 164;

constexpr quint8 FormatAttribute = 0x04;     // the cell format sets its own number format
constexpr quint8 FontAttribute = 0x08;       // ... its own font
constexpr quint8 AlignmentAttribute = 0x10;  // ... its own alignment
constexpr quint8 PatternAttribute = 0x40;    // ... its own fill
constexpr quint8 Upward = 90;                // rotation: degrees anticlockwise

constexpr quint8 FirstPaletteIndex = 8;
constexpr quint32 SolidFill = 0x04000000;         // fill pattern 1, in bits 26-31
constexpr quint16 SystemBackgroundColour = 0x41;  // a fill's background colour index
constexpr quint16 NoFillColours = 0x20C0;         // automatic pattern colours

// The spreadsheet's own palette, 0xRRGGBB, places 8 to 63.
constexpr std::array<quint32, 56> DefaultPalette = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

int distance(quint32 a, quint32 b)
{
    int sum = 0;
    for (int shift : {16, 8, 0}) {
        const int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
        sum += d * d;
    }
    return sum;
}

void font(ByteWriter& out, quint16 weight)
{
    out.beginRecord(record::Font);
    out.u16(FontHeightTwips);
    // Not italic, not struck out; bold fonts also carry the old bold flag,
    // which some readers go by in place of the weight.
    out.u16(weight >= WeightBold ? 0x0001 : 0x0000);
    out.u16(0x7FFF);  // automatic colour
    out.u16(weight);
    out.u16(0);       // no super- or subscript
    out.u8(0);        // no underline
    out.u8(2);        // swiss family
    out.u8(0);        // ANSI character set
    out.u8(0);
    out.shortString(u"Arial");
    out.endRecord();
}

void format(ByteWriter& out, quint16 index, const QString& code)
{
    out.beginRecord(record::Format);
    out.u16(index);
    out.u16(static_cast<quint16>(code.size()));
    out.u8(0x01);  // the characters are UTF-16
    out.utf16(code);
    out.endRecord();
}

// In a style XF a set attribute flag means "not part of the style"; in a
// cell XF it means "differs from the parent style".
void xf(ByteWriter& out, bool isStyle, quint8 attributeFlags, quint16 fontIndex = 0, quint16 formatIndex = 0,
        quint8 rotation = 0, quint8 fill = 0)
{
    out.beginRecord(record::Xf);
    out.u16(fontIndex);
    out.u16(formatIndex);
    // Locked; a style has no parent (0xFFF), a cell format's parent is the Normal style.
    out.u16(isStyle ? 0xFFF5 : 0x0001);
    out.u8(0x20);  // general horizontal alignment, bottom vertical alignment
    out.u8(rotation);
    out.u8(0);     // no indent, no shrinking
    out.u8(attributeFlags);
    out.u32(0);    // no borders
    out.u32(fill != 0 ? SolidFill : 0);
    out.u16(fill != 0 ? static_cast<quint16>(fill | SystemBackgroundColour << 7) : NoFillColours);
    out.endRecord();
}

}  // namespace

CellStyles::CellStyles(const CellMap& cells) : m_palette(DefaultPalette)
{
    QList<quint32> wanted;
    for (const auto& [key, cell] : cells) {
        if (cell.background && !m_fills.contains(*cell.background)) {
            m_fills[*cell.background] = 0;
            wanted.append(*cell.background);
        }
    }
    // Colours the palette holds keep their places; the others take the
    // places of the colours no cell uses, from the end of the palette, and
    // once none is left, a colour shows as the nearest one the palette holds.
    std::array<bool, 56> used{};
    QList<quint32> missing;
    for (quint32 rgb : wanted) {
        const auto found = std::find(m_palette.begin(), m_palette.end(), rgb);
        if (found == m_palette.end()) {
            missing.append(rgb);
            continue;
        }
        const auto place = std::distance(m_palette.begin(), found);
        used[size_t(place)] = true;
        m_fills[rgb] = static_cast<quint8>(FirstPaletteIndex + place);
    }
    qsizetype next = 0;
    for (int place = int(m_palette.size()) - 1; place >= 0 && next < missing.size(); --place) {
        if (used[size_t(place)])
            continue;
        m_palette[size_t(place)] = missing[next];
        m_fills[missing[next]] = static_cast<quint8>(FirstPaletteIndex + place);
        m_paletteChanged = true;
        ++next;
    }
    for (; next < missing.size(); ++next)
        m_fills[missing[next]] = paletteIndex(missing[next]);
}

quint8 CellStyles::paletteIndex(quint32 rgb) const
{
    qsizetype nearest = 0;
    int best = std::numeric_limits<int>::max();
    for (qsizetype place = 0; place < qsizetype(m_palette.size()); ++place) {
        const int d = distance(rgb, m_palette[size_t(place)]);
        if (d < best) {
            best = d;
            nearest = place;
        }
    }
    return static_cast<quint8>(FirstPaletteIndex + nearest);
}

quint16 CellStyles::formatIndex(const QString& code)
{
    if (code.isEmpty())
        return 0;  // General
    const auto [it, added] = m_formatIndexes.try_emplace(code, static_cast<quint16>(FirstOwnFormat + m_formats.size()));
    if (added)
        m_formats.append(code);
    return it->second;
}

quint16 CellStyles::xfOf(const Cell& cell)
{
    Look look;
    look.font = cell.bold ? BoldFont : 0;
    look.format = formatIndex(cell.numberFormat);
    look.rotation = cell.upward ? Upward : 0;
    look.fill = cell.background ? m_fills.at(*cell.background) : 0;
    if (look == Look{})
        return DefaultCellXf;
    const auto [it, added] = m_xfIndexes.try_emplace(look, static_cast<quint16>(DefaultCellXf + 1 + m_looks.size()));
    if (added)
        m_looks.append(look);
    return it->second;
}

void CellStyles::write(ByteWriter& out) const
{
    for (int i = 0; i < NormalFontRecords; ++i)
        font(out, WeightNormal);
    font(out, WeightBold);

    for (qsizetype i = 0; i < m_formats.size(); ++i)
        format(out, static_cast<quint16>(FirstOwnFormat + i), m_formats[i]);

    xf(out, true, 0x00);
    for (int i = 1; i < StyleXfs; ++i)
        xf(out, true, 0xF4);
    xf(out, false, 0x00);
    for (const Look& look : m_looks) {
        const quint8 attributes = (look.format != 0 ? FormatAttribute : 0) | (look.font != 0 ? FontAttribute : 0) |
                                  (look.rotation != 0 ? AlignmentAttribute : 0) |
                                  (look.fill != 0 ? PatternAttribute : 0);
        xf(out, false, attributes, look.font, look.format, look.rotation, look.fill);
    }

    out.beginRecord(record::Style);
    out.u16(0x8000);  // built-in style on XF 0 ...
    out.u8(0);        // ... namely Normal
    out.u8(0xFF);
    out.endRecord();

    if (!m_paletteChanged)
        return;
    out.beginRecord(record::Palette);
    out.u16(static_cast<quint16>(m_palette.size()));
    for (quint32 rgb : m_palette)
        out.u32(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));  // stored red first
    out.endRecord();
}

}  // namespace xls
