/*
 * Runs python3 with xlrd over a workbook and turns its report into ReadBook values, so tests can
 * check written files against a separate reader. The embedded script prints one JSON object on
 * stdout. readWithXlrd checks the process result, parses that JSON and copies each part into the
 * matching ReadBook field, using kindNamed for cell types. The field positions in each cell array
 * are shared by the script and the parser, so they must change together. The PrintTo overloads let
 * gtest show these values in failure messages, and the small builders make expected values to
 * compare against.
 */
#include "support/XlrdReadBack.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// formatting_info is needed for the format, font and colour lists, and ragged_rows makes row_len
// give each row's own length. logfile sends xlrd's warnings to stderr, where readWithXlrd fails on
// any output. Merges come back half-open and are made inclusive: a two-row merge from row 3,
// reported as (3, 5), is written as [3, 4]. A cell type missing from kinds is written as its
// numeric code.
const QString ReaderScript = uR"(
import json, sys, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True, ragged_rows=True,
                          logfile=sys.stderr)
kinds = {xlrd.XL_CELL_TEXT: 'text', xlrd.XL_CELL_NUMBER: 'number',
         xlrd.XL_CELL_ERROR: 'error', xlrd.XL_CELL_BLANK: 'blank'}
sheet = book.sheet_by_index(0)
def colour(index):
    rgb = book.colour_map.get(index)
    return '#%02x%02x%02x' % rgb if rgb else ''
def line(style, colour_index):
    return [style, colour(colour_index) if style else '']
cells = []
for r in range(sheet.nrows):
    for c in range(sheet.row_len(r)):
        cell = sheet.cell(r, c)
        if cell.ctype == xlrd.XL_CELL_EMPTY:
            continue
        xf = book.xf_list[cell.xf_index]
        font = book.font_list[xf.font_index]
        rotation = xf.alignment.rotation
        fill = ''
        if xf.background.fill_pattern == 1:
            fill = '#%02x%02x%02x' % book.colour_map[xf.background.pattern_colour_index]
        align = xf.alignment
        border = xf.border
        cells.append([r, c, kinds.get(cell.ctype, str(cell.ctype)), cell.value, font.weight >= 700, rotation,
                      book.format_map[xf.format_key].format_str, fill,
                      [align.hor_align, align.vert_align, bool(align.text_wrapped),
                       line(border.left_line_style, border.left_colour_index),
                       line(border.right_line_style, border.right_colour_index),
                       line(border.top_line_style, border.top_colour_index),
                       line(border.bottom_line_style, border.bottom_colour_index)],
                      [font.name, font.height, bool(font.italic), colour(font.colour_index)]])
widths = {str(c): info.width for c, info in sheet.colinfo_map.items()}
hidden_columns = sorted(c for c, info in sheet.colinfo_map.items() if info.hidden)
rows = {str(r): [info.height, bool(info.hidden), not info.has_default_height]
        for r, info in sheet.rowinfo_map.items()}
merges = [[rlo, rhi - 1, clo, chi - 1] for rlo, rhi, clo, chi in sheet.merged_cells]
json.dump({'sheets': book.sheet_names(), 'cells': cells, 'widths': widths, 'rows': rows,
           'hiddenColumns': hidden_columns, 'merges': merges, 'xfCount': len(book.xf_list),
           'fontCount': len(book.font_list)}, sys.stdout)
)"_s;

// A name other than the four known ones records a non-fatal failure and is treated as Blank, so
// parsing goes on.
ReadCell::Kind kindNamed(const QString& name)
{
    if (name == u"text")
        return ReadCell::Kind::Text;
    if (name == u"number")
        return ReadCell::Kind::Number;
    if (name == u"error")
        return ReadCell::Kind::Error;
    EXPECT_EQ(name, u"blank"_s) << "unexpected cell type";
    return ReadCell::Kind::Blank;
}

}  // namespace

