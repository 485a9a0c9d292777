/*
 * Checks how seconds become clock text: fractions are cut off, so 59.999 gives 00:00:59, hours may
 * grow past two digits, and negative or NaN input gives 00:00:00.
 */
#include "tools/ClockText.h"

#include <gtest/gtest.h>
#include <limits>

using Vantrel::Tools::HoursMinutesSeconds;

TEST(ClockText, CountdownsReadAsHoursMinutesAndWholeSeconds)
{
    const struct
    {
        double Seconds;
        const char* Text;
    } cases[] = {
        {300.0, "00:05:00"}, {238.5, "00:03:58"},   {59.999, "00:00:59"},
        {60.0, "00:01:00"},  {86399.0, "23:59:59"}, {100.0 * 3600.0 + 1.0, "100:00:01"},
        {0.0, "00:00:00"},   {-5.0, "00:00:00"},    {std::numeric_limits<double>::quiet_NaN(), "00:00:00"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(HoursMinutesSeconds(c.Seconds), c.Text) << c.Seconds;
    }
}
