/*
 * Checks the catalogue by loading it against the puzzle's blocks, then warns about loaded levels
 * that no region lists. The file is read a second time as plain JSON to collect the listed paths,
 * and these are compared with the paths of the puzzle's levels.
 */
#include "cli/CatalogueCheck.h"

#include "economy/GameData.h"
#include "logic/content/ContentReader.h"

#include <nlohmann/json.hpp>
#include <set>

namespace Vantrel::Cli
{

using Gameplay::Logic::ContentException;
using Gameplay::Logic::ContentReader;

bool CatalogueCheck::Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet* puzzle,
                         ContentReport& report) const
{
    // Without blocks no level can be read; that problem is already reported.
    if (puzzle == nullptr)
    {
        return false;
    }
    const auto catalogue = GameData::Load(folder, puzzle->Blocks(), report.Errors);
    // The level files that the catalogue lists (also those that failed to load).
    std::set<std::filesystem::path> listed;
    try
    {
        const ContentReader reader((folder / GameData::CATALOGUE_FILE).string());
        const nlohmann::json root =
            reader.ParseJson(ContentReader::ReadText(folder / GameData::CATALOGUE_FILE, folder));
        // Regions and entries of the wrong shape are skipped here. A root that is not an object
        // makes value() throw, which the second handler catches.
        for (const auto& region : root.value("Regions", nlohmann::json::array()))
        {
            if (!region.is_object() || !region.contains("Levels") || !region["Levels"].is_array())
            {
                continue;
            }
            for (const auto& level : region["Levels"])
            {
                if (level.is_string())
                {
                    // The comparison is on path text, so both sides are normalised:
                    // "levels/./a.json" and "levels/a.json" must match.
                    listed.insert((folder / level.get<std::string>()).lexically_normal());
                }
            }
        }
    }
    catch (const ContentException&)
    {
        // Returning here also skips the warnings below; with no readable list, each level would be
        // reported as unlisted.
        return true; // the catalogue's own problem is reported above
    }
    catch (const nlohmann::json::exception&)
    {
        return true;
    }
    for (const auto& entry : puzzle->Levels())
    {
        if (listed.count(entry.Path.lexically_normal()) == 0)
        {
            report.Warnings.push_back({entry.Path.string(), "",
                                       "not listed in " + std::string(GameData::CATALOGUE_FILE) +
                                           ": the game never shows this level"});
        }
    }
    return true;
}

} // namespace Vantrel::Cli
