#pragma once

#include "common/ReadyWidgets.h"
#include "platform/grid/ReadyGridParts.h"
#include "support/BenchSchool.h"

// Whether a benchmark's windows find their grids' parts and list boxes ready,
// as they do once the program has been idle for a moment, or build them as
// they open.
class ReadyAhead {
public:
    explicit ReadyAhead(bool ready)
        : m_keptGrids(grid::readyGridParts().targetCount()), m_keptLists(readyListBoxes().targetCount())
    {
        if (!ready) {
            grid::readyGridParts().setTargetCount(0);
            readyListBoxes().setTargetCount(0);
        }
        PrepareReadyWidgets();
        settleEvents();
    }
    ~ReadyAhead()
    {
        grid::readyGridParts().setTargetCount(m_keptGrids);
        readyListBoxes().setTargetCount(m_keptLists);
    }
    ReadyAhead(const ReadyAhead&) = delete;
    ReadyAhead& operator=(const ReadyAhead&) = delete;

private:
    int m_keptGrids;
    int m_keptLists;
};
