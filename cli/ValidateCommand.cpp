#include "cli/ValidateCommand.h"

#include "cli/Arguments.h"
#include "cli/ArtCheck.h"
#include "cli/CatalogueCheck.h"
#include "cli/DailyRewardsCheck.h"
#include "cli/LocalizationCheck.h"
#include "cli/ProductsCheck.h"
#include "cli/WheelCheck.h"

#include <algorithm>

namespace Vantrel::Cli
{

using Gameplay::Logic::ContentError;
using Gameplay::Logic::ContentSet;

ValidateCommand::ValidateCommand()
{
    AddCheck(std::make_unique<CatalogueCheck>());
    AddCheck(std::make_unique<ProductsCheck>());
    AddCheck(std::make_unique<DailyRewardsCheck>());
    AddCheck(std::make_unique<WheelCheck>());
    AddCheck(std::make_unique<LocalizationCheck>());
    AddCheck(std::make_unique<ArtCheck>());
}

void ValidateCommand::AddCheck(std::unique_ptr<AContentCheck> check)
{
    _checks.push_back(std::move(check));
}

int ValidateCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const
{
    const Arguments arguments = Arguments::Parse(args, {"content"}, {}, 0);
    return Validate(arguments.GetString("content", "content"), out, err);
}

int ValidateCommand::Validate(const std::filesystem::path& folder, std::ostream& out, std::ostream& err) const
{
    std::vector<ContentError> errors;
    const std::unique_ptr<ContentSet> puzzle = ContentSet::Load(folder, errors);
    for (const auto& check : _checks)
    {
        check->Run(folder, puzzle.get(), errors);
    }
    // A broken level listed in the catalogue is met twice; report it once.
    std::vector<std::string> lines;
    for (const ContentError& error : errors)
    {
        if (std::find(lines.begin(), lines.end(), error.ToString()) == lines.end())
        {
            lines.push_back(error.ToString());
        }
    }
    for (const std::string& line : lines)
    {
        err << line << '\n';
    }
    if (!errors.empty())
    {
        err << lines.size() << (lines.size() == 1 ? " problem" : " problems") << " found in "
            << folder.string() << '\n';
        return 1;
    }
    out << folder.string() << ": OK (" << puzzle->Blocks().Definitions().size() << " blocks, "
        << puzzle->Levels().size() << " levels";
    for (const auto& check : _checks)
    {
        out << ", " << check->Name();
    }
    out << ")\n";
    return 0;
}

} // namespace Vantrel::Cli
