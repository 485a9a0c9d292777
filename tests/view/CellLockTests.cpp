/*
 * Checks the queue of cell claims directly, then through animation programs that a manager steps
 * with hand-picked frame lengths. A program claims a cell and holds back its later items until
 * that claim is the oldest one for the cell; a release lets the next claimant in. Programs are
 * stepped in the order they were made, which decides whether a waiting one goes on in the same
 * pass as the release or in the next. The last tests cover items that call through to a view or a
 * pool.
 */
#include "SequencerFixture.h"

#include <stdexcept>

namespace ViewTests
{
namespace
{
using Logic::ELayerID;
using Logic::Position;

TEST(CellLockList, EachCellIsAFirstComeFirstServedQueue)
{
    CellLockList locks;
    FakeBlockView a(&locks), b(&locks);
    const Position cell(3, 4, ELayerID::Main);
    const Position other(3, 4, ELayerID::Over); // same X and Y, other layer: another cell

    EXPECT_FALSE(locks.HasLock(a, cell));
    // Claimed before a's cell on purpose: if the layer were ignored, b would be ahead of a and
    // hold both.
    locks.RequestLock(b, other);
    locks.RequestLock(a, cell);
    locks.RequestLock(b, cell);
    EXPECT_TRUE(locks.HasLock(a, cell));
    EXPECT_FALSE(locks.HasLock(b, cell));
    EXPECT_TRUE(locks.HasLock(b, other));

    locks.ReleaseLock(b, Position(0, 0, ELayerID::Main)); // nothing to release
    EXPECT_EQ(locks.Requests().size(), 3u);
    locks.ReleaseLock(a, cell);
    EXPECT_TRUE(locks.HasLock(b, cell));
    EXPECT_FALSE(locks.HasLock(a, cell));
}

TEST(CellLockList, ReleaseDropsTheViewsOldestClaimOnly)
{
    CellLockList locks;
    FakeBlockView a(&locks), b(&locks);
    const Position cell(1, 1, ELayerID::Main);
    locks.RequestLock(a, cell);
    locks.RequestLock(b, cell);
    // The queue is now a, b, a. Repeated claims are kept, so one release leaves b, a and the
    // second claim of a waits behind b.
    locks.RequestLock(a, cell);
    locks.ReleaseLock(a, cell);
    EXPECT_TRUE(locks.HasLock(b, cell));
    locks.ReleaseLock(b, cell);
    EXPECT_TRUE(locks.HasLock(a, cell));
    EXPECT_EQ(locks.Requests().size(), 1u);
}

class CellLockSequenceTest : public SequencerTest
{
protected:
    // RequestLock, a 0.25 s growth, ReleaseLock: how a block view shows its spawn.
    std::shared_ptr<LinearAnimator> Spawn(FakeBlockView& view, std::vector<float>& growth)
    {
        auto animator = MakeLinear();
        animator->RequestLock(view, cell);
        animator->Add(Tween(growth, 0.25f));
        animator->ReleaseLock(view, cell);
        return animator;
    }

