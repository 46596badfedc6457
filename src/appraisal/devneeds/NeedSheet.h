#pragma once

#include "appraisal/devneeds/NeedBlockLayout.h"
#include "appraisal/devneeds/NeedMerge.h"

#include <QStringList>

#include <vector>

namespace grid {
class GridSheet;
}

namespace devneeds {

// What a needs sheet holds below each block's heading row: the label of
// each text row and how many characters its text may have.
struct NeedSheetKind {
    NeedBlockLayout layout;
    QStringList labels;
    std::vector<int> maxLengths;

    int textCount() const { return static_cast<int>(labels.size()); }
};

// The needs per rated item (Recommendations, Responsibility, Timeframe,
// Remarks) and per subject (a Topic first).
const NeedSheetKind& PerItemSheet();
const NeedSheetKind& PerSubjectSheet();

// Lays out the sheet's hidden template block, the one every need block is
// copied from: two columns, the heading row static and locked, the labels
// static and locked on grey, the texts the only cells a user can edit.
// The text cells take any length: an over-long text is refused at saving,
// never cut while typing.
void SetupNeedSheet(grid::GridSheet& grid, const NeedSheetKind& kind);

// Replaces the sheet's blocks with one block per need, each a copy of the
// template block: the state's marker and colour (a block to be deleted red
// and locked throughout), the key in the heading row's tags, the heading,
// the texts, and rows as high as their texts (the heading row at least 300
// twips).
void ShowNeedBlocks(grid::GridSheet& grid, const NeedSheetKind& kind, const std::vector<NeedBlock>& blocks);

// The blocks as the sheet holds them now, hidden ones included: the state
// from the marker, the key from the tags (0 where a tag is not a number) and
// the texts as typed.
std::vector<NeedBlock> SheetNeedBlocks(const grid::GridSheet& grid, const NeedSheetKind& kind);

}  // namespace devneeds
