#pragma once

#include "logic/Block.h"

#include <string>
#include <vector>

namespace Vantrel::Gameplay::Logic
{

class Board;

// One detected match: up arm, down arm, left arm, right arm (each nearest first), origin last.
class Chain
{
public:
    Chain(Block* origin, std::vector<Block*> blocks, EChainShape shape)
        : Origin(origin), Blocks(std::move(blocks)), Shape(shape)
    {
    }

    bool IsValid() const;
    void TryInvalidate(const Chain& chain);
    bool Resolve(Board& board);
    std::string ToString() const;

    Block* Origin;
    std::vector<Block*> Blocks;
    EChainShape Shape;
    bool m_Invalidated = false;
};

} // namespace Vantrel::Gameplay::Logic
