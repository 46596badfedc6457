#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace devneeds {

// The needs sheets show one block of rows per need below a hidden template
// block of the same height: the per-item sheet blocks of 5 rows from row 6,
// the per-subject sheet blocks of 6 rows from row 7. Rows and columns count
// from 1, as the grid does.
struct NeedBlockLayout {
    int rowsPerBlock = 0;

    // The template block takes rows 1 to rowsPerBlock.
    constexpr int templateRows() const { return rowsPerBlock; }
    constexpr int firstBlockRow() const { return rowsPerBlock + 1; }
    // First row of block k, counting blocks from 0.
    constexpr int blockRow(int k) const { return firstBlockRow() + k * rowsPerBlock; }
    constexpr int lastRowOfBlockAt(int firstRow) const { return firstRow + rowsPerBlock - 1; }
    // The whole blocks a sheet of rowCount rows holds.
    constexpr int blockCount(int rowCount) const
    {
        return rowCount < firstBlockRow() ? 0 : (rowCount - templateRows()) / rowsPerBlock;
    }
    constexpr int rowCountFor(int blocks) const { return templateRows() + blocks * rowsPerBlock; }
    // Whether a row lies in a need block rather than the template.
    constexpr bool isBlockRow(int row) const { return row >= firstBlockRow(); }
    constexpr bool isBlockFirstRow(int row) const
    {
        return isBlockRow(row) && (row - firstBlockRow()) % rowsPerBlock == 0;
    }
};

inline constexpr NeedBlockLayout PerItemBlocks{5};
inline constexpr NeedBlockLayout PerSubjectBlocks{6};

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

// Column 1 of a block's first row holds the state marker and the other rows'
// labels; column 2 holds the caption and the texts the user types.
inline constexpr int MarkerCol = 1;
inline constexpr int EntryCol = 2;

// The states of a need block. The first three are also the indices of the
// legend check boxes that show and filter them.
enum class NeedState { Existing = 0, New = 1, ToBeDeleted = 2, Other = 3 };

inline constexpr std::array<NeedState, 3> LegendStates{NeedState::Existing, NeedState::New,
                                                       NeedState::ToBeDeleted};

inline constexpr int LegendIndex(NeedState state) { return static_cast<int>(state); }

// The marker text of a state; note the leading blank of the two non-empty
// ones. Other has no marker of its own and gives the empty text.
inline QString StateMarker(NeedState state)
{
    switch (state) {
    case NeedState::New:
        return QStringLiteral(" New");
    case NeedState::ToBeDeleted:
        return QStringLiteral(" (To be Deleted)");
    case NeedState::Existing:
    case NeedState::Other:
        break;
    }
    return {};
}

// The state a marker text tells; only the exact three markers count.
inline NeedState StateOfMarker(const QString& marker)
{
    for (NeedState state : LegendStates)
        if (marker == StateMarker(state))
            return state;
    return NeedState::Other;
}

}  // namespace devneeds
