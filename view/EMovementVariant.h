#pragma once

#include <cstdint>

namespace Vantrel::Gameplay::View
{

// How a block view moves: flying to a goal or along the board.
enum class EMovementVariant : std::int32_t
{
    Collect = 0,
    BoardMove = 1
};

} // namespace Vantrel::Gameplay::View
