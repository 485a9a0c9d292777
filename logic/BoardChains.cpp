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
    while (IsPlayable(position))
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
    if (!FormsChain(*startBlock))
    {
        return std::nullopt;
    }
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

int Board::RunLength(const Position& from, EDirection direction, EBlockGroup group, int limit) const
{
    const Position step = Position(0, 0, from.Layer).Translate(direction, 1);
    const Layer& main = GetLayer(ELayerID::Main);
    const Layer& over = GetLayer(ELayerID::Over);
    int count = 0;
    for (int x = from.X + step.X, y = from.Y + step.Y;
         count < limit && GetCellType(x, y) != ECellType::Unused; x += step.X, y += step.Y)
    {
        const Block* cover = over.GetBlock(x, y);
        if (cover != nullptr && EBlockTypeExt::IsChocolate(cover->Definition->BlockType))
        {
            break;
        }
        const Block* other = main.GetBlock(x, y);
        if (other == nullptr || other->Definition->BlockGroup != group)
        {
            break;
        }
        ++count;
    }
    return count;
}

bool Board::FormsChain(const Block& block) const
{
    // The same arms as GetChain, counted only as far as a chain needs.
    constexpr int NEEDED = CHAIN_LENGTH - 1;
    const EBlockGroup group = block.Definition->BlockGroup;
    const int up = RunLength(block.Position, EDirection::Up, group, NEEDED);
    if (up + RunLength(block.Position, EDirection::Down, group, NEEDED - up) >= NEEDED)
    {
        return true;
    }
    const int left = RunLength(block.Position, EDirection::Left, group, NEEDED);
    return left + RunLength(block.Position, EDirection::Right, group, NEEDED - left) >= NEEDED;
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
    // Every swap is tested once: the answer for a pair found from its upper or left cell is
    // reused when the scan reaches it again from the other side (the test is symmetric).
    std::array<bool, GameplayConsts::CELL_COUNT> goodDown{};
    std::array<bool, GameplayConsts::CELL_COUNT> goodRight{};
    const auto index = [](int x, int y) { return static_cast<std::size_t>(x * GameplayConsts::HEIGHT + y); };
    for (int x = 0; x < Width; ++x)
    {
        for (int y = 0; y < Height; ++y)
        {
            const Position position(x, y, ELayerID::Main);
            if (CanInteract(position))
            {
                PossibleInteractions.emplace_back(TapInteraction(GetBlock(position)));
            }
            Block* source = main.GetBlock(x, y);
            if (y > 0 && goodDown[index(x, y - 1)])
            {
                PossibleInteractions.emplace_back(SwapInteraction(source, main.GetBlock(x, y - 1)));
            }
            goodRight[index(x, y)] = TestSwap(main, position, EDirection::Right);
            if (goodRight[index(x, y)])
            {
                PossibleInteractions.emplace_back(SwapInteraction(source, main.GetBlock(x + 1, y)));
            }
            goodDown[index(x, y)] = TestSwap(main, position, EDirection::Down);
            if (goodDown[index(x, y)])
            {
                PossibleInteractions.emplace_back(SwapInteraction(source, main.GetBlock(x, y + 1)));
            }
            if (x > 0 && goodRight[index(x - 1, y)])
            {
                PossibleInteractions.emplace_back(SwapInteraction(source, main.GetBlock(x - 1, y)));
            }
        }
    }
}

bool Board::TestSwap(const Layer& mainLayer, const Position& sourcePosition, EDirection direction)
{
    const Position target = sourcePosition.Translate(direction, 1);
    if (!CanInteract(sourcePosition, target))
    {
        return false;
    }
    Block* a = mainLayer.GetBlock(sourcePosition);
    Block* b = mainLayer.GetBlock(target);
    Swap(sourcePosition, target, true);
    const bool good = FormsChain(*a) || FormsChain(*b);
    Swap(sourcePosition, target, true);
    return good;
}

void Board::DetectChainInDirection(const Layer& mainLayer, const Position& sourcePosition,
                                   EDirection direction)
{
    const Position target = sourcePosition.Translate(direction, 1);
    if (!CanInteract(sourcePosition, target))
    {
        return;
    }
    if (TestSwap(mainLayer, sourcePosition, direction))
    {
        PossibleInteractions.emplace_back(
            SwapInteraction(mainLayer.GetBlock(sourcePosition), mainLayer.GetBlock(target)));
    }
}

} // namespace Vantrel::Gameplay::Logic
