#pragma once

#include "logic/EBoosterType.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vantrel
{

// The boosters by the names the data uses for them ("Hammer", "BlockSwap", "SpikeBomb",
// "BlockColor"): store payouts, daily rewards, wheel prizes.
namespace BoosterNames
{

// The exact (case-sensitive) name of a booster; none for anything else, "None" included.
std::optional<Gameplay::Logic::EBoosterType> Parse(std::string_view name);
// The booster's name; "None" for None and for a value outside the enumeration.
std::string_view ToString(Gameplay::Logic::EBoosterType booster);
// "Hammer, BlockSwap, SpikeBomb, BlockColor", for messages.
std::string List();

} // namespace BoosterNames

} // namespace Vantrel
