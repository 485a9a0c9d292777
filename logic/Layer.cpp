/*
 * Keeps two views of a layer's blocks in step: the grid, which tells what stands in a cell, and a
 * list linked through the blocks, which holds their order. SetBlock, MoveBlock and Exchange first
 * bring the slots, the links and the blocks' own positions up to date and only then ask the board
 * to refresh its keys, so the board reads a finished layer. A change to the list also marks the
 * vector stale, and the next ActiveBlocks call rebuilds it.
 */
#include "logic/Layer.h"

#include "logic/Board.h"

namespace Vantrel::Gameplay::Logic
{

Layer::Layer(Logic::Board& board, ELayerID id) : Board(board), ID(id)
{
    _activeBlocks.reserve(GameplayConsts::CELL_COUNT);
}

// The result is the layer's own buffer. A change of the list leaves it as it was, but the next
// call after that change rewrites it in place, under any loop still reading it.
const std::vector<Block*>& Layer::ActiveBlocks() const
{
    if (!_activeBlocksValid)
    {
        _activeBlocks.clear();
        for (Block* block = _first; block != nullptr; block = block->_next)
        {
            _activeBlocks.push_back(block);
        }
        _activeBlocksValid = true;
    }
    return _activeBlocks;
}

void Layer::Append(Block* block)
{
    // Both links are overwritten, so a block that is still in a list must be unlinked first, as
    // MoveBlock does.
    block->_previous = _last;
    block->_next = nullptr;
    (_last != nullptr ? _last->_next : _first) = block;
    _last = block;
    ++_count;
    _activeBlocksValid = false;
}

// A block at an end of the list has no neighbour on that side, so _first or _last moves instead;
// for the sole block both become null.
void Layer::Unlink(Block* block)
{
    (block->_previous != nullptr ? block->_previous->_next : _first) = block->_next;
    (block->_next != nullptr ? block->_next->_previous : _last) = block->_previous;
    block->_previous = block->_next = nullptr;
    --_count;
    _activeBlocksValid = false;
}

void Layer::Replace(Block* previous, Block* next, Block* replacement)
{
    // The count stays as it is, because one block takes the place of another.
    replacement->_previous = previous;
    replacement->_next = next;
    (previous != nullptr ? previous->_next : _first) = replacement;
    (next != nullptr ? next->_previous : _last) = replacement;
    _activeBlocksValid = false;
}

void Layer::SetBlock(Block* block, const Position& position)
{
    Block*& slot = Slot(position);
    if (block != nullptr)
    {
        // (A slot that was not empty is refreshed from the layers.)
        const bool wasEmpty = slot == nullptr;
        slot = block;
        Append(block);
        block->State = EBlockState::OnBoard;
        block->_position = position;
        RefreshKeys(position, wasEmpty ? block : nullptr, true);
        return;
    }
    Block* removed = slot;
    if (removed != nullptr)
    {
        Unlink(removed);
        removed->State = EBlockState::Removed;
    }
    slot = nullptr;
    // If the slot was already empty, removed is null here and RefreshKeys takes the chain key
    // path.
    RefreshKeys(position, removed, false);
}

void Layer::RefreshKeys(const Position& position, const Block* block, bool placed)
{
    // A Main slot that was empty before or is empty now changes its cell alone; any other
    // change (a cover, a back piece) is asked of the layers.
    if (ID == ELayerID::Main && block != nullptr)
    {
        Board.RefreshMainCell(position.X, position.Y, *block, placed);
    }
    else
    {
        Board.RefreshChainKey(position.X, position.Y);
    }
}

void Layer::MoveBlock(Block* block, const Position& position)
{
    // This is a copy because _position is overwritten below, while the board still needs the old
    // cell for its refresh.
    const Position from = block->_position;
    Slot(from) = nullptr;
    Slot(position) = block;
    Unlink(block);
    Append(block);
    block->State = EBlockState::OnBoard;
    block->_position = position;
    Board.RefreshMovedKeys(from, *block);
}

void Layer::Exchange(const Position& here, Layer& other, const Position& there)
{
    Block* a = Slot(here);
    Block* b = other.Slot(there);
    Slot(here) = b;
    other.Slot(there) = a;
    a->_position = Position(there.X, there.Y, other.ID);
    b->_position = Position(here.X, here.Y, ID);
    if (&other != this)
    {
        // Each block takes the other's place in the other's list.
        Block* const aPrevious = a->_previous;
        Block* const aNext = a->_next;
        // This call overwrites the links of a, which is why its old neighbours were saved above.
        other.Replace(b->_previous, b->_next, a);
        Replace(aPrevious, aNext, b);
    }
    Board.RefreshChainKey(here.X, here.Y);
    Board.RefreshChainKey(there.X, there.Y);
}

void Layer::CopyFrom(const Layer& other, BlockStore& store)
{
    for (auto& column : _grid)
    {
        column.fill(nullptr);
    }
    _first = _last = nullptr;
    _count = 0;
    _activeBlocksValid = false;
    for (const Block* original = other._first; original != nullptr; original = original->_next)
    {
        // Walking the list instead of the grid keeps the order of placement, and Append gives each
        // copy links of its own.
        Block* copy = store.MakeCopy(*original);
        Slot(copy->_position) = copy;
        Append(copy);
    }
}

int Layer::CountDefinition(const BlockDefinition* definition) const
{
    int count = 0;
    for (const auto& column : _grid)
    {
        for (const Block* block : column)
        {
            count += block != nullptr && block->Definition() == definition ? 1 : 0;
        }
    }
    return count;
}

} // namespace Vantrel::Gameplay::Logic
