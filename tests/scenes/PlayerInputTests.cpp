#include "GameViewFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "logic/inputs/ATurnInput.h"

namespace ViewTests
{
namespace
{
using Logic::EDirection;
using Logic::Position;
using View::PlayerInputHandler;

// A turn input that records the gestures it is given.
class RecordingInput final : public Logic::ATurnInput
{
public:
    using Logic::ATurnInput::ATurnInput;

    bool Tap(Position position) override
    {
        Calls.push_back("tap " + Cell(position));
        return TakeTaps;
    }
    bool DoubleTap(Position position) override
    {
        Calls.push_back("doubletap " + Cell(position));
        return true;
    }
    bool Match(Position from, EDirection direction) override
    {
        Calls.push_back("match " + Cell(from) + " " + std::string(Logic::ToString(direction)));
        return true;
    }

    std::vector<std::string> Calls;
    bool TakeTaps = false;

private:
    static std::string Cell(const Position& p) { return std::to_string(p.X) + "," + std::to_string(p.Y); }
};

class PlayerInputTest : public GameViewTest
{
protected:
    // A level at rest with the recording input in place of the player's.
    void PlayRecorded(std::uint64_t seed = 3)
    {
        Play({}, seed);
        ASSERT_TRUE(StepUntilRest());
        recorder = std::make_unique<RecordingInput>(*game);
        game->Player->SetInput(recorder.get());
    }

    void Click(Engine::Vector2 at)
    {
        host.Press(at);
        host.Step();
        host.Release();
        host.Step();
    }

    const std::vector<std::string>& Calls() const { return recorder->Calls; }
    PlayerInputHandler& Input() const { return *view().Input; }

    std::unique_ptr<RecordingInput> recorder;
};

TEST(DragDirections, SectorsAndTheirBorders)
{
    struct Case
    {
        float X, Y;
        EDirection Expected;
    } cases[] = {
        {1, 0, EDirection::Right},      {1, 1, EDirection::Up},        {0, 1, EDirection::Up},
        {-1, 1, EDirection::Left},      {-1, 0, EDirection::Left},     {-1, -1, EDirection::Down},
        {0, -1, EDirection::Down},      {1, -1, EDirection::Right},    {1, 0.99f, EDirection::Right},
        {0.99f, 1, EDirection::Up},     {-0.99f, 1, EDirection::Up},   {-1, -0.99f, EDirection::Left},
        {-0.99f, -1, EDirection::Down}, {0.99f, -1, EDirection::Down},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(PlayerInputHandler::DirectionOf({c.X, c.Y}), c.Expected) << c.X << "," << c.Y;
    }
}

// A press selects, a drag past 0.8 cells sends one match from the pressed block and ends the
// selection; 0.79 cells sends nothing; dragging on sends nothing more.
TEST_F(PlayerInputTest, DragsPastTheThresholdSendOneMatch)
{
    PlayRecorded();
    host.Press(Cell(4, 4));
    host.Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"tap 4,4"}));
    EXPECT_EQ(Input().SelectedBlock(), ViewAt(4, 4));
    EXPECT_TRUE(ViewAt(4, 4)->SelectionMarker->ActiveSelf());
    host.MoveTo(Screen({4.79f, -4.0f}));
    host.Step();
    EXPECT_EQ(Calls().size(), 1u);
    host.MoveTo(Screen({4.81f, -4.0f}));
    host.Step();
    EXPECT_EQ(Calls().back(), "match 4,4 Right");
    EXPECT_EQ(Input().SelectedBlock(), nullptr);
    host.MoveTo(Screen({6.5f, -4.0f}));
    host.Step(3);
    host.Release();
    host.Step();
    EXPECT_EQ(Calls().size(), 2u);

    // Upwards on screen is the row above.
    Drag(Cell(2, 5), Cell(2, 4));
    EXPECT_EQ(Calls().back(), "match 2,5 Up");
}

