#include "cli/StartTime.h"

namespace Vantrel::Cli
{

namespace
{
// Initialised with the program's static data, before main.
const std::chrono::steady_clock::time_point g_start = std::chrono::steady_clock::now();
} // namespace

std::chrono::steady_clock::time_point ProcessStart()
{
    return g_start;
}

double MillisecondsSinceStart()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_start).count();
}

} // namespace Vantrel::Cli
