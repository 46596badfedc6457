#pragma once

#include "platform/grid/CellFormat.h"
#include "platform/xls/WorkbookWriter.h"

#include <unordered_map>

namespace grid {

class SheetData;
struct Span;

// The sides (Side bits) on which a cell of an area (joined cells, or the
// cell alone) draws a border in the workbook: those of the edges the area
// draws on screen that the cell lies on, since a workbook draws a merged
// area's borders from its cells. Each line is the area's first cell's.
int workbookBorderSides(const SheetData& sheet, const Span& area, int col, int row);

// The look of a cell in the workbook, as the window shows it: its font, its
// text placed as on screen, its fill, and the lines of its borders on the
// given sides. White is the sheet's own background, so white cells keep the
// spreadsheet's grid lines. `number`: the cell is written as a number, in
// the format that shows the cell's decimals.
xls::Look workbookLook(const CellFormat& format, bool number, int borderSides);

// A column header's look: its text flat, as headers show, and framed by a
// fine line, as on paper.
xls::Look workbookHeaderLook(const CellFormat& format);

// Whether a cell of the format shows anything without a value: a fill or a
// border.
bool showsWhenEmpty(const CellFormat& format, int borderSides);

// The looks of a sheet's cells, each made and handed to the writer once:
// cells share their format objects, and so their look, by the thousand.
class WorkbookLooks {
public:
    explicit WorkbookLooks(xls::WorkbookWriter& writer) : m_writer(writer) {}

    xls::WorkbookWriter::LookId lookOf(const CellFormat& format, bool number, int borderSides);

private:
    struct Key {
        const CellFormat* format;
        bool number;
        int borderSides;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const noexcept;
    };

    xls::WorkbookWriter& m_writer;
    std::unordered_map<Key, xls::WorkbookWriter::LookId, KeyHash> m_ids;
};

}  // namespace grid
