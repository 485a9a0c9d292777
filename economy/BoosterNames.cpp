/*
 * Translates boosters to and from their data names through one constexpr table, so parsing,
 * printing and listing cannot drift apart.
 */
#include "economy/BoosterNames.h"

#include "tools/EnumNames.h"

namespace Vantrel::BoosterNames
{

using Gameplay::Logic::EBoosterType;

namespace
{
// None has no row here, so its name does not parse and ToString has to supply "None" itself.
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

} // namespace Vantrel::BoosterNames
