#include "logic/BoardShuffler.h"

#include "logic/Board.h"
#include "logic/GameInstance.h"

#include <utility>

namespace Vantrel::Gameplay::Logic
{

bool BoardShuffler::Shuffle(BoardShuffledEvent& moved)
{
    Layer& main = _board.GetLayer(ELayerID::Main);
    _blocks.clear();
    _cells.clear();
    for (int x = 0; x < _board.Width; ++x)
    {
        for (int y = 0; y < _board.Height; ++y)
        {
            Block* block = main.GetBlock(x, y);
            if (block == nullptr || !block->Definition()->CanMove || _board.IsCovered(x, y) ||
                !EBlockGroupExt::IsColor(block->Definition()->BlockGroup))
            {
                continue;
            }
            _blocks.push_back(block);
            _cells.push_back(block->Position());
        }
    }
    if (_blocks.size() < 2)
    {
        return false;
    }
    const std::vector<Block*> original = _blocks;
    std::vector<Block*> order = _blocks;
    IRandom& random = *_board.Game.Random;
    for (int attempt = 0; attempt < MAX_TRIES; ++attempt)
    {
        for (std::size_t i = order.size() - 1; i > 0; --i)
        {
            const auto j = static_cast<std::size_t>(random.NextInclusive(0, static_cast<int>(i)));
            std::swap(order[i], order[j]);
        }
        Place(order);
        if (HasReadyChain())
        {
            continue;
        }
        _board.RefreshPossibleInteractions();
        if (_board.PossibleInteractions.empty())
        {
            continue;
        }
        moved.Moves.clear();
        for (std::size_t i = 0; i < order.size(); ++i)
        {
            // original[k] stood at _cells[k]; order[i] now stands at _cells[i].
            if (order[i] != original[i])
            {
                for (std::size_t k = 0; k < original.size(); ++k)
                {
                    if (original[k] == order[i])
                    {
                        moved.Moves.push_back({order[i], _cells[k], _cells[i]});
                        break;
                    }
                }
            }
        }
        return true;
    }
    Place(original);
    _board.PossibleInteractions.clear();
    return false;
}

bool BoardShuffler::HasReadyChain()
{
    const Layer& main = _board.GetLayer(ELayerID::Main);
    for (int x = 0; x < _board.Width; ++x)
    {
        for (int y = 0; y < _board.Height; ++y)
        {
            const Block* block = main.GetBlock(x, y);
            if (block != nullptr && EBlockGroupExt::CanChain(block->Definition()->BlockGroup) &&
                _board.FormsChain(*block))
            {
                return true;
            }
        }
    }
    return false;
}

void BoardShuffler::Place(const std::vector<Block*>& order)
{
    // Cell by cell, the wanted block is swapped in from where it stands; the cells before
    // already hold theirs, so it always comes from a later cell.
    for (std::size_t i = 0; i < order.size(); ++i)
    {
        const Position from = order[i]->Position();
        if (from != _cells[i])
        {
            _board.Swap(_cells[i], from, true);
        }
    }
}

} // namespace Vantrel::Gameplay::Logic
