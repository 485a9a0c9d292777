#pragma once

namespace Vantrel
{

class GameData;
class GameLevelData;

// The 1-based number of a level in catalogue order (0 when it is not in the catalogue).
int LevelNumber(const GameData& catalogue, const GameLevelData& level);

} // namespace Vantrel
