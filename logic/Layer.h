#pragma once

#include "logic/Block.h"
#include "logic/BlockStore.h"
#include "logic/GameplayConsts.h"

#include <array>
#include <vector>

namespace Vantrel::Gameplay::Logic
{

class Board;

// One of the board's three layers: a grid of slots and the list of placed blocks. Every
// change of a slot goes through the members below, which keep the board's chain keys fresh.
// The list is linked through the blocks, so that placing, moving and taking off a block cost
// the same however many there are; it is laid out as a vector only when it is read.
class Layer
{
public:
    Layer(Logic::Board& board, ELayerID id);
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    Block* GetBlock(int x, int y) const
    {
        return _grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    }
    Block* GetBlock(const Position& position) const { return GetBlock(position.X, position.Y); }
    // With a block: places it; with nullptr: takes the slot's block off the board (Removed).
    void SetBlock(Block* block, const Position& position);
    // Moves a block of this layer to an empty slot of this layer: the same as emptying its
    // slot and placing it again (it goes to the end of the active lists), in one pass.
    void MoveBlock(Block* block, const Position& position);
    // Exchanges the blocks of a slot of this layer and a slot of `other` (this layer or
    // another); both slots hold blocks. Each block keeps its place in the active lists.
    void Exchange(const Position& here, Layer& other, const Position& there);
    int CountDefinition(const BlockDefinition* definition) const;
    // Makes this layer hold copies, made in `store`, of the blocks of `other` (the same layer of
    // another board) in the same slots and list order. The board's list of all blocks and its
    // chain keys are the caller's to fill.
    void CopyFrom(const Layer& other, BlockStore& store);
    // The blocks placed on this layer, each once, in order of placement (a moved block counts
    // as placed again).
    const std::vector<Block*>& ActiveBlocks() const;
    std::size_t ActiveBlockCount() const { return _count; }

    Logic::Board& Board;
    const ELayerID ID;

private:
    Block*& Slot(const Position& position)
    {
        return _grid[static_cast<std::size_t>(position.X)][static_cast<std::size_t>(position.Y)];
    }

    void RefreshKeys(const Position& position, const Block* block, bool placed);
    void Append(Block* block);
    void Unlink(Block* block);
    // Puts `replacement` (from another layer's list) between `previous` and `next` of this list.
    void Replace(Block* previous, Block* next, Block* replacement);

    std::array<std::array<Block*, GameplayConsts::HEIGHT>, GameplayConsts::WIDTH> _grid{};
    Block* _first = nullptr;
    Block* _last = nullptr;
    std::size_t _count = 0;
    // The list as read last, valid until the list changes.
    mutable std::vector<Block*> _activeBlocks;
    mutable bool _activeBlocksValid = true;
};

} // namespace Vantrel::Gameplay::Logic
