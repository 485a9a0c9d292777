#pragma once

#include "logic/BoardEvents.h"

#include <vector>

namespace Vantrel::Gameplay::Logic
{

class Board;

// Rearranges a board that offers no possible move: the uncovered, movable colour blocks of
// the Main layer are permuted among their own cells until no chain is ready-made and at
// least one move exists. Gives up after MAX_TRIES and leaves the board as it was.
class BoardShuffler
{
public:
    static constexpr int MAX_TRIES = 200;

    explicit BoardShuffler(Board& board) : _board(board) {}

    // True when the board was rearranged; `moved` then lists each block that changed cell.
    // Either way the board's possible interactions are left rebuilt for the final arrangement.
    bool Shuffle(BoardShuffledEvent& moved);

private:
    bool HasReadyChain();
    void Place(const std::vector<Block*>& order);

    Board& _board;
    std::vector<Block*> _blocks;
    std::vector<Position> _cells;
};

} // namespace Vantrel::Gameplay::Logic
