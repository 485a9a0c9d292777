#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Vantrel::Cli
{

// `match3 difficulty [--content DIR] [--runs N] [--seed S] [--bot B] [--threads T]`: simulates
// every bundled level and prints one table row per level.
class DifficultyCommand
{
public:
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const;
};

} // namespace Vantrel::Cli
