#pragma once

#include "logic/EBoosterType.h"

#include <array>
#include <string>

namespace Vantrel
{

// The booster pictures (content paths), a data asset of the gameplay screens.
struct BoosterVisualData
{
    static constexpr std::array<Gameplay::Logic::EBoosterType, 5> BOOSTER_TYPES = {
        Gameplay::Logic::EBoosterType::None, Gameplay::Logic::EBoosterType::Hammer,
        Gameplay::Logic::EBoosterType::BlockSwap, Gameplay::Logic::EBoosterType::SpikeBomb,
        Gameplay::Logic::EBoosterType::BlockColor};

    std::string HammerBoosterIcon;
    std::string BlockSwapBoosterIcon;
    std::string SpikeBomboBoosterIcon;
    std::string ColorBlockBoosterIcon;
    std::string DefaultIcon;

    // The picture of a booster; none (empty) for None, DefaultIcon outside the enumeration.
    const std::string& GetIconForBooster(Gameplay::Logic::EBoosterType type) const
    {
        static const std::string none;
        switch (type)
        {
        case Gameplay::Logic::EBoosterType::None:
            return none;
        case Gameplay::Logic::EBoosterType::Hammer:
            return HammerBoosterIcon;
        case Gameplay::Logic::EBoosterType::BlockSwap:
            return BlockSwapBoosterIcon;
        case Gameplay::Logic::EBoosterType::SpikeBomb:
            return SpikeBomboBoosterIcon;
        case Gameplay::Logic::EBoosterType::BlockColor:
            return ColorBlockBoosterIcon;
        }
        return DefaultIcon;
    }
};

} // namespace Vantrel
