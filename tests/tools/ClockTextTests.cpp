/*
 * Checks both countdown formats against one table, including fractions, long spans, negative time
 * and NaN.
 */
#include "tools/ClockText.h"

#include <gtest/gtest.h>
#include <limits>

using Vantrel::Tools::HoursMinutesSeconds;
using Vantrel::Tools::MinutesSeconds;

TEST(ClockText, CountdownsReadAsHoursMinutesAndWholeSeconds)
{
    // Fractions are dropped, not rounded: 59.999 stays at 59 seconds. The short form never carries
    // into hours, so 86399 seconds gives 23 * 60 + 59 = 1439 minutes.
    const struct
    {
        double Seconds;
        const char* Text;
        const char* Short; // the heart timer's form
    } cases[] = {
        {300.0, "00:05:00", "5:00"},
        {238.5, "00:03:58", "3:58"},
        {59.999, "00:00:59", "0:59"},
        {60.0, "00:01:00", "1:00"},
        {86399.0, "23:59:59", "1439:59"},
        {100.0 * 3600.0 + 1.0, "100:00:01", "6000:01"},
        {0.0, "00:00:00", "0:00"},
        {-5.0, "00:00:00", "0:00"},
        {std::numeric_limits<double>::quiet_NaN(), "00:00:00", "0:00"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(HoursMinutesSeconds(c.Seconds), c.Text) << c.Seconds;
        EXPECT_EQ(MinutesSeconds(c.Seconds), c.Short) << c.Seconds;
    }
}
