// The process is killed at every durable step of the end of a level and of an unlock bought for
// coins, one after the other: the store then holds exactly what it held before, or the whole
// result, never a part of it (coins without the win, the price without the level), and the next
// start shows exactly that.

#include "CrashTestSupport.h"
#include "LevelEndTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace Vantrel;
using namespace EconomyTests;
using Vantrel::Gameplay::Logic::EEndGameReason;
namespace fs = std::filesystem;

namespace
{

// A start of the game with the rules of a level's end over the store of a folder.
struct LevelEndStart : LevelEndSession
{
    explicit LevelEndStart(const fs::path& folder)
        : LevelEndSession(Engine::PreferenceStore::Open(folder / Engine::PreferenceStore::FILE_NAME))
    {
    }

    // What the map and the purse show of the two regions' levels.
    std::string Shows()
    {
        std::string shown = "coins " + std::to_string(Game->Wallet.GetCoins()) + ", hearts " +
                            std::to_string(Game->Inventory.GetHearts());
        for (std::size_t region = 0; region < Catalogue.Regions.size(); ++region)
        {
            for (std::size_t level = 0; level < Catalogue.Regions[region].Levels.size(); ++level)
            {
                const GameLevelData& data = Level(region, level);
                shown += ", " + data.LevelId() + ": " + std::to_string(Score(data.LevelId())) +
                         (Game->Progress.IsLevelAvailable(data) ? " open" : " locked");
            }
        }
        return shown;
    }
};

using Action = std::function<void(LevelEndStart&)>;

void ExpectAllOrNothing(const Action& setUp, const Action& action)
{
    ExpectWhollyOrNotAtAll<LevelEndStart>(setUp, action, &LevelEndStart::Shows);
}

} // namespace

TEST(LevelEndCrash, AWinIsStoredWhollyOrNotAtAll)
{
    ExpectAllOrNothing([](LevelEndStart&) {}, [](LevelEndStart& s)
                       { s.Rules->EndLevel(s.Level(0, 0), &s.Region(0), EEndGameReason::Victory, 300); });
}

TEST(LevelEndCrash, ADefeatIsStoredWhollyOrNotAtAll)
{
    ExpectAllOrNothing(
        [](LevelEndStart& s)
        {
            s.Game->Progress.SetDataForLevel(s.Level(0, 0), 150);
            s.Game->Progress.StoreData();
        },
        [](LevelEndStart& s) { s.Rules->EndLevel(s.Level(0, 0), &s.Region(0), EEndGameReason::Defeat, 20); });
}

TEST(LevelEndCrash, AnUnlockForCoinsIsStoredWhollyOrNotAtAll)
{
    ExpectAllOrNothing(
        [](LevelEndStart&) {}, [](LevelEndStart& s)
        { ASSERT_TRUE(s.Game->Progress.TryBuyLevelUnlock(s.Level(1, 0), s.Region(1), nullptr)); });
}
