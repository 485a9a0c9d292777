/*
 * Walks the catalogue's regions and levels in order to tell what follows a given level and which
 * level is the first one still locked. GetNextLevel searches the region it is handed and falls
 * back on GetNextRegion when nothing later is found there. The pointers returned lead into the
 * vectors of the GameData held by reference, so they hold only while those vectors are not
 * resized.
 */
#include "economy/GameDataManager.h"

#include "economy/GameProgressManager.h"

namespace Vantrel
{

GameRegionData* GameDataManager::GetNextRegion(const GameRegionData& data)
{
    std::vector<GameRegionData>& regions = _gameData.Regions;
    for (std::size_t i = 0; i < regions.size(); ++i)
    {
        // Regions are matched by address, so a copy of a region with equal contents finds nothing
        // and gives nullptr.
        if (&regions[i] == &data)
        {
            return i + 1 < regions.size() ? &regions[i + 1] : nullptr;
        }
    }
    return nullptr;
}

LevelInRegion GameDataManager::GetNextLevel(GameRegionData& currentRegion, const std::string& id)
{
    std::vector<GameLevelData>& levels = currentRegion.Levels;
    for (std::size_t i = 0; i < levels.size(); ++i)
    {
        if (levels[i].LevelId() == id)
        {
            if (i + 1 < levels.size())
            {
                return {&levels[i + 1], &currentRegion};
            }
            break;
        }
    }
    // Reached both when the level is the last of its region and when the identifier is not in the
    // region at all.
    GameRegionData* next = GetNextRegion(currentRegion);
    // Skip regions without levels: the first level that follows is the answer.
    while (next && next->Levels.empty())
    {
        next = GetNextRegion(*next);
    }
    if (next)
    {
        return {&next->Levels.front(), next};
    }
    return {};
}

GameLevelData* GameDataManager::GetFirstLockedLevel(const GameProgressManager& progressManager,
                                                    bool forceRefresh)
{
    if (!forceRefresh && _firstLockedLevel)
    {
        return _firstLockedLevel;
    }
    for (GameRegionData& region : _gameData.Regions)
    {
        for (GameLevelData& level : region.Levels)
        {
            if (!level.IsUnlockedByDefault && !progressManager.GetDataForLevel(level.LevelId()))
            {
                _firstLockedLevel = &level;
                return _firstLockedLevel;
            }
        }
    }
    return _firstLockedLevel;
}

} // namespace Vantrel
