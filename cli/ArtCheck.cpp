/*
 * Checks that the pictures the content needs exist as regular files under the content folder. Run
 * gathers names from the blocks, the board view's fixed list, the level goals and the daily
 * rewards, and adds an error for each failure instead of stopping at the first.
 */
#include "cli/ArtCheck.h"

#include "economy/DailyRewardsData.h"
#include "scenes/BoardArt.h"
#include "tools/RegularFile.h"

namespace Vantrel::Cli
{

using Gameplay::Logic::ContentError;

bool ArtCheck::Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet* puzzle,
                   ContentReport& report) const
{
    std::error_code ec;
    // The null test comes first because blocks and levels are read through puzzle below. Given an
    // error code, is_directory returns false for a missing folder instead of throwing, and the
    // check then counts as not run.
    if (puzzle == nullptr || !std::filesystem::is_directory(folder / ART_FOLDER, ec))
    {
        return false;
    }
    std::vector<ContentError>& errors = report.Errors;
    const auto check = [&](const std::string& file, const std::string& where, const std::string& picture)
    {
        // An empty name means that no picture was given, which is allowed.
        if (picture.empty())
        {
            return;
        }
        // An empty result from LeavesFolder means no objection. A picture gets one error at most,
        // since the lookup is skipped once it is found to leave the folder.
        if (const std::string problem = Tools::LeavesFolder(folder, folder / picture); !problem.empty())
        {
            errors.push_back({file, where, "picture " + picture + " " + problem});
        }
        else if (!std::filesystem::is_regular_file(folder / picture, ec))
        {
            errors.push_back({file, where, "picture " + picture + " not found"});
        }
    };
    const std::string blocksFile = (folder / Gameplay::Logic::ContentSet::BLOCKS_FILE).string();
    const auto& definitions = puzzle->Blocks().Definitions();
    for (std::size_t i = 0; i < definitions.size(); ++i)
    {
        const std::string where = "Blocks[" + std::to_string(i) + "]";
        check(blocksFile, where + ".Image", definitions[i]->Image);
        check(blocksFile, where + ".Shadow", definitions[i]->Shadow);
    }
    // These names come from the code, not from a content file, so the error points at the art
    // folder and has no place within it.
    for (const std::string_view picture : Scenes::BoardArt::ALL)
    {
        if (!std::filesystem::is_regular_file(folder / picture, ec))
        {
            errors.push_back({(folder / ART_FOLDER).string(), "",
                              "picture " + std::string(picture) + ", which the board view shows, not found"});
        }
    }
    for (const auto& entry : puzzle->Levels())
    {
        const auto& conditions = entry.Level.LogicData.VictoryConditions.Conditions;
        for (std::size_t i = 0; i < conditions.size(); ++i)
        {
            const std::string where = "LogicData.VictoryConditions[" + std::to_string(i) + "]";
            check(entry.Path.string(), where + ".Icon", conditions[i].Icon);
            check(entry.Path.string(), where + ".IconShadow", conditions[i].IconShadow);
        }
    }
    // A rewards file that fails to load skips only its own pictures; errors gathered above stay in
    // the report.
    try
    {
        const DailyRewardsData rewards = DailyRewardsData::Load(folder);
        const std::string rewardsFile = (folder / DailyRewardsData::FILE_NAME).string();
        for (std::size_t i = 0; i < rewards.Rewards.size(); ++i)
        {
            check(rewardsFile, "Rewards[" + std::to_string(i) + "].Image", rewards.Rewards[i].Image);
        }
    }
    catch (const Gameplay::Logic::ContentException&)
    {
        // Reported by the daily-rewards check.
    }
    // True even when errors were added: the result says that the check ran, not that it passed.
    return true;
}

} // namespace Vantrel::Cli
