#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Vantrel::Cli
{

// `match3 merge FILE... [--markdown FILE.md] [--plot FILE.svg]`: adds up the outputs of
// `simulate --shard I/N` or `difficulty --shard I/N` (every shard of one run once) and prints
// exactly what one process playing every run prints with `--shard 1/1`.
class MergeCommand
{
public:
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const;
};

} // namespace Vantrel::Cli
