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
// The booster as the shop names it in English ("Spike Bomb"), where no language says otherwise;
// the empty text for None.
std::string_view EnglishTitle(Gameplay::Logic::EBoosterType booster);
// The language files' key of that name: the title of the booster's product
// ("ui_product_booster_spikebomb_title"); the empty text for None.
std::string TitleKey(Gameplay::Logic::EBoosterType booster);

} // namespace BoosterNames

} // namespace Vantrel
