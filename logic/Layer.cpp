#include "logic/Layer.h"

#include "logic/Board.h"

#include <algorithm>

namespace Vantrel::Gameplay::Logic
{

namespace
{
// Searched from the back: falling blocks were placed last, so they are found at once.
void Erase(std::vector<Block*>& list, Block* block)
{
    if (const auto it = std::find(list.rbegin(), list.rend(), block); it != list.rend())
    {
        list.erase(std::next(it).base());
    }
}
// Moves the block to the end of the list, as taking it out and placing it again would.
void MoveToBack(std::vector<Block*>& list, Block* block)
{
    if (const auto it = std::find(list.rbegin(), list.rend(), block); it != list.rend())
    {
        std::rotate(std::next(it).base(), it.base(), list.end());
    }
}
} // namespace

Layer::Layer(Logic::Board& board, ELayerID id, std::vector<Block*>& boardActiveBlocks)
    : Board(board), ID(id), _boardActiveBlocks(boardActiveBlocks)
{
    _activeBlocks.reserve(GameplayConsts::CELL_COUNT);
}

void Layer::SetBlock(Block* block, const Position& position)
{
    Block*& slot = Slot(position);
    if (block != nullptr)
    {
        slot = block;
        _activeBlocks.push_back(block);
        _boardActiveBlocks.push_back(block);
        block->State = EBlockState::OnBoard;
        block->_position = position;
        Board.RefreshChainKey(position.X, position.Y);
        return;
    }
    if (slot != nullptr)
    {
        Erase(_activeBlocks, slot);
        Erase(_boardActiveBlocks, slot);
        slot->State = EBlockState::Removed;
    }
    slot = nullptr;
    Board.RefreshChainKey(position.X, position.Y);
}

void Layer::MoveBlock(Block* block, const Position& position)
{
    const Position from = block->_position;
    Slot(from) = nullptr;
    Slot(position) = block;
    MoveToBack(_activeBlocks, block);
    MoveToBack(_boardActiveBlocks, block);
    block->State = EBlockState::OnBoard;
    block->_position = position;
    Board.RefreshChainKey(from.X, from.Y);
    Board.RefreshChainKey(position.X, position.Y);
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
        std::replace(_activeBlocks.begin(), _activeBlocks.end(), a, b);
        std::replace(other._activeBlocks.begin(), other._activeBlocks.end(), b, a);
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
    _activeBlocks.clear();
    for (const Block* original : other._activeBlocks)
    {
        Block* copy = store.MakeCopy(*original);
        Slot(copy->_position) = copy;
        _activeBlocks.push_back(copy);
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
