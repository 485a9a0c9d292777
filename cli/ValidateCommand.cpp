#include "cli/ValidateCommand.h"

#include "cli/Arguments.h"
#include "cli/ArtCheck.h"
#include "cli/CatalogueCheck.h"
#include "cli/ContentFolder.h"
#include "cli/DailyRewardsCheck.h"
#include "cli/LevelPlayCheck.h"
#include "cli/LocalizationCheck.h"
#include "cli/ProductsCheck.h"
#include "cli/SettingsCheck.h"
#include "cli/WheelCheck.h"

#include <algorithm>

namespace Vantrel::Cli
{

using Gameplay::Logic::ContentError;
using Gameplay::Logic::ContentSet;

namespace
{
// The lines of the findings, each once: a broken level listed in the catalogue is met twice.
std::vector<std::string> DistinctLines(const std::vector<ContentError>& findings, const std::string& prefix)
{
    std::vector<std::string> lines;
    for (const ContentError& finding : findings)
    {
        ContentError error = finding;
        error.Message = prefix + finding.Message;
        const std::string line = error.ToString();
        if (std::find(lines.begin(), lines.end(), line) == lines.end())
        {
            lines.push_back(line);
        }
    }
    return lines;
}

std::string Count(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}
} // namespace

ValidateCommand::ValidateCommand()
{
    AddCheck(std::make_unique<CatalogueCheck>());
    AddCheck(std::make_unique<ProductsCheck>());
    AddCheck(std::make_unique<DailyRewardsCheck>());
    AddCheck(std::make_unique<WheelCheck>());
    AddCheck(std::make_unique<SettingsCheck>());
    AddCheck(std::make_unique<LocalizationCheck>());
    AddCheck(std::make_unique<ArtCheck>());
    AddCheck(std::make_unique<LevelPlayCheck>());
}

void ValidateCommand::AddCheck(std::unique_ptr<AContentCheck> check)
{
    _checks.push_back(std::move(check));
}

int ValidateCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const
{
    const Arguments arguments = Arguments::Parse(args, {"content"}, {}, 0);
    return Validate(ContentFolder::Resolve(arguments.Get("content")), out, err);
}

int ValidateCommand::Validate(const std::filesystem::path& folder, std::ostream& out, std::ostream& err) const
{
    ContentReport report;
    const std::unique_ptr<ContentSet> puzzle = ContentSet::Load(folder, report.Errors);
    std::vector<std::string> checked;
    for (const auto& check : _checks)
    {
        if (check->Run(folder, puzzle.get(), report))
        {
            checked.push_back(check->Name());
        }
    }
    const std::vector<std::string> problems = DistinctLines(report.Errors, "");
    const std::vector<std::string> warnings = DistinctLines(report.Warnings, "warning: ");
    for (const std::string& line : problems)
    {
        err << line << '\n';
    }
    for (const std::string& line : warnings)
    {
        err << line << '\n';
    }
    if (!problems.empty())
    {
        err << Count(problems.size(), "problem", "problems") << " found in " << folder.string() << '\n';
        return 1;
    }
    out << folder.string() << ": OK (" << puzzle->Blocks().Definitions().size() << " blocks, "
        << puzzle->Levels().size() << " levels";
    for (const std::string& name : checked)
    {
        out << ", " << name;
    }
    if (!warnings.empty())
    {
        out << "; " << Count(warnings.size(), "warning", "warnings");
    }
    out << ")\n";
    return 0;
}

} // namespace Vantrel::Cli
