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

// Font indexes skip 4: the four records of the Normal style's font are fonts
// 0 to 3, and the cells' own fonts start at 5.
constexpr int NormalFontRecords = 4;
constexpr quint16 FirstOwnFont = 5;
constexpr quint16 WeightNormal = 400;
constexpr quint16 WeightBold = 700;
constexpr quint16 AutomaticColour = 0x7FFF;
constexpr int MaxFontNameLength = 31;
constexpr int MaxFontHeight = 8190;  // twips, 409.5 pt

// The most a workbook holds, as spreadsheets count them.
constexpr int MaxFontRecords = 512;
constexpr int MaxXfRecords = 4000;

// XF 0 is the Normal style, 1-14 the other built-in styles, 15 the default
// cell format.
constexpr int StyleXfs = 15;

// Number formats of our own start where the built-in ones end.
constexpr quint16 FirstOwnFormat = 164;

constexpr quint8 FormatAttribute = 0x04;     // the cell format sets its own number format
constexpr quint8 FontAttribute = 0x08;       // ... its own font
constexpr quint8 AlignmentAttribute = 0x10;  // ... its own alignment
constexpr quint8 BorderAttribute = 0x20;     // ... its own borders
constexpr quint8 PatternAttribute = 0x40;    // ... its own fill
constexpr quint8 Upward = 90;                // rotation: degrees anticlockwise
constexpr quint8 WrapFlag = 0x08;
// The Normal style's alignment: General across, at the bottom.
constexpr quint8 NormalAlignment = quint8(Down::Bottom) << 4;

constexpr quint8 FirstPaletteIndex = 8;
constexpr quint32 SolidFill = 0x04000000;         // fill pattern 1, in bits 26-31
constexpr quint16 FillColourShift = 7;            // the background colour's bits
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

void font(ByteWriter& out, const QString& name, quint16 height, bool bold, bool italic, quint16 colour)
{
    out.beginRecord(record::Font);
    out.u16(height);
    // Not struck out; bold fonts also carry the old bold flag, which some
    // readers go by in place of the weight.
    out.u16((bold ? 0x0001 : 0x0000) | (italic ? 0x0002 : 0x0000));
    out.u16(colour);
    out.u16(bold ? WeightBold : WeightNormal);
    out.u16(0);       // no super- or subscript
    out.u8(0);        // no underline
    out.u8(2);        // swiss family
    out.u8(0);        // ANSI character set
    out.u8(0);
    out.shortString(name);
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

// The style XFs: the Normal style (XF 0) sets every attribute; in a style XF
// a set attribute flag means "not part of the style".
void styleXf(ByteWriter& out, quint8 attributeFlags)
{
    out.beginRecord(record::Xf);
    out.u16(0);
    out.u16(0);
    out.u16(0xFFF5);  // locked, a style, no parent
    out.u8(NormalAlignment);
    out.u8(0);
    out.u8(0);
    out.u8(attributeFlags);
    out.u32(0);
    out.u32(0);
    out.u16(NoFillColours);
    out.endRecord();
}

quint32 borderLine(const Border& border, int shift) { return quint32(border.line) << shift; }

}  // namespace

CellStyles::CellStyles(const SheetContent& sheet) : m_palette(DefaultPalette)
{
    std::vector<bool> used(sheet.looks.size(), false);
    for (const auto& [key, cell] : sheet.cells)
        used[cell.look] = true;
    // Fonts, borders and fills name their colours by palette place: the
    // palette is settled first.
    QList<quint32> wanted;
    auto want = [&](quint32 rgb) {
        if (m_colours.try_emplace(rgb & 0xFFFFFF, 0).second)
            wanted.append(rgb & 0xFFFFFF);
    };
    for (size_t i = 0; i < sheet.looks.size(); ++i) {
        if (!used[i])
            continue;
        const Look& look = sheet.looks[i];
        if (look.font.colour)
            want(*look.font.colour);
        if (look.background)
            want(*look.background);
        const Borders& b = look.borders;
        for (const Border* border : {&b.left, &b.right, &b.top, &b.bottom}) {
            if (border->line != Line::None)
                want(border->colour);
        }
    }
    placeColours(wanted);

    m_xfOfLook.assign(sheet.looks.size(), DefaultCellXf);
    m_defaultXf = xfRecord(Look());
    for (size_t i = 1; i < sheet.looks.size(); ++i) {
        if (!used[i])
            continue;
        const XfRecord xf = xfRecord(sheet.looks[i]);
        if (xf == m_defaultXf)
            continue;
        const auto [it, added] = m_xfIndexes.try_emplace(xf, static_cast<quint16>(DefaultCellXf + 1 + m_xfs.size()));
        if (added)
            m_xfs.append(xf);
        m_xfOfLook[i] = it->second;
    }
    // The normal font and the default cell format are not counted: a sheet
    // has them whatever its cells look like.
    constexpr int MaxOwnFonts = MaxFontRecords - NormalFontRecords;
    constexpr int MaxOwnXfs = MaxXfRecords - (DefaultCellXf + 1);
    if (m_fonts.size() > MaxOwnFonts) {
        m_refusal = QStringLiteral("The sheet uses %1 different fonts; an .xls file holds at most %2.")
                        .arg(m_fonts.size())
                        .arg(MaxOwnFonts);
    } else if (m_xfs.size() > MaxOwnXfs) {
        m_refusal = QStringLiteral("The sheet's cells have %1 different looks; an .xls file holds at most %2.")
                        .arg(m_xfs.size())
                        .arg(MaxOwnXfs);
    }
}

