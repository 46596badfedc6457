#pragma once

#include "appraisal/devneeds/NeedBlockLayout.h"
#include "appraisal/devneeds/NeedRecords.h"

#include <array>
#include <vector>

namespace devneeds {

// One need as the sheet shows it: a block of rows under its key.
struct NeedBlock {
    qint64 key1 = 0;
    qint64 key2 = 0;
    NeedState state = NeedState::New;
    QString caption;
    QStringList texts;

    bool operator==(const NeedBlock&) const = default;
};

// How many blocks each legend state has, by legend index.
using StateCounts = std::array<int, LegendStates.size()>;

// The records of a read (in key order) as blocks: a key proposed this year
// without a stored need is New, with one it is existing and shows the stored
// texts, and a stored need no longer proposed is to be deleted. The heading
// is that of the proposals (each distinct one, joined by "; ", when two
// school subjects share one key), or the stored need's own when none
// proposes it. Two stored needs of one key show as one whose texts hold
// both, one below the other.
std::vector<NeedBlock> MergeNeeds(const std::vector<NeedRecord>& records);

StateCounts CountStates(const std::vector<NeedBlock>& blocks);

}  // namespace devneeds
