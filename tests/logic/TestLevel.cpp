/*
 * Turns character grids into playable 10 x 10 levels for the logic tests and turns what happens in
 * them back into text. A layout goes through MakeLevel, which looks up each character in the
 * shared table of block kinds, and a TestGame then runs the resulting definition in a
 * GameInstance. Listeners attached before the test calls Start write events as lines into the
 * game's log, which tests search by prefix, while board rows are read back as the same characters.
 * Block kinds are compared by address throughout, so everything relies on the one table.
 */
#include "TestLevel.h"

#include <stdexcept>

namespace TestSupport
{

// Special kinds are added before the colours because red links to them. The pointers kept here
// stay valid while more kinds are added, since appending to a deque does not move its elements; a
// vector in its place could leave them dangling.
Kinds::Kinds()
{
    const EBlockGroup colours[] = {EBlockGroup::Red,    EBlockGroup::Green,  EBlockGroup::Blue,
                                   EBlockGroup::Yellow, EBlockGroup::Purple, EBlockGroup::Pink};
    // Paired by index with the colours above, so 'w' at index 5 is Pink. The loop below runs over
    // exactly these six.
    const char chars[] = {'r', 'g', 'b', 'y', 'p', 'w'};
    BlockDefinition* h = Add('H', "red_hbomb", EBlockGroup::Red, EBlockType::HorizontalBomb);
    BlockDefinition* v = Add('V', "red_vbomb", EBlockGroup::Red, EBlockType::VerticalBomb);
    BlockDefinition* cross = Add('C', "red_cross", EBlockGroup::Red, EBlockType::CrossBomb);
    BlockDefinition* rect = Add('R', "red_rect", EBlockGroup::Red, EBlockType::RectBomb);
    BlockDefinition* fire = Add('F', "firecracker", EBlockGroup::Special, EBlockType::Firecracker);
    BlockDefinition* candy = Add('K', "candy", EBlockGroup::Special, EBlockType::ColorCandy);
    for (int i = 0; i < 6; ++i)
    {
        BlockDefinition* colour = Add(chars[i], std::string(1, chars[i]), colours[i], EBlockType::Animal);
        // Only red gets the links to the special kinds; the other five colours keep the defaults
        // of those fields.
        if (i == 0)
        {
            colour->HLineChain = h;
            colour->VLineChain = v;
            colour->TChain = cross;
            colour->LChain = rect;
            colour->PlusChain = fire;
            colour->LineChain = candy;
        }
    }
    BlockDefinition* spike = Add('S', "spike", EBlockGroup::Special, EBlockType::SpikeBomb);
    Add('D', "acorn", EBlockGroup::Droppable, EBlockType::Droppable);
    BlockDefinition* blocker = Add('#', "rock", EBlockGroup::Special, EBlockType::StaticBlocker);
    blocker->CanMove = false;
    Add('m', "multi", EBlockGroup::Multi, EBlockType::Animal);
    Add('o', "bubble", EBlockGroup::Special, EBlockType::Bubble, ELayerID::Over);
    BlockDefinition* choc1 = Add('c', "choc1", EBlockGroup::Special, EBlockType::Chocolate, ELayerID::Over);
    BlockDefinition* choc2 = Add('2', "choc2", EBlockGroup::Special, EBlockType::Chocolate, ELayerID::Over);
    // Links '2' to 'c', which is what makes '2' the two-stage chocolate; 'c' gets no such link.
    choc2->OnDestroy = choc1;
    Registry.SpikeBomb = spike;
    Registry.ColorCandy = candy;
}

// Characters must be unique: a second Add with the same one would repoint ByChar, and the earlier
// definition would stay in Store but could no longer be found by its character.
BlockDefinition* Kinds::Add(char c, std::string name, EBlockGroup group, EBlockType type, ELayerID layer)
{
    BlockDefinition& definition = Store.emplace_back();
    definition.Name = std::move(name);
    definition.BlockGroup = group;
    definition.BlockType = type;
    definition.LayerID = layer;
    ByChar[c] = &definition;
    return &definition;
}

// Built on first use and shared by all games, so a definition's address identifies its kind, also
// between a game and its copy.
const Kinds& TheKinds()
{
    static const Kinds kinds;
    return kinds;
}

// Layout rows are indexed [y][x] and may be short or missing. With Cells = {"....."}, cells (0,0)
// to (4,0) become Default and the other 95 stay Unused. An unknown block character throws
// std::out_of_range from the table lookup.
std::unique_ptr<GameLevelLogicDefinition> MakeLevel(const LevelLayout& layout)
{
    const Kinds& kinds = TheKinds();
    auto level = std::make_unique<GameLevelLogicDefinition>();
    level->Moves = layout.Moves;
    for (char c : layout.Sheet)
    {
        // Each character adds an entry of the same chance, so "rgby" gives four equal entries and
        // repeating a character favours its kind.
        level->BlockSheet.SpawnChances.emplace_back(kinds[c], 1);
    }
    for (int x = 0; x < 10; ++x)
    {
        for (int y = 0; y < 10; ++y)
        {
            CellDefinition& cell = *level->Board.GetCell(x, y);
            cell.ClearDefinitions();
            // The starting value for cells the layout does not reach; 'X' below simply keeps it.
            cell.Type = ECellType::Unused;
            if (y < static_cast<int>(layout.Cells.size()) && x < static_cast<int>(layout.Cells[y].size()))
            {
                switch (layout.Cells[y][x])
                {
                case '.':
                    cell.Type = ECellType::Default;
                    break;
                case 'S':
                    cell.Type = ECellType::Spawner;
                    break;
                case 'E':
                    cell.Type = ECellType::Empty;
                    break;
                case 'D':
                    cell.Type = ECellType::DropPoint;
                    break;
                case 'X':
                    break;
                default:
                    throw std::invalid_argument("bad cell char");
                }
            }
            // Both '.' and a blank mean no preset. The cell type is not consulted, so a block
            // character over an 'X' cell is still set.
            auto preset = [&](const std::vector<std::string>& rows, ELayerID layer)
            {
                if (y < static_cast<int>(rows.size()) && x < static_cast<int>(rows[y].size()) &&
                    rows[y][x] != '.' && rows[y][x] != ' ')
                {
                    cell.SetDefinition(layer, kinds[rows[y][x]]);
                }
            };
            preset(layout.Main, ELayerID::Main);
            preset(layout.Over, ELayerID::Over);
        }
    }
    return level;
}

// Only a blank becomes 'E'; '.' gives a Default cell like a block does, so "r .g" becomes ".E..".
std::vector<std::string> CellsFor(const std::vector<std::string>& main)
{
    std::vector<std::string> cells;
    for (const auto& row : main)
    {
        std::string line;
        for (char c : row)
        {
            line += c == ' ' ? 'E' : '.';
        }
        cells.push_back(line);
    }
    return cells;
}

// Y grows downwards, so (3,2) to (3,3) is Down. X is compared first, which makes a diagonal pair
// horizontal, and equal positions fall through to Up.
EDirection DirectionTo(const Position& from, const Position& to)
{
    return to.X > from.X   ? EDirection::Right
           : to.X < from.X ? EDirection::Left
           : to.Y > from.Y ? EDirection::Down
                           : EDirection::Up;
}

bool Play(GameInstance& game, const AnyInteraction& interaction)
{
    if (const auto* tap = std::get_if<TapInteraction>(&interaction))
    {
        return game.Player->Input->DoubleTap(tap->Target->Position());
    }
    // Anything that is not a tap must be a swap; std::get throws for another alternative.
    const auto& swap = std::get<SwapInteraction>(interaction);
    return game.Player->Input->Match(swap.Source->Position(),
                                     DirectionTo(swap.Source->Position(), swap.Target->Position()));
}

// Writes each event as one line starting with a keyword, which is what TestGame::Count matches on.
struct TestGame::Recorder
{
    std::vector<std::string>& Log;

