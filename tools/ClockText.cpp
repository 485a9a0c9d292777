/*
 * Turns a number of seconds into clock text by limiting and flooring it, then splitting the whole
 * seconds.
 */
#include "tools/ClockText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace Vantrel::Tools
{

std::string HoursMinutesSeconds(double seconds)
{
    constexpr double LONGEST = 1.0e9;
    // Not-a-number fails the comparison and becomes 0; the upper limit keeps the cast in range.
    // 238.9 becomes 238, shown as 00:03:58.
    const double whole = seconds >= 0.0 ? std::floor(std::min(seconds, LONGEST)) : 0.0;
    const auto total = static_cast<std::int64_t>(whole);
    return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

} // namespace Vantrel::Tools
