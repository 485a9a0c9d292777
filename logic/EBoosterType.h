/*
 * Lists the boosters with fixed numeric values and gives each one a printable name.
 */
#pragma once

#include <cstdint>
#include <string_view>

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

// The value's name ("Hammer"), "Unknown" outside the enumeration.
constexpr std::string_view ToString(EBoosterType value)
{
    // There is no default case, so compilers can warn about an unnamed enumerator; a number cast
    // from outside the list falls through to "Unknown".
    switch (value)
    {
    case EBoosterType::None:
        return "None";
    case EBoosterType::Hammer:
        return "Hammer";
    case EBoosterType::BlockSwap:
        return "BlockSwap";
    case EBoosterType::SpikeBomb:
        return "SpikeBomb";
    case EBoosterType::BlockColor:
        return "BlockColor";
    }
    return "Unknown";
}

} // namespace Vantrel::Gameplay::Logic
