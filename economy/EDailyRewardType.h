#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Vantrel
{

// What a day of the daily-reward streak grants.
enum class EDailyRewardType : std::int32_t
{
    Invalid = 0,
    GrantCoins10 = 1,
    GrantCoins15 = 2,
    GrantCoins20 = 3,
    GrantCoins30 = 4,
    GrantCoins40 = 5,
    GrantCoins50 = 6,
    GrantBoosterSwapBlock = 7,
    GrantBoosterHammerBlock = 8,
    GrantBoosterColorBlock = 9,
    GrantHeart = 10
};

namespace EDailyRewardTypeExt
{
// The value's name ("GrantCoins10"); none outside the enumeration.
std::optional<std::string_view> ToString(EDailyRewardType type);
// The exact (case-sensitive) name of a value; none for anything else.
std::optional<EDailyRewardType> Parse(std::string_view name);
} // namespace EDailyRewardTypeExt

} // namespace Vantrel
