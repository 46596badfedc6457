#include "platform/print/PrintRunMemory.h"

#include <malloc.h>

namespace print {

namespace {

constexpr int MiB = 1024 * 1024;

// The PDF writer compresses each page through work buffers of about 10 MiB.
// Blocks that large are mapped afresh for every page unless the mapping
// threshold lies above them (32 MiB is the highest the allocator takes), and
// the heap's top is handed back after every page unless the trim threshold
// lies well above what a page frees at once.
constexpr int RunMmapThreshold = 32 * MiB;
constexpr int RunTrimThreshold = 128 * MiB;
// Once set, the allocator's own sliding thresholds are off for good, and its
// starting values (128 KiB) would send every mid-sized block of a large grid
// to a fresh mapping. After a print, blocks up to a few MiB keep coming from
// the heap, as the sliding thresholds would have settled, and larger ones go
// back to the system when freed; the top of the heap is kept up to twice
// that, the relation the sliding thresholds keep.
constexpr int AfterMmapThreshold = 4 * MiB;
constexpr int AfterTrimThreshold = 2 * AfterMmapThreshold;

int openRuns = 0;  // printing happens on the program's main thread only

}  // namespace

PrintRunMemory::PrintRunMemory()
{
    if (openRuns++ == 0) {
        mallopt(M_MMAP_THRESHOLD, RunMmapThreshold);
        mallopt(M_TRIM_THRESHOLD, RunTrimThreshold);
    }
}

PrintRunMemory::~PrintRunMemory()
{
    if (--openRuns == 0) {
        mallopt(M_MMAP_THRESHOLD, AfterMmapThreshold);
        mallopt(M_TRIM_THRESHOLD, AfterTrimThreshold);
        malloc_trim(0);
    }
}

}  // namespace print
