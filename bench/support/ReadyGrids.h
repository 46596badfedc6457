#pragma once

#include "platform/grid/GridPartsPool.h"
#include "support/BenchSchool.h"

// Whether a benchmark's windows find their grids' parts ready, as they do
// once the program has been idle for a moment, or build them as they open.
class ReadyGrids {
public:
    explicit ReadyGrids(bool ready) : m_kept(grid::GridPartsPool::targetCount())
    {
        if (!ready)
            grid::GridPartsPool::setTargetCount(0);
        grid::GridPartsPool::prepare();
        settleEvents();
    }
    ~ReadyGrids() { grid::GridPartsPool::setTargetCount(m_kept); }
    ReadyGrids(const ReadyGrids&) = delete;
    ReadyGrids& operator=(const ReadyGrids&) = delete;

private:
    int m_kept;
};
