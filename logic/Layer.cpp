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

Layer::Layer(Logic::Board& board, ELayerID id) : Board(board), ID(id)
{
    ActiveBlocks.reserve(GameplayConsts::CELL_COUNT);
}

void Layer::SetBlock(Block* block, const Position& position)
{
    Block*& slot = Grid[static_cast<std::size_t>(position.X)][static_cast<std::size_t>(position.Y)];
    if (block != nullptr)
    {
        slot = block;
        ActiveBlocks.push_back(block);
        Board.ActiveBlocks.push_back(block);
        block->State = EBlockState::OnBoard;
        block->Position = position;
        Board.RefreshChainKey(position.X, position.Y);
        return;
    }
    if (slot != nullptr)
    {
        Erase(ActiveBlocks, slot);
        Erase(Board.ActiveBlocks, slot);
        slot->State = EBlockState::Removed;
    }
    slot = nullptr;
    Board.RefreshChainKey(position.X, position.Y);
}

void Layer::MoveBlock(Block* block, const Position& position)
{
    const Position from = block->Position;
    Grid[static_cast<std::size_t>(from.X)][static_cast<std::size_t>(from.Y)] = nullptr;
    Grid[static_cast<std::size_t>(position.X)][static_cast<std::size_t>(position.Y)] = block;
    MoveToBack(ActiveBlocks, block);
    MoveToBack(Board.ActiveBlocks, block);
    block->State = EBlockState::OnBoard;
    block->Position = position;
    Board.RefreshChainKey(from.X, from.Y);
    Board.RefreshChainKey(position.X, position.Y);
}

int Layer::CountDefinition(const BlockDefinition* definition) const
{
    int count = 0;
    for (const auto& column : Grid)
    {
        for (const Block* block : column)
        {
            count += block != nullptr && block->Definition == definition ? 1 : 0;
        }
    }
    return count;
}

} // namespace Vantrel::Gameplay::Logic
