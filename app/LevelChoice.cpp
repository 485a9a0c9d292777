#include "app/LevelChoice.h"

#include "economy/GameData.h"
#include "economy/GameProgressManager.h"

namespace Vantrel
{

LevelInRegion FirstUnlockedLevel(GameData& catalogue, const GameProgressManager& progress)
{
    LevelInRegion lastAvailable;
    for (GameRegionData& region : catalogue.Regions)
    {
        for (GameLevelData& level : region.Levels)
        {
            if (!progress.IsLevelAvailable(level))
            {
                continue;
            }
            const auto entry = progress.GetDataForLevel(level.LevelId());
            if (!entry || entry->Score < 0)
            {
                return {&level, &region};
            }
            lastAvailable = {&level, &region};
        }
    }
    return lastAvailable;
}

int LevelNumber(const GameData& catalogue, const GameLevelData& level)
{
    int number = 0;
    for (const GameRegionData& region : catalogue.Regions)
    {
        for (const GameLevelData& candidate : region.Levels)
        {
            ++number;
            if (&candidate == &level)
            {
                return number;
            }
        }
    }
    return 0;
}

} // namespace Vantrel
