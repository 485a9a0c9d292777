#include "logic/states/GravityGameState.h"

#include "logic/Board.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"

#include <algorithm>
#include <array>

namespace Vantrel::Gameplay::Logic
{

namespace
{
constexpr std::uint8_t HOLE_LEFT = 1;
constexpr std::uint8_t HOLE_RIGHT = 2;
// The cell below can be entered by some block (Default, Empty or a drop point).
constexpr std::uint8_t BELOW_OPEN = 4;
// Rows 0 to HEIGHT - 2, the rows whose blocks can fall.
constexpr unsigned ROWS_ABOVE_BOTTOM = (1u << (GameplayConsts::HEIGHT - 1)) - 1;

// The highest set bit: the lowest row of a set of rows.
int HighestRow(unsigned rows)
{
    return 31 - __builtin_clz(rows);
}

} // namespace

GravityGameState::GravityGameState(GameInstance& game) : AGameState(game, EGameStateID::Gravity)
{
    _hasMomentum.reserve(GameplayConsts::CELL_COUNT);
    const Board& board = *game.Board;
    _spawners.reserve(GameplayConsts::WIDTH);
    // One pass over the layout (outside the board reads as Unused).
    for (int x = 0; x < board.Width; ++x)
    {
        const auto column = static_cast<std::size_t>(x);
        for (int y = 0; y < board.Height; ++y)
        {
            const auto bit = static_cast<std::uint16_t>(1u << y);
            const ECellType type = board.GetCellType(x, y);
            if (type == ECellType::Spawner)
            {
                _spawnerIndex[GameplayConsts::CellIndex(x, y)] = static_cast<std::uint8_t>(_spawners.size());
                _spawners.emplace_back(x, y, ELayerID::Main);
                _spawnerRows[column] |= bit;
                _spawnerColumns |= 1u << x;
            }
            if (type != ECellType::Unused)
            {
                _realRows[column] |= bit;
            }
            const ECellType below = board.GetCellType(x, y + 1);
            if (below == ECellType::Unused)
            {
                continue;
            }
            _belowPlayableRows[column] |= bit;
            std::uint8_t sides = 0;
            if (ECellTypExt::CanMoveTo(below) || ECellTypExt::IsDropPoint(below))
            {
                sides |= BELOW_OPEN;
                _belowOpenRows[column] |= bit;
            }
            if (board.IsInside(x - 1, y) && board.GetCellType(x - 1, y) == ECellType::Unused)
            {
                sides |= HOLE_LEFT;
            }
            if (board.IsInside(x + 1, y) && board.GetCellType(x + 1, y) == ECellType::Unused)
            {
                sides |= HOLE_RIGHT;
            }
            if ((sides & (HOLE_LEFT | HOLE_RIGHT)) != 0)
            {
                _besideHoleRows[column] |= bit;
            }
            _holeSides[GameplayConsts::CellIndex(x, y)] = sides;
        }
    }
}

void GravityGameState::OnEnter()
{
    // A cascade this long would go on by itself: its refills are drawn so that none matches.
    if (Game.Status->ComboMultiplier() >= GameplayConsts::MAX_FREE_CASCADE_PASSES)
    {
        _refillPlan.Draw(*Game.Board, _spawners, Game.LevelDefinition.BlockSheet, *Game.Random);
    }
    bool anything = false;
    while (true)
    {
        DetectSliding();
        if (!Gravity())
        {
            break;
        }
        anything = true;
    }
    _refillPlan.Clear();
    SetState(anything ? EGameStateID::ResolveDropPoints : EGameStateID::CheckVictory);
}

void GravityGameState::CopyFrom(const AGameState& other)
{
    const auto& gravity = static_cast<const GravityGameState&>(other);
    _stillColumns = gravity._stillColumns;
    _slidesKnown = gravity._slidesKnown;
    _spawnsIdle = gravity._spawnsIdle;
    _slideColumns = gravity._slideColumns;
    for (std::size_t x = 0; x < _slideCandidates.size(); ++x)
    {
        _slideCandidates[x] = Game.Board->Counterpart(gravity._slideCandidates[x]);
    }
}

void GravityGameState::ForgetChangedColumns()
{
    const unsigned changed = Game.Board->TakeChangedColumns();
    if (changed != 0)
    {
        const unsigned around = changed | changed << 1 | changed >> 1;
        _stillColumns &= ~around;
        _slidesKnown &= ~around;
        _spawnsIdle &= ~changed;
    }
}

bool GravityGameState::HasMomentumAt(const Position& at) const
{
    return (_momentumCells[static_cast<std::size_t>(at.X)] >> at.Y & 1u) != 0;
}

void GravityGameState::MarkMomentumAt(const Position& at, bool marked)
{
    const auto bit = static_cast<std::uint16_t>(1u << at.Y);
    std::uint16_t& column = _momentumCells[static_cast<std::size_t>(at.X)];
    column = static_cast<std::uint16_t>(marked ? column | bit : column & ~bit);
}

void GravityGameState::AddMomentum(Block* block)
{
    if (!HasMomentumAt(block->Position()))
    {
        MarkMomentumAt(block->Position(), true);
        _hasMomentum.push_back(block);
    }
}

bool GravityGameState::CanMoveTo(const Board& board, const Layer& layer, const Position& position)
{
    if (!board.IsInside(position.X, position.Y))
    {
        return false;
    }
    return layer.GetBlock(position) == nullptr && board.GetCellType(position) != ECellType::Unused;
}

void GravityGameState::DetectSliding()
{
    Board& board = *Game.Board;
    const Layer& main = board.GetLayer(ELayerID::Main);
    ForgetChangedColumns();
    for (unsigned unknown = ((1u << board.Width) - 1) & ~_slidesKnown; unknown != 0; unknown &= unknown - 1)
    {
        const int x = __builtin_ctz(unknown);
        const auto column = static_cast<std::size_t>(x);
        // The rows above a real cell whose uncovered block has a free, uncovered cell at its
        // lower left or lower right; the lowest block that may slide into one is taken. A
        // cell that the block may not enter (a drop point, a spawner) takes no candidate,
        // so the next block up is tried.
        const auto freeIn = [&](int beside) -> unsigned
        {
            return beside >= 0 && beside < board.Width
                       ? ~(board.MainCells(beside) | board.OverCells(beside)) &
                             _realRows[static_cast<std::size_t>(beside)]
                       : 0u;
        };
        unsigned rows = board.MainCells(x) & ~board.OverCells(x) & _realRows[column] >> 1 &
                        (freeIn(x - 1) | freeIn(x + 1)) >> 1;
        _slideCandidates[column] = nullptr;
        _slideColumns &= ~(1u << x);
        for (; rows != 0; rows &= ~(1u << HighestRow(rows)))
        {
            Block* block = main.GetBlock(x, HighestRow(rows));
            const Position& at = block->Position();
            if (board.CanMove(block, at.Translate(EDirection::DownLeft, 1)) ||
                board.CanMove(block, at.Translate(EDirection::DownRight, 1)))
            {
                _slideCandidates[column] = block;
                _slideColumns |= 1u << x;
                break;
            }
        }
        _slidesKnown |= 1u << x;
    }
    for (unsigned columns = _slideColumns; columns != 0; columns &= columns - 1)
    {
        AddMomentum(_slideCandidates[static_cast<std::size_t>(__builtin_ctz(columns))]);
    }
}

bool GravityGameState::Gravity()
{
    Board& board = *Game.Board;
    Layer& main = board.GetLayer(ELayerID::Main);
    bool active = false;
    while (true)
    {
        const bool moved = MoveBlocks(main, EDirection::Down);
        const int spawned = SpawnNewBlocks(main);
        if (!moved && spawned == 0)
        {
            break;
        }
        active = true;
    }
    for (Block* block : _hasMomentum)
    {
        // Above a real cell, a block slides into a free cell at its lower left or lower right
        // (a taken target refuses the move: tested first, as most candidates have no room).
        const Position& at = block->Position();
        if ((_belowPlayableRows[static_cast<std::size_t>(at.X)] >> at.Y & 1u) == 0)
        {
            continue;
        }
        const auto free = [&](int x)
        { return x >= 0 && x < board.Width && (board.MainCells(x) >> (at.Y + 1) & 1u) == 0; };
        if ((free(at.X - 1) && board.Move(block, EDirection::DownLeft)) ||
            (free(at.X + 1) && board.Move(block, EDirection::DownRight)))
        {
            active = true;
        }
    }
    _momentumCells.fill(0);
    _hasMomentum.clear();
    return active;
}

bool GravityGameState::MoveBlocks(Layer& mainLayer, EDirection direction)
{
    Board& board = *Game.Board;
    bool any = false;
    // Cells reached by a move in this step, per column: a block moves at most one cell per
    // step, also when it slid diagonally into a column that is swept later.
    std::array<std::uint16_t, GameplayConsts::WIDTH> arrived{};
    const unsigned columns = (1u << board.Width) - 1;
    ForgetChangedColumns();
    // Left to right over the columns not known to be still; a column's moves may wake the
    // columns beside it, the next one included.
    for (int next = 0;;)
    {
        const unsigned todo = columns & ~_stillColumns & ~((1u << next) - 1);
        if (todo == 0)
        {
            break;
        }
        const int x = __builtin_ctz(todo);
        next = x + 1;
        const auto column = static_cast<std::size_t>(x);
        // Bottom to top from the lowest block that may move: one with a free cell below that it
        // could enter, or one beside a hole. Blocks below it stay; those above may follow it.
        const unsigned occupied = board.MainCells(x) & ROWS_ABOVE_BOTTOM;
        const unsigned freeBelow = ~board.MainCells(x) >> 1;
        const unsigned movable = occupied & ((freeBelow & _belowOpenRows[column]) | _besideHoleRows[column]);
        unsigned rows = movable == 0 ? 0 : occupied & ((2u << HighestRow(movable)) - 1) & ~arrived[column];
        bool moved = false;
        for (; rows != 0; rows &= ~(1u << HighestRow(rows)))
        {
            const int y = HighestRow(rows);
            Block* block = mainLayer.GetBlock(x, y);
            if (block == nullptr)
            {
                continue;
            }
            // A block cannot fall into a taken cell or one that nothing enters; skip the move test.
            const std::uint8_t sides = _holeSides[GameplayConsts::CellIndex(x, y)];
            bool moves = (sides & BELOW_OPEN) != 0 && (board.MainCells(x) >> (y + 1) & 1u) == 0 &&
                         (direction == EDirection::Down ? board.Fall(block) : board.Move(block, direction));
            // Otherwise, beside a hole and above a real cell, it slides under the hole's edge.
            // (A taken target refuses the move: tested first, as it mostly is taken.)
            if (!moves && (sides & HOLE_LEFT) != 0 && (board.MainCells(x - 1) >> (y + 1) & 1u) == 0)
            {
                moves = board.Move(block, EDirection::DownLeft);
            }
            if (!moves && (sides & HOLE_RIGHT) != 0 && (board.MainCells(x + 1) >> (y + 1) & 1u) == 0)
            {
                moves = board.Move(block, EDirection::DownRight);
            }
            if (moves)
            {
                const Position& at = block->Position();
                arrived[static_cast<std::size_t>(at.X)] |= static_cast<std::uint16_t>(1u << at.Y);
                // A block already listed keeps its place in the list; its mark moves with it.
                const Position from(x, y, ELayerID::Main);
                if (HasMomentumAt(from))
                {
                    MarkMomentumAt(from, false);
                    MarkMomentumAt(at, true);
                }
                else
                {
                    AddMomentum(block);
                }
                moved = true;
            }
        }
        if (moved)
        {
            any = true;
            ForgetChangedColumns();
        }
        // Still, nothing of this column moved nor arrived in it: it stays so until it or a
        // column beside it changes.
        if (!moved && arrived[column] == 0)
        {
            _stillColumns |= 1u << x;
        }
    }
    return any;
}

int GravityGameState::SpawnNewBlocks(Layer& /* the Main layer, read through the board's cell masks */)
{
    Board& board = *Game.Board;
    int count = 0;
    // The spawner cells in column order, as a sweep of every cell would meet them: in a column,
    // top to bottom, those that are empty above an empty playable cell. A spawn fills a cell
    // that only the spawner above it (met already) looks at, so a column's set is found once.
    ForgetChangedColumns();
    for (unsigned columns = _spawnerColumns & ~_spawnsIdle; columns != 0; columns &= columns - 1)
    {
        const int x = __builtin_ctz(columns);
        const unsigned spawners = _spawnerRows[static_cast<std::size_t>(x)];
        const unsigned empty = ~board.MainCells(x);
        const unsigned ready =
            spawners & empty & empty >> 1 & _belowPlayableRows[static_cast<std::size_t>(x)];
        if (ready == 0)
        {
            _spawnsIdle |= 1u << x;
        }
        for (unsigned left = ready; left != 0; left &= left - 1)
        {
            const int y = __builtin_ctz(left);
            const std::size_t i = _spawnerIndex[GameplayConsts::CellIndex(x, y)];
            const Position& spawner = _spawners[i];
            if (const BlockDefinition* planned = _refillPlan.Next(i))
            {
                board.SpawnBlock(spawner, planned);
            }
            else
            {
                board.SpawnRandomBlock(spawner, false);
            }
            ++count;
        }
    }
    return count;
}

} // namespace Vantrel::Gameplay::Logic
