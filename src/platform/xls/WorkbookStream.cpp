#include "platform/xls/WorkbookStream.h"

#include "platform/xls/ByteWriter.h"
#include "platform/xls/CellStyles.h"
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
constexpr quint16 BoundSheet = 0x0085;
constexpr quint16 ColInfo = 0x007D;
constexpr quint16 Dimensions = 0x0200;
constexpr quint16 Row = 0x0208;
constexpr quint16 Window2 = 0x023E;
constexpr quint16 LabelSst = 0x00FD;
constexpr quint16 Number = 0x0203;
constexpr quint16 Blank = 0x0201;
constexpr quint16 BoolErr = 0x0205;
constexpr quint16 MergedCells = 0x00E5;
}  // namespace record

constexpr quint16 BiffVersion8 = 0x0600;
constexpr quint16 BofGlobals = 0x0005;
constexpr quint16 BofWorksheet = 0x0010;
constexpr quint16 CodePageUtf16 = 1200;

constexpr quint8 ErrorNum = 0x24;  // #NUM!, for numbers a sheet cannot hold

// Rows go out in blocks of 32: each block's ROW records ahead of its cells.
constexpr int RowsPerBlock = 32;
constexpr int DefaultRowHeight = 255;  // twips, the height of a row of 10 pt Arial
constexpr int MaxRowHeight = 8190;     // twips, 409.5 pt
constexpr int RowHeightIsDefault = 0x8000;
constexpr quint32 RowHidden = 0x0020;
constexpr quint32 RowHeightSet = 0x0040;
constexpr quint32 RowAlwaysSet = 0x0100;
constexpr quint32 RowDefaultXf = quint32(CellStyles::DefaultCellXf) << 16;

// The most areas one MERGEDCELLS record holds.
constexpr size_t AreasPerRecord = 1027;

// Cells with no value only get a record when they carry a look.
bool isWritten(const Cell& cell) { return cell.kind != Cell::Kind::Empty || cell.look != 0; }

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

