#pragma once

#include "economy/GameData.h"

#include <string>

namespace Vantrel
{

class GameProgressManager;

// A level with the region that holds it; both null for none.
struct LevelInRegion
{
    GameLevelData* Level = nullptr;
    GameRegionData* Region = nullptr;

    explicit operator bool() const { return Level != nullptr; }
};

// The owner of the catalogue: what comes after a level, and the first level not yet unlocked.
class GameDataManager
{
public:
    explicit GameDataManager(GameData& gameData, CommonGameRegionData commonRegionData = {})
        : CommonRegionData(std::move(commonRegionData)), _gameData(gameData)
    {
    }

    CommonGameRegionData CommonRegionData;

    GameData& GetGameData() { return _gameData; }
    const GameData& GetGameData() const { return _gameData; }

    // The region after `data` in play order; nullptr for the last region or one not in the catalogue.
    GameRegionData* GetNextRegion(const GameRegionData& data);
    // The level after `id` in `currentRegion`, else the first level of the next region, else none.
    LevelInRegion GetNextLevel(GameRegionData& currentRegion, const std::string& id);
    // The first level, in catalogue order, with no progress entry and not unlocked by default;
    // cached. Without forceRefresh a cached answer is returned as it is; when every level is
    // available the cached answer stays (nullptr if there never was one).
    GameLevelData* GetFirstLockedLevel(const GameProgressManager& progressManager, bool forceRefresh);

private:
    GameData& _gameData;
    GameLevelData* _firstLockedLevel = nullptr;
};

} // namespace Vantrel
