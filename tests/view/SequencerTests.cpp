/*
 * Drives animators through hand-picked frame times and compares the recorded tween progress, the
 * pauses held and the number of animators the manager runs. Adding an item to an idle animator
 * registers it and, if it is a pausing one, takes a pause; manager updates then step it until its
 * queue is done and the pause is released. In a sequence, time that a tween or wait leaves unused
 * in a frame goes to the next item. Many durations are multiples of an eighth of a second, which
 * floats hold exactly, so progress can be compared with plain equality.
 */
#include "SequencerFixture.h"
#include "logic/states/GameStateMachine.h"
#include "view/AAnimation.h"
#include "view/WaitAnimation.h"

#include <stdexcept>

namespace ViewTests
{
namespace
{
using Vantrel::Tools::EMethod;
using Vantrel::Tools::ETween;

TEST_F(SequencerTest, PausingAnimatorHoldsOnePauseUntilItFinishes)
{
    std::vector<float> progress;
    auto animator = MakeLinear();
    // A new animator is idle and holds no pause; the first Add makes it Pending and takes one.
    EXPECT_EQ(animator->State(), EAnimationState::Stopped);
    animator->Add(Tween(progress, 0.5f));
    EXPECT_EQ(animator->State(), EAnimationState::Pending);
    EXPECT_EQ(Pauses(), 1);
    EXPECT_TRUE(game.PauseManager->IsPaused());

    manager.Update(0.25f);
    EXPECT_EQ(animator->State(), EAnimationState::Running);
    manager.Update(0.25f); // the tween ends exactly at the end of this frame...
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(Pauses(), 1);
    manager.Update(0.25f); // ...and the animator notices it one frame later
    // The second frame was used up to its end, so the empty queue is only seen in this third step,
    // and only then do the pause and the registration go.
    EXPECT_EQ(Pauses(), 0);
    EXPECT_EQ(manager.RunningCount(), 0u);
    EXPECT_EQ(animator->State(), EAnimationState::Stopped);
}

TEST_F(SequencerTest, TweenEndingInsideAFrameHandsTheRestOn)
{
    std::vector<float> first, second;
    auto animator = MakeLinear();
    animator->Add(Tween(first, 0.375f));
    animator->Add(Tween(second, 0.5f));
    manager.Update(0.25f);
    manager.Update(0.25f); // 0.125 s finish the first tween, 0.125 s start the second
    // The first frame covers 0.25 s of 0.375 s, the second needs just 0.125 s more and records the
    // clamped end value 1.
    EXPECT_EQ(first, (std::vector<float>{0.25f / 0.375f, 1.0f}));
    // The remaining 0.125 s of the second frame are a quarter of the 0.5 s tween, so it starts in
    // the same frame in which its predecessor ends.
    EXPECT_EQ(second, (std::vector<float>{0.25f}));
    manager.Update(0.5f); // second ends after 0.375 s of this frame: the sequence is done
    EXPECT_EQ(second.back(), 1.0f);
    // Unlike a tween that ends exactly with the frame, this one leaves 0.125 s over, so the
    // animator finishes in the same update.
    EXPECT_EQ(Pauses(), 0);
}

TEST_F(SequencerTest, InstantItemsAndZeroLengthItemsRunInOneFrame)
{
    std::vector<float> progress;
    std::vector<std::string> calls;
    auto animator = MakeLinear();
    animator->Invoke([&] { calls.emplace_back("first"); });
    animator->Add(Tween(progress, 0.0f));
    animator->Wait(0.0f);
    animator->Invoke([&] { calls.emplace_back("last"); });
    manager.Update(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
    // A zero-length tween still reports its end value once, so whatever it animates reaches the
    // target.
    EXPECT_EQ(progress, (std::vector<float>{1.0f}));
    EXPECT_EQ(Pauses(), 0);
}

TEST_F(SequencerTest, ZeroLengthTweenAndWaitUseNoTime)
{
    std::vector<float> progress;
    auto tween = Tween(progress, 0.0f);
    // Stepped directly, without an animator, to see the UsedTime that a sequence relies on for
    // handing time on.
    const AnimProgress tweenStep = tween->Update(0.02f);
    EXPECT_TRUE(tweenStep.Finished);
    EXPECT_EQ(tweenStep.UsedTime, 0.0f);
    EXPECT_EQ(progress, (std::vector<float>{1.0f}));

    WaitAnimation wait(0.0f);
    const AnimProgress waitStep = wait.Update(0.02f);
    EXPECT_TRUE(waitStep.Finished);
    EXPECT_EQ(waitStep.UsedTime, 0.0f);
}

TEST_F(SequencerTest, WaitReportsTheTimeItNeeded)
{
    WaitAnimation wait(0.375f);
    EXPECT_FALSE(wait.Update(0.25f).Finished);
    const AnimProgress last = wait.Update(0.25f);
    EXPECT_TRUE(last.Finished);
    // After 0.25 s of 0.375 s only 0.125 s were missing, so that much of the second 0.25 s step
    // counts as used.
    EXPECT_EQ(last.UsedTime, 0.125f);
}

// One easing whose curve goes past 1 before it settles there.
struct OvershootCase
{
    ETween Type;
    EMethod Method;
};

class OvershootingTween : public SequencerTest, public ::testing::WithParamInterface<OvershootCase>
{
};

TEST_P(OvershootingTween, LeavesTheRangeButEndsExactlyOnTheTarget)
{
    std::vector<float> progress;
    auto animator = MakeLinear();
    animator->Add(Tween(progress, 1.0f, GetParam().Type, GetParam().Method));
    // One second takes about 60 frames of 1/60 s; the bound of 70 leaves room for rounding and for
    // the closing step, and keeps a tween that never ends from hanging the test.
    for (int frame = 0; frame < 70 && Pauses() > 0; ++frame)
    {
        manager.Update(1.0f / 60.0f);
    }
    ASSERT_FALSE(progress.empty());
    // Summed frame times need not hit 1.0 exactly, so this equality holds only if the last step
    // delivers the end value itself.
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_GT(*std::max_element(progress.begin(), progress.end()), 1.0f);
    EXPECT_EQ(Pauses(), 0);
}

INSTANTIATE_TEST_SUITE_P(BackAndElastic, OvershootingTween,
                         ::testing::Values(OvershootCase{ETween::Back, EMethod::Out},
                                           OvershootCase{ETween::Elastic, EMethod::Out},
                                           OvershootCase{ETween::Back, EMethod::InOut}));

TEST_F(SequencerTest, EmptyGroupsFinishAtTheirFirstStep)
{
    auto withParallel = MakeLinear();
    withParallel->Parallel();
    auto withLinear = MakeParallel();
    withLinear->Linear();
    // The two pauses belong to the outer animators; the empty groups inside them hold none.
    EXPECT_EQ(Pauses(), 2);
    manager.Update(0.016f);
    EXPECT_EQ(Pauses(), 0);
    EXPECT_EQ(manager.RunningCount(), 0u);
}

TEST_F(SequencerTest, AddingAfterTheEndRegistersAgainWithANewPause)
{
    auto animator = MakeLinear();
    animator->Wait(0.0f);
    manager.Update(0.016f);
    // Asserted, because the count of 1 below proves a new pause only if the first one is gone.
    ASSERT_EQ(Pauses(), 0);
    animator->Wait(0.1f);
    EXPECT_EQ(Pauses(), 1);
    EXPECT_EQ(manager.RunningCount(), 1u);
    manager.Update(0.2f);
    EXPECT_EQ(Pauses(), 0);
}

TEST_F(SequencerTest, NonPausingAnimatorsLeaveTheLevelRunning)
{
    auto animator = MakeLinear(false);
    animator->Wait(0.1f);
    animator->Linear().Wait(0.1f); // the group inherits the flag
    EXPECT_EQ(Pauses(), 0);
    // The outer animator and the filled group are registered separately, although neither holds a
    // pause.
    EXPECT_EQ(manager.RunningCount(), 2u);
    manager.Update(0.5f);
    manager.Update(0.5f);
    EXPECT_EQ(manager.RunningCount(), 0u);
    EXPECT_EQ(Pauses(), 0);
}

TEST_F(SequencerTest, AGroupFilledDuringAnEarlierTweenStartsAtTheNextPass)
{
    std::vector<float> earlier, grouped;
    auto animator = MakeLinear();
    animator->Add(Tween(earlier, 1.0f));
    manager.Update(0.25f);

    AAnimator& group = animator->Parallel();
    EXPECT_EQ(Pauses(), 1); // an empty group is not registered
    group.Add(Tween(grouped, 1.0f));
    EXPECT_EQ(Pauses(), 2); // its own registration, its own pause

    // The sequence itself is still busy with the earlier tween, so the group's first quarter can
    // only come from its own registration with the manager.
    manager.Update(0.25f);
    EXPECT_EQ(earlier.back(), 0.5f);
    EXPECT_EQ(grouped, (std::vector<float>{0.25f})); // started before the earlier tween ended
}

TEST_F(SequencerTest, AGroupSteppedByManagerAndParentAdvancesTwice)
{
    std::vector<float> grouped;
    auto animator = MakeLinear();
    // The shared pointer keeps the group alive for the State check at the end, even when its
    // parent has dropped it.
    const auto group = animator->Linear().shared_from_this();
    group->Add(Tween(grouped, 1.0f));
    EXPECT_EQ(Pauses(), 2);

    manager.Update(0.25f); // parent's step reaches the group, then the manager steps it as well
    // Two steps of 0.25 s in one pass: the one second tween is half done after a single frame.
    EXPECT_EQ(grouped, (std::vector<float>{0.25f, 0.5f}));
    manager.Update(0.25f);
    EXPECT_EQ(grouped.back(), 1.0f);
    // The fourth step ended the tween exactly at its end, so neither animator has noticed yet and
    // both pauses remain.
    EXPECT_EQ(Pauses(), 2);
    manager.Update(0.25f); // finished by the parent; the manager's entry then finds it stopped
    EXPECT_EQ(group->State(), EAnimationState::Stopped);
    EXPECT_EQ(Pauses(), 0);
    EXPECT_EQ(manager.RunningCount(), 0u);
}

TEST_F(SequencerTest, AnimatorsRegisteredDuringAPassStartAtTheNextOne)
{
    std::vector<float> late;
    auto later = MakeLinear();
    // Registration order is not creation order: this animator registers first, through Invoke,
    // while the other stays idle until the callback fills it.
    auto first = MakeLinear();
    first->Invoke([&] { later->Add(Tween(late, 1.0f)); });
    manager.Update(0.25f);
    EXPECT_TRUE(late.empty());
    // The first animator's pause is released and the one taken by the newly filled animator
    // remains, which leaves one.
    EXPECT_EQ(Pauses(), 1);
    manager.Update(0.25f);
    EXPECT_EQ(late, (std::vector<float>{0.25f}));
}

TEST_F(SequencerTest, ParallelGroupEndsWithItsLongestItem)
{
    std::vector<float> shortOne, longOne;
    auto animator = MakeParallel();
    animator->Add(Tween(shortOne, 0.25f));
    animator->Add(Tween(longOne, 0.5f));
    manager.Update(0.25f);
    EXPECT_EQ(shortOne.back(), 1.0f);
    // An item that has ended leaves the group at once, while the group goes on with the longer
    // one.
    EXPECT_EQ(animator->Count(), 1u);
    EXPECT_EQ(Pauses(), 1);
    manager.Update(0.25f);
    EXPECT_EQ(longOne.back(), 1.0f);
    // A parallel group needs no extra frame: it is done in the step in which its last item ends,
    // even with no time left over.
    EXPECT_EQ(Pauses(), 0);
}

TEST_F(SequencerTest, ParallelGroupInsideASequenceUsesTheWholeFrameItEndsIn)
{
    std::vector<float> inGroup, after;
    auto animator = MakeLinear();
    animator->Parallel().Add(Tween(inGroup, 0.125f));
    animator->Add(Tween(after, 1.0f));
    manager.Update(0.25f); // the group's item ends inside the frame, but a group reports the whole frame
    // The item needed 0.125 s, but the other 0.125 s are not handed to the tween behind the group,
    // which starts with the next frame.
    EXPECT_TRUE(after.empty());
    manager.Update(0.25f);
    EXPECT_EQ(after, (std::vector<float>{0.25f}));
}

TEST_F(SequencerTest, EndGroupClimbsToTheParent)
{
    auto animator = MakeLinear();
    // The outermost animator has no parent to climb to.
    EXPECT_EQ(animator->EndGroup(), nullptr);
    AAnimator& group = animator->Parallel();
    EXPECT_EQ(group.EndGroup(), animator.get());
    // Wait returns the animator it was called on, so a chain goes on in the parent after EndGroup.
    EXPECT_EQ(&group.EndGroup()->Wait(0.1f), animator.get());
    EXPECT_EQ(animator->Count(), 2u);
}

// An animator that claims to be done at once, whatever it holds.
class HastyAnimator final : public AAnimator
{
public:
    using AAnimator::AAnimator;

protected:
    void OnStart() override {}
    AnimProgress OnUpdate(float) override { return {true, 0.0f}; }
    void OnEnd() override {}
};

TEST_F(SequencerTest, FinishingWithQueuedItemsIsAnError)
{
    // The one second wait is still queued when the animator reports its end, and the update throws
    // instead of dropping it silently.
    auto animator = std::make_shared<HastyAnimator>(manager, true, nullptr);
    animator->Wait(1.0f);
    EXPECT_THROW(manager.Update(0.016f), std::logic_error);
}

TEST_F(SequencerTest, SteppingAFinishedLeafIsAnError)
{
    std::vector<float> progress;
    auto shared = Tween(progress, 0.0f);
    auto a = MakeLinear();
    auto b = MakeLinear();
    a->Add(shared);
    b->Add(shared); // one item in two containers
    // Whichever animator is stepped first finishes the zero-length tween; the other then steps a
    // finished item in the same pass.
    EXPECT_THROW(manager.Update(0.016f), std::logic_error);
}

TEST(SequencerWithLevel, ThePauseGatesTheTurnFlowUntilTheAnimationEnds)
{
    Logic::GameLevelLogicDefinition level; // a board without playable cells runs to rest at once
    for (int x = 0; x < 10; ++x)
    {
        for (int y = 0; y < 10; ++y)
        {
            level.Board.GetCell(x, y)->Type = Logic::ECellType::Unused;
        }
    }
    Logic::BlockDefinitionRegistry registry;
    Logic::GameInstance game(level, registry, 1);
    AnimationManager manager(game);
    // Declared after the manager and the game it refers to, so it is destroyed before both.
    auto animator = std::make_shared<LinearAnimator>(manager, true, nullptr);
    animator->Wait(0.1f);

    game.Start();
    // Start does not enter a state while the animator holds its pause.
    EXPECT_FALSE(game.StateMachine->HasCurrentState());
    manager.Update(0.05f);
    game.Update();
    // Only 0.05 s of the 0.1 s wait have passed, so updating the game still changes nothing.
    EXPECT_FALSE(game.StateMachine->HasCurrentState());
    manager.Update(0.1f); // the wait ends inside this frame and the pause is released...
    game.Update();        // ...so the level moves on in the same frame
    EXPECT_EQ(game.StateMachine->CurrentStateID(), Logic::EGameStateID::PlayerInput);
}

TEST(AnimProgress, DebugText)
{
    EXPECT_EQ((AnimProgress{true, 0.25f}).ToString(), "[Finished: True, UsedTime: 0.25]");
    EXPECT_EQ((AnimProgress{false, 0.0f}).ToString(), "[Finished: False, UsedTime: 0]");
}
} // namespace
} // namespace ViewTests
