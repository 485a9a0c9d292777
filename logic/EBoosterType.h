#pragma once

#include <cstdint>

namespace Vantrel::Gameplay::Logic
{

enum class EBoosterType : std::int32_t
{
    None = 0,
    Hammer = 1,
    BlockSwap = 2,
    SpikeBomb = 3,
    BlockColor = 4
};

} // namespace Vantrel::Gameplay::Logic
