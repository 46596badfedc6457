/*
 * Rebuilds one needs sheet in three steps: read the stored need records, merge them into blocks,
 * then replace the sheet's blocks with them. The state counts returned are taken from the same
 * blocks that were shown.
 */
#include "appraisal/devneeds/NeedsLoad.h"

#include "appraisal/devneeds/NeedSheet.h"

namespace devneeds {

StateCounts LoadItemNeeds(const db::Connection& connection, const NeedsOwner& owner, int postLevel,
                          grid::GridSheet& gridPS)
{
    // Reading and merging both finish before ShowNeedBlocks touches the sheet. That order is what
    // keeps a throwing read from leaving a half-replaced sheet.
    const std::vector<NeedBlock> blocks = MergeNeeds(ReadItemNeedRecords(connection, owner, postLevel));
    ShowNeedBlocks(gridPS, PerItemSheet(), blocks);
    return CountStates(blocks);
}

StateCounts LoadSubjectNeeds(const db::Connection& connection, const NeedsOwner& owner, grid::GridSheet& gridSubjects)
{
    const std::vector<NeedBlock> blocks = MergeNeeds(ReadSubjectNeedRecords(connection, owner));
    ShowNeedBlocks(gridSubjects, PerSubjectSheet(), blocks);
    return CountStates(blocks);
}

}  // namespace devneeds
