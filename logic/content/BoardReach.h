#pragma once

#include "logic/BoardDefinition.h"
#include "logic/GameplayConsts.h"

#include <array>

namespace Vantrel::Gameplay::Logic
{

// Where blocks can get to by falling on a level's layout, under the gravity rules: straight down
// into a cell they may enter, or diagonally down when the cell below them is part of the board;
// a block above a hole or on the bottom row stays. Blockers are left out: they can be cleared.
// A droppable is counted only on the diagonals it reliably takes, those under the edge of a hole:
// a free cell on any other diagonal is refilled from above before a droppable slides into it.
class BoardReach
{
public:
    using Cells = std::array<bool, GameplayConsts::CELL_COUNT>;

    // Marks every cell reachable from the marked `sources` (which stay marked), for droppable
    // blocks (which also enter drop points) or for ordinary ones.
    static Cells From(const BoardDefinition& board, Cells sources, bool droppable);

    // The cells that refills can reach: everything below the spawners.
    static Cells FromSpawners(const BoardDefinition& board, bool droppable);

    static bool Any(const Cells& cells, const BoardDefinition& board, ECellType type);
};

} // namespace Vantrel::Gameplay::Logic
