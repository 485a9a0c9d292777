#pragma once

#include "logic/Block.h"
#include "logic/GameplayConsts.h"

#include <array>
#include <vector>

namespace Vantrel::Gameplay::Logic
{

class Board;

// One of the board's three layers: a grid of slots and the list of placed blocks.
class Layer
{
public:
    Layer(Logic::Board& board, ELayerID id);

    Block* GetBlock(int x, int y) const
    {
        return Grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    }
    Block* GetBlock(const Position& position) const { return GetBlock(position.X, position.Y); }
    // With a block: places it; with nullptr: takes the slot's block off the board (Removed).
    void SetBlock(Block* block, const Position& position);
    // Moves a block of this layer to an empty slot of this layer: the same as emptying its
    // slot and placing it again (it goes to the end of the active lists), in one pass.
    void MoveBlock(Block* block, const Position& position);
    int CountDefinition(const BlockDefinition* definition) const;

    Logic::Board& Board;
    ELayerID ID;
    std::array<std::array<Block*, GameplayConsts::HEIGHT>, GameplayConsts::WIDTH> Grid{};
    std::vector<Block*> ActiveBlocks;
};

} // namespace Vantrel::Gameplay::Logic
