#pragma once

#include "cli/AContentCheck.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Vantrel::Cli
{

// `match3 validate [--content DIR]`: loads every content file (blocks, levels, then each
// registered check: the catalogue, ...) and reports each problem with its file and place. Exit code 0 when
// all is well, 1 otherwise.
class ValidateCommand
{
public:
    ValidateCommand();

    void AddCheck(std::unique_ptr<AContentCheck> check);
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const;
    int Validate(const std::filesystem::path& folder, std::ostream& out, std::ostream& err) const;

private:
    std::vector<std::unique_ptr<AContentCheck>> _checks;
};

} // namespace Vantrel::Cli