void CellStyles::placeColours(const QList<quint32>& wanted)
{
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
        m_colours[rgb] = static_cast<quint8>(FirstPaletteIndex + place);
    }
    qsizetype next = 0;
    for (int place = int(m_palette.size()) - 1; place >= 0 && next < missing.size(); --place) {
        if (used[size_t(place)])
            continue;
        m_palette[size_t(place)] = missing[next];
        m_colours[missing[next]] = static_cast<quint8>(FirstPaletteIndex + place);
        m_paletteChanged = true;
        ++next;
    }
    for (; next < missing.size(); ++next)
        m_colours[missing[next]] = nearestIndex(missing[next]);
}

quint8 CellStyles::paletteIndex(quint32 rgb) const { return m_colours.at(rgb & 0xFFFFFF); }

quint8 CellStyles::nearestIndex(quint32 rgb) const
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

quint16 CellStyles::fontIndex(const Font& font)
{
    if (font == Font())
        return 0;  // the Normal style's
    FontRecord record{font.name.isEmpty() ? Font().name : font.name.left(MaxFontNameLength),
                      static_cast<quint16>(std::clamp(font.heightTwips, 20, MaxFontHeight)), font.bold, font.italic,
                      font.colour ? quint16(paletteIndex(*font.colour)) : AutomaticColour};
    const auto [it, added] = m_fontIndexes.try_emplace(record, static_cast<quint16>(FirstOwnFont + m_fonts.size()));
    if (added)
        m_fonts.append(record);
    return it->second;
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

CellStyles::XfRecord CellStyles::xfRecord(const Look& look)
{
    XfRecord xf;
    xf.font = fontIndex(look.font);
    xf.format = formatIndex(look.numberFormat);
    xf.alignment = quint8(look.across) | (look.wrap ? WrapFlag : 0) | quint8(look.down) << 4;
    xf.rotation = look.upward ? Upward : 0;
    const Borders& b = look.borders;
    auto colour = [this](const Border& border) -> quint32 {
        return border.line == Line::None ? 0 : paletteIndex(border.colour);
    };
    xf.borderLines = borderLine(b.left, 0) | borderLine(b.right, 4) | borderLine(b.top, 8) | borderLine(b.bottom, 12)
                     | colour(b.left) << 16 | colour(b.right) << 23;
    xf.borderColoursAndFill = colour(b.top) | colour(b.bottom) << 7 | (look.background ? SolidFill : 0);
    xf.fillColours = look.background
                         ? static_cast<quint16>(paletteIndex(*look.background) | SystemBackgroundColour << FillColourShift)
                         : NoFillColours;
    // In a cell XF a set attribute flag means the attribute is the cell's
    // own rather than its style's.
    xf.attributes = (xf.format != 0 ? FormatAttribute : 0) | (xf.font != 0 ? FontAttribute : 0)
                    | (xf.alignment != NormalAlignment || xf.rotation != 0 ? AlignmentAttribute : 0)
                    | (b.any() ? BorderAttribute : 0) | (look.background ? PatternAttribute : 0);
    return xf;
}

void CellStyles::write(ByteWriter& out) const
{
    const Font normal;
    for (int i = 0; i < NormalFontRecords; ++i)
        font(out, normal.name, static_cast<quint16>(normal.heightTwips), false, false, AutomaticColour);
    for (const FontRecord& f : m_fonts)
        font(out, f.name, f.height, f.bold, f.italic, f.colour);

    for (qsizetype i = 0; i < m_formats.size(); ++i)
        format(out, static_cast<quint16>(FirstOwnFormat + i), m_formats[i]);

    styleXf(out, 0x00);
    for (int i = 1; i < StyleXfs; ++i)
        styleXf(out, 0xF4);
    // Cell XFs: locked, their parent the Normal style.
    for (const XfRecord& xf : QList<XfRecord>{m_defaultXf} + m_xfs) {
        out.beginRecord(record::Xf);
        out.u16(xf.font);
        out.u16(xf.format);
        out.u16(0x0001);
        out.u8(xf.alignment);
        out.u8(xf.rotation);
        out.u8(0);  // no indent, no shrinking
        out.u8(xf.attributes);
        out.u32(xf.borderLines);
        out.u32(xf.borderColoursAndFill);
        out.u16(xf.fillColours);
        out.endRecord();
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
