#pragma once

#include <string>

namespace Vantrel::Tools
{

// A duration as a countdown shows it: two-digit hours, minutes and seconds separated by colons
// ("00:03:58"), whole seconds (the fraction dropped). Negative and not-a-number read as zero;
// hours past 99 are written in full.
std::string HoursMinutesSeconds(double seconds);
// A short wait as the heart timer shows it on every screen: minutes and two-digit seconds
// ("5:00", "0:59"), whole seconds (the fraction dropped); negative and not-a-number read as zero.
std::string MinutesSeconds(double seconds);

} // namespace Vantrel::Tools
