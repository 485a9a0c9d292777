// Match detection and possible moves of the board.
#include "logic/Board.h"
#include "logic/GameInstance.h"
#include "logic/abilities/AbilityManager.h"

namespace Vantrel::Gameplay::Logic
{

int Board::DetectChain(const Layer& mainLayer, const Layer& overLayer, const Block& source,
                       EDirection direction, std::array<Block*, 9>& buffer, int offset) const
{
    int count = 0;
    Position position = source.Position().Translate(direction, 1);
    while (IsPlayable(position))
    {
        const Block* cover = overLayer.GetBlock(position);
        if (cover != nullptr && EBlockTypeExt::IsChocolate(cover->Definition()->BlockType))
        {
            break;
        }
        Block* block = mainLayer.GetBlock(position);
        if (block == nullptr || block->Definition()->BlockGroup != source.Definition()->BlockGroup)
        {
            break;
        }
        buffer[static_cast<std::size_t>(offset) + static_cast<std::size_t>(count)] = block;
        ++count;
        position = position.Translate(direction, 1);
    }
    return count;
}

void Board::CountArms(const Block& block, int& up, int& down, int& left, int& right) const
{
    // DetectChain's four arms, read on the chain keys: an arm goes on while the next cell's key
    // is the block's group (a playable cell without chocolate whose Main block is of it; only
    // colour groups come here, through FormsChain). The padding ends every arm at the edge.
    const int group = static_cast<int>(block.Definition()->BlockGroup);
    const std::size_t origin = KeyIndex(block.Position().X, block.Position().Y);
    const auto arm = [&](std::ptrdiff_t step)
    {
        int count = 0;
        for (std::size_t index = origin + step; _chainKeys[index] == group; index += step)
        {
            ++count;
        }
        return count;
    };
    constexpr std::ptrdiff_t ROW = 1, COLUMN = KEY_STRIDE;
    up = arm(-ROW);
    down = arm(ROW);
    left = arm(-COLUMN);
    right = arm(COLUMN);
}

std::optional<Chain> Board::GetChain(Block* startBlock)
{
    if (!FormsChain(*startBlock))
    {
        return std::nullopt;
    }
    int up = 0, down = 0, left = 0, right = 0;
    CountArms(*startBlock, up, down, left, right);
    const bool vertical = up + down + 1 >= CHAIN_LENGTH;
    const bool horizontal = left + right + 1 >= CHAIN_LENGTH;
    if (!vertical)
    {
        up = down = 0;
    }
    if (!horizontal)
    {
        left = right = 0;
    }
    if (!vertical && !horizontal)
    {
        return std::nullopt;
    }
    std::vector<Block*> blocks;
    if (!_spareChainBlocks.empty())
    {
        blocks = std::move(_spareChainBlocks.back());
        _spareChainBlocks.pop_back();
    }
    // Room for the longest chain: both arms of both axes and the origin.
    blocks.reserve(static_cast<std::size_t>(GameplayConsts::HEIGHT + GameplayConsts::WIDTH - 1));
    const int length = up + down + left + right + 1;
    blocks.resize(static_cast<std::size_t>(length));
    // Up, down, left and right arm, each nearest first, then the origin.
    const Layer& main = GetLayer(ELayerID::Main);
    const Position& at = startBlock->Position();
    Block** out = blocks.data();
    const auto arm = [&](int dx, int dy, int count)
    {
        for (int i = 1; i <= count; ++i)
        {
            *out++ = main.GetBlock(at.X + dx * i, at.Y + dy * i);
        }
    };
    arm(0, -1, up);
    arm(0, 1, down);
    arm(-1, 0, left);
    arm(1, 0, right);
    *out = startBlock;
    return Chain(startBlock, std::move(blocks), EChainShapeExt::GetShape(up, down, left, right));
}

void Board::RecycleChainBlocks(std::vector<Block*>&& blocks)
{
    if (blocks.capacity() > 0)
    {
        _spareChainBlocks.push_back(std::move(blocks));
    }
}

std::optional<Chain> Board::GetChain(int x, int y)
{
    Block* block = GetLayer(ELayerID::Main).GetBlock(x, y);
    if (block == nullptr || !EBlockGroupExt::CanChain(block->Definition()->BlockGroup))
    {
        return std::nullopt;
    }
    return GetChain(block);
}

bool Board::FormsChainAt(const Block& block, const Position& at, const Position* swapped,
                         const Block* swappedBlock) const
{
    // The same arms as GetChain, counted on the chain keys only as far as a chain needs.
    constexpr int NEEDED = CHAIN_LENGTH - 1;
    // Cells of groups that cannot chain hold NO_CHAIN, so such a block matches no key but the
    // swapped cell's, and one cell is never a chain.
    const int group = static_cast<int>(block.Definition()->BlockGroup);
    const std::size_t origin = KeyIndex(at.X, at.Y);
    const std::size_t override = swapped != nullptr ? KeyIndex(swapped->X, swapped->Y) : 0;
    const int overrideKey =
        swappedBlock != nullptr ? static_cast<int>(swappedBlock->Definition()->BlockGroup) : NO_CHAIN;
    const auto key = [&](std::size_t index) { return index == override ? overrideKey : _chainKeys[index]; };
    const auto run = [&](std::ptrdiff_t step, int limit)
    {
        int count = 0;
        for (std::size_t index = origin + step; count < limit && key(index) == group; index += step)
        {
            ++count;
        }
        return count;
    };
    constexpr std::ptrdiff_t ROW = 1, COLUMN = KEY_STRIDE;
    const int up = run(-ROW, NEEDED);
    if (up + run(ROW, NEEDED - up) >= NEEDED)
    {
        return true;
    }
    const int left = run(-COLUMN, NEEDED);
    return left + run(COLUMN, NEEDED - left) >= NEEDED;
}

bool Board::FormsChain(const Block& block) const
{
    return FormsChainAt(block, block.Position(), nullptr, nullptr);
}

bool Board::FormsLine(const Block& block) const
{
    const int group = ChainKeyOf(&block);
    if (group == NO_CHAIN)
    {
        return false;
    }
    const Position& at = block.Position();
    // The group of the Main block in a cell of the board, covered or not; holes hold none.
    const auto groupAt = [this](int x, int y)
    { return IsInside(x, y) ? _cellGroups[GameplayConsts::CellIndex(x, y)] : NO_CHAIN; };
    const auto run = [&](int dx, int dy)
    {
        int count = 0;
        while (count < CHAIN_LENGTH - 1 && groupAt(at.X + dx * (count + 1), at.Y + dy * (count + 1)) == group)
        {
            ++count;
        }
        return count;
    };
    return run(0, -1) + run(0, 1) + 1 >= CHAIN_LENGTH || run(-1, 0) + run(1, 0) + 1 >= CHAIN_LENGTH;
}

namespace
{
// Per row of a column of keyed cells (bit y): whether the two cells above, the two below, or the
// one above and the one below are keyed, that is, whether a block of the key would stand in a
// vertical line of three there. The cell itself is not read.
unsigned LineAlongColumn(unsigned keyed)
{
    return (keyed >> 1 & keyed >> 2) | (keyed >> 1 & keyed << 1) | (keyed << 1 & keyed << 2);
}

// The same along the rows, from the keyed cells of the columns two to the left (l2, l1) and two
// to the right (r1, r2).
unsigned LineAlongRow(unsigned l2, unsigned l1, unsigned r1, unsigned r2)
{
    return (l1 & l2) | (l1 & r1) | (r1 & r2);
}
} // namespace

void Board::AppendChains(std::vector<Chain>& chains)
{
    // A cell yields a chain when its block's group keys a line of three through it (FormsChain).
    CellMask found{};
    for (std::size_t g = 0; g < GROUP_COUNT; ++g)
    {
        if (_groupCounts[g] == 0)
        {
            continue;
        }
        // Every column alike (no test per column), as the masks are padded beyond the edges.
        for (int x = 0; x < Width; ++x)
        {
            const auto column = static_cast<std::size_t>(x);
            const unsigned line = LineAlongColumn(_keyCells[g][column]) |
                                  LineAlongRow(KeyedCells(g, x - 2), KeyedCells(g, x - 1),
                                               KeyedCells(g, x + 1), KeyedCells(g, x + 2));
            found[column] = static_cast<std::uint16_t>(found[column] | (_groupCells[g][column] & line));
        }
    }
    for (int x = 0; x < Width; ++x)
    {
        for (unsigned rows = found[static_cast<std::size_t>(x)]; rows != 0; rows &= rows - 1)
        {
            if (auto chain = GetChain(x, __builtin_ctz(rows)))
            {
                chains.push_back(std::move(*chain));
            }
        }
    }
}

void Board::RefreshPossibleInteractions()
{
    const Layer& main = GetLayer(ELayerID::Main);
    // What a changed cell answers on its own: whether its block can be swapped (IsSwappable)
    // and tapped (CanInteract). Both need an uncovered Main block, read on the kept masks; a
    // swap also a cell that blocks may enter and a block that moves, a tap a kind that a tap
    // ability may accept.
    for (int x = 0; x < Width; ++x)
    {
        const auto column = static_cast<std::size_t>(x);
        const unsigned changed = _changedSinceMoves[column];
        if (changed == 0)
        {
            continue;
        }
        unsigned swappable = _swappableCells[column] & ~changed;
        unsigned taps = _tapCells[column] & ~changed;
        for (unsigned rows = changed & _mainCells[column] & ~_overCells[column]; rows != 0; rows &= rows - 1)
        {
            const int y = __builtin_ctz(rows);
            Block* block = main.GetBlock(x, y);
            const unsigned bit = 1u << y;
            if ((_enterableCells[column] & bit) != 0 && block->Definition()->CanMove)
            {
                swappable |= bit;
            }
            if (MayBeTapped(block) && Game.AbilityManager->IsTapValid(block))
            {
                taps |= bit;
            }
        }
        _swappableCells[column] = static_cast<std::uint16_t>(swappable);
        _tapCells[column] = static_cast<std::uint16_t>(taps);
    }
    _changedSinceMoves.fill(0);

    // The swaps that make a chain, a whole column of them at a time: block A of group g at cell a
    // swapped with block B at the neighbour b forms a line at b when g keys a line through b
    // across the swap, or along it with a read as B's group (FormsChainAt); and the same for B
    // at a. A block of a group that cannot chain forms none (no key is its group).
    CellMask swapRight{};
    CellMask swapDown{};
    for (std::size_t g = 0; g < GROUP_COUNT; ++g)
    {
        if (_groupCounts[g] == 0)
        {
            continue;
        }
        const PaddedCellMask& group = _groupCells[g];
        // Every column alike: past the right edge the padded masks read empty, so the last
        // column's swaps to the right come out empty (they are masked off below as well).
        for (int x = 0; x < Width; ++x)
        {
            const auto column = static_cast<std::size_t>(x);
            const unsigned here = group[column];
            const unsigned right = group[column + 1];
            const unsigned keyed = _keyCells[g][column];
            // A of g at (x, y) to (x + 1, y), B at (x + 1, y) to (x, y).
            const unsigned aAtRight = here & (LineAlongColumn(KeyedCells(g, x + 1)) |
                                              LineAlongRow(KeyedCells(g, x - 1), right, KeyedCells(g, x + 2),
                                                           KeyedCells(g, x + 3)));
            const unsigned rightAtA =
                right & (LineAlongColumn(keyed) | LineAlongRow(KeyedCells(g, x - 2), KeyedCells(g, x - 1),
                                                               here, KeyedCells(g, x + 2)));
            swapRight[column] = static_cast<std::uint16_t>(swapRight[column] | aAtRight | rightAtA);
            // A of g at (x, y) to (x, y + 1), B at (x, y + 1) to (x, y); bit y throughout.
            const unsigned rowLine = LineAlongRow(KeyedCells(g, x - 2), KeyedCells(g, x - 1),
                                                  KeyedCells(g, x + 1), KeyedCells(g, x + 2));
            const unsigned below = here >> 1;
            const unsigned aAtB =
                here & (rowLine >> 1 | LineAlongRow(keyed << 1, below, keyed >> 2, keyed >> 3));
            const unsigned bAtA = below & (rowLine | LineAlongRow(keyed << 2, keyed << 1, here, keyed >> 2));
            swapDown[column] = static_cast<std::uint16_t>(swapDown[column] | aAtB | bAtA);
        }
    }
    // The swaps that fire a combination of two specials, chain or not.
    for (int x = 0; x < Width; ++x)
    {
        const auto column = static_cast<std::size_t>(x);
        for (unsigned rows = _comboCells[column]; rows != 0; rows &= rows - 1)
        {
            const int y = __builtin_ctz(rows);
            Block* block = main.GetBlock(x, y);
            const auto combines = [&](int nx, int ny)
            {
                Block* neighbour = IsInside(nx, ny) ? main.GetBlock(nx, ny) : nullptr;
                return neighbour != nullptr && Game.AbilityManager->IsMatchValid(block, neighbour);
            };
            const auto mark = [](std::uint16_t& cells, int row)
            { cells = static_cast<std::uint16_t>(cells | 1u << row); };
            if (combines(x + 1, y))
            {
                mark(swapRight[column], y);
            }
            if (x > 0 && combines(x - 1, y))
            {
                mark(swapRight[column - 1], y);
            }
            if (combines(x, y + 1))
            {
                mark(swapDown[column], y);
            }
            if (y > 0 && combines(x, y - 1))
            {
                mark(swapDown[column], y - 1);
            }
        }
    }
    for (int x = 0; x < Width; ++x)
    {
        const auto column = static_cast<std::size_t>(x);
        const unsigned swappable = _swappableCells[column];
        swapRight[column] = static_cast<std::uint16_t>(
            x + 1 < Width ? swapRight[column] & swappable & _swappableCells[column + 1] : 0);
        swapDown[column] =
            static_cast<std::uint16_t>(swapDown[column] & swappable & swappable >> 1 & (ALL_ROWS >> 1));
    }

    // Column by column, each cell's tap, then its swaps up, right, down and left: every swap is
    // listed from both of its cells.
    PossibleInteractions.clear();
    for (int x = 0; x < Width; ++x)
    {
        const auto column = static_cast<std::size_t>(x);
        const unsigned taps = _tapCells[column];
        const unsigned rights = swapRight[column];
        const unsigned downs = swapDown[column];
        const unsigned lefts = x > 0 ? swapRight[column - 1] : 0;
        // The rows that list anything, top to bottom.
        for (unsigned rows = taps | rights | downs | downs << 1 | lefts; rows != 0; rows &= rows - 1)
        {
            const int y = __builtin_ctz(rows);
            Block* source = main.GetBlock(x, y);
            if ((taps >> y & 1u) != 0)
            {
                PossibleInteractions.emplace_back(TapInteraction(source));
            }
            if (y > 0 && (downs >> (y - 1) & 1u) != 0)
            {
                PossibleInteractions.emplace_back(SwapInteraction(source, main.GetBlock(x, y - 1)));
            }
            if ((rights >> y & 1u) != 0)
            {
                PossibleInteractions.emplace_back(SwapInteraction(source, main.GetBlock(x + 1, y)));
            }
            if ((downs >> y & 1u) != 0)
            {
                PossibleInteractions.emplace_back(SwapInteraction(source, main.GetBlock(x, y + 1)));
            }
            if ((lefts >> y & 1u) != 0)
            {
                PossibleInteractions.emplace_back(SwapInteraction(source, main.GetBlock(x - 1, y)));
            }
        }
    }
}

void Board::DetectChainInDirection(const Layer& mainLayer, const Position& sourcePosition,
                                   EDirection direction)
{
    const Position target = sourcePosition.Translate(direction, 1);
    if (!CanInteract(sourcePosition, target))
    {
        return;
    }
    // The literal test: swap silently, look for a chain through either block, swap back. Only
    // colour groups chain, as for the player's own swap: a line of droppables is no move.
    // A swap that fires a combination of two specials is a move whether or not it lines up.
    Block* a = mainLayer.GetBlock(sourcePosition);
    Block* b = mainLayer.GetBlock(target);
    bool good = Game.AbilityManager->IsMatchValid(a, b);
    if (!good)
    {
        Swap(sourcePosition, target, true);
        good = GetChain(a).has_value() || GetChain(b).has_value();
        Swap(sourcePosition, target, true);
    }
    if (good)
    {
        PossibleInteractions.emplace_back(SwapInteraction(a, b));
    }
}

} // namespace Vantrel::Gameplay::Logic
