#pragma once

#include "economy/GameLevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace Vantrel
{

// A level button's place on the region's map piece: 0 to 1 from the left and from the top.
struct LevelSlot
{
    float X = 0.0f;
    float Y = 0.0f;
};

// One region of the map: its levels in play order, its art and the level buttons' places.
struct GameRegionData
{
    std::string Name;
    std::vector<GameLevelData> Levels;
    // Pictures, by path relative to the content folder.
    std::string RegionBackground;
    std::string LevelsBackground;
    std::string LevelsSurface;
    std::vector<LevelSlot> LevelSlots;
};

// The view templates of the map shared by every region: the object of a region piece and that of
// a level marker (set up with the scene that holds the templates; absent until then).
struct CommonGameRegionData
{
    Engine::Handle<Engine::GameObject> RegionPrefab;
    Engine::Handle<Engine::GameObject> MapLevelPrefab;
};

} // namespace Vantrel
