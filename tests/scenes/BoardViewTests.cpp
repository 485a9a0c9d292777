#include "GameViewFixture.h"
#include "view/LayerView.h"

namespace ViewTests
{
namespace
{
using Logic::ECellType;

// Records, frame by frame, the local position and scale of a view.
struct Track
{
    std::vector<Engine::Vector3> Positions;
    std::vector<Engine::Vector3> Scales;
    void Add(const BlockView& view)
    {
        Positions.push_back(view.GetTransform()->LocalPosition());
        Scales.push_back(view.GetTransform()->LocalScale());
    }
};

class BoardViewTest : public GameViewTest
{
};

// Tiles for Default, Empty and DropPoint cells only, at (x, -y, 0) under the background, the
// two shades alternating; drop points get their own tile.
TEST_F(BoardViewTest, TilesCoverTheCellsThatHaveABackground)
{
    LevelText text;
    text.Cells = {"XSSSSSSSSX", "X........X", "X..EE....X", "X........X", "XX......XX",
                  "X........X", "X........X", "X........X", "XDDDDDDDDX", "XXXXXXXXXX"};
    Play(text);
    int expected = 0;
    for (int x = 0; x < 10; ++x)
    {
        for (int y = 0; y < 10; ++y)
        {
            expected += Logic::ECellTypExt::HasBackground(game->Board->GetCellType(x, y)) ? 1 : 0;
        }
    }
    const auto& tiles = board().BackgroundTiles();
    ASSERT_EQ(static_cast<int>(tiles.size()), expected);
    int dropPoints = 0;
    for (const auto& handle : tiles)
    {
        const Engine::GameObject* tile = handle.Get();
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->GetTransform()->Parent(), board().Background.Get());
        const Engine::Vector3 at = tile->GetTransform()->LocalPosition();
        const int x = static_cast<int>(at.x);
        const int y = static_cast<int>(-at.y);
        EXPECT_FLOAT_EQ(at.z, 0.0f);
        const ECellType type = game->Board->GetCellType(x, y);
        EXPECT_TRUE(Logic::ECellTypExt::HasBackground(type)) << x << "," << y;
        if (type == ECellType::DropPoint)
        {
            ++dropPoints;
            EXPECT_EQ(tile->Name(), "DropPoint");
        }
        else
        {
            EXPECT_EQ(tile->Name(), (x + y) % 2 == 1 ? "TileDark" : "TileLight");
        }
    }
    EXPECT_EQ(dropPoints, 8);
}

// A new block grows from 0 to 1 in 0.12 s; the next block spawned into the same cell waits for
// that growth (cell lock); a block falling two cells queues two 0.16 s moves.
TEST_F(BoardViewTest, SpawnsGrowInTurnAndFallsMoveCellByCell)
{
    LevelText text;
    // Column 1 is fed by its spawner; the three empty cells of the last row, with no spawner
    // above them, only make the layout a playable one.
    text.Cells = {"XSXXXXXXXX", "XEXXXXXXXX", "XEXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX",
                  "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXEEE"};
    text.Sheet = {"red", "blue", "green"};
    Play(text);
    ASSERT_EQ(board().BlockViews.size(), 2u); // A (spawned first, fell two cells) and B
    BlockView* a = board().BlockViews[0].Get();
    BlockView* b = board().BlockViews[1].Get();
    EXPECT_EQ(a->Block()->Position().Y, 2);
    EXPECT_EQ(b->Block()->Position().Y, 1);
    EXPECT_EQ(a->Animator->Count(), 5u); // lock, grow, release, two moves
    Track ta, tb;
    for (int frame = 0; frame < 40; ++frame)
    {
        host.Step();
        ta.Add(*a);
        tb.Add(*b);
    }
    // A grows in its first 0.12 s (7 to 8 frames) while B stays at 0.
    EXPECT_GT(ta.Scales[3].x, 0.0f);
    EXPECT_FLOAT_EQ(tb.Scales[5].x, 0.0f);
    EXPECT_FLOAT_EQ(ta.Scales[8].x, 1.0f);
    // B grows only once A's growth is over.
    int bStarts = 0;
    while (bStarts < 40 && tb.Scales[bStarts].x == 0.0f)
    {
        ++bStarts;
    }
    EXPECT_GE(bStarts, 7);
    EXPECT_LE(bStarts, 9);
    // A's fall right after its growth: two moves from (1, 0) to (1, -2), the second faster.
    int lands = 0;
    while (lands < 40 && ta.Positions[lands].y > -2.0f)
    {
        ++lands;
    }
    const float fall = View::BoardView::MOVE_SETTINGS.Duration * (1.0f + View::BoardView::FALL_ACCELERATION);
    EXPECT_NEAR(static_cast<float>(lands + 1) * FRAME, 0.12f + fall, 1.5f * FRAME);
    // Landed, it squashes a little and springs back.
    float squashed = 1.0f;
    for (std::size_t i = static_cast<std::size_t>(lands); i < ta.Scales.size(); ++i)
    {
        squashed = std::min(squashed, ta.Scales[i].y);
    }
    EXPECT_LT(squashed, 0.95f);
    EXPECT_GE(squashed, View::BoardView::LANDING_SQUASH_SCALE.y - 1e-3f);
    EXPECT_FLOAT_EQ(ta.Scales.back().y, 1.0f);
    EXPECT_FLOAT_EQ(ta.Positions.back().y, -2.0f);
    EXPECT_FLOAT_EQ(tb.Positions.back().y, -1.0f);
}

// A removed block counting for the second goal, which has a widget, flies to (5, 3, -0.01) and
// goes back to the pool; one counting for no goal is thrown 7 to 16 units down and up to 2 to
// a side, in front of the board (-0.1).
TEST_F(BoardViewTest, RemovedBlocksFlyToTheirGoalOrAreThrownOff)
{
    LevelText text;
    text.Goals = {{"yellow"}, {"red"}};
    Play(text);
    ASSERT_TRUE(StepUntilRest());

    BlockView* red = nullptr;
    BlockView* blue = nullptr;
    for (const auto& handle : board().BlockViews)
    {
        const std::string& name = handle->Block()->Definition()->Name;
        red = red == nullptr && name == "red" ? handle.Get() : red;
        blue = blue == nullptr && name == "blue" ? handle.Get() : blue;
    }
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    // On the board a block is drawn inside the frame only (it slid in from under the rim); on
    // its way off the board nothing clips it.
    ASSERT_TRUE(board().WorldBlockArea().has_value());
    EXPECT_EQ(red->Image->ClipArea, board().WorldBlockArea());
    game->Player->SetBooster(Logic::EBoosterType::Hammer);
    EXPECT_TRUE(game->Player->Input->Tap(red->Block()->Position()));
    EXPECT_EQ(board().GetBlockView(red->Block()), nullptr); // left BlockViews at once
    EXPECT_FALSE(red->Image->ClipArea.has_value());
    auto* marker = dynamic_cast<View::GoalMarker*>(
        parts.Goals->GetConditionWidget(level->LogicData.VictoryConditions.Conditions[1]));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->CollectedCount(), 1);
    for (int i = 0; i < 150 && red->GetGameObject()->ActiveSelf(); ++i)
    {
        host.Step();
        if (red->GetGameObject()->ActiveSelf())
        {
            EXPECT_FLOAT_EQ(red->GetTransform()->LocalPosition().z, -0.01f);
        }
    }
    EXPECT_FALSE(red->GetGameObject()->ActiveSelf()); // back in the pool after its flight
    EXPECT_NEAR(red->GetTransform()->Position().x, board().GetTransform()->TransformPoint({5.0f, 3.0f}).x,
                1e-3f);

