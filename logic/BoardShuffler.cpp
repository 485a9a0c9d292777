/*
 * Shuffles the swappable colour blocks of the Main layer until the board has a possible move and
 * no finished chain. Collect fixes the set of cells, FindPatterns lists the places where a move
 * could be built, and each attempt then permutes, repairs and checks on the live board. Cells are
 * handled as indices into _cells, and _original and _locked run parallel to it, so Collect must
 * come first. Blocks only trade places within that set, which keeps each of its cells filled and
 * lets a failed shuffle be undone.
 */
#include "logic/BoardShuffler.h"

#include "logic/Board.h"
#include "logic/GameInstance.h"

#include <algorithm>
#include <utility>

namespace Vantrel::Gameplay::Logic
{

namespace
{
// Must cover every group value that IsColor accepts (those below 10), because PlacePattern uses
// the group as an array index.
constexpr int COLOR_COUNT = 10;
} // namespace

bool BoardShuffler::Shuffle(BoardShuffledEvent& moved)
{
    Collect();
    if (_cells.size() < 2)
    {
        return false;
    }
    // Patterns depend only on which cells take part, not on the blocks in them, so one search
    // serves all attempts.
    FindPatterns();
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt)
    {
        // Drops the locks that PlacePattern may have set in the previous attempt; they would
        // otherwise freeze four arbitrary cells.
        std::fill(_locked.begin(), _locked.end(), false);
        Permute();
        // PlacePattern runs only if the random arrangement could not be repaired or offers no
        // move, and it needs a second Repair because its swaps can create chains. The scan for
        // ready chains comes last and applies to both routes.
        if (((Repair() && HasMove()) || (PlacePattern() && Repair() && HasMove())) && !HasReadyChain())
        {
            ListMoves(moved);
            return true;
        }
    }
    // The attempts worked on the board itself, so the first arrangement is put back, and the
    // interactions found for a discarded one are dropped.
    Place(_original);
    _board.PossibleInteractions.clear();
    return false;
}

// Sorts the colour blocks into two groups: swappable ones get an index, and fixed ones without a
// chain key are watched. Fixed blocks that do have a chain key need no watching, as arms from
// shuffled cells can see them.
void BoardShuffler::Collect()
{
    const Layer& main = _board.GetLayer(ELayerID::Main);
    _cells.clear();
    _original.clear();
    _watched.clear();
    _cellIndex.fill(-1);
    for (int x = 0; x < _board.Width; ++x)
    {
        for (int y = 0; y < _board.Height; ++y)
        {
            Block* block = main.GetBlock(x, y);
            if (block == nullptr || !EBlockGroupExt::IsColor(block->Definition()->BlockGroup))
            {
                continue;
            }
            if (!_board.IsSwappable(Position(x, y, ELayerID::Main)))
            {
                if (_board.GetChainKey(x, y) == Board::NO_CHAIN)
                {
                    _watched.push_back(block);
                }
                continue;
            }
            _cellIndex[GameplayConsts::CellIndex(x, y)] = static_cast<int>(_cells.size());
            _cells.push_back(block->Position());
            _original.push_back(block);
        }
    }
    _locked.assign(_cells.size(), false);
}

