/*
 * Numbers levels with one running count across the regions.
 */
#include "app/LevelChoice.h"

#include "economy/GameData.h"

namespace Vantrel
{

int LevelNumber(const GameData& catalogue, const GameLevelData& level)
{
    int number = 0;
    for (const GameRegionData& region : catalogue.Regions)
    {
        for (const GameLevelData& candidate : region.Levels)
        {
            ++number;
            // Matched by address, so a copy gives 0. After a region of 3 levels, the next region's
            // first level is 4.
            if (&candidate == &level)
            {
                return number;
            }
        }
    }
    return 0;
}

} // namespace Vantrel