void PrintTo(const ReadCell& cell, std::ostream* out)
{
    // Indexed by the enum's value, so the order must follow Text, Number, Error, Blank.
    static const char* const kinds[] = {"text", "number", "error", "blank"};
    *out << "(" << cell.row << "," << cell.col << " " << kinds[static_cast<int>(cell.kind)] << " ";
    // Only text cells print their text; every other kind prints its number, which is 0 for a blank
    // cell.
    if (cell.kind == ReadCell::Kind::Text)
        *out << '"' << cell.text.toStdString() << '"';
    else
        *out << cell.number;
    *out << (cell.bold ? " bold" : "");
    if (cell.rotation != 0)
        *out << " turned " << cell.rotation;
    *out << ")";
}

void PrintTo(const ReadLook& look, std::ostream* out)
{
    *out << "(format \"" << look.numberFormat.toStdString() << "\", fill \"" << look.fill.toStdString() << "\")";
}

void PrintTo(const ReadBorder& border, std::ostream* out)
{
    *out << border.line << " " << border.colour.toStdString();
}

void PrintTo(const ReadLayout& layout, std::ostream* out)
{
    *out << "(across " << layout.across << ", down " << layout.down << (layout.wrap ? ", wrapped" : "") << "; borders ";
    // Borders print in left, right, top, bottom order, each followed by a slash.
    for (const ReadBorder* border : {&layout.left, &layout.right, &layout.top, &layout.bottom}) {
        PrintTo(*border, out);
        *out << "/";
    }
    *out << ")";
}

void PrintTo(const ReadFont& font, std::ostream* out)
{
    *out << "(" << font.name.toStdString() << " " << font.height << (font.italic ? " italic" : "") << " "
         << font.colour.toStdString() << ")";
}

void PrintTo(const ReadMerge& merge, std::ostream* out)
{
    *out << "(rows " << merge.row << "-" << merge.lastRow << ", columns " << merge.col << "-" << merge.lastCol << ")";
}

void PrintTo(const ReadRow& row, std::ostream* out)
{
    *out << "(height " << row.height << (row.ownHeight ? " own" : " default") << (row.hidden ? ", hidden" : "") << ")";
}

