#include "SequencerFixture.h"
#include "view/AnimationMemory.h"
#include "view/WaitAnimation.h"

namespace ViewTests
{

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
    const std::size_t kept = Engine::RecycledMemory::FreeBlockCount();
    EXPECT_GT(kept, 0u);
    play();
    EXPECT_EQ(Engine::RecycledMemory::FreeBlockCount(), kept);
    EXPECT_EQ(Pauses(), 0);
}

} // namespace ViewTests
