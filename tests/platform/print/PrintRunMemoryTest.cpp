#include "platform/print/PrintRunMemory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#include <malloc.h>

namespace {

constexpr size_t MiB = 1024 * 1024;
// As large as the work buffers a PDF page is compressed through.
constexpr size_t PageBuffer = 10 * MiB;

size_t mappedBlocks() { return mallinfo2().hblks; }
size_t heapBytes() { return mallinfo2().arena; }

// Allocates and touches a block, as a page's writer fills it; answers
// whether it came as a mapping of its own rather than from the heap.
bool mappedAfresh(size_t size)
{
    const size_t before = mappedBlocks();
    void* block = std::malloc(size);
    std::memset(block, 1, size);
    asm volatile("" : : "r"(block) : "memory");  // the block must really be made
    const bool mapped = mappedBlocks() > before;
    std::free(block);
    return mapped;
}

TEST(PrintRunMemoryTest, PageBuffersStayInTheProcessDuringARunAndGoBackAfterIt)
{
    const size_t heapBefore = heapBytes();
    std::optional<print::PrintRunMemory> run;
    run.emplace();
    EXPECT_FALSE(mappedAfresh(PageBuffer));
    EXPECT_GE(heapBytes(), heapBefore + PageBuffer) << "the freed buffer is kept for the next page";

    {
        // A run that starts and ends inside another leaves it as it was.
        print::PrintRunMemory inner;
    }
    EXPECT_FALSE(mappedAfresh(PageBuffer));

    run.reset();
    EXPECT_LT(heapBytes(), heapBefore + MiB) << "a print leaves no memory behind";
    // Blocks of many MiB go back to the system as soon as they are freed.
    EXPECT_TRUE(mappedAfresh(2 * PageBuffer));
}

}  // namespace
