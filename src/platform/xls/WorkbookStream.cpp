#include "platform/xls/WorkbookStream.h"

#include "platform/xls/ByteWriter.h"
#include "platform/xls/CompoundFile.h"
#include "platform/xls/SharedStringTable.h"
#include "platform/xls/SheetContent.h"

#include <algorithm>
#include <cmath>

namespace xls {

namespace {

namespace record {
constexpr quint16 Bof = 0x0809;
constexpr quint16 Eof = 0x000A;
constexpr quint16 CodePage = 0x0042;
constexpr quint16 Window1 = 0x003D;
constexpr quint16 Font = 0x0031;
constexpr quint16 Xf = 0x00E0;
constexpr quint16 Style = 0x0293;
constexpr quint16 BoundSheet = 0x0085;
constexpr quint16 ColInfo = 0x007D;
constexpr quint16 Dimensions = 0x0200;
constexpr quint16 Window2 = 0x023E;
constexpr quint16 LabelSst = 0x00FD;
constexpr quint16 Number = 0x0203;
constexpr quint16 Blank = 0x0201;
constexpr quint16 BoolErr = 0x0205;
}  // namespace record

constexpr quint16 BiffVersion8 = 0x0600;
constexpr quint16 BofGlobals = 0x0005;
constexpr quint16 BofWorksheet = 0x0010;
constexpr quint16 CodePageUtf16 = 1200;

// Font indexes skip 4, so the fifth FONT record is font 5.
constexpr int NormalFontRecords = 4;
constexpr quint16 BoldFont = 5;
constexpr quint16 FontHeightTwips = 200;  // 10 pt
constexpr quint16 WeightNormal = 400;
constexpr quint16 WeightBold = 700;

// Excel's own layout: XF 0 is the Normal style, 1-14 the other built-in
// styles, 15 the default cell format; our cell formats follow: 16 bold,
// 17 upward text, 18 both.
constexpr int StyleXfs = 15;
constexpr quint16 DefaultCellXf = 15;
constexpr quint16 BoldBit = 1;
constexpr quint16 UpwardBit = 2;

constexpr quint8 FontAttribute = 0x08;  // the cell format sets its own font
constexpr quint8 AlignmentAttribute = 0x10;  // ... and its own alignment
constexpr quint8 Upward = 90;  // rotation: degrees anticlockwise

constexpr quint8 ErrorNum = 0x24;  // #NUM!, for numbers a sheet cannot hold

// Cells with no value only get a record when they carry a look.
bool isWritten(const Cell& cell) { return cell.kind != Cell::Kind::Empty || cell.bold || cell.upward; }

quint16 xfOf(const Cell& cell)
{
    return DefaultCellXf + (cell.bold ? BoldBit : 0) + (cell.upward ? UpwardBit : 0);
}

void bof(ByteWriter& out, quint16 substream)
{
    out.beginRecord(record::Bof);
    out.u16(BiffVersion8);
    out.u16(substream);
    out.u16(0x0DBB);  // build and year of the application that wrote the file
    out.u16(0x07CC);
    out.u32(0);       // file history flags
    out.u32(0x06);    // the oldest reader this file needs: BIFF8
    out.endRecord();
}

void eof(ByteWriter& out)
{
    out.beginRecord(record::Eof);
    out.endRecord();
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

void xf(ByteWriter& out, quint16 fontIndex, bool isStyle, quint8 attributeFlags, quint8 rotation = 0)
{
    out.beginRecord(record::Xf);
    out.u16(fontIndex);
    out.u16(0);  // General number format
    // Locked; a style has no parent (0xFFF), a cell format's parent is the Normal style.
    out.u16(isStyle ? 0xFFF5 : 0x0001);
    out.u8(0x20);  // general horizontal alignment, bottom vertical alignment
    out.u8(rotation);
    out.u8(0);     // no indent, no shrinking
    out.u8(attributeFlags);
    out.u32(0);    // no borders
    out.u32(0);
    out.u16(0x20C0);  // automatic pattern colours, no fill
    out.endRecord();
}

void globals(ByteWriter& out, const SheetContent& sheet, const SharedStringTable& strings, qsizetype* sheetOffsetField)
{
    bof(out, BofGlobals);

    out.beginRecord(record::CodePage);
    out.u16(CodePageUtf16);
    out.endRecord();

    out.beginRecord(record::Window1);
    out.u16(0);       // window position and size, in twips
    out.u16(0);
    out.u16(0x4000);
    out.u16(0x2000);
    out.u16(0x0038);  // horizontal and vertical scroll bars, sheet tabs
    out.u16(0);       // active sheet
    out.u16(0);       // first visible tab
    out.u16(1);       // selected sheets
    out.u16(600);     // tab bar width, per mille
    out.endRecord();

    for (int i = 0; i < NormalFontRecords; ++i)
        font(out, WeightNormal);
    font(out, WeightBold);

    // In a style XF a set attribute flag means "not part of the style"; in a
    // cell XF it means "differs from the parent style".
    xf(out, 0, true, 0x00);
    for (int i = 1; i < StyleXfs; ++i)
        xf(out, 0, true, 0xF4);
    xf(out, 0, false, 0x00);
    xf(out, BoldFont, false, FontAttribute);
    xf(out, 0, false, AlignmentAttribute, Upward);
    xf(out, BoldFont, false, FontAttribute | AlignmentAttribute, Upward);

    out.beginRecord(record::Style);
    out.u16(0x8000);  // built-in style on XF 0 ...
    out.u8(0);        // ... namely Normal
    out.u8(0xFF);
    out.endRecord();

    out.beginRecord(record::BoundSheet);
    *sheetOffsetField = out.size();
    out.u32(0);  // stream position of the sheet's BOF, known once the globals end
    out.u8(0);   // visible
    out.u8(0);   // worksheet
    out.shortString(sheet.name);
    out.endRecord();

    strings.write(out);
    eof(out);
}

void columnWidths(ByteWriter& out, const std::map<int, int>& widths)
{
    for (const auto& [column, characters] : widths) {
        out.beginRecord(record::ColInfo);
        out.u16(static_cast<quint16>(column));
        out.u16(static_cast<quint16>(column));
        out.u16(static_cast<quint16>(characters * 256));  // in 1/256 of a character
        out.u16(DefaultCellXf);
        out.u16(characters == 0 ? 0x0001 : 0x0000);  // a zero width hides the column
        out.u16(0);
        out.endRecord();
    }
}

void dimensions(ByteWriter& out, const CellMap& cells)
{
    quint32 firstRow = 0, lastRow = 0;
    quint16 firstColumn = 0, lastColumn = 0;  // "last" ones are one past the end
    bool any = false;
    for (const auto& [key, cell] : cells) {
        if (!isWritten(cell))
            continue;
        const auto row = static_cast<quint32>(rowOf(key));
        const auto column = static_cast<quint16>(columnOf(key));
        if (!any) {
            firstRow = row;
            firstColumn = column;
            lastColumn = column + 1;
            any = true;
        }
        lastRow = row + 1;
        firstColumn = std::min(firstColumn, column);
        lastColumn = std::max<quint16>(lastColumn, column + 1);
    }
    out.beginRecord(record::Dimensions);
    out.u32(firstRow);
    out.u32(lastRow);
    out.u16(firstColumn);
    out.u16(lastColumn);
    out.u16(0);
    out.endRecord();
}

void beginCell(ByteWriter& out, quint16 type, quint32 key, const Cell& cell)
{
    out.beginRecord(type);
    out.u16(static_cast<quint16>(rowOf(key)));
    out.u16(static_cast<quint16>(columnOf(key)));
    out.u16(xfOf(cell));
}

void cellRecords(ByteWriter& out, const CellMap& cells, SharedStringTable& strings)
{
    for (const auto& [key, cell] : cells) {
        if (!isWritten(cell))
            continue;
        switch (cell.kind) {
        case Cell::Kind::Text:
            beginCell(out, record::LabelSst, key, cell);
            out.u32(strings.add(cell.text));
            break;
        case Cell::Kind::Number:
            if (std::isfinite(cell.number)) {
                beginCell(out, record::Number, key, cell);
                out.f64(cell.number);
            } else {
                beginCell(out, record::BoolErr, key, cell);
                out.u8(ErrorNum);
                out.u8(1);  // an error value, not a Boolean
            }
            break;
        case Cell::Kind::Empty:
            beginCell(out, record::Blank, key, cell);
            break;
        }
        out.endRecord();
    }
}

void window2(ByteWriter& out)
{
    out.beginRecord(record::Window2);
    // Grid lines, headers, zeros, default grid colour, outline symbols; the
    // sheet is selected and active.
    out.u16(0x06B6);
    out.u16(0);     // top row shown
    out.u16(0);     // left column shown
    out.u32(0x40);  // grid line colour: the system's
    out.u16(0);     // zoom of page break preview and normal view: defaults
    out.u16(0);
    out.u32(0);
    out.endRecord();
}

}  // namespace

QByteArray workbookStream(const SheetContent& sheet)
{
    // The sheet is written first, since writing its cells fills the string
    // table that the globals carry ahead of it.
    SharedStringTable strings;
    ByteWriter sheetPart;
    sheetPart.reserve(static_cast<qsizetype>(sheet.cells.size()) * 16 + 1024);
    bof(sheetPart, BofWorksheet);
    columnWidths(sheetPart, sheet.columnWidths);
    dimensions(sheetPart, sheet.cells);
    cellRecords(sheetPart, sheet.cells, strings);
    window2(sheetPart);
    eof(sheetPart);

    ByteWriter stream;
    qsizetype sheetOffsetField = 0;
    globals(stream, sheet, strings, &sheetOffsetField);
    stream.patchU32(sheetOffsetField, static_cast<quint32>(stream.size()));

    QByteArray bytes = stream.takeBytes();
    bytes.append(sheetPart.bytes());
    // A shorter stream would belong in the compound file's mini stream; readers
    // stop at the sheet's EOF record, so zeros after it are harmless.
    if (bytes.size() < MiniStreamCutoff)
        bytes.append(MiniStreamCutoff - bytes.size(), '\0');
    return bytes;
}

}  // namespace xls
