/*
 * Turns need records, read in key order, into sheet blocks (one per key) and counts the blocks in
 * each legend state. The first record of a key opens a block, ToBeDeleted if stored and New if
 * proposed. Later records of the same key then change that block. This depends on the read placing
 * proposals before stored records of the same key.
 */
#include "appraisal/devneeds/NeedMerge.h"

#include "common/TextPreparation.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace devneeds {
namespace {

// Two stored needs under one key (the table has no key to prevent it) show
// as one, each text holding both, so that the next save keeps them both.
QStringList joinTexts(const QStringList& first, const QStringList& second)
{
    QStringList joined;
    // The longer list sets the length; value(i) gives an empty text past the end of the shorter
    // one.
    for (qsizetype i = 0; i < std::max(first.size(), second.size()); ++i) {
        const QString a = first.value(i);
        const QString b = second.value(i);
        // For example, "x" and "" give "x", "x" and "x" give "x", and "x" and "y" give "x", CR LF,
        // "y".
        if (TrimBlanks(a).isEmpty() || a == b)
            joined << b;
        else if (TrimBlanks(b).isEmpty())
            joined << a;
        else
            joined << a + u"\r\n"_s + b;
    }
    return joined;
}

}  // namespace

std::vector<NeedBlock> MergeNeeds(const std::vector<NeedRecord>& records)
{
    std::vector<NeedBlock> blocks;
    QStringList proposedCaptions;
    for (const NeedRecord& record : records) {
        // Only neighbouring records are compared, so records of one key must arrive next to each
        // other.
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
            // A stored record after a New block makes it Existing and takes the stored texts; a
            // second stored record joins its texts to the ones already there.
            const bool storedBefore = block.state != NeedState::New;
            if (block.state == NeedState::New)
                block.state = NeedState::Existing;
            block.texts = storedBefore ? joinTexts(block.texts, record.texts) : record.texts;
            // The stored heading is used only when no proposal supplied one.
            if (proposedCaptions.isEmpty())
                block.caption = record.caption;
        } else if (!proposedCaptions.contains(record.caption)) {
            proposedCaptions << record.caption;
            // For example, "Maths - Grade 4" and then "Maths - Grade 5" give "Maths - Grade 4;
            // Maths - Grade 5"; an exact repeat adds nothing.
            block.caption = proposedCaptions.join(u"; "_s);
        }
    }
    return blocks;
}

StateCounts CountStates(const std::vector<NeedBlock>& blocks)
{
    StateCounts counts{};
    for (const NeedBlock& block : blocks) {
        // Other has no legend index inside the three counts, so it is skipped.
        if (block.state != NeedState::Other)
            ++counts[static_cast<std::size_t>(LegendIndex(block.state))];
    }
    return counts;
}

}  // namespace devneeds
