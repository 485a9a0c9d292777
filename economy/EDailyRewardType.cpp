/*
 * Maps reward types to their data names and back through one constexpr table that serves both
 * directions.
 */
#include "economy/EDailyRewardType.h"

#include "tools/EnumNames.h"

namespace Vantrel::EDailyRewardTypeExt
{

namespace
{
// A new enumerator needs a row here and a larger count, or its name will not parse. It also needs
// a case in DailyRewardsManager::ClaimLogic, which throws on a type it does not know.
constexpr Tools::EnumNames<EDailyRewardType, 11> NAMES{
    {{{"Invalid", EDailyRewardType::Invalid},
      {"GrantCoins10", EDailyRewardType::GrantCoins10},
      {"GrantCoins15", EDailyRewardType::GrantCoins15},
      {"GrantCoins20", EDailyRewardType::GrantCoins20},
      {"GrantCoins30", EDailyRewardType::GrantCoins30},
      {"GrantCoins40", EDailyRewardType::GrantCoins40},
      {"GrantCoins50", EDailyRewardType::GrantCoins50},
      {"GrantBoosterSwapBlock", EDailyRewardType::GrantBoosterSwapBlock},
      {"GrantBoosterHammerBlock", EDailyRewardType::GrantBoosterHammerBlock},
      {"GrantBoosterColorBlock", EDailyRewardType::GrantBoosterColorBlock},
      {"GrantHeart", EDailyRewardType::GrantHeart}}}};
} // namespace

std::optional<std::string_view> ToString(EDailyRewardType type)
{
    return NAMES.Name(type);
}

std::optional<EDailyRewardType> Parse(std::string_view name)
{
    return NAMES.Parse(name);
}

} // namespace Vantrel::EDailyRewardTypeExt