// A second press on the selected block within a second is a double tap; later it is a new tap.
TEST_F(PlayerInputTest, SecondPressWithinASecondIsADoubleTap)
{
    PlayRecorded();
    Click(Cell(3, 3));
    host.StepSeconds(0.5f);
    Click(Cell(3, 3));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"tap 3,3", "doubletap 3,3"}));

    host.StepSeconds(1.2f);
    Click(Cell(3, 3));
    EXPECT_EQ(Calls().back(), "tap 3,3");
    EXPECT_EQ(Input().SelectedBlock(), ViewAt(3, 3));
}

// A tap the input takes selects nothing and leaves the earlier selection.
TEST_F(PlayerInputTest, ATakenTapKeepsTheEarlierSelection)
{
    PlayRecorded();
    Click(Cell(2, 2));
    recorder->TakeTaps = true;
    Click(Cell(6, 6));
    EXPECT_EQ(Input().SelectedBlock(), ViewAt(2, 2));
    // A press on empty space, then a drag from the earlier press point: a match for the earlier block.
    host.Press(Screen({2.0f, 3.0f}));
    host.Step();
    EXPECT_EQ(Input().SelectedBlock(), ViewAt(2, 2));
    host.MoveTo(Screen({2.0f, -1.0f}));
    host.Step();
    EXPECT_EQ(Calls().back(), "match 2,2 Up");
    host.Release();
    host.Step();
}

// A release within a third of a cell of its press is a tap (the selection stays); a drag given
// up farther away ends the selection, so the next press is no double tap.
TEST_F(PlayerInputTest, AGivenUpDragIsNoTap)
{
    PlayRecorded();
    Drag(Cell(5, 5), Screen({5.2f, -5.0f}), 2);
    EXPECT_EQ(Input().SelectedBlock(), ViewAt(5, 5));
    EXPECT_FALSE(ViewAt(5, 5)->SelectionMarker->ActiveSelf()); // the highlight shows the press only
    host.StepSeconds(1.1f);
    Drag(Cell(5, 5), Screen({5.5f, -5.0f}), 2);
    EXPECT_EQ(Input().SelectedBlock(), nullptr);
    Click(Cell(5, 5));
    EXPECT_EQ(Calls().back(), "tap 5,5");
}

// Touches drive the same gestures; a second finger and presses outside the board change nothing.
TEST_F(PlayerInputTest, TouchesSecondFingersAndPressesOffTheBoard)
{
    PlayRecorded();
    host.TouchDown(1, Cell(3, 6));
    host.Step();
    host.TouchDown(2, Cell(7, 2)); // a second finger
    host.TouchMove(1, Screen({3.0f, -6.5f}));
    host.Step();
    host.TouchMove(1, Screen({3.0f, -7.0f}));
    host.TouchUp(2, Cell(7, 2));
    host.Step();
    host.TouchUp(1, Cell(3, 7));
    host.Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"tap 3,6", "match 3,6 Down"}));

    Click({5.0f, 5.0f}); // far off the board
    Click(Screen({-3.0f, 2.0f}));
    EXPECT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Input().SelectedBlock(), nullptr);
}

// Presses on the interface (a button over the board) never reach the blocks under it, nor does
// a drag that started there.
TEST_F(PlayerInputTest, PressesOnTheInterfaceAreLeftToIt)
{
    PlayRecorded();
    Engine::GameObject* canvas = Engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Engine::GameObject* panel = Engine::GameObject::CreateUI("Panel", canvas->GetTransform());
    panel->AddComponent<Engine::Image>();
    const Engine::Vector2 at = Cell(4, 4);
    panel->GetRectTransform()->Place({at.x / 540.0f, 1.0f - at.y / 960.0f}, {200, 200});
    host.Press(at);
    host.Step();
    host.MoveTo(Cell(4, 6));
    host.Step(3);
    host.Release();
    host.Step();
    EXPECT_TRUE(Calls().empty());
    Engine::GameObject::Destroy(canvas);
    host.Step();
    Click(at);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"tap 4,4"}));
}