void BoardShuffler::FindPatterns()
{
    _patterns.clear();
    // The bounds test must come first, since _cellIndex has no entry for a position off the board.
    const auto index = [&](int x, int y)
    { return _board.IsInside(x, y) ? _cellIndex[GameplayConsts::CellIndex(x, y)] : -1; };
    constexpr std::array<std::pair<int, int>, 2> AXES{{{1, 0}, {0, 1}}};
    constexpr std::array<std::pair<int, int>, 4> STEPS{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    for (int x = 0; x < _board.Width; ++x)
    {
        for (int y = 0; y < _board.Height; ++y)
        {
            for (const auto& [dx, dy] : AXES)
            {
                const std::array<int, 3> line{index(x, y), index(x + dx, y + dy),
                                              index(x + 2 * dx, y + 2 * dy)};
                if (std::find(line.begin(), line.end(), -1) != line.end())
                {
                    continue;
                }
                // Each cell of the line takes its turn as the gap. For the line (2,5), (3,5),
                // (4,5) with gap (3,5), the steps reach (3,4), (4,5), (3,6) and (2,5); the second
                // and fourth lie on the line, so two patterns remain. An end cell can give three.
                for (int gap = 0; gap < 3; ++gap)
                {
                    const int gx = x + gap * dx;
                    const int gy = y + gap * dy;
                    for (const auto& [sx, sy] : STEPS)
                    {
                        const int neighbour = index(gx + sx, gy + sy);
                        if (neighbour != -1 && std::find(line.begin(), line.end(), neighbour) == line.end())
                        {
                            _patterns.push_back({line, line[static_cast<std::size_t>(gap)], neighbour});
                        }
                    }
                }
            }
        }
    }
}

// Needs no null check, because swaps only exchange blocks between shuffle cells. The result is a
// colour value, as Collect accepts nothing else.
int BoardShuffler::GroupAt(int cell) const
{
    const Position& position = _cells[static_cast<std::size_t>(cell)];
    return static_cast<int>(_board.GetLayer(ELayerID::Main).GetBlock(position)->Definition()->BlockGroup);
}

bool BoardShuffler::ChainAt(int cell) const
{
    return _board.FormsChain(
        *_board.GetLayer(ELayerID::Main).GetBlock(_cells[static_cast<std::size_t>(cell)]));
}

void BoardShuffler::SwapCells(int a, int b)
{
    _board.Swap(_cells[static_cast<std::size_t>(a)], _cells[static_cast<std::size_t>(b)], true);
}

// A Fisher-Yates shuffle of the blocks as they stand now, so each attempt starts from the previous
// one's result. It needs a non-empty list, or size() - 1 would wrap around; Shuffle ensures at
// least two cells.
void BoardShuffler::Permute()
{
    const Layer& main = _board.GetLayer(ELayerID::Main);
    _order.clear();
    for (const Position& cell : _cells)
    {
        _order.push_back(main.GetBlock(cell));
    }
    IRandom& random = *_board.Game.Random;
    for (std::size_t i = _order.size() - 1; i > 0; --i)
    {
        const auto j = static_cast<std::size_t>(random.NextInclusive(0, static_cast<int>(i)));
        std::swap(_order[i], _order[j]);
    }
    Place(_order);
}

// The order must hold exactly the blocks now on _cells. With A, B, C on the board and C, A, B
// wanted, the first step swaps cells 0 and 2 to give C, B, A, and the second swaps cells 1 and 2
// to give C, A, B.
void BoardShuffler::Place(const std::vector<Block*>& order)
{
    // Cell by cell, the wanted block is swapped in from where it stands; the cells before
    // already hold theirs, so it always comes from a later cell.
    for (std::size_t i = 0; i < order.size(); ++i)
    {
        const Position from = order[i]->Position();
        if (from != _cells[i])
        {
            _board.Swap(_cells[i], from, true);
        }
    }
}

bool BoardShuffler::Repair()
{
    // Only the shuffled cells change and the board held no chain before, so a new chain runs
    // through a shuffled cell, and is seen from it or, behind chocolate, from a watched block.
    const int count = static_cast<int>(_cells.size());
    for (int pass = 0; pass < MAX_REPAIR_PASSES; ++pass)
    {
        bool clean = true;
        for (int cell = 0; cell < count; ++cell)
        {
            if (ChainAt(cell))
            {
                clean = false;
                // A locked cell belongs to the placed pattern and stays put; the chain still
                // counts as unclean and has to be broken at one of its other cells.
                if (!_locked[static_cast<std::size_t>(cell)])
                {
                    SwapAway(cell);
                }
            }
        }
        // Success needs a pass that finds nothing at all. RepairWatched reports false even when it
        // has just broken a chain, so another pass confirms the result.
        if (clean && RepairWatched())
        {
            return true;
        }
    }
    return false;
}

bool BoardShuffler::RepairWatched()
{
    bool clean = true;
    for (const Block* block : _watched)
    {
        if (!_board.FormsChain(*block))
        {
            continue;
        }
        clean = false;
        // Move a block of its colour away from the cells that its arms reach.
        const Position at = block->Position();
        for (const auto& [dx, dy] : {std::pair{0, -1}, std::pair{0, 1}, std::pair{-1, 0}, std::pair{1, 0}})
        {
            for (int step = 1; step < Board::CHAIN_LENGTH; ++step)
            {
                const int x = at.X + dx * step;
                const int y = at.Y + dy * step;
                const int cell = _board.IsInside(x, y) ? _cellIndex[GameplayConsts::CellIndex(x, y)] : -1;
                if (cell != -1 && !_locked[static_cast<std::size_t>(cell)] &&
                    GroupAt(cell) == static_cast<int>(block->Definition()->BlockGroup) && SwapAway(cell))
                {
                    // Leaves only this arm; the remaining directions are still tried.
                    break;
                }
            }
        }
    }
    return clean;
}

bool BoardShuffler::WatchedChain() const
{
    return std::any_of(_watched.begin(), _watched.end(),
                       [&](const Block* block) { return _board.FormsChain(*block); });
}

// Expects an unlocked cell, which both callers check. On failure every trial swap has been undone,
// so the arrangement is unchanged.
bool BoardShuffler::SwapAway(int cell)
{
    // A partner of another colour such that neither cell completes a chain afterwards: the
    // two cells are the only ones changed, so no other chain can appear but one seen from a
    // watched block.
    const int count = static_cast<int>(_cells.size());
    const int group = GroupAt(cell);
    const int start = _board.Game.Random->NextInclusive(0, count - 1);
    for (int k = 0; k < count; ++k)
    {
        // Visits each cell once from a random start: with 5 cells and start 3 the order is 3, 4,
        // 0, 1, 2. The random start keeps repairs from always favouring low indices.
        const int other = (start + k) % count;
        if (other == cell || _locked[static_cast<std::size_t>(other)] || GroupAt(other) == group)
        {
            continue;
        }
        SwapCells(cell, other);
        if (!ChainAt(cell) && !ChainAt(other) && !WatchedChain())
        {
            return true;
        }
        // The same swap a second time restores both cells before the next partner is tried.
        SwapCells(cell, other);
    }
    return false;
}

// Builds a move on purpose: two blocks of one colour in the line, a third beside the gap and
// another colour in the gap. Swapping the gap with its neighbour then completes the line. A false
// result may leave swaps behind, which the next permutation or the final restore covers.
bool BoardShuffler::PlacePattern()
{
    if (_patterns.empty())
    {
        return false;
    }
    std::array<int, COLOR_COUNT> counts{};
    for (int cell = 0; cell < static_cast<int>(_cells.size()); ++cell)
    {
        ++counts[static_cast<std::size_t>(GroupAt(cell))];
    }
    // A colour with three blocks for the line, and a block of another colour for the gap.
    std::array<int, COLOR_COUNT> candidates{};
    int candidateCount = 0;
    for (int group = 0; group < COLOR_COUNT; ++group)
    {
        const int count = counts[static_cast<std::size_t>(group)];
        if (count >= Board::CHAIN_LENGTH && count < static_cast<int>(_cells.size()))
        {
            candidates[static_cast<std::size_t>(candidateCount++)] = group;
        }
    }
    if (candidateCount == 0)
    {
        return false;
    }
    IRandom& random = *_board.Game.Random;
    const int colour = candidates[static_cast<std::size_t>(random.NextInclusive(0, candidateCount - 1))];
    const Pattern& pattern =
        _patterns[static_cast<std::size_t>(random.NextInclusive(0, static_cast<int>(_patterns.size()) - 1))];

    std::array<int, 4> targets{};
    int filled = 0;
    for (int cell : pattern.Line)
    {
        if (cell != pattern.Gap)
        {
            targets[static_cast<std::size_t>(filled++)] = cell;
        }
    }
    targets[2] = pattern.Neighbour;
    targets[3] = pattern.Gap;
    // All four are locked before any swap, so the search below cannot take a block from a finished
    // target, and the later Repair leaves the pattern alone.
    for (int target : targets)
    {
        _locked[static_cast<std::size_t>(target)] = true;
    }
    // Each target takes a block of the wanted kind from an unlocked cell or a later target;
    // the targets before it keep theirs.
    for (std::size_t t = 0; t < targets.size(); ++t)
    {
        const int target = targets[t];
        const bool wantColour = t < 3;
        if ((GroupAt(target) == colour) == wantColour)
        {
            continue;
        }
        int source = -1;
        // In effect only the gap can give here. If red is wanted, the second line cell is blue,
        // and neighbour and gap are both red, the neighbour is passed over because it needs its
        // red; the gap gives its own and receives the blue, so it is right as well.
        for (std::size_t later = t + 1; later < targets.size() && source == -1; ++later)
        {
            // A later target only gives a block that it does not want itself.
            const bool laterWantsColour = later < 3;
            const int cell = targets[later];
            if ((GroupAt(cell) == colour) == wantColour && laterWantsColour != wantColour)
            {
                source = cell;
            }
        }
        for (int cell = 0; cell < static_cast<int>(_cells.size()) && source == -1; ++cell)
        {
            if (!_locked[static_cast<std::size_t>(cell)] && (GroupAt(cell) == colour) == wantColour)
            {
                source = cell;
            }
        }
        if (source == -1)
        {
            return false;
        }
        SwapCells(target, source);
    }
    return true;
}

// Rebuilds the board's own list of interactions. No swap follows on the successful path, so that
// list still fits the arrangement that Shuffle keeps.
bool BoardShuffler::HasMove()
{
    _board.RefreshPossibleInteractions();
    return !_board.PossibleInteractions.empty();
}

// Looks from every block of the Main layer, while Repair looks only from shuffled and watched
// ones.
bool BoardShuffler::HasReadyChain() const
{
    const Layer& main = _board.GetLayer(ELayerID::Main);
    for (int x = 0; x < _board.Width; ++x)
    {
        for (int y = 0; y < _board.Height; ++y)
        {
            const Block* block = main.GetBlock(x, y);
            if (block != nullptr && _board.FormsChain(*block))
            {
                return true;
            }
        }
    }
    return false;
}

// Blocks that ended on their old cell are left out. If A, B, C became C, A, B, the first entry is
// C, found at k = 2, moving from _cells[2] to _cells[0]. The search always succeeds, because the
// cells hold only collected blocks.
void BoardShuffler::ListMoves(BoardShuffledEvent& moved) const
{
    const Layer& main = _board.GetLayer(ELayerID::Main);
    moved.Moves.clear();
    for (std::size_t i = 0; i < _cells.size(); ++i)
    {
        // _original[k] stood at _cells[k]; the block now at _cells[i] came from its own cell.
        Block* block = main.GetBlock(_cells[i]);
        if (block != _original[i])
        {
            const auto k = static_cast<std::size_t>(std::find(_original.begin(), _original.end(), block) -
                                                    _original.begin());
            moved.Moves.push_back({block, _cells[k], _cells[i]});
        }
    }
}

} // namespace Vantrel::Gameplay::Logic
