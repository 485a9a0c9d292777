#include "app/GameplayGameState.h"
#include "app/LevelChoice.h"
#include "economy/DataManager.h"
#include "economy/GameData.h"
#include "economy/GameDataManager.h"
#include "economy/GameProgressManager.h"
#include "economy/WalletManager.h"
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

using namespace Vantrel;

TEST(GameplayRules, AWinPaysCoinsByTheStarsItsScoreReaches)
{
    const Gameplay::Logic::StarsCondtions stars{100, 200, 300};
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

TEST(LevelChoiceRules, TheFirstUnlockedLevelWithoutAResultElseTheLastUnlockedOne)
{
    auto catalogue = GameData::Load(std::filesystem::path(BB_SOURCE_DIR) / "content");
    auto store = Engine::PreferenceStore::OpenInMemory();
    DataManager data(*store);
    GameDataManager levels(*catalogue);
    GameProgressManager progress(levels);
    WalletManager wallet;
    progress.Initialize(data, wallet);
    progress.LoadData();
    GameRegionData& meadow = catalogue->Regions[0];

    EXPECT_EQ(FirstUnlockedLevel(*catalogue, progress).Level, &meadow.Levels[0]);
    progress.SetDataForLevel(meadow.Levels[0], 500);
    progress.CreateProgress(meadow.Levels[1]);
    EXPECT_EQ(FirstUnlockedLevel(*catalogue, progress).Level, &meadow.Levels[1]);
    progress.SetDataForLevel(meadow.Levels[1], 700);
    const LevelInRegion last = FirstUnlockedLevel(*catalogue, progress);
    EXPECT_EQ(last.Level, &meadow.Levels[1]);
    EXPECT_EQ(last.Region, &meadow);

    EXPECT_EQ(LevelNumber(*catalogue, meadow.Levels[1]), 2);
    EXPECT_EQ(LevelNumber(*catalogue, catalogue->Regions[1].Levels[0]),
              static_cast<int>(meadow.Levels.size()) + 1);
    GameLevelData outside("outside");
    EXPECT_EQ(LevelNumber(*catalogue, outside), 0);
}
