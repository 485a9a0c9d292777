/*
 * Two separate tags with explicit 32-bit values, so adding an entry need not renumber the others.
 * Zero is None in both, which makes a zero-initialised tag mean no cause.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Vantrel::Gameplay::Logic
{

// Why a removal happened.
enum class EAbilityTrigger : std::int32_t
{
    None = 0,
    Matched = 1,
    Removed = 2,
    Tapped = 3
};

// Which ability caused a removal.
enum class EAbilityType : std::int32_t
{
    None = 0,
    GroupRemoval = 1,
    LayerRemoval = 2,
    LineRemoval = 3,
    NeighborRemoval = 4,
    RandomRemoval = 5,
    RectRemoval = 6,
    GlobalRemoval = 7,
    RandomTransform = 8
};

std::string_view ToString(EAbilityTrigger value);
std::string_view ToString(EAbilityType value);

} // namespace Vantrel::Gameplay::Logic
