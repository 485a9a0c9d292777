#pragma once

#include <chrono>
#include <memory>

namespace Engine
{

using TimePoint = std::chrono::system_clock::time_point;
// A span of time in seconds (fractional).
using TimeSpan = std::chrono::duration<double>;

// OLE Automation dates: days since 1899-12-30 00:00 UTC, the fraction being the time of day.
double ToOADate(TimePoint time);
// A date beyond what a TimePoint holds (about 1677 to 2262) is held at its ends.
TimePoint FromOADate(double oaDate);

// The UTC clock. Injectable so that tests can move time.
class IClock
{
public:
    virtual ~IClock() = default;
    virtual TimePoint UtcNow() const = 0;
};

class SystemClock final : public IClock
{
public:
    TimePoint UtcNow() const override { return std::chrono::system_clock::now(); }
};

// A clock that stands still until moved.
class ManualClock final : public IClock
{
public:
    explicit ManualClock(TimePoint start = FromOADate(46000.0)) : _now(start) {}
    TimePoint UtcNow() const override { return _now; }
    void Set(TimePoint time) { _now = time; }
    void Advance(TimeSpan span)
    {
        _now += std::chrono::duration_cast<std::chrono::system_clock::duration>(span);
    }

private:
    TimePoint _now;
};

// The clock the game reads. Defaults to the system clock.
class Clock
{
public:
    static const IClock& Current();
    static TimePoint UtcNow() { return Current().UtcNow(); }
    // Installs a clock (not owned; nullptr restores the system clock).
    static void SetCurrent(const IClock* clock);
};

// Installs a clock for the lifetime of the scope.
class ScopedClock
{
public:
    explicit ScopedClock(const IClock& clock) { Clock::SetCurrent(&clock); }
    ~ScopedClock() { Clock::SetCurrent(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};

} // namespace Engine
