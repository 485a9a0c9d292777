#pragma once

#include "cli/AContentCheck.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Vantrel::Cli
{

// `match3 validate [--content DIR] [--json] [FILE...]`: loads every content file (blocks, levels,
// then each registered check: the catalogue, ...) and reports each problem as
// "FILE:LINE:COLUMN: field: message". With FILEs, only what concerns those files is reported (a
// level file outside the folder is read with the folder's blocks). Exit code 0 when all is well,
// 1 otherwise.
class ValidateCommand
{
public:
    ValidateCommand();

    void AddCheck(std::unique_ptr<AContentCheck> check);
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const;
    int Validate(const std::filesystem::path& folder, std::ostream& out, std::ostream& err) const;
    int Validate(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& files,
                 bool json, std::ostream& out, std::ostream& err) const;

    // Gives a finding without a line its place: the field path in a JSON file, the key's line in
    // a language file. A problem of a whole file keeps none.
    static void Locate(Gameplay::Logic::ContentError& finding);

private:
    std::vector<std::unique_ptr<AContentCheck>> _checks;
};

} // namespace Vantrel::Cli
