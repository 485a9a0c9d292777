// Match detection and possible moves of the board.
#include "logic/Board.h"
#include "logic/GameInstance.h"

namespace Vantrel::Gameplay::Logic
{

int Board::DetectChain(const Layer& mainLayer, const Layer& overLayer, const Block& source,
                       EDirection direction, std::array<Block*, 9>& buffer, int offset) const
{
    int count = 0;
    Position position = source.Position().Translate(direction, 1);
    while (IsPlayable(position))
    {
        const Block* cover = overLayer.GetBlock(position);
        if (cover != nullptr && EBlockTypeExt::IsChocolate(cover->Definition()->BlockType))
        {
            break;
        }
        Block* block = mainLayer.GetBlock(position);
        if (block == nullptr || block->Definition()->BlockGroup != source.Definition()->BlockGroup)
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
    if (block == nullptr || !EBlockGroupExt::CanChain(block->Definition()->BlockGroup))
    {
        return std::nullopt;
    }
    return GetChain(block);
}

bool Board::FormsChainAt(const Block& block, const Position& at, const Position* swapped,
                         const Block* swappedBlock) const
{
    // The same arms as GetChain, counted on the chain keys only as far as a chain needs.
    constexpr int NEEDED = CHAIN_LENGTH - 1;
    // Cells of groups that cannot chain hold NO_CHAIN, so such a block matches no key but the
    // swapped cell's, and one cell is never a chain.
    const int group = static_cast<int>(block.Definition()->BlockGroup);
    const std::size_t origin = KeyIndex(at.X, at.Y);
    const std::size_t override = swapped != nullptr ? KeyIndex(swapped->X, swapped->Y) : 0;
    const int overrideKey =
        swappedBlock != nullptr ? static_cast<int>(swappedBlock->Definition()->BlockGroup) : NO_CHAIN;
    const auto key = [&](std::size_t index) { return index == override ? overrideKey : _chainKeys[index]; };
    const auto run = [&](std::ptrdiff_t step, int limit)
    {
        int count = 0;
        for (std::size_t index = origin + step; count < limit && key(index) == group; index += step)
        {
            ++count;
        }
        return count;
    };
    constexpr std::ptrdiff_t ROW = 1, COLUMN = KEY_STRIDE;
    const int up = run(-ROW, NEEDED);
    if (up + run(ROW, NEEDED - up) >= NEEDED)
    {
        return true;
    }
    const int left = run(-COLUMN, NEEDED);
    return left + run(COLUMN, NEEDED - left) >= NEEDED;
}

bool Board::FormsChain(const Block& block) const
{
    return FormsChainAt(block, block.Position(), nullptr, nullptr);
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
    const auto index = &GameplayConsts::CellIndex;
    // CanInteract(a, b) is the same test on each of the two cells: made once per cell here.
    std::array<bool, GameplayConsts::CELL_COUNT> swappable{};
    for (int x = 0; x < Width; ++x)
    {
        for (int y = 0; y < Height; ++y)
        {
            swappable[index(x, y)] = IsSwappable(Position(x, y, ELayerID::Main));
        }
    }
    // Each swap is tested once, without moving the blocks: the answer for a pair found from
    // its upper or left cell is reused when the scan reaches it from the other side.
    std::array<bool, GameplayConsts::CELL_COUNT> goodDown{};
    std::array<bool, GameplayConsts::CELL_COUNT> goodRight{};
    const auto test = [&](int x, int y, int tx, int ty)
    {
        if (!IsInside(tx, ty) || !swappable[index(x, y)] || !swappable[index(tx, ty)])
        {
            return false;
        }
        const Position a(x, y, ELayerID::Main), b(tx, ty, ELayerID::Main);
        const Block* blockA = main.GetBlock(x, y);
        const Block* blockB = main.GetBlock(tx, ty);
        return FormsChainAt(*blockA, b, &a, blockB) || FormsChainAt(*blockB, a, &b, blockA);
    };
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
            goodRight[index(x, y)] = test(x, y, x + 1, y);
            if (goodRight[index(x, y)])
            {
                PossibleInteractions.emplace_back(SwapInteraction(source, main.GetBlock(x + 1, y)));
            }
            goodDown[index(x, y)] = test(x, y, x, y + 1);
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

void Board::DetectChainInDirection(const Layer& mainLayer, const Position& sourcePosition,
                                   EDirection direction)
{
    const Position target = sourcePosition.Translate(direction, 1);
    if (!CanInteract(sourcePosition, target))
    {
        return;
    }
    // The literal test: swap silently, look for a chain through either block, swap back. Only
    // colour groups chain, as for the player's own swap: a line of droppables is no move.
    Block* a = mainLayer.GetBlock(sourcePosition);
    Block* b = mainLayer.GetBlock(target);
    Swap(sourcePosition, target, true);
    const bool good = GetChain(a).has_value() || GetChain(b).has_value();
    Swap(sourcePosition, target, true);
    if (good)
    {
        PossibleInteractions.emplace_back(SwapInteraction(a, b));
    }
}

} // namespace Vantrel::Gameplay::Logic
