#pragma once

#include <chrono>

namespace Vantrel::Cli
{

// The moment the program started, taken before main runs.
std::chrono::steady_clock::time_point ProcessStart();

// Milliseconds since ProcessStart.
double MillisecondsSinceStart();

} // namespace Vantrel::Cli
