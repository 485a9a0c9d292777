#include "economy/EDailyRewardType.h"

namespace Vantrel::EDailyRewardTypeExt
{

namespace
{
struct Name
{
    std::string_view Text;
    EDailyRewardType Value;
};
constexpr Name NAMES[] = {{"Invalid", EDailyRewardType::Invalid},
                          {"GrantCoins10", EDailyRewardType::GrantCoins10},
                          {"GrantCoins15", EDailyRewardType::GrantCoins15},
                          {"GrantCoins20", EDailyRewardType::GrantCoins20},
                          {"GrantCoins30", EDailyRewardType::GrantCoins30},
                          {"GrantCoins40", EDailyRewardType::GrantCoins40},
                          {"GrantCoins50", EDailyRewardType::GrantCoins50},
                          {"GrantBoosterSwapBlock", EDailyRewardType::GrantBoosterSwapBlock},
                          {"GrantBoosterHammerBlock", EDailyRewardType::GrantBoosterHammerBlock},
                          {"GrantBoosterColorBlock", EDailyRewardType::GrantBoosterColorBlock},
                          {"GrantHeart", EDailyRewardType::GrantHeart}};
} // namespace

std::optional<std::string_view> ToString(EDailyRewardType type)
{
    for (const Name& entry : NAMES)
    {
        if (entry.Value == type)
        {
            return entry.Text;
        }
    }
    return std::nullopt;
}

std::optional<EDailyRewardType> Parse(std::string_view name)
{
    for (const Name& entry : NAMES)
    {
        if (entry.Text == name)
        {
            return entry.Value;
        }
    }
    return std::nullopt;
}

} // namespace Vantrel::EDailyRewardTypeExt
