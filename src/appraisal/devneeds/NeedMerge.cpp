#include "appraisal/devneeds/NeedMerge.h"

using namespace Qt::StringLiterals;

namespace devneeds {

std::vector<NeedBlock> MergeNeeds(const std::vector<NeedRecord>& records)
{
    std::vector<NeedBlock> blocks;
    QStringList proposedCaptions;
    for (const NeedRecord& record : records) {
        const bool sameKey = !blocks.empty() && blocks.back().key1 == record.key1 && blocks.back().key2 == record.key2;
        if (!sameKey) {
            blocks.push_back({record.key1, record.key2, record.stored ? NeedState::ToBeDeleted : NeedState::New,
                              record.caption, record.texts});
            proposedCaptions.clear();
            if (!record.stored)
                proposedCaptions << record.caption;
            continue;
        }
        NeedBlock& block = blocks.back();
        if (record.stored) {
            if (block.state == NeedState::New)
                block.state = NeedState::Existing;
            block.texts = record.texts;
            if (proposedCaptions.isEmpty())
                block.caption = record.caption;
        } else if (!proposedCaptions.contains(record.caption)) {
            proposedCaptions << record.caption;
            block.caption = proposedCaptions.join(u"; "_s);
        }
    }
    return blocks;
}

StateCounts CountStates(const std::vector<NeedBlock>& blocks)
{
    StateCounts counts{};
    for (const NeedBlock& block : blocks) {
        if (block.state != NeedState::Other)
            ++counts[static_cast<std::size_t>(LegendIndex(block.state))];
    }
    return counts;
}

}  // namespace devneeds
