#pragma once

#include "EconomyTestSupport.h"
#include "economy/GameData.h"
#include "economy/LevelEndRules.h"

#include <string>
#include <vector>

namespace EconomyTests
{

// Two regions built in code: A = [a1 (open from the start), a2], B = [b1]; stars at 100, 200, 300.
inline void BuildTwoRegions(Vantrel::GameData& catalogue)
{
    const std::vector<std::vector<std::string>> regions = {{"a1", "a2"}, {"b1"}};
    catalogue.Regions.reserve(regions.size());
    for (const auto& ids : regions)
    {
        Vantrel::GameRegionData& region = catalogue.Regions.emplace_back();
        region.Name = "region " + ids.front();
        for (const auto& id : ids)
        {
            region.Levels.emplace_back(id).LogicData.StarsConditions = {100, 200, 300};
        }
    }
    catalogue.Regions[0].Levels[0].IsUnlockedByDefault = true;
}

// A player's session over a store with the rules of a level's end.
struct LevelEndSession
{
    Engine::ManualClock Clock{Engine::FromOADate(46014.5)};
    Vantrel::GameData Catalogue;
    std::unique_ptr<Session> Game;
    std::unique_ptr<Vantrel::LevelEndRules> Rules;

    explicit LevelEndSession(std::unique_ptr<Engine::PreferenceStore> store)
    {
        BuildTwoRegions(Catalogue);
        Game = std::make_unique<Session>(std::move(store), Clock, Catalogue);
        Rules = std::make_unique<Vantrel::LevelEndRules>(Game->Data, Game->Levels, Game->Progress,
                                                         Game->Wallet, Game->Inventory);
    }

    Vantrel::GameRegionData& Region(std::size_t i) { return Catalogue.Regions[i]; }
    Vantrel::GameLevelData& Level(std::size_t region, std::size_t level)
    {
        return Catalogue.Regions[region].Levels[level];
    }
    // The stored score of a level; -2 when it has no entry.
    int Score(const std::string& id) const
    {
        const auto entry = Game->Progress.GetDataForLevel(id);
        return entry ? entry->Score : -2;
    }
};

} // namespace EconomyTests
