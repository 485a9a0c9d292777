#pragma once

#include <string>

namespace Vantrel::Tools
{

// A duration as a countdown shows it: two-digit hours, minutes and seconds separated by colons
// ("00:03:58"), whole seconds (the fraction dropped). Negative and not-a-number read as zero;
// hours past 99 are written in full.
std::string HoursMinutesSeconds(double seconds);

} // namespace Vantrel::Tools
