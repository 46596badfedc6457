#pragma once

#include "appraisal/devneeds/NeedBlockLayout.h"
#include "appraisal/devneeds/NeedMerge.h"

#include <QColor>

#include <vector>

namespace grid {
class GridSheet;
}

namespace devneeds {

// The legend's colour of a state, which is also the colour of its blocks:
// black, green (0, 128, 0), red (255, 0, 0).
inline QColor StateColour(NeedState state)
{
    switch (state) {
    case NeedState::New:
        return QColor(0, 128, 0);
    case NeedState::ToBeDeleted:
        return QColor(255, 0, 0);
    case NeedState::Existing:
    case NeedState::Other:
        break;
    }
    return QColor(0, 0, 0);
}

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
