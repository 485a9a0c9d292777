/*
 * Tests a block's type through its definition; a null block matches no type.
 */
#pragma once

#include "logic/Block.h"

namespace Vantrel::Gameplay::Logic
{

inline bool IsType(const Block* block, EBlockType type)
{
    return block != nullptr && block->Definition()->BlockType == type;
}

} // namespace Vantrel::Gameplay::Logic
