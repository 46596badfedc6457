/*
 * Draws need blocks on a grid sheet and reads them back. SetupNeedSheet must run first: it builds
 * the hidden template block whose formatting and labels every shown block copies. ShowNeedBlocks
 * cuts the sheet back to the template and places one copy per block. It stores the two keys as
 * cell tags on the heading row and the state as marker text. SheetNeedBlocks walks the same rows
 * and rebuilds blocks from those tags, markers and texts, so the sheet itself is the only place
 * the keys and states are kept between load and save.
 */
#include "appraisal/devneeds/NeedSheet.h"

#include "appraisal/SheetPalette.h"
#include "platform/grid/CellBlock.h"
#include "platform/grid/GridSheet.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace devneeds {
namespace {

constexpr int LabelColWidth = 3200;
constexpr int TextColWidth = 10125;
constexpr int DesignRowHeight = 255;
// A heading row is at least 300 high; every other row is at least the design height of 255.
constexpr int LeastHeadingHeight = 300;
constexpr double FontPoints = 8.25;

const QColor& LightGrey()
{
    static const QColor grey = sheet_palette::Locked();
    return grey;
}

qint64 tagNumber(const grid::GridSheet& grid, int col, int row)
{
    bool ok = false;
    // An empty tag or one that is not a number reads 0, the same value a missing key is given.
    const qint64 value = grid.GetCellTag(col, row).trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

void setTag(grid::GridSheet& grid, int col, int row, qint64 value)
{
    // setCellTag acts on the cursor cell, so the cursor is moved there first.
    grid.setCursorCol(col);
    grid.setCursorRow(row);
    grid.setCellTag(QString::number(value));
}

void fitRows(grid::GridSheet& grid, int first, int last)
{
    for (int row = first; row <= last; ++row) {
        const int least = row == first ? LeastHeadingHeight : DesignRowHeight;
        // Each row grows to fit its text but never drops below its minimum; for example, an empty
        // heading stays at 300.
        grid.setRowHeight(row, std::max(least, grid.RowTextHeight(row)));
    }
}

// A copy of the template block at row, marked and coloured for its state.
void placeBlock(grid::GridSheet& grid, const NeedBlockLayout& layout, int row, const NeedBlock& block)
{
    const int last = layout.lastRowOfBlockAt(row);
    // Copies template rows 1 to templateRows, in the marker and entry columns, to start at row;
    // the copies are hidden like the template, hence the unhiding after.
    grid.CopyCells(MarkerCol, 1, EntryCol, layout.templateRows(), MarkerCol, row);
    for (int r = row; r <= last; ++r)
        grid.setRowHidden(r, false);
    {
        grid::CellBlock heading(grid, MarkerCol, row, EntryCol, row);
        heading->setCellBold(true);
    }
    setTag(grid, MarkerCol, row, block.key1);
    setTag(grid, EntryCol, row, block.key2);
    switch (block.state) {
    case NeedState::New: {
        grid::CellBlock marker(grid, MarkerCol, row, MarkerCol, row);
        marker->setCellForeColour(StateColour(NeedState::New));
        break;
    }
    case NeedState::ToBeDeleted: {
        // The whole block is locked, so the texts of a need to be deleted cannot be edited.
        grid::CellBlock whole(grid, MarkerCol, row, EntryCol, last);
        whole->setCellForeColour(StateColour(NeedState::ToBeDeleted));
        whole->setCellLocked(true);
        break;
    }
    case NeedState::Existing:
    case NeedState::Other: {
        grid::CellBlock marker(grid, MarkerCol, row, MarkerCol, row);
        marker->setCellForeColour(StateColour(NeedState::Existing));
        marker->setCellBold(false);
        break;
    }
    }
    grid.SetCellText(MarkerCol, row, StateMarker(block.state));
    grid.SetCellText(EntryCol, row, block.caption);
    // There is one text row per row below the heading. Missing texts write empty, and texts beyond
    // the block's rows are dropped.
    for (int i = 0; i < layout.rowsPerBlock - 1; ++i)
        grid.SetCellText(EntryCol, row + 1 + i, i < block.texts.size() ? block.texts[i] : QString());
    fitRows(grid, row, last);
}

}  // namespace

void SetupNeedSheet(grid::GridSheet& grid, const NeedSheetKind& kind)
{
    const int rows = kind.layout.templateRows();
    // Setting the row count to 0 first drops every earlier row before the template rows are made.
    grid.setRowCount(0);
    grid.setColCount(EntryCol);
    grid.setRowCount(rows);
    // Column 0 and row 0 take no space, so visible rows and columns count from 1.
    grid.setColWidth(0, 0);
    grid.setRowHeight(0, 0);
    grid.setColWidth(MarkerCol, LabelColWidth);
    grid.setColWidth(EntryCol, TextColWidth);
    {
        grid::CellBlock all(grid, MarkerCol, 1, EntryCol, rows);
        all->setCellType(grid::CellKind::StaticText);
        all->setCellMultiLine(true);
        all->setCellLocked(true);
        all->setCellBold(true);
        all->setCellFontName(u"Arial"_s);
        all->setCellFontSize(FontPoints);
        all->setCellBackColour(LightGrey());
    }
    {
        grid::CellBlock marker(grid, MarkerCol, 1, MarkerCol, 1);
        marker->setCellBackColour(Qt::white);
    }
    {
        grid::CellBlock texts(grid, EntryCol, 2, EntryCol, rows);
        texts->setCellType(grid::CellKind::EditText);
        // The cell allows any length here; the per-text limits are checked when saving, by
        // FindOverlongText.
        texts->setCellMaxLength(std::numeric_limits<int>::max());
        texts->setCellLocked(false);
        texts->setCellBold(false);
        texts->setCellBackColour(Qt::white);
    }
    grid.SetCellBorders(MarkerCol, 1, EntryCol, rows, grid::Side::All, sheet_palette::Border(),
                        grid::BorderStyle::Solid);
    for (int row = 1; row <= rows; ++row) {
        // Row 1 is the heading; rows 2 onward take the labels in order, and value() gives an empty
        // text past the end of the list.
        if (row >= 2)
            grid.SetCellText(MarkerCol, row, kind.labels.value(row - 2));
        grid.setRowHeight(row, DesignRowHeight);
        // The template stays hidden; placeBlock unhides only the copies.
        grid.setRowHidden(row, true);
    }
}

void ShowNeedBlocks(grid::GridSheet& grid, const NeedSheetKind& kind, const std::vector<NeedBlock>& blocks)
{
    const NeedBlockLayout& layout = kind.layout;
    // Cutting back to the template first removes old blocks, so every block is placed fresh.
    grid.setRowCount(layout.templateRows());
    grid.setRowCount(layout.rowCountFor(static_cast<int>(blocks.size())));
    for (std::size_t k = 0; k < blocks.size(); ++k)
        placeBlock(grid, layout, layout.blockRow(static_cast<int>(k)), blocks[k]);
}

std::vector<NeedBlock> SheetNeedBlocks(const grid::GridSheet& grid, const NeedSheetKind& kind)
{
    const NeedBlockLayout& layout = kind.layout;
    std::vector<NeedBlock> blocks;
    // Only whole blocks are read. For example, a per-item sheet of 18 rows has blocks at rows 6
    // and 11; the one at 16 would end at row 20 and is not read.
    for (int row = layout.firstBlockRow(); layout.lastRowOfBlockAt(row) <= grid.RowCount();
         row += layout.rowsPerBlock) {
        NeedBlock block;
        block.key1 = tagNumber(grid, MarkerCol, row);
        block.key2 = tagNumber(grid, EntryCol, row);
        // Any text other than the three exact markers reads as Other.
        block.state = StateOfMarker(grid.GetCellText(MarkerCol, row));
        block.caption = grid.GetCellText(EntryCol, row);
        for (int i = 0; i < kind.textCount(); ++i)
            block.texts << grid.GetCellText(EntryCol, row + 1 + i);
        blocks.push_back(std::move(block));
    }
    return blocks;
}

}  // namespace devneeds
