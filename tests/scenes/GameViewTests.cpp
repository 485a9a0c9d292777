#include "GameViewFixture.h"
#include "engine/render/ParticleSystem.h"

namespace ViewTests
{
namespace
{
class GameInstanceViewTest : public GameViewTest
{
protected:
    // The number of listeners on each event of the level.
    std::vector<std::size_t> ListenerCounts() const
    {
        const Logic::EventsHolder& e = *game->Events;
        return {e.OnSpawnBlock.ListenerCount(),     e.OnRemoveBlock.ListenerCount(),
                e.OnMoveBlock.ListenerCount(),      e.OnSwapBlocks.ListenerCount(),
                e.OnTransformBlock.ListenerCount(), e.OnMatchBlocks.ListenerCount(),
                e.OnStateChanged.ListenerCount(),   e.OnBoardShuffled.ListenerCount()};
    }
};

// The turn waits while any animation holds the pause and goes on in the frame the last one ends.
TEST_F(GameInstanceViewTest, TheTurnWaitsForTheLastAnimation)
{
    Play({}, 5);
    ASSERT_TRUE(StepUntilRest());
    BlockView* a = ViewAt(2, 2);
    BlockView* b = ViewAt(6, 6);
    a->Animator->Wait(0.3f);
    b->Animator->Wait(0.5f);
    Logic::Position from;
    Logic::EDirection direction;
    ASSERT_TRUE(FirstSwap(from, direction));
    ASSERT_TRUE(game->Player->Input->Match(from, direction));
    int frames = 0;
    while (State() == Logic::EGameStateID::PlayerInput && frames < 100)
    {
        EXPECT_TRUE(game->PauseManager->IsPaused());
        host.Step();
        ++frames;
    }
    // 0.5 s of waiting: 30 frames, then the waiting state changes in that same frame.
    EXPECT_EQ(frames, 30);
    // Drop points and chains are resolved at once; the removals' animations hold the next step.
    EXPECT_EQ(State(), Logic::EGameStateID::ResolveChains);
}

// Destroying the game view takes every one of its listeners off the level's events.
TEST_F(GameInstanceViewTest, ADestroyedViewLeavesNoListener)
{
    LevelText text;
    Play(text, 5, false);
    Stop();
    level = std::make_unique<Logic::LevelFile>(Logic::LevelFile::Parse(text.ToJson(), "test.json", Blocks()));
    game = std::make_unique<Logic::GameInstance>(level->LogicData, Blocks().Registry(), 5);
    const std::vector<std::size_t> before = ListenerCounts();
    parts = Vantrel::Scenes::GameViewBuilder::Build(level->LogicData, {});
    view().Initialize(*game);
    game->Start();
    ASSERT_TRUE(StepUntilRest());
    EXPECT_NE(ListenerCounts(), before);
    Engine::GameObject::Destroy(parts.Root);
    host.GetWorld().FlushDestroyed();
    parts = {};
    EXPECT_EQ(ListenerCounts(), before);
    game->Player->SetBooster(Logic::EBoosterType::Hammer);
    EXPECT_TRUE(game->Player->Input->Tap({3, 3, ELayerID::Main})); // the level runs on without a view
}

// A disabled view does not step the level; enabled again it goes on. Uninitialised it stops.
TEST_F(GameInstanceViewTest, DisableEnableAndUninitialize)
{
    Play({}, 5);
    view().Disable();
    host.Step(30);
    EXPECT_EQ(State(), Logic::EGameStateID::BoardSetup);
    view().Enable();
    ASSERT_TRUE(StepUntilRest());
    view().Uninitialize();
    EXPECT_EQ(view().Game(), nullptr);
    host.Step(5);
}

class VFXTest : public GameViewTest
{
protected:
    View::VFXManager& Effects() const { return *view().VFXManager; }
    static std::size_t InUse(const Engine::Handle<View::ParticleVFXPool>& pool) { return pool->InUseCount(); }
};

// A removal plays its effect at the block, tinted, holding the turn until it has played, and
// the effect goes back to its pool.
TEST_F(VFXTest, ARemovalPlaysItsEffectAndReturnsIt)
{
    Play({}, 8);
    ASSERT_TRUE(StepUntilRest());
    View::ParticleVFXPool& pool = *Effects().DefaultVFX;
    const std::size_t available = pool.AvailableCount();
    Logic::Block* target = BlockAt(4, 4);
    const Logic::Color tint = Logic::EBlockGroupExt::ToColor(target->Definition()->BlockGroup);
    game->Player->SetBooster(Logic::EBoosterType::Hammer);
    ASSERT_TRUE(game->Player->Input->Tap({4, 4, ELayerID::Main}));
    host.Step();
    ASSERT_EQ(pool.InUseCount(), 1u);
    const View::ParticleVFX* effect = pool.InUse(0);
    const Engine::Vector3 at = effect->GetTransform()->Position();
    const Engine::Vector2 where = board().GetTransform()->TransformPoint({4.0f, -4.0f});
    EXPECT_NEAR(at.x, where.x, 1e-4f);
    EXPECT_NEAR(at.y, where.y, 1e-4f);
    EXPECT_EQ(effect->GetTransform()->Parent(), nullptr);
    EXPECT_TRUE(effect->ParticleSystem->IsPlaying());
    EXPECT_EQ(effect->ParticleSystem->StartColor, (Engine::Color{tint.R, tint.G, tint.B, tint.A}));
    // Drawn inside the board only.
    ASSERT_TRUE(board().WorldBlockArea().has_value());
    EXPECT_EQ(effect->ParticleSystem->ClipArea, board().WorldBlockArea());
    ASSERT_TRUE(StepUntilRest());
    EXPECT_EQ(pool.InUseCount(), 0u);
    EXPECT_GE(pool.AvailableCount(), available);
}

// Line bombs share one effect; droppables and spike bombs play the default one; a merge plays one
// effect per merged block and none for the block that changes kind.
TEST_F(VFXTest, EffectsByBlockTypeAndMerges)
{
    Play({}, 8);
    using Logic::EBlockType;
    EXPECT_EQ(Effects().GetVFX(EBlockType::VerticalBomb), Effects().GetVFX(EBlockType::HorizontalBomb));
    EXPECT_EQ(Effects().GetVFX(EBlockType::VerticalBomb), Effects().LineVFX.Get());
    for (const EBlockType type : {EBlockType::Droppable, EBlockType::SpikeBomb, EBlockType::Animal,
                                  EBlockType::StaticBlocker, EBlockType::Background})
    {
        EXPECT_EQ(Effects().GetVFX(type), Effects().DefaultVFX.Get()) << static_cast<int>(type);
    }
    EXPECT_EQ(Effects().GetVFX(EBlockType::ChocolateLogo), Effects().ChocolateVFX.Get());
    EXPECT_EQ(Effects().GetVFX(EBlockType::Bubble), Effects().BubbleVFX.Get());
    EXPECT_EQ(Effects().GetVFX(EBlockType::ColorCandy), Effects().ColorCandyVFX.Get());

    ASSERT_TRUE(StepUntilRest());
    const std::size_t before = Effects().Animator()->Count();
    Logic::Block* kept = BlockAt(3, 3);
    std::vector<Logic::Block*> from{BlockAt(3, 4), BlockAt(3, 5), BlockAt(3, 6)};
    game->Board->Transform(kept, Blocks().Find("red_vbomb"), &from);
    EXPECT_EQ(Effects().Animator()->Count(), before + 3);
    host.Step();
    EXPECT_EQ(InUse(Effects().DefaultVFX), 3u);
    // The next step of the turn does not begin while an effect plays.
    EXPECT_TRUE(game->PauseManager->IsPaused());
}

// A missing pool gives no effect and holds nothing.
TEST_F(VFXTest, AMissingPoolGivesNoEffect)
{
    Play({}, 8);
    ASSERT_TRUE(StepUntilRest());
    Engine::GameObject::Destroy(Effects().DefaultVFX->GetGameObject());
    host.Step();
    game->Player->SetBooster(Logic::EBoosterType::Hammer);
    ASSERT_TRUE(game->Player->Input->Tap({4, 4, ELayerID::Main}));
    EXPECT_EQ(Effects().Animator()->Count(), 0u);
    EXPECT_TRUE(StepUntilRest());
}

} // namespace
} // namespace ViewTests