    static std::string P(const Position& p) { return std::to_string(p.X) + "," + std::to_string(p.Y); }
    // Name and position are read when the event arrives, so a "move" line shows where the block is
    // at that moment, with the origin added from the event. A null block, such as a missing
    // remover, prints as "-".
    static std::string N(const Block* b) { return b ? b->Definition()->Name + "@" + P(b->Position()) : "-"; }

    void Spawn(BlockSpawnedEvent e) { Log.push_back("spawn " + N(e.Spawned)); }
    void Remove(BlockRemovedEvent e)
    {
        Log.push_back("remove " + N(e.Removed) + " by " + N(e.RemovedBy) + " " +
                      std::string(ToString(e.AbilityType)) + " " + std::to_string(e.Score));
    }
    void Move(BlockMovedEvent e) { Log.push_back("move " + N(e.Block) + " from " + P(e.From)); }
    void Swap(BlocksSwappedEvent e) { Log.push_back("swap " + N(e.BlockA) + " " + N(e.BlockB)); }
    void Transform(const BlockTransformedEvent& e)
    {
        Log.push_back("transform " + e.OldDefinition->Name + " -> " + N(e.Transformed) + " from " +
                      std::to_string(e.From.size()));
    }
    void Match(BlocksMatchedEvent e) { Log.push_back("match " + N(e.BlockA) + " " + N(e.BlockB)); }
    void State(AGameState* n, AGameState*) { Log.push_back("state " + std::string(ToString(n->ID))); }
    void Rect(RectRemovalEvent e) { Log.push_back("rect " + N(e.Source)); }
    void Line(LineRemovalEvent e)
    {
        Log.push_back("line " + N(e.Source) + " " + std::to_string(int(e.Direction)));
    }
    void End(EEndGameReason r) { Log.push_back("end " + std::string(ToString(r))); }
    void Booster(EBoosterType t) { Log.push_back("booster " + std::to_string(int(t))); }
    void Moves(int n, int o) { Log.push_back("moves " + std::to_string(n) + " " + std::to_string(o)); }
    void Score(int n, int o) { Log.push_back("score " + std::to_string(n) + " " + std::to_string(o)); }
    void Combo(int n, int o) { Log.push_back("combo " + std::to_string(n) + " " + std::to_string(o)); }
    void Status(EGameStatus n, EGameStatus) { Log.push_back("status " + std::string(ToString(n))); }
    // The number is how many blocks moved; the shuffles themselves are counted by the number of
    // such lines.
    void Shuffle(const BoardShuffledEvent& e) { Log.push_back("shuffle " + std::to_string(e.Moves.size())); }
    void Bonus(MovesLeftBonusEvent e)
    {
        Log.push_back("bonus " + std::to_string(e.MovesLeft) + " x " + std::to_string(e.PointsPerMove) +
                      " = " + std::to_string(e.Points));
    }
};

// The delegated constructor stores the level first, as the game is built from it. It gets a null
// game and so skips Listen, which leaves the single call to the body here.
TestGame::TestGame(const LevelLayout& layout, std::uint64_t seed) : TestGame(MakeLevel(layout), nullptr)
{
    Game = std::make_unique<GameInstance>(*Level, TheKinds().Registry, seed);
    Listen();
}

// The recorder keeps a reference to this object's Log, so it is tied to this TestGame and a copy
// needs a recorder of its own.
TestGame::TestGame(std::shared_ptr<GameLevelLogicDefinition> level, std::unique_ptr<GameInstance> game)
    : Level(std::move(level)), Game(std::move(game)), _recorder(std::make_unique<Recorder>(Recorder{Log}))
{
    if (Game != nullptr)
    {
        Listen();
    }
}

std::unique_ptr<TestGame> TestGame::CopyOf(const TestGame& original)
{
    // Plain new, because std::make_unique cannot reach the private constructor. Both games share
    // one level definition.
    return std::unique_ptr<TestGame>(new TestGame(original.Level, original.Game->Clone()));
}

void TestGame::Listen()
{
    EventsHolder& e = *Game->Events;
    Recorder* r = _recorder.get();
    e.OnSpawnBlock.AddListener(r, &Recorder::Spawn);
    e.OnRemoveBlock.AddListener(r, &Recorder::Remove);
    e.OnMoveBlock.AddListener(r, &Recorder::Move);
    e.OnSwapBlocks.AddListener(r, &Recorder::Swap);
    e.OnTransformBlock.AddListener(r, &Recorder::Transform);
    e.OnMatchBlocks.AddListener(r, &Recorder::Match);
    e.OnStateChanged.AddListener(r, &Recorder::State);
    e.OnRectRemoval.AddListener(r, &Recorder::Rect);
    e.OnLineRemoval.AddListener(r, &Recorder::Line);
    e.OnEndGame.AddListener(r, &Recorder::End);
    e.OnBoosterUsed.AddListener(r, &Recorder::Booster);
    e.OnMovesChanged.AddListener(r, &Recorder::Moves);
    e.OnScoreChanged.AddListener(r, &Recorder::Score);
    e.OnComboMultiplierChanged.AddListener(r, &Recorder::Combo);
    e.OnGameStatusChanged.AddListener(r, &Recorder::Status);
    e.OnBoardShuffled.AddListener(r, &Recorder::Shuffle);
    e.OnMovesLeftBonus.AddListener(r, &Recorder::Bonus);
}

// Defaulted here, where Recorder is a complete type, as the unique_ptr needs that to delete it.
TestGame::~TestGame() = default;

// The result has ten characters whatever the layout's width, so a shorter expected row must be
// padded with '.' before comparing. A definition outside the table also shows as '.'.
std::string TestGame::Row(int y) const
{
    std::string row;
    for (int x = 0; x < 10; ++x)
    {
        const Block* block = At(x, y);
        char c = '.';
        if (block != nullptr)
        {
            for (const auto& [ch, def] : TheKinds().ByChar)
            {
                if (def == block->Definition())
                {
                    c = ch;
                }
            }
        }
        row += c;
    }
    return row;
}

int TestGame::Count(const std::string& prefix) const
{
    int n = 0;
    for (const auto& line : Log)
    {
        // True only when the line starts with the prefix. "move" therefore also counts "moves"
        // lines; "move " with the space does not.
        n += line.rfind(prefix, 0) == 0 ? 1 : 0;
    }
    return n;
}

} // namespace TestSupport
