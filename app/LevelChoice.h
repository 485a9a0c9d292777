#pragma once

#include "economy/GameDataManager.h"

namespace Vantrel
{

class GameProgressManager;

// The level the game opens while there is no level map: the first level in catalogue order that
// is available and has no result yet, else the last available one; none for an empty catalogue.
LevelInRegion FirstUnlockedLevel(GameData& catalogue, const GameProgressManager& progress);

// The 1-based number of a level in catalogue order (0 when it is not in the catalogue).
int LevelNumber(const GameData& catalogue, const GameLevelData& level);

} // namespace Vantrel
