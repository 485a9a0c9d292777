#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Vantrel::Cli
{

// `match3 difficulty [--content DIR] [--runs N] [--seed S] [--bots LIST] [--threads T] [--shard I/N]
// [--json] [--markdown [--output FILE]] [--plot FILE.svg]`: a ladder of bots over every level,
// one table row per level and bot; --markdown also writes the table as a Markdown page
// (docs/difficulty.md), --plot the season's curve as an SVG picture.
class DifficultyCommand
{
public:
    static constexpr int DEFAULT_RUNS = 1000;
    static constexpr const char* DEFAULT_OUTPUT = "docs/difficulty.md";

    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const;
};

} // namespace Vantrel::Cli