    // Declared before the views, which are given its address, so it is built first and destroyed
    // last.
    CellLockList locks;
    FakeBlockView first{&locks}, second{&locks};
    const Position cell{2, 5, ELayerID::Main};
};

TEST_F(CellLockSequenceTest, AFreeCellIsGrantedAtOnceAndTheTweenGetsTheWholeFrame)
{
    std::vector<float> growth;
    auto animator = Spawn(first, growth);
    manager.Update(0.125f);
    // 0.125 s of a 0.25 s tween is 0.5: taking the lock used up none of the frame.
    EXPECT_EQ(growth, (std::vector<float>{0.5f}));
    EXPECT_TRUE(locks.HasLock(first, cell));
    manager.Update(0.25f); // ends inside the frame: the release follows at once
    EXPECT_TRUE(locks.Requests().empty());
    EXPECT_EQ(Pauses(), 0);
}

TEST_F(CellLockSequenceTest, ALaterViewWaitsForTheReleaseAndIsGrantedInTheSamePass)
{
    std::vector<float> growthA, growthB;
    auto a = Spawn(first, growthA);
    auto b = Spawn(second, growthB); // stepped after a in every pass
    manager.Update(0.125f);
    // The two frames add up to exactly 0.25 s, so no time is left over to reach the release, and
    // the lock is held for one more pass.
    manager.Update(0.125f); // a's growth ends exactly with the frame
    EXPECT_EQ(growthA.back(), 1.0f);
    EXPECT_TRUE(growthB.empty());
    EXPECT_FALSE(locks.HasLock(second, cell));

    manager.Update(0.125f); // a releases, then b is granted in the same pass
    EXPECT_EQ(growthB, (std::vector<float>{0.5f}));
    // The program of a has ended; b is halfway and still holds its pause.
    EXPECT_EQ(Pauses(), 1);
}

TEST_F(CellLockSequenceTest, AViewSteppedBeforeTheHolderIsGrantedAtTheNextPass)
{
    std::vector<float> growthA, growthB;
    auto b = MakeLinear(); // registered first, so stepped first
    // The wait ends 0.05 s before the end of the second frame, while a made its claim in the
    // first.
    b->Wait(0.2f);         // requests in the second frame, behind a
    auto a = Spawn(first, growthA);
    b->RequestLock(second, cell);
    b->Add(Tween(growthB, 0.25f));
    b->ReleaseLock(second, cell);

    manager.Update(0.125f);
    manager.Update(0.125f);
    EXPECT_EQ(locks.Requests().size(), 2u);
    manager.Update(0.125f); // a releases after b has been stepped
    EXPECT_TRUE(growthB.empty());
    EXPECT_TRUE(locks.HasLock(second, cell));
    // The growth starts with this frame and does not catch up on the time spent waiting: 0.125 /
    // 0.25 = 0.5.
    manager.Update(0.125f);
    EXPECT_EQ(growthB, (std::vector<float>{0.5f}));
}

TEST_F(CellLockSequenceTest, OtherCellsDoNotWait)
{
    std::vector<float> growthA, growthB;
    auto a = Spawn(first, growthA);
    auto b = MakeLinear();
    const Position elsewhere(2, 6, ELayerID::Main);
    b->RequestLock(second, elsewhere);
    b->Add(Tween(growthB, 0.25f));
    b->ReleaseLock(second, elsewhere);
    manager.Update(0.125f);
    EXPECT_EQ(growthB, (std::vector<float>{0.5f}));
}

TEST_F(CellLockSequenceTest, AViewWithoutABoardCannotLock)
{
    FakeBlockView orphan(nullptr);
    auto animator = MakeLinear();
    animator->RequestLock(orphan, cell);
    // The claim is made when the item is stepped, not when it is added, so the error comes out of
    // Update.
    EXPECT_THROW(manager.Update(0.016f), std::logic_error);
}

TEST_F(SequencerTest, BlockViewItemsCallThroughInOrder)
{
    FakeBlockView view(nullptr);
    auto animator = MakeLinear();
    animator->EngineAnimation(view, EAnimationType::PossibleMove, 0)
        .Wait(0.1f)
        .RefreshSprite(view)
        .EngineAnimation(view, EAnimationType::Idle, 1);
    manager.Update(0.05f);
    EXPECT_EQ(view.Animations.size(), 1u);
    EXPECT_EQ(view.Refreshes, 0);
    // 0.15 s in total passes the 0.1 s wait; the refresh and the second animation take no time, so
    // both happen in this frame.
    manager.Update(0.1f);
    EXPECT_EQ(view.Refreshes, 1);
    ASSERT_EQ(view.Animations.size(), 2u);
    EXPECT_EQ(view.Animations[1], std::make_pair(EAnimationType::Idle, 1));
    EXPECT_EQ(Pauses(), 0);
}

// Records what it is given; ReturnToPool accepts it although it is no real view pool and its
// elements are plain numbers.
struct FakePool
{
    std::vector<int> Returned;
    void Return(int element) { Returned.push_back(element); }
};

TEST_F(SequencerTest, ReturnToPoolGivesTheObjectBackWhenReached)
{
    FakePool pool;
    auto animator = MakeLinear();
    animator->Wait(0.1f).ReturnToPool(pool, 7);
    manager.Update(0.05f);
    EXPECT_TRUE(pool.Returned.empty());
    manager.Update(0.1f);
    EXPECT_EQ(pool.Returned, (std::vector<int>{7}));
}
} // namespace
} // namespace ViewTests