// While the turn does not wait for the player (animations hold it), presses are not read and
// not kept for later; the selection ends when the turn leaves the player's input.
TEST_F(PlayerInputTest, PressesDuringTheTurnAreDroppedAndEndTheSelection)
{
    Play({}, 3);
    ASSERT_TRUE(StepUntilRest());
    Click(Cell(1, 1));
    EXPECT_EQ(Input().SelectedBlock(), ViewAt(1, 1));
    Position from;
    EDirection direction;
    ASSERT_TRUE(FirstSwap(from, direction));
    EXPECT_TRUE(game->Player->Input->Match(from, direction));
    host.StepSeconds(0.2f);
    ASSERT_NE(State(), Logic::EGameStateID::PlayerInput);
    EXPECT_EQ(Input().SelectedBlock(), nullptr);
    const int moves = game->Status->Moves();
    host.Press(Cell(1, 8));
    host.Step();
    host.MoveTo(Cell(1, 7));
    host.Step();
    host.Release();
    ASSERT_TRUE(StepUntilRest());
    host.Step(5);
    EXPECT_EQ(game->Status->Moves(), moves);
    EXPECT_EQ(Input().SelectedBlock(), nullptr);
}

// The selected block's view leaving the board within the turn ends the selection: a red block
// (a goal) turned into a colour candy hands its view to the goal and gets a new one.
TEST_F(PlayerInputTest, TheSelectionEndsWithItsView)
{
    Play({}, 3);
    ASSERT_TRUE(StepUntilRest());
    Logic::Block* red = nullptr;
    for (Logic::Block* block : game->Board->ActiveBlocks())
    {
        red = red == nullptr && block->Definition()->Name == "red" ? block : red;
    }
    ASSERT_NE(red, nullptr);
    const Position at = red->Position();
    BlockView* selected = board().GetBlockView(red);
    Click(Cell(at.X, at.Y));
    ASSERT_EQ(Input().SelectedBlock(), selected);
    game->Player->SetBooster(Logic::EBoosterType::BlockColor);
    EXPECT_TRUE(game->Player->Input->Tap(at));
    ASSERT_EQ(State(), Logic::EGameStateID::PlayerInput); // the turn goes on
    EXPECT_NE(board().GetBlockView(red), selected);
    EXPECT_EQ(Input().SelectedBlock(), nullptr);
}

// A board placed and scaled anywhere: presses hit the right cells and the thresholds are cells.
TEST_F(PlayerInputTest, DistancesAreMeasuredInBoardSpace)
{
    PlayRecorded();
    Engine::Transform* placed = board().GetTransform();
    placed->SetLocalScale({0.5f, 0.5f, 1.0f});
    placed->SetLocalPosition({3.0f, 1.0f, 0.0f});
    parts.Fit->Fit();
    Drag(Cell(7, 2), Screen({7.0f, -2.85f}), 3);
    EXPECT_EQ(Calls().back(), "match 7,2 Down");
    host.StepSeconds(1.1f);
    Drag(Cell(7, 2), Screen({7.0f, -2.7f}), 3);
    EXPECT_EQ(Calls().back(), "tap 7,2");
}

