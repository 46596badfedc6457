/*
 * Lays out and fills the four label and value pairs of a per-educator header on a grid. pairsOf
 * gives their positions in one fixed order: name, number, post level, year. LayOutEducatorHeader
 * and FillEducatorHeader both walk that order. The layout must come first, because filling writes
 * text only and relies on the styles and merges that the layout set.
 */
#include "appraisal/scoresheets/EducatorHeaderSheet.h"

#include "appraisal/scoresheets/SheetEducator.h"
#include "platform/grid/CellBlock.h"
#include "platform/grid/GridSheet.h"

#include <array>

namespace scoresheets {
namespace {

// One label and the value right of it.
struct HeaderPair {
    int row = 0;
    int labelCol = 0;
    int valueCols = 1;
    QString label;
};

std::array<HeaderPair, 4> pairsOf(const EducatorHeaderDesign& design)
{
    return {HeaderPair{1, 1, 1, design.nameLabel}, {1, design.rightLabelCol, design.rightValueCols, design.numberLabel},
            {2, 1, 1, design.postLevelLabel}, {2, design.rightLabelCol, design.rightValueCols, design.yearLabel}};
}

// The value starts right after the label's span: with the default design, labels at columns 1 and
// 3 put the values at columns 2 and 4.
int valueCol(const EducatorHeaderDesign& design, const HeaderPair& pair) { return pair.labelCol + design.labelCols; }

// Cells of the block shown only, as the design looks.
void style(grid::GridSheet& grid, int col, int row, int cols, const QColor& back, bool bold, int align)
{
    grid::CellBlock block(grid, col, row, col + cols - 1, row);
    block->setCellType(grid::CellKind::StaticText);
    block->setCellBackColour(back);
    block->setCellBold(bold);
    block->setCellHAlign(align);
}

void place(grid::GridSheet& grid, int col, int row, int cols, const QString& text)
{
    grid.SetCellText(col, row, text);
    if (cols > 1)
        grid.MergeCells(col, row, cols, 1);
}

}  // namespace

void LayOutEducatorHeader(grid::GridSheet& grid, const EducatorHeaderDesign& design)
{
    // Each value cell is styled and emptied here, so it shows nothing until FillEducatorHeader
    // runs.
    for (const HeaderPair& pair : pairsOf(design)) {
        style(grid, pair.labelCol, pair.row, design.labelCols, design.labelColour, true, design.labelAlign);
        place(grid, pair.labelCol, pair.row, design.labelCols, pair.label);
        const int value = valueCol(design, pair);
        style(grid, value, pair.row, pair.valueCols, Qt::white, false, grid::HAlign::Left);
        place(grid, value, pair.row, pair.valueCols, QString());
    }
}

void FillEducatorHeader(grid::GridSheet& grid, const EducatorHeaderDesign& design, const SheetEducator& educator,
                        const QString& dataYear)
{
    // The values follow pairsOf's order, so index i of both arrays names the same pair; reordering
    // one array without the other puts values under the wrong labels.
    const std::array<QString, 4> values{educator.name, design.persalNumber ? educator.persalNumber : educator.idNumber,
                                        educator.postLevel, dataYear};
    const std::array<HeaderPair, 4> pairs = pairsOf(design);
    for (std::size_t i = 0; i < pairs.size(); ++i)
        grid.SetCellText(valueCol(design, pairs[i]), pairs[i].row, values[i]);
}

}  // namespace scoresheets
