/*
 * Validates a content folder and turns the findings into a report and an exit code. Validate loads
 * the content set, reads given level files that lie outside the folder, then runs the registered
 * checks, all adding to one shared report. Distinct then filters the findings, has Locate give
 * them a line and column, and drops repeats. Only after that are they written, as JSON or as text.
 * Problems decide the exit code; warnings are shown but leave it at 0.
 */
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
#include "logic/content/ContentReader.h"
#include "logic/content/JsonPlaces.h"
#include "logic/content/LevelFile.h"
#include "tools/ParsedJson.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <tuple>

namespace Vantrel::Cli
{

using Gameplay::Logic::ContentError;
using Gameplay::Logic::ContentSet;

namespace
{
// The findings, each once (a broken level listed in the catalogue is met twice), located, and
// only those about `files` when some are given.
std::vector<ContentError> Distinct(const std::vector<ContentError>& findings,
                                   const std::vector<std::filesystem::path>& files)
{
    std::vector<ContentError> distinct;
    // The rendered text of each finding kept so far; two findings count as the same when these
    // texts are equal.
    std::vector<std::string> lines;
    // Taken by value, since Locate changes the finding and the original list is const.
    for (ContentError finding : findings)
    {
        if (!files.empty())
        {
            std::error_code ec;
            const bool concerned =
                std::any_of(files.begin(), files.end(),
                            [&](const std::filesystem::path& file)
                            {
                                // The comparison of the normalised paths also matches a file that
                                // does not exist, which keeps its "not found" finding. The second
                                // test asks the file system, so another spelling of the same file,
                                // such as a relative path or a link, matches too; with ec an error
                                // there counts as no match instead of throwing.
                                return file.lexically_normal() ==
                                           std::filesystem::path(finding.File).lexically_normal() ||
                                       std::filesystem::equivalent(file, finding.File, ec);
                            });
            if (!concerned)
            {
                continue;
            }
        }
        // Must come before the comparison, as the place is part of the text compared. Findings
        // filtered out above never get here, so their files are not read for nothing.
        ValidateCommand::Locate(finding);
        const std::string line = finding.ToString();
        if (std::find(lines.begin(), lines.end(), line) == lines.end())
        {
            lines.push_back(line);
            distinct.push_back(std::move(finding));
        }
    }
    return distinct;
}

// The ordered JSON type keeps the fields in the order they are added here, where the plain one
// would sort them by name.
nlohmann::ordered_json ToJson(const std::vector<ContentError>& findings)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ContentError& finding : findings)
    {
        nlohmann::ordered_json item;
        item["file"] = finding.File;
        item["line"] = finding.Line;
        item["column"] = finding.Column;
        item["where"] = finding.Where;
        item["message"] = finding.Message;
        list.push_back(std::move(item));
    }
    return list;
}

// The text of a file that a finding names, read once per validation.
std::optional<std::string> TextOf(const std::string& file)
{
    try
    {
        return Gameplay::Logic::ContentReader::ReadText(file);
    }
    catch (const Gameplay::Logic::ContentException&)
    {
        // An unreadable file only costs the finding its place: Locate returns early and the
        // finding is still reported.
        return std::nullopt;
    }
}

std::string Count(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}
} // namespace

// Checks run in this order, which is also the order of their findings and of their names in the
// output.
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

void ValidateCommand::Locate(ContentError& finding)
{
    // A finding that already has its line is left alone, so a second call changes nothing.
    if (finding.Line > 0)
    {
        return;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(finding.File, ec))
    {
        return;
    }
    if (finding.Where.rfind("line ", 0) == 0)
    {
        // "line N" of a language file.
        finding.Line = std::max(1, std::atoi(finding.Where.c_str() + 5));
        finding.Column = 1;
        finding.Where.clear();
        return;
    }
    // A problem of the whole file (too large, a link out of the folder) has no place in it.
    if (finding.Where.empty())
    {
        return;
    }
    const std::optional<std::string> text = TextOf(finding.File);
    if (!text)
    {
        return;
    }
    // The fallback when the search below finds nothing: the start of the file.
    finding.Line = 1;
    finding.Column = 1;
    const std::filesystem::path path(finding.File);
    if (path.extension() == ".json")
    {
        // A field path can only be followed in text that parses; broken JSON keeps 1:1.
        if (Tools::ParseJson(*text).Ok())
        {
            std::tie(finding.Line, finding.Column) = Gameplay::Logic::JsonPlaces::LineAndColumn(
                *text, Gameplay::Logic::JsonPlaces::Find(*text, finding.Where));
        }
        return;
    }
    // A language file: the line of the key.
    int line = 1;
    for (std::size_t start = 0; start < text->size(); ++line)
    {
        // The last line may lack a newline: find then gives npos, which min cuts to the text's
        // size, and start moves past the end to finish the loop.
        const std::size_t end = std::min(text->find('\n', start), text->size());
        // The semicolon belongs to the match, so that the key "ui_ok" does not stop at a line
        // starting with "ui_okay;".
        if (std::string_view(*text).substr(start, end - start).rfind(finding.Where + ";", 0) == 0)
        {
            finding.Line = line;
            return;
        }
        start = end + 1;
    }
}

int ValidateCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const
{
    const Arguments arguments = Arguments::Parse(args, {"content"}, {"json"}, 100'000);
    std::vector<std::filesystem::path> files(arguments.Positionals().begin(), arguments.Positionals().end());
    return Validate(ContentFolder::Resolve(arguments.Get("content")), files, arguments.Has("json"), out, err);
}

int ValidateCommand::Validate(const std::filesystem::path& folder, std::ostream& out, std::ostream& err) const
{
    return Validate(folder, {}, false, out, err);
}

int ValidateCommand::Validate(const std::filesystem::path& folder,
                              const std::vector<std::filesystem::path>& files, bool json, std::ostream& out,
                              std::ostream& err) const
{
    ContentReport report;
    const std::unique_ptr<ContentSet> puzzle = ContentSet::Load(folder, report.Errors);
    // A level file outside the folder (a level being drawn up elsewhere) is read with its blocks.
    for (const std::filesystem::path& file : files)
    {
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::weakly_canonical(file, ec);
        const std::filesystem::path inside = std::filesystem::weakly_canonical(folder, ec);
        // Compares the paths part by part, not as text: for the folder /a/content,
        // /a/content/x.json uses up all the folder's parts and is inside, while /a/content2/x.json
        // differs at the last one and is outside. Both paths are made canonical first, so that
        // links and ".." do not mislead it.
        const auto [end, at] = std::mismatch(inside.begin(), inside.end(), absolute.begin(), absolute.end());
        if (end == inside.end())
        {
            if (!std::filesystem::exists(file, ec))
            {
                report.Errors.push_back({file.string(), "", "not found"});
            }
            continue;
        }
        // Without the folder's blocks a level file cannot be read.
        if (puzzle == nullptr)
        {
            continue;
        }
        try
        {
            Gameplay::Logic::LevelFile::LoadFile(file, puzzle->Blocks());
        }
        catch (const Gameplay::Logic::ContentException& e)
        {
            // One broken file becomes a finding and the loop goes on to the next.
            report.Errors.push_back(e.Error);
        }
    }
    std::vector<std::string> checked;
    for (const auto& check : _checks)
    {
        // The set may be null here, so each check has to cope with that. Only a check that answers
        // true is named in the output.
        if (check->Run(folder, puzzle.get(), report))
        {
            checked.push_back(check->Name());
        }
    }
    // Without blocks nothing else could be read: that problem is reported whatever the files.
    const std::vector<std::filesystem::path> concerned =
        puzzle == nullptr ? std::vector<std::filesystem::path>{} : files;
    // An empty list switches the filter off, so a failed load cannot be hidden by the files asked
    // for.
    const std::vector<ContentError> problems = Distinct(report.Errors, concerned);
    const std::vector<ContentError> warnings = Distinct(report.Warnings, concerned);
    if (json)
    {
        nlohmann::ordered_json result;
        result["folder"] = folder.string();
        nlohmann::ordered_json checkedFiles = nlohmann::ordered_json::array();
        for (const auto& file : files)
        {
            checkedFiles.push_back(file.string());
        }
        result["files"] = checkedFiles;
        result["ok"] = problems.empty();
        result["problems"] = ToJson(problems);
        result["warnings"] = ToJson(warnings);
        result["checks"] = checked;
        // The counts are left out, rather than given as 0, when there is no set to count.
        if (puzzle != nullptr)
        {
            result["blocks"] = puzzle->Blocks().Definitions().size();
            result["levels"] = puzzle->Levels().size();
        }
        out << result.dump() << '\n';
        return problems.empty() ? 0 : 1;
    }
    for (const ContentError& problem : problems)
    {
        err << problem.ToString() << '\n';
    }
    // The prefix is added to a copy and for the text output only; in JSON the warnings have their
    // own list.
    for (ContentError warning : warnings)
    {
        warning.Message = "warning: " + warning.Message;
        err << warning.ToString() << '\n';
    }
    if (!problems.empty())
    {
        err << Count(problems.size(), "problem", "problems") << " found in " << folder.string() << '\n';
        return 1;
    }
    // The set is used without a null test, which relies on a failed load having left a problem, so
    // that the return above was taken.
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