// Through the real turn input: a refused swap (no chain) swaps and swaps back without a move; a
// block that cannot move shakes; a swap reaches the rest of the turn only after its animation.
TEST_F(PlayerInputTest, SwapsRefusalsAndShakes)
{
    LevelText text;
    text.Main = {"..........", ".s........", "..........", "..........", "..........",
                 "..........", "..........", "..........", "..........", ".........."};
    Play(text, 6);
    ASSERT_TRUE(StepUntilRest());
    const int moves = game->Status->Moves();

    // The stone shakes and stays.
    BlockView* stone = ViewAt(1, 1);
    Drag(Cell(1, 1), Cell(2, 1));
    bool shook = false;
    for (int i = 0; i < 20; ++i)
    {
        shook = shook || stone->GetTransform()->LocalPosition().x != 1.0f;
        host.Step();
    }
    EXPECT_TRUE(shook);
    EXPECT_EQ(stone->GetTransform()->LocalPosition(), (Engine::Vector3{1.0f, -1.0f, 0.0f}));
    EXPECT_EQ(game->Status->Moves(), moves);

    // A swap that makes no chain: there and back, no move spent.
    Logic::Position a{0, 0, ELayerID::Main};
    bool found = false;
    for (int x = 2; x < 8 && !found; ++x)
    {
        for (int y = 2; y < 8 && !found; ++y)
        {
            const Position p{x, y, ELayerID::Main};
            bool listed = false;
            for (const Logic::AnyInteraction& any : game->Board->PossibleInteractions)
            {
                if (const auto* swap = std::get_if<Logic::SwapInteraction>(&any))
                {
                    const Position s = swap->Source->Position();
                    const Position t = swap->Target->Position();
                    listed = listed || (s == p && t.X == x + 1 && t.Y == y) ||
                             (t == p && s.X == x + 1 && s.Y == y);
                }
            }
            if (!listed)
            {
                a = p;
                found = true;
            }
        }
    }
    ASSERT_TRUE(found);
    BlockView* left = ViewAt(a.X, a.Y);
    BlockView* right = ViewAt(a.X + 1, a.Y);
    host.Press(Cell(a.X, a.Y));
    host.Step();
    host.MoveTo(Cell(a.X + 1, a.Y));
    host.Step();
    float farthest = static_cast<float>(a.X);
    for (int i = 0; i < 20; ++i)
    {
        farthest = std::max(farthest, left->GetTransform()->LocalPosition().x);
        host.Step();
    }
    host.Release();
    host.Step();
    EXPECT_GT(farthest, static_cast<float>(a.X) + 0.9f); // went over to the neighbour's cell
    EXPECT_FLOAT_EQ(left->GetTransform()->LocalPosition().x, static_cast<float>(a.X)); // and back
    EXPECT_FLOAT_EQ(right->GetTransform()->LocalPosition().x, static_cast<float>(a.X + 1));
    EXPECT_EQ(game->Status->Moves(), moves);

    // A good swap: the turn goes on (removals) only once both blocks have arrived.
    ASSERT_TRUE(StepUntilRest());
    Position from;
    EDirection direction;
    ASSERT_TRUE(FirstSwap(from, direction));
    const Position to = from.Translate(direction, 1);
    BlockView* mover = ViewAt(from.X, from.Y);
    struct Removals
    {
        int Count = 0;
        void On(Logic::BlockRemovedEvent) { ++Count; }
    } removals;
    game->Events->OnRemoveBlock.AddListener(&removals, &Removals::On);
    Drag(Cell(from.X, from.Y), Cell(to.X, to.Y), 2);
    // The match was sent in the second frame of the drag; the swap takes 0.12 s.
    EXPECT_EQ(removals.Count, 0);
    for (int i = 0; i < 30 && removals.Count == 0; ++i)
    {
        const Engine::Vector3 at = mover->GetTransform()->LocalPosition();
        EXPECT_EQ(State(), Logic::EGameStateID::PlayerInput);
        host.Step();
        if (removals.Count > 0)
        {
            EXPECT_NEAR(at.x, static_cast<float>(to.X), 0.2f);
            EXPECT_NEAR(at.y, -static_cast<float>(to.Y), 0.2f);
        }
    }
    EXPECT_GT(removals.Count, 0);
    EXPECT_EQ(game->Status->Moves(), moves - 1);
    game->Events->OnRemoveBlock.RemoveListener(&removals, &Removals::On);
}

} // namespace
} // namespace ViewTests
