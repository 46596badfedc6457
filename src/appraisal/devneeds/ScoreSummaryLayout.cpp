/*
 * Holds the three fixed summary layouts, one per family, with columns written as letters and
 * turned into numbers. It also provides the lookups over them: the family of a post level, a
 * layout's group for a standard, a column's width in twips, and the column of an item by rank. The
 * layouts are file-level constants, so the references LayoutOf returns stay valid for the whole
 * run.
 */
#include "appraisal/devneeds/ScoreSummaryLayout.h"

#include <numeric>

using namespace Qt::StringLiterals;

namespace devneeds {
namespace {

// Column letters as numbers: A 1 ... Z 26, AA 27 ...
constexpr int col(char first, char second = 0)
{
    // For example, col('B') is 2 and col('A', 'K') is 1 × 26 + 11 = 37. Only one or two letters
    // are handled.
    return second == 0 ? first - 'A' + 1 : (first - 'A' + 1) * 26 + (second - 'A' + 1);
}

// The groups sit side by side. Standard 1 spans B to H (widths 3 + 4), standard 2 starts at I,
// standard 3 at U, and standard 5 ends at AM, column 39.
const std::vector<StandardGroup> FirstFiveStandards{
    {1, col('B'), {3, 4}},
    {2, col('I'), {3, 5, 2, 2}},
    {3, col('U'), {3, 2, 2}},
    {4, col('A', 'B'), {3, 6}},
    {5, col('A', 'K'), {3}},
};

// Post level 2 adds standard 6 from AN (column 40). Its 7 + 5 + 5 + 2 = 19 columns run to BF
// (column 58).
std::vector<StandardGroup> withSixthStandard()
{
    std::vector<StandardGroup> groups = FirstFiveStandards;
    groups.push_back({6, col('A', 'N'), {7, 5, 5, 2}});
    return groups;
}

// Post level 1: the sheet and its texts both end at AM (column 39), just where standard 5 ends. It
// has no year and no grey block, and AH is narrower.
const SummaryLayout PostLevel1Layout{SummaryFamily::PostLevel1,
                                     col('A', 'M'),
                                     col('A', 'M'),
                                     FirstFiveStandards,
                                     {col('A', 'J'), col('A', 'M')},
                                     std::nullopt,
                                     std::nullopt,
                                     {col('A', 'H')}};

// Post level 2: the sheet and texts end at BF (column 58). A grey block spans AS to BF, and AH and
// BC are narrower.
const SummaryLayout PostLevel2Layout{SummaryFamily::PostLevel2,
                                     col('B', 'F'),
                                     col('B', 'F'),
                                     withSixthStandard(),
                                     {col('A', 'J'), col('A', 'O')},
                                     ColumnSpan{col('A', 'S'), col('B', 'F')},
                                     std::nullopt,
                                     {col('A', 'H'), col('B', 'C')}};

// Post levels 3 to 5: seven standards end exactly at BZ (column 78). The texts stop at BO (column
// 67), and the year value fills BP to BZ.
const SummaryLayout PostLevels3to5Layout{SummaryFamily::PostLevels3to5,
                                         col('B', 'Z'),
                                         col('B', 'O'),
                                         {{1, col('B'), {9, 6}},
                                          {2, col('Q'), {7, 6}},
                                          {3, col('A', 'D'), {6, 5}},
                                          {4, col('A', 'O'), {5, 7, 2}},
                                          {5, col('B', 'C'), {5, 5, 4}},
                                          {6, col('B', 'Q'), {5}},
                                          {7, col('B', 'V'), {5}}},
                                         {col('A', 'J'), col('A', 'O')},
                                         ColumnSpan{col('A', 'S'), col('B', 'O')},
                                         ColumnSpan{col('B', 'P'), col('B', 'Z')},
                                         {col('A', 'H'), col('B', 'P')}};

}  // namespace

std::optional<SummaryFamily> SummaryFamilyOf(int postLevel)
{
    // Any level outside 1 to 5, such as 0 or 6, has no family.
    switch (postLevel) {
    case 1:
        return SummaryFamily::PostLevel1;
    case 2:
        return SummaryFamily::PostLevel2;
    case 3:
    case 4:
    case 5:
        return SummaryFamily::PostLevels3to5;
    default:
        return std::nullopt;
    }
}

SummaryFamily SummaryFamilyToPrint(int postLevel)
{
    // Levels 1 and 2 always have a family, so the dereference has a value. Every other level,
    // including invalid ones, prints as post level 3 to 5.
    if (postLevel == 1 || postLevel == 2)
        return *SummaryFamilyOf(postLevel);
    return SummaryFamily::PostLevels3to5;
}

// The sum of the heading sizes: {3, 5, 2, 2} gives 12.
int StandardGroup::width() const { return std::accumulate(headingSizes.begin(), headingSizes.end(), 0); }

const StandardGroup* SummaryLayout::group(int standard) const
{
    // Returns the first group with the standard, or null when the layout has none.
    for (const StandardGroup& each : groups)
        if (each.standard == standard)
            return &each;
    return nullptr;
}

int SummaryLayout::colWidth(int column) const
{
    // The widths of columns A to H are fixed whatever the family. Column A holds the labels, and
    // these cases are checked before any family rule.
    switch (column) {
    case col('A'):
        return 1725;
    case col('B'):
    case col('E'):
    case col('G'):
    case col('H'):
        return 210;
    case col('C'):
    case col('D'):
        return 195;
    case col('F'):
        return 225;
    default:
        break;
    }
    // Only the post level 3 to 5 layout widens its last column, BZ, to 225.
    if (family == SummaryFamily::PostLevels3to5 && column == col('B', 'Z'))
        return 225;
    for (int narrower : narrowerCols)
        if (narrower == column)
            return 195;
    return 180;
}

const SummaryLayout& LayoutOf(SummaryFamily family)
{
    // PostLevels3to5, and any value outside the enum's three, both return the third layout.
    switch (family) {
    case SummaryFamily::PostLevel1:
        return PostLevel1Layout;
    case SummaryFamily::PostLevel2:
        return PostLevel2Layout;
    case SummaryFamily::PostLevels3to5:
        break;
    }
    return PostLevels3to5Layout;
}

QString StandardHeader(int standard) { return u"PS "_s + QString::number(standard); }

std::optional<int> ItemColumn(const SummaryLayout& layout, int standard, int rank)
{
    const StandardGroup* group = layout.group(standard);
    // Ranks count from 1. In post level 1, standard 2 starts at I (9), so rank 4 is column 12.
    // Rank 13 exceeds the width of 12 and gets no column.
    if (group == nullptr || rank < 1 || rank > group->width())
        return std::nullopt;
    return group->firstCol + rank - 1;
}

}  // namespace devneeds
