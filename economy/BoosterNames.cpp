/*
 * Converts boosters to and from their data names, and gives their titles and language keys. One
 * constant table serves parsing, naming, listing and the keys, while the English titles come from
 * a separate switch, so a new booster needs an entry in both.
 */
#include "economy/BoosterNames.h"

#include "tools/EnumNames.h"

#include <cctype>
#include <fmt/format.h>

namespace Vantrel::BoosterNames
{

using Gameplay::Logic::EBoosterType;

namespace
{
constexpr Tools::EnumNames<EBoosterType, 4> NAMES{{{{"Hammer", EBoosterType::Hammer},
                                                    {"BlockSwap", EBoosterType::BlockSwap},
                                                    {"SpikeBomb", EBoosterType::SpikeBomb},
                                                    {"BlockColor", EBoosterType::BlockColor}}}};
} // namespace

std::optional<EBoosterType> Parse(std::string_view name)
{
    return NAMES.Parse(name);
}

std::string_view ToString(EBoosterType booster)
{
    return NAMES.Name(booster).value_or("None");
}

std::string List()
{
    return NAMES.List();
}

std::string_view EnglishTitle(EBoosterType booster)
{
    switch (booster)
    {
    case EBoosterType::Hammer:
        return "Hammer";
    case EBoosterType::BlockSwap:
        return "Block Swap";
    case EBoosterType::SpikeBomb:
        return "Spike Bomb";
    case EBoosterType::BlockColor:
        return "Colour Candy";
    case EBoosterType::None:
        break;
    }
    // Reached for None and for a value outside the enumeration.
    return "";
}

std::string TitleKey(EBoosterType booster)
{
    const std::optional<std::string_view> name = NAMES.Name(booster);
    if (!name)
    {
        return {};
    }
    std::string lowered;
    for (const char c : *name)
    {
        // The cast to unsigned char matters because tolower is undefined for negative values other
        // than EOF. "BlockColor" becomes "blockcolor", giving
        // "ui_product_booster_blockcolor_title".
        lowered += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return fmt::format("ui_product_booster_{0}_title", lowered);
}

} // namespace Vantrel::BoosterNames
