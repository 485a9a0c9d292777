/*
 * Finds the cells that falling blocks can get to, by a flood fill over the board layout. From
 * spreads the marks of its source cells downwards, one row per step, with y growing towards the
 * bottom. FromSpawners runs it with the spawner cells as sources, and Any asks whether a resulting
 * set holds a cell of a given type.
 */
#include "logic/content/BoardReach.h"

#include <utility>
#include <vector>

namespace Vantrel::Gameplay::Logic
{

namespace
{
// A spawner can be a source but is never entered from above, and a drop point takes droppables
// only.
bool CanEnter(const CellDefinition* cell, bool droppable)
{
    if (cell == nullptr)
    {
        return false;
    }
    return cell->Type == ECellType::Default || cell->Type == ECellType::Empty ||
           (droppable && cell->Type == ECellType::DropPoint);
}
} // namespace

BoardReach::Cells BoardReach::From(const BoardDefinition& board, Cells sources, bool droppable)
{
    Cells reached = sources;
    std::vector<std::pair<int, int>> open;
    for (int x = 0; x < GameplayConsts::WIDTH; ++x)
    {
        for (int y = 0; y < GameplayConsts::HEIGHT; ++y)
        {
            if (reached[GameplayConsts::CellIndex(x, y)])
            {
                open.emplace_back(x, y);
            }
        }
    }
    while (!open.empty())
    {
        // The order of visits does not change the result. A cell is marked before it is pushed, so
        // it enters the stack at most once and the loop ends.
        const auto [x, y] = open.back();
        open.pop_back();
        const CellDefinition* below = board.GetCell(x, y + 1);
        if (below == nullptr || below->Type == ECellType::Unused)
        {
            continue;
        }
        for (const int dx : {0, -1, 1})
        {
            const int tx = x + dx;
            if (tx < 0 || tx >= GameplayConsts::WIDTH || !CanEnter(board.GetCell(tx, y + 1), droppable) ||
                reached[GameplayConsts::CellIndex(tx, y + 1)])
            {
                continue;
            }
            // A droppable at (2, 3) gets to (3, 4) only if (3, 3) is Unused; an ordinary block
            // does not need that.
            if (droppable && dx != 0 && board.GetCell(tx, y)->Type != ECellType::Unused)
            {
                continue;
            }
            reached[GameplayConsts::CellIndex(tx, y + 1)] = true;
            open.emplace_back(tx, y + 1);
        }
    }
    return reached;
}

BoardReach::Cells BoardReach::FromSpawners(const BoardDefinition& board, bool droppable)
{
    Cells spawners{};
    for (int x = 0; x < GameplayConsts::WIDTH; ++x)
    {
        for (int y = 0; y < GameplayConsts::HEIGHT; ++y)
        {
            spawners[GameplayConsts::CellIndex(x, y)] = board.GetCell(x, y)->Type == ECellType::Spawner;
        }
    }
    return From(board, spawners, droppable);
}

bool BoardReach::Any(const Cells& cells, const BoardDefinition& board, ECellType type)
{
    for (int x = 0; x < GameplayConsts::WIDTH; ++x)
    {
        for (int y = 0; y < GameplayConsts::HEIGHT; ++y)
        {
            if (cells[GameplayConsts::CellIndex(x, y)] && board.GetCell(x, y)->Type == type)
            {
                return true;
            }
        }
    }
    return false;
}

} // namespace Vantrel::Gameplay::Logic
