#include "engine/services/Clock.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Engine;

TEST(Clock, OADateRoundTrips)
{
    struct Case
    {
        double OADate;
    } cases[] = {{0.0}, {1.5}, {25569.0}, {46000.25}, {-1.25}, {2.0 + 1.0 / 86400.0}};
    for (const auto& c : cases)
    {
        EXPECT_NEAR(ToOADate(FromOADate(c.OADate)), c.OADate, 1e-8) << c.OADate;
    }
    // The Unix epoch is day 25569.
    EXPECT_DOUBLE_EQ(ToOADate(TimePoint{}), 25569.0);
    // Before 1899-12-30 the time of day stays positive: -1.25 is 1899-12-29 06:00.
    EXPECT_EQ(FromOADate(-1.25), FromOADate(0.0) - std::chrono::hours(18));
}

// Found by the records fuzzer: the year 4419 overflowed the nanoseconds of a time point.
TEST(Clock, DatesBeyondATimePointAreHeldAtItsEnds)
{
    EXPECT_EQ(FromOADate(920226.5), TimePoint::max());
    EXPECT_EQ(FromOADate(2958465.99999999), TimePoint::max()); // 9999-12-31
    EXPECT_EQ(FromOADate(-657435.0), TimePoint::min());        // 0100-01-01
    EXPECT_EQ(FromOADate(std::nan("")), TimePoint::min());
    EXPECT_NEAR(ToOADate(FromOADate(130000.0)), 130000.0, 1e-6); // 2255 still fits
}

TEST(Clock, InjectedClockIsReadAndRestored)
{
    ManualClock manual(FromOADate(45000.0));
    {
        ScopedClock scope(manual);
        EXPECT_EQ(Clock::UtcNow(), FromOADate(45000.0));
        manual.Advance(TimeSpan(3600.0));
        EXPECT_NEAR(ToOADate(Clock::UtcNow()), 45000.0 + 1.0 / 24.0, 1e-9);
    }
    EXPECT_GT(ToOADate(Clock::UtcNow()), 46000.0);
}
