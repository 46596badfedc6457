/*
 * Builds each of the two sheet kinds once as a function-local static, pairing its block layout
 * with its row labels and per-text length limits.
 */
#include "appraisal/devneeds/NeedBlockLayout.h"

using namespace Qt::StringLiterals;

namespace devneeds {
namespace {

NeedSheetKind makeKind(int rowsPerBlock, const QStringList& labels, const std::vector<int>& maxLengths)
{
    return {NeedBlockLayout{rowsPerBlock}, labels, maxLengths};
}

}  // namespace

const NeedSheetKind& PerItemSheet()
{
    // Labels and limits follow block row order: the four texts fill the four rows below the
    // heading of a 5-row block.
    static const NeedSheetKind kind = makeKind(
        PerItemBlocks.rowsPerBlock,
        {u"Recommendations for development:"_s, u"Responsibility:"_s, u"Timeframe:"_s, u"Remarks/Progress:"_s},
        {2500, 2500, 2500, 2500});
    return kind;
}

const NeedSheetKind& PerSubjectSheet()
{
    static const NeedSheetKind kind =
        makeKind(PerSubjectBlocks.rowsPerBlock,
                 {u"Topic:"_s, u"Recommendations for development:"_s, u"Responsibility:"_s, u"Timeframe:"_s,
                  u"Remarks/Progress:"_s},
                 {255, 2500, 2500, 2500, 2500});
    return kind;
}

}  // namespace devneeds
