/*
 * Draw simulates the fall of the Main layer into _keys without touching the board, noting in
 * _cells the cells each spawner will have to fill. It then draws one definition per noted cell
 * into _planned and writes its key back, so that later draws take it into account. Next hands the
 * definitions out through the per-spawner cursor in _taken. Index i must therefore mean the same
 * spawner in Next as in the list given to Draw.
 */
#include "logic/states/RefillPlan.h"

#include "logic/BlockSheetDefinition.h"
#include "logic/Board.h"
#include "logic/Random.h"

#include <algorithm>
#include <cstdint>

namespace Vantrel::Gameplay::Logic
{

namespace
{
// Equal neighbours needed beside the block itself: 2 for a line of three.
constexpr int LINE = Board::CHAIN_LENGTH - 1;

// The chain key that a block of this kind brings to its cell (Board::ChainKeyOf).
int KeyOf(const BlockDefinition& definition)
{
    return EBlockGroupExt::CanChain(definition.BlockGroup) ? static_cast<int>(definition.BlockGroup)
                                                           : Board::NO_CHAIN;
}
} // namespace

void RefillPlan::Clear()
{
    // Only the inner lists are emptied. The outer ones keep one entry per spawner and their
    // reserved memory, which Draw relies on when the number of spawners has not changed.
    for (std::size_t i = 0; i < _planned.size(); ++i)
    {
        _cells[i].clear();
        _planned[i].clear();
        _taken[i] = 0;
    }
}

const BlockDefinition* RefillPlan::Next(std::size_t index)
{
    // Before the first Draw _planned is empty, so every index ends here with nullptr.
    if (index >= _planned.size() || _taken[index] >= _planned[index].size())
    {
        return nullptr;
    }
    return _planned[index][_taken[index]++];
}

int RefillPlan::KeyAt(int x, int y) const
{
    // Cells off the board carry no key, which ends a run at the edge.
    if (x < 0 || y < 0 || x >= GameplayConsts::WIDTH || y >= GameplayConsts::HEIGHT)
    {
        return Board::NO_CHAIN;
    }
    return _keys[GameplayConsts::CellIndex(x, y)];
}

bool RefillPlan::Completes(int key, int x, int y) const
{
    // Empty cells hold NO_CHAIN too, so without this test they would match each other and count as
    // a line.
    if (key == Board::NO_CHAIN)
    {
        return false;
    }
    // Counts equal keys outward from (x, y), not including that cell, and stops at LINE since more
    // would not change the answer.
    const auto run = [&](int dx, int dy)
    {
        int count = 0;
        while (count < LINE && KeyAt(x + dx * (count + 1), y + dy * (count + 1)) == key)
        {
            ++count;
        }
        return count;
    };
    // Both directions of an axis are added, so a block that closes a gap counts: with LINE at 2,
    // one equal key on the left and one on the right make a line, while one on the left and one
    // above do not.
    return run(0, -1) + run(0, 1) >= LINE || run(-1, 0) + run(1, 0) >= LINE;
}

const BlockDefinition* RefillPlan::DrawFor(const BlockSheetDefinition& sheet, IRandom& random, int x,
                                           int y) const
{
    std::int64_t allowed = 0;
    for (const BlockSpawnChanceDefinition& entry : sheet.SpawnChances)
    {
        allowed += Completes(KeyOf(*entry.Block), x, y) ? 0 : entry.Weight;
    }
    if (allowed <= 0)
    {
        // Every colour of the sheet would match here: nothing better than an ordinary draw.
        return sheet.GetRandom(random);
    }
    // The sheet's weights fit an integer, and so does any part of them.
    int r = random.NextInclusive(0, static_cast<int>(allowed) - 1);
    // Walks the same entries that were summed, so both loops must skip alike. With weights 10, 20
    // and 30 and the second entry completing a line, allowed is 40 and r is 0 to 39. For r = 15
    // the first entry leaves 5, the second is passed over and the third is taken because 5 < 30.
    for (const BlockSpawnChanceDefinition& entry : sheet.SpawnChances)
    {
        if (Completes(KeyOf(*entry.Block), x, y))
        {
            continue;
        }
        if (r < entry.Weight)
        {
            return entry.Block;
        }
        r -= entry.Weight;
    }
    return sheet.GetRandom(random);
}

void RefillPlan::Draw(const Board& board, const std::vector<Position>& spawners,
                      const BlockSheetDefinition& sheet, IRandom& random)
{
    // The lists are rebuilt only for a different number of spawners. A spawner fills cells of one
    // column, so HEIGHT is room enough for each list.
    if (_planned.size() != spawners.size())
    {
        _cells.assign(spawners.size(), {});
        _planned.assign(spawners.size(), {});
        _taken.assign(spawners.size(), 0);
        for (std::size_t i = 0; i < spawners.size(); ++i)
        {
            _cells[i].reserve(GameplayConsts::HEIGHT);
            _planned[i].reserve(GameplayConsts::HEIGHT);
        }
    }
    Clear();
    const Layer& main = board.GetLayer(ELayerID::Main);
    const Layer& over = board.GetLayer(ELayerID::Over);
    // The key a cell shows with `block` resting in it, as Board computes its own.
    const auto key = [&](int x, int y, const Block* block)
    {
        // Chocolate on the Over layer hides the key of whatever lies below it.
        const Block* cover = over.GetBlock(x, y);
        if (board.GetCellType(x, y) == ECellType::Unused ||
            (cover != nullptr && EBlockTypeExt::IsChocolate(cover->Definition()->BlockType)))
        {
            return Board::NO_CHAIN;
        }
        return Board::ChainKeyOf(block);
    };
    // A cell that falling blocks pass through and come to rest in.
    const auto open = [&](int x, int y)
    {
        const Block* block = main.GetBlock(x, y);
        return ECellTypExt::CanMoveTo(board.GetCellType(x, y)) && !board.IsCovered(x, y) &&
               (block == nullptr || block->Definition()->CanMove);
    };
    const auto spawnerAt = [&](int x, int y)
    {
        for (std::size_t i = 0; i < spawners.size(); ++i)
        {
            if (spawners[i].X == x && spawners[i].Y == y)
            {
                return static_cast<int>(i);
            }
        }
        return -1;
    };

    // The blocks of the current run from top to bottom, led by the spawner's own block if that one
    // can drop in.
    std::array<const Block*, GameplayConsts::HEIGHT + 1> falling{};
    for (int x = 0; x < GameplayConsts::WIDTH; ++x)
    {
        int y = 0;
        while (y < GameplayConsts::HEIGHT)
        {
            // A closed cell keeps its block, so its key is final unless it turns out to be a
            // spawner above a run.
            if (!open(x, y))
            {
                _keys[GameplayConsts::CellIndex(x, y)] = key(x, y, main.GetBlock(x, y));
                ++y;
                continue;
            }
            // One run of open cells, with the spawner above it, if any.
            const int top = y;
            // The cell above a run is closed, or it would belong to the run. Its key was thus
            // written earlier in this loop and may be overwritten below.
            int spawner = top > 0 ? spawnerAt(x, top - 1) : -1;
            std::size_t count = 0;
            const Block* waiting = spawner >= 0 ? main.GetBlock(x, top - 1) : nullptr;
            if (waiting != nullptr && !waiting->Definition()->CanMove)
            {
                // A spawner whose own block never leaves it spawns nothing.
                spawner = -1;
                waiting = nullptr;
            }
            if (waiting != nullptr)
            {
                falling[count++] = waiting;
            }
            // Leaves y on the first closed cell after the run, or at HEIGHT, where the outer loop
            // goes on.
            for (; y < GameplayConsts::HEIGHT && open(x, y); ++y)
            {
                if (const Block* block = main.GetBlock(x, y))
                {
                    falling[count++] = block;
                }
            }
            const int floor = y - 1;
            const int length = floor - top + 1;
            // Only the waiting block can make the count exceed the length. With three full cells
            // below it count is 4: its key is kept in the spawner cell, the other three move up
            // one slot and count becomes 3.
            if (count > static_cast<std::size_t>(length))
            {
                // The run is full: the spawner's own block stays where it is.
                _keys[GameplayConsts::CellIndex(x, top - 1)] = key(x, top - 1, falling[0]);
                std::copy(falling.begin() + 1, falling.begin() + static_cast<std::ptrdiff_t>(count),
                          falling.begin());
                --count;
            }
            else if (waiting != nullptr)
            {
                _keys[GameplayConsts::CellIndex(x, top - 1)] = Board::NO_CHAIN;
            }
            // Rows grow downwards. For a run from row 1 to row 5 with two blocks, firstFilled is
            // 4: rows 4 and 5 take the blocks in order, and the spawner is left rows 3, 2 and 1,
            // noted in that order. With no blocks firstFilled is floor + 1 and the whole run is
            // empty.
            const int firstFilled = floor - static_cast<int>(count) + 1;
            for (int row = top; row <= floor; ++row)
            {
                const Block* block =
                    row >= firstFilled ? falling[static_cast<std::size_t>(row - firstFilled)] : nullptr;
                _keys[GameplayConsts::CellIndex(x, row)] = key(x, row, block);
            }
            if (spawner >= 0)
            {
                for (int row = firstFilled - 1; row >= top; --row)
                {
                    _cells[static_cast<std::size_t>(spawner)].emplace_back(x, row, ELayerID::Main);
                }
            }
        }
    }

    // Lowest first, spawner by spawner: each refill sees the refills drawn before it.
    for (std::size_t i = 0; i < spawners.size(); ++i)
    {
        for (const Position& cell : _cells[i])
        {
            const BlockDefinition* definition = DrawFor(sheet, random, cell.X, cell.Y);
            // Pointers are stored, not copies, so the definitions must outlive the plan.
            _planned[i].push_back(definition);
            _keys[GameplayConsts::CellIndex(cell.X, cell.Y)] = KeyOf(*definition);
        }
    }
}

} // namespace Vantrel::Gameplay::Logic