    ASSERT_TRUE(StepUntilRest());
    game->Player->SetBooster(Logic::EBoosterType::Hammer);
    Logic::Block* blueBlock = blue->Block();
    const Engine::Vector3 start = blue->GetTransform()->LocalPosition();
    EXPECT_TRUE(game->Player->Input->Tap(blueBlock->Position()));
    Engine::Vector3 last = start;
    for (int i = 0; i < 60; ++i)
    {
        host.Step();
        if (!blue->GetGameObject()->ActiveSelf())
        {
            break;
        }
        last = blue->GetTransform()->LocalPosition();
    }
    EXPECT_FALSE(blue->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(last.z, -0.1f);
    EXPECT_LE(last.y, start.y - 7.0f + 0.6f);
    EXPECT_GE(last.y, start.y - 16.0f - 0.6f);
    EXPECT_LE(std::abs(last.x - start.x), 2.0f + 0.1f);
}

// Main-layer blocks can be touched, Back and Over ones cannot; a view reused from the pool for
// another layer is set again.
TEST_F(BoardViewTest, OnlyMainLayerViewsCanBeTouched)
{
    LevelText text;
    text.Over = {"..........", ".o........", "..........", "..........", "..........",
                 "..........", "..........", "..........", "..........", ".........."};
    text.Back = {"..........", "..d.......", "..........", "..........", "..........",
                 "..........", "..........", "..........", "..........", ".........."};
    Play(text);
    ASSERT_TRUE(StepUntilRest());
    BlockView* bubble = ViewAt(1, 1, ELayerID::Over);
    BlockView* soil = ViewAt(2, 1, ELayerID::Back);
    BlockView* animal = ViewAt(2, 1);
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(soil, nullptr);
    EXPECT_FALSE(bubble->Collider->Enabled());
    EXPECT_FALSE(soil->Collider->Enabled());
    EXPECT_TRUE(animal->Collider->Enabled());
    EXPECT_EQ(bubble->GetTransform()->Parent(), board().GetLayer(ELayerID::Over)->GetTransform());

    // The animal's view goes back to the pool; the next view made for an Over block reuses it.
    game->Player->SetBooster(Logic::EBoosterType::Hammer);
    EXPECT_TRUE(game->Player->Input->Tap({2, 1, ELayerID::Main}));
    for (int i = 0; i < 120 && animal->GetGameObject()->ActiveSelf(); ++i)
    {
        host.Step();
    }
    ASSERT_FALSE(animal->GetGameObject()->ActiveSelf());
    const Logic::BlockDefinition* bubbleKind = Blocks().Find("bubble");
    Logic::Block* covering = game->Board->SpawnBlock({5, 5, ELayerID::Over}, bubbleKind);
    BlockView* reused = board().GetBlockView(covering);
    ASSERT_NE(reused, nullptr);
    EXPECT_FALSE(reused->Collider->Enabled());
}

// A transformed block whose old kind counts for a goal flies to the goal and a new view of its
// new kind grows in at its cell; the blocks merged into it fly into it and shrink.
TEST_F(BoardViewTest, TransformsPulseOrHandTheOldKindToItsGoal)
{
    LevelText text;
    text.Goals = {{"red"}};
    Play(text);
    ASSERT_TRUE(StepUntilRest());
    Logic::Block* block = BlockAt(4, 4);
    BlockView* before = board().GetBlockView(block);
    const Logic::BlockDefinition* old = block->Definition();
    const Logic::BlockDefinition* candy = Blocks().Find("color_candy");
    Logic::Block* merged = BlockAt(4, 5);
    BlockView* mergedView = board().GetBlockView(merged);
    std::vector<Logic::Block*> from{merged};
    game->Board->Transform(block, candy, &from);
    BlockView* after = board().GetBlockView(block);
    if (old->Name == "red")
    {
        EXPECT_NE(after, before); // a fresh view for the candy; the red one flies to the goal
        EXPECT_FLOAT_EQ(after->GetTransform()->LocalScale().x, 0.0f);
    }
    else
    {
        EXPECT_EQ(after, before); // pulses, showing the candy from the bottom of the pulse on
    }
    EXPECT_EQ(board().GetBlockView(merged), nullptr);
    host.StepSeconds(0.7f);
    EXPECT_EQ(after->Block()->Definition(), candy);
    EXPECT_NEAR(after->GetTransform()->LocalScale().x, 1.0f, 1e-4f);
    if (merged->Definition()->Name != "red")
    {
        EXPECT_FALSE(mergedView->GetGameObject()->ActiveSelf()); // flew into the candy, pooled
    }
}

// Ten seconds into the player's turn a possible move is hinted, again and again, until a move
// is made; a board without a possible move gets no hint.
TEST_F(BoardViewTest, HintsAfterTenSecondsUntilTheNextMove)
{
    Play({}, 4);
    ASSERT_TRUE(StepUntilRest());
    EXPECT_TRUE(board().IsHinting());
    const auto hinted = [&]
    {
        int count = 0;
        for (const auto& handle : board().BlockViews)
        {
            count += handle->HintMarker->ActiveSelf() ? 1 : 0;
        }
        return count;
    };
    host.StepSeconds(9.5f);
    EXPECT_EQ(hinted(), 0);
    host.StepSeconds(1.0f);
    EXPECT_GE(hinted(), 1);
    host.StepSeconds(3.0f); // still hinting
    int seen = 0;
    for (int i = 0; i < 90; ++i)
    {
        host.Step();
        seen = std::max(seen, hinted());
    }
    EXPECT_GE(seen, 1);

    Logic::Position from;
    Logic::EDirection direction;
    ASSERT_TRUE(FirstSwap(from, direction));
    EXPECT_TRUE(game->Player->Input->Match(from, direction));
    host.StepSeconds(View::BoardView::SWAP_SETTINGS.Duration + 0.05f); // the turn goes on after the swap
    EXPECT_NE(State(), Logic::EGameStateID::PlayerInput);
    EXPECT_FALSE(board().IsHinting());
    ASSERT_TRUE(StepUntilRest());
    EXPECT_TRUE(board().IsHinting()); // a fresh wait for the new turn
    host.StepSeconds(5.0f);
    host.Step(40);
    EXPECT_EQ(hinted(), 0);
}

TEST_F(BoardViewTest, NoHintWithoutAPossibleMove)
{
    Play({}, 4);
    ASSERT_TRUE(StepUntilRest());
    game->Board->PossibleInteractions.clear();
    host.StepSeconds(10.2f);
    EXPECT_FALSE(board().IsHinting()); // the routine has ended by itself
    host.Step(120);
    for (const auto& handle : board().BlockViews)
    {
        EXPECT_FALSE(handle->HintMarker->ActiveSelf());
    }
}

// Only animals idle: each first idles 1.2 to 3 s after its view is made; the views' animator
// speeds vary around the template's and do not drift when views are reused.
TEST_F(BoardViewTest, AnimalsIdleAndPooledViewsKeepTheirSpeed)
{
    LevelText text;
    text.Main = {"..........", ".s........", "..........", "..........", "..........",
                 "..........", "..........", "..........", "..........", ".........."};
    Play(text, 9);
    BlockView* stone = nullptr;
    for (const auto& handle : board().BlockViews)
    {
        if (handle->Block()->Definition()->Name == "stone")
        {
            stone = handle.Get();
        }
        const float delay = handle->EngineAnimator->IdleDelay();
        if (handle->EngineAnimator->CanIdle())
        {
            EXPECT_GE(delay, 1.2f);
            EXPECT_LE(delay, 3.0f);
        }
        const float speed = handle->EngineAnimatorController->Speed;
        EXPECT_GE(speed, 0.9f);
        EXPECT_LE(speed, 1.1f);
    }
    ASSERT_NE(stone, nullptr);
    EXPECT_FALSE(stone->EngineAnimator->CanIdle());
    int idles = 0;
    for (int i = 0; i < 200; ++i)
    {
        host.Step();
        EXPECT_TRUE(stone->EngineAnimatorController->IsInState("None"));
        for (const auto& handle : board().BlockViews)
        {
            idles += handle->EngineAnimatorController->IsInState("Hop") ||
                             handle->EngineAnimatorController->IsInState("Wiggle")
                         ? 1
                         : 0;
        }
    }
    EXPECT_GT(idles, 0);

    BlockView* some = board().BlockViews.back().Get();
    for (int i = 0; i < 50; ++i)
    {
        some->Initialize(board(), *some->Block());
        EXPECT_GE(some->EngineAnimatorController->Speed, 0.9f);
        EXPECT_LE(some->EngineAnimatorController->Speed, 1.1f);
    }
}

// A shuffled board glides the moved blocks to their new cells together, holding the pause.
TEST_F(BoardViewTest, ShuffledBlocksGlideTogether)
{
    Play({}, 2);
    ASSERT_TRUE(StepUntilRest());
    Logic::BoardShuffledEvent shuffle;
    BlockView* a = ViewAt(2, 2);
    BlockView* b = ViewAt(3, 5);
    shuffle.Moves = {{a->Block(), {2, 2, ELayerID::Main}, {3, 5, ELayerID::Main}},
                     {b->Block(), {3, 5, ELayerID::Main}, {2, 2, ELayerID::Main}}};
    game->Events->OnBoardShuffled.Invoke(shuffle);
    host.Step();
    EXPECT_TRUE(game->PauseManager->IsPaused());
    EXPECT_NE(a->GetTransform()->LocalPosition().x, 2.0f);
    EXPECT_NE(b->GetTransform()->LocalPosition().x, 3.0f);
    host.StepSeconds(View::BoardView::SHUFFLE_SETTINGS.Duration + 0.05f);
    EXPECT_EQ(a->GetTransform()->LocalPosition(), (Engine::Vector3{3.0f, -5.0f, 0.0f}));
    EXPECT_EQ(b->GetTransform()->LocalPosition(), (Engine::Vector3{2.0f, -2.0f, 0.0f}));
    EXPECT_FALSE(game->PauseManager->IsPaused());
}

} // namespace
} // namespace ViewTests

