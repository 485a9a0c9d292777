#include "engine/services/Clock.h"

#include <cmath>

namespace Engine
{

namespace
{
// 1899-12-30 is 25569 days before the Unix epoch.
constexpr double OA_EPOCH_OFFSET_DAYS = 25569.0;
constexpr double SECONDS_PER_DAY = 86400.0;

const IClock*& Installed()
{
    static const IClock* clock = nullptr;
    return clock;
}
} // namespace

double ToOADate(TimePoint time)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    const double days = static_cast<double>(ms) / (SECONDS_PER_DAY * 1000.0) + OA_EPOCH_OFFSET_DAYS;
    // OLE dates before the epoch keep the time of day positive: -1.25 is 1899-12-29 06:00.
    if (days < 0)
    {
        const double whole = std::floor(days);
        return whole - (days - whole);
    }
    return days;
}

TimePoint FromOADate(double oaDate)
{
    double days = oaDate;
    if (days < 0)
    {
        const double whole = std::ceil(days);
        days = whole - (days - whole);
    }
    const double ms = std::round((days - OA_EPOCH_OFFSET_DAYS) * SECONDS_PER_DAY * 1000.0);
    // The milliseconds a TimePoint holds, a little inside its ends so that rounding stays inside.
    using TimePointMilliseconds = std::chrono::duration<double, std::milli>;
    const double least = TimePointMilliseconds(TimePoint::min().time_since_epoch()).count() + 1000.0;
    const double most = TimePointMilliseconds(TimePoint::max().time_since_epoch()).count() - 1000.0;
    if (!(ms > least))
    {
        return TimePoint::min();
    }
    if (ms > most)
    {
        return TimePoint::max();
    }
    return TimePoint(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::milliseconds(static_cast<long long>(ms))));
}

const IClock& Clock::Current()
{
    static const SystemClock system;
    const IClock* installed = Installed();
    return installed ? *installed : system;
}

void Clock::SetCurrent(const IClock* clock)
{
    Installed() = clock;
}

} // namespace Engine
