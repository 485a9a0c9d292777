#pragma once

#include "logic/BoardEvents.h"
#include "logic/GameplayConsts.h"

#include <array>
#include <cstddef>
#include <vector>

namespace Vantrel::Gameplay::Logic
{

class Board;

// Rearranges a board that offers no possible move. The swappable colour blocks of the Main
// layer (movable, uncovered, on a Default or Empty cell) are permuted among their own cells;
// every other block stays. An attempt is a random arrangement whose ready-made chains are
// then repaired by local swaps; if it holds no move, one move pattern (two blocks of a colour
// in line and a third beside the gap) is placed on purpose and the rest repaired around it.
// The attempts are bounded; when none succeeds (too few blocks of any colour, or no room for
// a pattern) the board is left as it was.
class BoardShuffler
{
public:
    static constexpr int MAX_ATTEMPTS = 12;
    static constexpr int MAX_REPAIR_PASSES = 6;

    // Its lists grow on the first shuffle and are reused after it; most levels never shuffle.
    explicit BoardShuffler(Board& board) : _board(board) {}

    // True when the board was rearranged; `moved` then lists each block that changed cell.
    // Either way the board's possible interactions are left rebuilt for the final arrangement.
    bool Shuffle(BoardShuffledEvent& moved);

private:
    // Four shuffle cells (indices into _cells): a line of three, the one of them that the
    // move fills, and the neighbour of that cell outside the line whose block fills it.
    struct Pattern
    {
        std::array<int, 3> Line;
        int Gap;
        int Neighbour;
    };

    void Collect();
    void FindPatterns();
    int GroupAt(int cell) const;
    bool ChainAt(int cell) const;
    void SwapCells(int a, int b);
    void Permute();
    void Place(const std::vector<Block*>& order);
    bool Repair();
    bool RepairWatched();
    bool WatchedChain() const;
    bool SwapAway(int cell);
    bool PlacePattern();
    bool HasMove();
    bool HasReadyChain() const;
    void ListMoves(BoardShuffledEvent& moved) const;

    Board& _board;
    std::vector<Position> _cells;
    std::vector<Block*> _original;
    std::vector<Block*> _order;
    std::vector<bool> _locked;
    std::vector<Pattern> _patterns;
    // Colour blocks that stay, under chocolate: no arm reaches them, so only a look from
    // them finds a chain through them.
    std::vector<const Block*> _watched;
    // The index in _cells of each board cell, or -1.
    std::array<int, GameplayConsts::CELL_COUNT> _cellIndex{};
};

} // namespace Vantrel::Gameplay::Logic