void readWithXlrd(const QString& path, ReadBook* book)
{
    QProcess python;
    // With -c, the path becomes sys.argv[1] inside the script.
    python.start(u"/usr/bin/python3"_s, {u"-c"_s, ReaderScript, path});
    // Waits up to 100 seconds; an ASSERT here returns from the function and leaves *book
    // untouched.
    ASSERT_TRUE(python.waitForFinished(100'000)) << "xlrd did not finish";
    const QString warnings = QString::fromUtf8(python.readAllStandardError());
    // The exit code is checked before the warnings, so a failed read reports xlrd's stderr as its
    // reason.
    ASSERT_EQ(python.exitCode(), 0) << "xlrd could not read the file: " << warnings.toStdString();
    // Any stderr output fails the test even when the read succeeded, including xlrd's warnings
    // about the file's structure.
    ASSERT_TRUE(warnings.isEmpty()) << "xlrd warned: " << warnings.toStdString();

    QJsonParseError parseError;
    const QJsonObject json = QJsonDocument::fromJson(python.readAllStandardOutput(), &parseError).object();
    // Stops here when stdout held no valid JSON, rather than going on with an empty object.
    ASSERT_EQ(parseError.error, QJsonParseError::NoError) << parseError.errorString().toStdString();

    // Filled locally and moved into *book only at the end, so a failed assertion leaves the
    // caller's book as it was.
    ReadBook read;
    for (const QJsonValue& name : json[u"sheets"].toArray())
        read.sheetNames.append(name.toString());
    for (const QJsonValue& entry : json[u"cells"].toArray()) {
        // Positions follow the script: row, column, kind, value, bold, rotation, format, fill,
        // layout array, font array.
        const QJsonArray fields = entry.toArray();
        ReadCell cell;
        cell.row = fields[0].toInt();
        cell.col = fields[1].toInt();
        cell.kind = kindNamed(fields[2].toString());
        // Blank cells carry an empty value and keep number 0; error cells store their error code
        // as the number.
        if (cell.kind == ReadCell::Kind::Text)
            cell.text = fields[3].toString();
        else if (cell.kind != ReadCell::Kind::Blank)
            cell.number = fields[3].toDouble();
        cell.bold = fields[4].toBool();
        cell.rotation = fields[5].toInt();
        read.cells.append(cell);
        // looks, layouts and fonts get one entry, keyed by (row, column), for each cell appended
        // to cells.
        read.looks.insert({cell.row, cell.col}, ReadLook{fields[6].toString(), fields[7].toString()});
        const QJsonArray layout = fields[8].toArray();
        auto border = [](const QJsonValue& value) {
            const QJsonArray line = value.toArray();
            // Each border arrives as [line style, colour], and its colour is empty whenever the
            // style is 0.
            return ReadBorder{line[0].toInt(), line[1].toString()};
        };
        // Layout positions are horizontal, vertical and wrap, then the left, right, top and bottom
        // borders.
        read.layouts.insert({cell.row, cell.col},
                            ReadLayout{layout[0].toInt(), layout[1].toInt(), layout[2].toBool(), border(layout[3]),
                                       border(layout[4]), border(layout[5]), border(layout[6])});
        const QJsonArray font = fields[9].toArray();
        read.fonts.insert({cell.row, cell.col},
                          ReadFont{font[0].toString(), font[1].toInt(), font[2].toBool(), font[3].toString()});
    }
    // JSON object keys are strings, so the row numbers are converted back with toInt.
    const QJsonObject rows = json[u"rows"].toObject();
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        const QJsonArray fields = it.value().toArray();
        // The third field is the inverse of xlrd's has_default_height and becomes ownHeight.
        read.rows.insert(it.key().toInt(), ReadRow{fields[0].toInt(), fields[1].toBool(), fields[2].toBool()});
    }
    for (const QJsonValue& column : json[u"hiddenColumns"].toArray())
        read.hiddenColumns.append(column.toInt());
    for (const QJsonValue& entry : json[u"merges"].toArray()) {
        const QJsonArray area = entry.toArray();
        read.merges.append(ReadMerge{area[0].toInt(), area[1].toInt(), area[2].toInt(), area[3].toInt()});
    }
    read.xfCount = json[u"xfCount"].toInt();
    read.fontCount = json[u"fontCount"].toInt();
    // Widths come from xlrd's column info, so only columns the file describes appear.
    const QJsonObject widths = json[u"widths"].toObject();
    for (auto it = widths.begin(); it != widths.end(); ++it)
        read.widths.insert(it.key().toInt(), it.value().toInt());
    *book = std::move(read);
}

const ReadCell* findCell(const ReadBook& book, const QString& text)
{
    // Scans in row order and returns a pointer into book.cells, so it must not outlive book or a
    // change to its cells.
    for (const ReadCell& cell : book.cells) {
        // Numbers are matched through QString::number's default six significant digits: 3.0
        // matches "3" and 2.5 matches "2.5", but 1234567 matches only "1.23457e+06". An empty text
        // matches the first cell whose text is empty, which includes every non-text cell.
        if (cell.text == text || (cell.kind == ReadCell::Kind::Number && QString::number(cell.number) == text))
            return &cell;
    }
    return nullptr;
}

ReadCell textCell(int row, int col, const QString& text, bool bold)
{
    // Rotation stays 0, so the expected cell compares as unturned.
    return {row, col, ReadCell::Kind::Text, text, 0, bold};
}

ReadCell numberCell(int row, int col, double number, bool bold)
{
    return {row, col, ReadCell::Kind::Number, {}, number, bold};
}

ReadLayout placed(int across, int down, bool wrap, const ReadBorder& left, const ReadBorder& right,
                  const ReadBorder& top, const ReadBorder& bottom)
{
    // Borders left out default to no line and no colour.
    return {across, down, wrap, left, right, top, bottom};
}
