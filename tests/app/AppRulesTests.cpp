/*
 * Checks two small rules on edge values: the coins a score earns against the star thresholds, and
 * the number a level gets from its place in the loaded catalogue.
 */
#include "app/GameplayGameState.h"
#include "app/LevelChoice.h"
#include "economy/GameData.h"

#include <gtest/gtest.h>

using namespace Vantrel;

TEST(GameplayRules, AWinPaysCoinsByTheStarsItsScoreReaches)
{
    const Gameplay::Logic::StarsCondtions stars{100, 200, 300};
    // Each threshold is tried one point below and exactly on it: 199 still pays 10, 200 pays 20.
    const struct
    {
        int Score;
        int Coins;
    } cases[] = {{0, 0}, {99, 0}, {100, 10}, {199, 10}, {200, 20}, {299, 20}, {300, 30}, {5000, 30}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(GameplayGameState::CoinsForScore(c.Score, stars), c.Coins) << c.Score;
    }
}

TEST(LevelChoiceRules, ALevelIsNumberedByItsPlaceInTheCatalogue)
{
    auto catalogue = GameData::Load(std::filesystem::path(BB_SOURCE_DIR) / "content");
    GameRegionData& meadow = catalogue->Regions[0];
    EXPECT_EQ(LevelNumber(*catalogue, meadow.Levels[0]), 1);
    EXPECT_EQ(LevelNumber(*catalogue, meadow.Levels[1]), 2);
    // Numbering runs on across regions, so the second region starts one past the first region's
    // level count.
    EXPECT_EQ(LevelNumber(*catalogue, catalogue->Regions[1].Levels[0]),
              static_cast<int>(meadow.Levels.size()) + 1);
    // A level that is not in the catalogue gets 0, which no real place uses.
    GameLevelData outside("outside");
    EXPECT_EQ(LevelNumber(*catalogue, outside), 0);
}
