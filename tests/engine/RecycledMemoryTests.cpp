#include "engine/core/RecycledMemory.h"
#include "engine/core/Routine.h"
#include "engine/platform/HeadlessHost.h"

#include <gtest/gtest.h>

using namespace Engine;

// Freed blocks are handed out again by size class; big blocks bypass the kept ones.
TEST(RecycledMemoryBlocks, AreReusedBySizeClass)
{
    void* a = RecycledMemory::Allocate(40);
    const std::size_t waiting = RecycledMemory::FreeBlockCount();
    RecycledMemory::Deallocate(a, 40);
    EXPECT_EQ(RecycledMemory::FreeBlockCount(), waiting + 1);
    void* b = RecycledMemory::Allocate(48); // the same 48-byte class
    EXPECT_EQ(a, b);
    EXPECT_EQ(RecycledMemory::FreeBlockCount(), waiting);
    void* c = RecycledMemory::Allocate(64);
    EXPECT_NE(b, c);
    RecycledMemory::Deallocate(b, 48);
    RecycledMemory::Deallocate(c, 64);

    void* big = RecycledMemory::Allocate(RecycledMemory::MAX_KEPT_SIZE + 1);
    const std::size_t before = RecycledMemory::FreeBlockCount();
    RecycledMemory::Deallocate(big, RecycledMemory::MAX_KEPT_SIZE + 1);
    EXPECT_EQ(RecycledMemory::FreeBlockCount(), before);
}

namespace
{
Routine Pause(int* steps)
{
    co_await NextFrame();
    ++*steps;
}
} // namespace

// A routine's frame goes back when the routine ends, and the next routine takes it again.
TEST(RecycledMemoryBlocks, RoutineFramesAreReused)
{
    HeadlessHost host;
    int steps = 0;
    host.GetWorld().StartRoutine(Pause(&steps));
    host.Step(2);
    const std::size_t kept = RecycledMemory::FreeBlockCount();
    host.GetWorld().StartRoutine(Pause(&steps));
    EXPECT_EQ(RecycledMemory::FreeBlockCount(), kept - 1);
    host.Step(2);
    EXPECT_EQ(RecycledMemory::FreeBlockCount(), kept);
    EXPECT_EQ(steps, 2);
}