namespace ViewTests
{
namespace
{
// Frames of the level's events during one turn: removals, moves, the resolution passes.
struct TurnClock
{
    int Frame = 0;
    std::vector<int> RemovalFrames;
    std::vector<int> MoveFrames;
    int Passes = 0;

    void Removed(Logic::BlockRemovedEvent) { RemovalFrames.push_back(Frame); }
    void Moved(Logic::BlockMovedEvent) { MoveFrames.push_back(Frame); }
    void StateChanged(Logic::AGameState* next, Logic::AGameState*)
    {
        if (next != nullptr && next->ID == Logic::EGameStateID::ResolveChains)
        {
            ++Passes;
        }
    }
    // The longest wait from a frame with removals to the next frame with a move.
    int LongestRemovalToFall() const
    {
        int longest = 0;
        for (const int removal : RemovalFrames)
        {
            const auto next = std::upper_bound(MoveFrames.begin(), MoveFrames.end(), removal - 1);
            if (next != MoveFrames.end())
            {
                longest = std::max(longest, *next - removal);
            }
        }
        return longest;
    }
};

class PaceTest : public GameViewTest
{
};
} // namespace

// The pace of the board: blocks start falling within 150 ms of a removal, and a turn of three
// resolution passes is at rest within 1.5 s of the swap. The seed is the first whose first
// possible swap cascades three times, found by the logic alone (which plays a turn at once).
TEST_F(PaceTest, FallsFollowRemovalsAtOnceAndACascadeOfThreePassesSettlesInOneAndAHalfSeconds)
{
    const auto parsed = Logic::LevelFile::Parse(LevelText{}.ToJson(), "test.json", Blocks());
    std::uint64_t seed = 0;
    for (std::uint64_t candidate = 1; candidate < 2000 && seed == 0; ++candidate)
    {
        Logic::GameInstance alone(parsed.LogicData, Blocks().Registry(), candidate);
        alone.Start();
        Logic::Position from;
        Logic::EDirection direction{};
        TurnClock passes;
        alone.Events->OnStateChanged.AddListener(&passes, &TurnClock::StateChanged);
        if (FirstSwapOf(alone, from, direction) && alone.Player->Input->Match(from, direction) &&
            passes.Passes >= 3)
        {
            seed = candidate;
        }
        alone.Events->OnStateChanged.RemoveListener(&passes, &TurnClock::StateChanged);
    }
    ASSERT_NE(seed, 0u) << "no seeded board gave a cascade of three passes";

    Play(LevelText{}, seed);
    ASSERT_TRUE(StepUntilRest());
    Logic::Position from;
    Logic::EDirection direction{};
    ASSERT_TRUE(FirstSwapOf(*game, from, direction));
    TurnClock clock;
    game->Events->OnRemoveBlock.AddListener(&clock, &TurnClock::Removed);
    game->Events->OnMoveBlock.AddListener(&clock, &TurnClock::Moved);
    game->Events->OnStateChanged.AddListener(&clock, &TurnClock::StateChanged);
    ASSERT_TRUE(game->Player->Input->Match(from, direction));
    // Settled: every block in its cell and the player's turn again (debris may still be flying).
    while (clock.Frame < 1200 && (game->PauseManager->IsPaused() || !game->Player->HasInput()))
    {
        host.Step();
        ++clock.Frame;
    }
    game->Events->OnRemoveBlock.RemoveListener(&clock, &TurnClock::Removed);
    game->Events->OnMoveBlock.RemoveListener(&clock, &TurnClock::Moved);
    game->Events->OnStateChanged.RemoveListener(&clock, &TurnClock::StateChanged);
    ASSERT_GE(clock.Passes, 3);
    const float fall = static_cast<float>(clock.LongestRemovalToFall()) * FRAME;
    const float settle = static_cast<float>(clock.Frame) * FRAME;
    std::printf("seed %llu: %d passes, longest removal-to-fall %.3f s, settled in %.3f s\n",
                static_cast<unsigned long long>(seed), clock.Passes, fall, settle);
    EXPECT_LE(fall, 0.15f);
    EXPECT_LE(settle, 1.5f) << clock.Passes << " passes";
}

} // namespace ViewTests
