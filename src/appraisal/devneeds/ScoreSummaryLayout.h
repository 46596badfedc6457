#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace devneeds {

// The three fixed layouts of the educator's score summary: one per family of
// post levels, each a sheet of 8 rows whose columns after A hold the rated
// items, grouped by performance standard.
enum class SummaryFamily { PostLevel1, PostLevel2, PostLevels3to5 };

// The family whose summary an educator of the post level sees: 1, 2, or 3 to
// 5; nothing for any other level.
std::optional<SummaryFamily> SummaryFamilyOf(int postLevel);

// The summary the window prints and exports for a post level: the family of
// the level, and any other level prints the post level 3 to 5 summary.
SummaryFamily SummaryFamilyToPrint(int postLevel);

// The columns of one standard: its items lie in firstCol to
// firstCol + headingSizes' sum - 1, lettered from "a" again under each
// heading.
struct StandardGroup {
    int standard = 0;
    int firstCol = 0;
    std::vector<int> headingSizes;

    int width() const;
    int lastCol() const { return firstCol + width() - 1; }
};

// A merged cell of row 1 (or of rows 1 to 3): its first and last column.
struct ColumnSpan {
    int first = 0;
    int last = 0;
};

struct SummaryLayout {
    SummaryFamily family = SummaryFamily::PostLevel1;
    int colCount = 0;
    int lastTextCol = 0;  // where B2 and B3 end
    std::vector<StandardGroup> groups;
    ColumnSpan postLevelValue;
    std::optional<ColumnSpan> yearValue;    // the families that show the year
    std::optional<ColumnSpan> greyBlock;    // rows 1 to 3, beside the texts
    std::vector<int> narrowerCols;          // 195 twips where items are 180

    const StandardGroup* group(int standard) const;
    // Width in twips of a column of the sheet.
    int colWidth(int col) const;
};

const SummaryLayout& LayoutOf(SummaryFamily family);

// The summary's rows.
namespace SummaryRow {
inline constexpr int Educator = 1;
inline constexpr int Subjects = 2;
inline constexpr int Scores = 3;
inline constexpr int Standard = 4;
inline constexpr int Item = 5;
inline constexpr int Letter = 6;
inline constexpr int Score = 7;
inline constexpr int Total = 8;
inline constexpr int Count = 8;
}  // namespace SummaryRow

// Fixed cells of row 1.
inline constexpr ColumnSpan EducatorNameSpan{2, 22};  // B1:V1
inline constexpr ColumnSpan PersalLabelSpan{23, 26};  // W1:Z1
inline constexpr ColumnSpan PersalValueSpan{27, 30};  // AA1:AD1
inline constexpr ColumnSpan PostLevelLabelSpan{31, 35};  // AE1:AI1
inline constexpr ColumnSpan YearLabelSpan{42, 44};    // AP1:AR1

// "PS " and the standard number: the text of a group's row 4.
QString StandardHeader(int standard);

// The column of the rank-th item (from 1) of a standard; nothing when the
// layout has no group for the standard or the rank lies beyond its width.
std::optional<int> ItemColumn(const SummaryLayout& layout, int standard, int rank);

}  // namespace devneeds