namespace ViewTests
{
namespace
{
// However a turn goes (a colour candy sets off a cascade), once the board is at rest there is
// exactly one view per block on the board, each at its cell, and no cell lock is left.
TEST_F(BoardViewTest, AtRestEveryBlockHasOneViewAtItsCell)
{
    LevelText text;
    text.GoalValue = 9999;
    Play(text, 7);
    for (int turn = 0; turn < 4; ++turn)
    {
        ASSERT_TRUE(StepUntilRest());
        const Logic::Position at{4, 5, ELayerID::Main};
        game->Player->SetBooster(Logic::EBoosterType::BlockColor);
        ASSERT_TRUE(game->Player->Input->Tap(at));
        ASSERT_TRUE(game->Player->Input->Match(at, Logic::EDirection::Down));
    }
    ASSERT_TRUE(StepUntilRest());
    EXPECT_EQ(board().BlockViews.size(), game->Board->ActiveBlocks().size());
    for (Logic::Block* block : game->Board->ActiveBlocks())
    {
        BlockView* shown = board().GetBlockView(block);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetTransform()->LocalPosition(), View::BoardView::CellPosition(block->Position()));
        EXPECT_EQ(shown->GetTransform()->LocalScale(), (Engine::Vector3{1.0f, 1.0f, 0.0f}));
    }
    EXPECT_TRUE(board().GridLocks().Requests().empty());
    EXPECT_EQ(view().BlockViewPool->InUseCount(), board().BlockViews.size());
}
} // namespace
} // namespace ViewTests