void globals(ByteWriter& out, const SheetContent& sheet, const CellStyles& styles, const SharedStringTable& strings,
             qsizetype* sheetOffsetField)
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

    styles.write(out);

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
    for (const auto& [column, width] : widths) {
        out.beginRecord(record::ColInfo);
        out.u16(static_cast<quint16>(column));
        out.u16(static_cast<quint16>(column));
        out.u16(static_cast<quint16>(width));  // in 1/256 of a character
        out.u16(CellStyles::DefaultCellXf);
        out.u16(width == 0 ? 0x0001 : 0x0000);  // a zero width hides the column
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

void beginCell(ByteWriter& out, quint16 type, quint32 key, quint16 xf)
{
    out.beginRecord(type);
    out.u16(static_cast<quint16>(rowOf(key)));
    out.u16(static_cast<quint16>(columnOf(key)));
    out.u16(xf);
}

void cellRecord(ByteWriter& out, quint32 key, const Cell& cell, const CellStyles& styles, SharedStringTable& strings)
{
    const quint16 xf = styles.xfOf(cell.look);
    switch (cell.kind) {
    case Cell::Kind::Text:
        beginCell(out, record::LabelSst, key, xf);
        out.u32(strings.add(cell.text));
        break;
    case Cell::Kind::Number:
        if (std::isfinite(cell.number)) {
            beginCell(out, record::Number, key, xf);
            out.f64(cell.number);
        } else {
            beginCell(out, record::BoolErr, key, xf);
            out.u8(ErrorNum);
            out.u8(1);  // an error value, not a Boolean
        }
        break;
    case Cell::Kind::Empty:
        beginCell(out, record::Blank, key, xf);
        break;
    }
    out.endRecord();
}

// The first column and one past the last column of the row's written cells.
std::pair<quint16, quint16> columnsOfRow(const CellMap& cells, int row)
{
    quint16 first = 0, end = 0;
    for (auto it = cells.lower_bound(cellKey(row, 0)); it != cells.end() && rowOf(it->first) == row; ++it) {
        if (!isWritten(it->second))
            continue;
        const auto column = static_cast<quint16>(columnOf(it->first));
        if (end == 0)
            first = column;
        end = column + 1;
    }
    return {first, end};
}

void rowRecord(ByteWriter& out, const CellMap& cells, int row, const RowLook& look)
{
    const auto [firstColumn, endColumn] = columnsOfRow(cells, row);
    const bool ownHeight = look.heightTwips >= 0;
    out.beginRecord(record::Row);
    out.u16(static_cast<quint16>(row));
    out.u16(firstColumn);
    out.u16(endColumn);
    out.u16(static_cast<quint16>(ownHeight ? std::min(look.heightTwips, MaxRowHeight) : DefaultRowHeight | RowHeightIsDefault));
    out.u16(0);
    out.u16(0);
    out.u32(RowAlwaysSet | RowDefaultXf | (look.hidden ? RowHidden : 0) | (ownHeight ? RowHeightSet : 0));
    out.endRecord();
}

void rowsAndCells(ByteWriter& out, const SheetContent& sheet, const CellStyles& styles, SharedStringTable& strings)
{
    auto row = sheet.rows.begin();
    auto cell = sheet.cells.begin();
    while (row != sheet.rows.end() || cell != sheet.cells.end()) {
        const int nextRow = std::min(row != sheet.rows.end() ? row->first : MaxRows,
                                     cell != sheet.cells.end() ? rowOf(cell->first) : MaxRows);
        const int blockEnd = (nextRow / RowsPerBlock + 1) * RowsPerBlock;
        for (; row != sheet.rows.end() && row->first < blockEnd; ++row)
            rowRecord(out, sheet.cells, row->first, row->second);
        for (; cell != sheet.cells.end() && rowOf(cell->first) < blockEnd; ++cell) {
            if (isWritten(cell->second))
                cellRecord(out, cell->first, cell->second, styles, strings);
        }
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

void mergedCells(ByteWriter& out, const std::vector<MergedArea>& areas)
{
    for (size_t first = 0; first < areas.size(); first += AreasPerRecord) {
        const size_t count = std::min(AreasPerRecord, areas.size() - first);
        out.beginRecord(record::MergedCells);
        out.u16(static_cast<quint16>(count));
        for (size_t i = first; i < first + count; ++i) {
            out.u16(static_cast<quint16>(areas[i].row));
            out.u16(static_cast<quint16>(areas[i].lastRow));
            out.u16(static_cast<quint16>(areas[i].column));
            out.u16(static_cast<quint16>(areas[i].lastColumn));
        }
        out.endRecord();
    }
}

}  // namespace

QByteArray workbookStream(const SheetContent& sheet, QString* refusal)
{
    const CellStyles styles(sheet);
    if (!styles.refusal().isEmpty()) {
        *refusal = styles.refusal();
        return {};
    }
    // The sheet is written first, since writing its cells fills the string
    // table that the globals carry ahead of it.
    SharedStringTable strings;
    ByteWriter sheetPart;
    // Room for a number's record (the longest of a cell's) for every cell, a
    // ROW record for every row and the merged areas' ranges, so that the
    // records of a large sheet are not moved while it is written.
    sheetPart.reserve(static_cast<qsizetype>(sheet.cells.size()) * 18 + static_cast<qsizetype>(sheet.rows.size()) * 20
                      + static_cast<qsizetype>(sheet.merges.size()) * 8 + 4096);
    bof(sheetPart, BofWorksheet);
    columnWidths(sheetPart, sheet.columnWidths);
    dimensions(sheetPart, sheet.cells);
    rowsAndCells(sheetPart, sheet, styles, strings);
    window2(sheetPart);
    mergedCells(sheetPart, sheet.merges);
    eof(sheetPart);

    ByteWriter stream;
    qsizetype sheetOffsetField = 0;
    globals(stream, sheet, styles, strings, &sheetOffsetField);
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
