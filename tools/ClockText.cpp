/*
 * Turns seconds into clock texts by reducing them to a bounded whole number, then splitting that
 * by division and remainder.
 */
#include "tools/ClockText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace Vantrel::Tools
{

namespace
{
std::int64_t WholeSeconds(double seconds)
{
    constexpr double LONGEST = 1.0e9;
    // Not-a-number fails the comparison and gives 0; the cap keeps infinity within the cast's
    // range.
    return static_cast<std::int64_t>(seconds >= 0.0 ? std::floor(std::min(seconds, LONGEST)) : 0.0);
}
} // namespace

std::string HoursMinutesSeconds(double seconds)
{
    const std::int64_t total = WholeSeconds(seconds);
    return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

std::string MinutesSeconds(double seconds)
{
    const std::int64_t total = WholeSeconds(seconds);
    return fmt::format("{}:{:02}", total / 60, total % 60);
}

} // namespace Vantrel::Tools
