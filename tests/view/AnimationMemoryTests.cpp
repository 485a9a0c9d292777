#include "SequencerFixture.h"
#include "view/AnimationMemory.h"
#include "view/WaitAnimation.h"

namespace ViewTests
{

// Freed blocks are handed out again by size class; big blocks bypass the kept ones.
TEST(AnimationMemoryBlocks, AreReusedBySizeClass)
{
    void* a = AnimationMemory::Allocate(40);
    const std::size_t waiting = AnimationMemory::FreeBlockCount();
    AnimationMemory::Deallocate(a, 40);
    EXPECT_EQ(AnimationMemory::FreeBlockCount(), waiting + 1);
    void* b = AnimationMemory::Allocate(48); // the same 48-byte class
    EXPECT_EQ(a, b);
    EXPECT_EQ(AnimationMemory::FreeBlockCount(), waiting);
    void* c = AnimationMemory::Allocate(64);
    EXPECT_NE(b, c);
    AnimationMemory::Deallocate(b, 48);
    AnimationMemory::Deallocate(c, 64);

    void* big = AnimationMemory::Allocate(AnimationMemory::MAX_KEPT_SIZE + 1);
    const std::size_t before = AnimationMemory::FreeBlockCount();
    AnimationMemory::Deallocate(big, AnimationMemory::MAX_KEPT_SIZE + 1);
    EXPECT_EQ(AnimationMemory::FreeBlockCount(), before);
}

// A program played to its end gives its items' memory back, and the next one takes it again.
TEST_F(SequencerTest, FinishedProgramsGiveTheirMemoryBack)
{
    const auto play = [&]
    {
        auto animator = MakeLinear();
        for (int i = 0; i < 8; ++i)
        {
            animator->Wait(0.1f);
        }
        animator->Parallel().Wait(0.05f).Wait(0.02f);
        while (manager.RunningCount() > 0)
        {
            manager.Update(0.05f);
        }
    };
    play();
    const std::size_t kept = AnimationMemory::FreeBlockCount();
    EXPECT_GT(kept, 0u);
    play();
    EXPECT_EQ(AnimationMemory::FreeBlockCount(), kept);
    EXPECT_EQ(Pauses(), 0);
}

} // namespace ViewTests
