// Match detection and possible moves of the board.
#include "logic/Board.h"
#include "logic/GameInstance.h"

namespace Vantrel::Gameplay::Logic
{

int Board::DetectChain(const Layer& mainLayer, const Layer& overLayer, const Block& source,
                       EDirection direction, std::array<Block*, 9>& buffer, int offset) const
{
    int count = 0;
    Position position = source.Position.Translate(direction, 1);
    while (position.IsValid(*this))
    {
        const Block* cover = overLayer.GetBlock(position);
        if (cover != nullptr && EBlockTypeExt::IsChocolate(cover->Definition->BlockType))
        {
            break;
        }
        Block* block = mainLayer.GetBlock(position);
        if (block == nullptr || block->Definition->BlockGroup != source.Definition->BlockGroup)
        {
            break;
        }
        buffer[static_cast<std::size_t>(offset) + static_cast<std::size_t>(count)] = block;
        ++count;
        position = position.Translate(direction, 1);
    }
    return count;
}

void Board::CountArms(const Block& block, int& up, int& down, int& left, int& right)
{
    const Layer& main = GetLayer(ELayerID::Main);
    const Layer& over = GetLayer(ELayerID::Over);
    up = DetectChain(main, over, block, EDirection::Up, _vChainBuffer, 0);
    down = DetectChain(main, over, block, EDirection::Down, _vChainBuffer, up);
    left = DetectChain(main, over, block, EDirection::Left, _hChainBuffer, 0);
    right = DetectChain(main, over, block, EDirection::Right, _hChainBuffer, left);
}

std::optional<Chain> Board::GetChain(Block* startBlock)
{
    int up = 0, down = 0, left = 0, right = 0;
    CountArms(*startBlock, up, down, left, right);
    const bool vertical = up + down + 1 >= CHAIN_LENGTH;
    const bool horizontal = left + right + 1 >= CHAIN_LENGTH;
    if (!vertical)
    {
        up = down = 0;
    }
    if (!horizontal)
    {
        left = right = 0;
    }
    if (!vertical && !horizontal)
    {
        CleanChainBuffers();
        return std::nullopt;
    }
    std::vector<Block*> blocks;
    blocks.reserve(static_cast<std::size_t>(up) + static_cast<std::size_t>(down) +
                   static_cast<std::size_t>(left) + static_cast<std::size_t>(right) + 1);
    blocks.insert(blocks.end(), _vChainBuffer.begin(), _vChainBuffer.begin() + up + down);
    blocks.insert(blocks.end(), _hChainBuffer.begin(), _hChainBuffer.begin() + left + right);
    blocks.push_back(startBlock);
    CleanChainBuffers();
    return Chain(startBlock, std::move(blocks), EChainShapeExt::GetShape(up, down, left, right));
}

std::optional<Chain> Board::GetChain(int x, int y)
{
    Block* block = GetLayer(ELayerID::Main).GetBlock(x, y);
    if (block == nullptr || !EBlockGroupExt::CanChain(block->Definition->BlockGroup))
    {
        return std::nullopt;
    }
    return GetChain(block);
}

bool Board::FormsChain(const Block& block)
{
    int up = 0, down = 0, left = 0, right = 0;
    CountArms(block, up, down, left, right);
    CleanChainBuffers();
    return up + down + 1 >= CHAIN_LENGTH || left + right + 1 >= CHAIN_LENGTH;
}

void Board::CleanChainBuffers()
{
    _vChainBuffer.fill(nullptr);
    _hChainBuffer.fill(nullptr);
}

void Board::RefreshPossibleInteractions()
{
    PossibleInteractions.clear();
    const Layer& main = GetLayer(ELayerID::Main);
    for (int x = 0; x < Width; ++x)
    {
        for (int y = 0; y < Height; ++y)
        {
            const Position position(x, y, ELayerID::Main);
            if (CanInteract(position))
            {
                PossibleInteractions.emplace_back(TapInteraction(GetBlock(position)));
            }
            for (EDirection direction :
                 {EDirection::Up, EDirection::Right, EDirection::Down, EDirection::Left})
            {
                DetectChainInDirection(main, position, direction);
            }
        }
    }
}

void Board::DetectChainInDirection(const Layer& mainLayer, const Position& sourcePosition,
                                   EDirection direction)
{
    const Position target = sourcePosition.Translate(direction, 1);
    if (!CanInteract(sourcePosition, target))
    {
        return;
    }
    Block* a = mainLayer.GetBlock(sourcePosition);
    Block* b = mainLayer.GetBlock(target);
    Swap(sourcePosition, target, true);
    // Same test as a chain through either block, without building the chain.
    if (FormsChain(*a) || FormsChain(*b))
    {
        PossibleInteractions.emplace_back(SwapInteraction(a, b));
    }
    Swap(sourcePosition, target, true);
}

} // namespace Vantrel::Gameplay::Logic
