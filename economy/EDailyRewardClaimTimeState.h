#pragma once

#include <cstdint>

namespace Vantrel
{

// Where the daily-reward streak stands: waiting for the next day, or a day can be claimed.
enum class EDailyRewardClaimTimeState : std::int32_t
{
    BuildUpState = 0,
    ClaimReadyState = 1
};

} // namespace Vantrel
