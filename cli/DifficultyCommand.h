#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Vantrel::Cli
{

// `match3 difficulty [--content DIR] [--runs N] [--seed S] [--depth D] [--rollouts R] [--threads T]
// [--markdown [--output FILE]]`: the greedy and the lookahead bot over every level, one table
// row per level; --markdown also writes the table as a Markdown page (docs/difficulty.md).
class DifficultyCommand
{
public:
    static constexpr int DEFAULT_RUNS = 1000;
    static constexpr const char* DEFAULT_OUTPUT = "docs/difficulty.md";

    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const;
};

} // namespace Vantrel::Cli
