// The process is killed the moment a daily claim's grant has reached the store, and at every
// durable step of a claim: the next start finds the day claimed and granted once, or neither,
// so the same day is never paid twice and a claim is never recorded without its grant.

#include "CrashTestSupport.h"
#include "EconomyTestSupport.h"
#include "economy/DailyRewardsManager.h"
#include "economy/GameData.h"
#include "engine/services/Log.h"

#include <csignal>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Vantrel;
using namespace EconomyTests;

namespace
{

// The player's managers over the store file of a folder, on a fixed clock.
struct FileRun
{
    Engine::ManualClock Clock{Engine::FromOADate(46014.5)};
    std::unique_ptr<Engine::PreferenceStore> Store;
    DataManager Data;
    InventoryManager Inventory{Clock};
    WalletManager Wallet;
    DailyRewardsManager Daily;

    FileRun(const TempFolder& folder, const DailyRewardsData& rewards)
        : Store(Engine::PreferenceStore::Open(folder.StoreFile(), Clock)), Data(*Store), Daily(rewards, Clock)
    {
        Data.Initialize();
        Data.LoadPlayerData();
        Inventory.Initialize(Data);
        Inventory.LoadData();
        Wallet.Initialize(Data);
        Daily.Initialize(Inventory, Wallet);
    }
};

// Kills the process when a grant has been flushed and announced.
struct Killer
{
    void Kill() { ::raise(SIGKILL); }
    void KillOn(int) { ::raise(SIGKILL); }
};

} // namespace

TEST(DailyRewardsCrash, AClaimCutOffAfterItsGrantIsNeitherLostNorPaidAgain)
{
    Engine::ScopedLogCapture quiet;
    for (const EDailyRewardType type : {EDailyRewardType::GrantCoins10, EDailyRewardType::GrantHeart})
    {
        SCOPED_TRACE(std::string(EDailyRewardTypeExt::ToString(type).value_or("?")));
        DailyRewardsData rewards;
        rewards.Rewards = {{type, "ui_first", "ui_first_text", ""},
                           {EDailyRewardType::GrantCoins50, "ui_second", "ui_second_text", ""}};
        TempFolder folder;
        {
            // A heart missing, so that the heart reward has room.
            FileRun setUp(folder, rewards);
            setUp.Inventory.ModifyHearts(-1);
        }

        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
        {
            FileRun child(folder, rewards);
            Killer killer;
            child.Wallet.OnCoinsAmountChanged.AddListener(&killer, &Killer::KillOn);
            child.Inventory.OnHeartsChanged.AddListener(&killer, &Killer::Kill);
            child.Daily.Claim(rewards.Rewards[0]);
            ::_exit(3); // never killed
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended with status " << status;

        FileRun next(folder, rewards);
        EXPECT_EQ(next.Inventory.GetLastClaimedIndex(), 0);
        EXPECT_TRUE(next.Daily.WasClaimed(0));
        EXPECT_EQ(next.Wallet.GetCoins(),
                  WalletManager::MINIMUM_COINS_AT_START + (type == EDailyRewardType::GrantCoins10 ? 10 : 0));
        EXPECT_EQ(next.Inventory.GetHearts(), type == EDailyRewardType::GrantHeart ? 5 : 4);
        // The same day is not offered again; the next one comes a day later.
        EXPECT_FALSE(next.Daily.Claim(rewards.Rewards[0]));
        EXPECT_FALSE(next.Daily.IsClaimable(0));
        next.Clock.Advance(Engine::TimeSpan(25 * 3600.0));
        next.Daily.UpdateTime();
        EXPECT_TRUE(next.Daily.IsClaimable(1));
    }
}

namespace
{

// A start of the game with its daily rewards (the reward of day 1 set by the test) over the store
// of a folder, on a fixed clock.
struct DailySession
{
    static inline EDailyRewardType FirstDay = EDailyRewardType::GrantCoins10;

    Engine::ManualClock Clock{Engine::FromOADate(46014.5)};
    GameData Catalogue;
    Session Game;
    DailyRewardsData Rewards;
    DailyRewardsManager Daily;

    explicit DailySession(const std::filesystem::path& folder)
        : Game(Engine::PreferenceStore::Open(folder / Engine::PreferenceStore::FILE_NAME, Clock), Clock,
               Catalogue),
          Rewards(TwoDays()), Daily(Rewards, Clock)
    {
        Daily.Initialize(Game.Inventory, Game.Wallet);
    }

    static DailyRewardsData TwoDays()
    {
        DailyRewardsData rewards;
        rewards.Rewards = {{FirstDay, "ui_first", "ui_first_text", ""},
                           {EDailyRewardType::GrantCoins50, "ui_second", "ui_second_text", ""}};
        return rewards;
    }

    std::string Shows()
    {
        Daily.UpdateTime();
        std::string shown = fmt::format("coins {0}, hearts {1}, last claimed {2}, day 1 claimable {3}",
                                        Game.Wallet.GetCoins(), Game.Inventory.GetHearts(),
                                        Game.Inventory.GetLastClaimedIndex(), Daily.IsClaimable(0));
        for (const InventoryItem& item : Game.Inventory.GetInventoryData()->Items())
        {
            shown += fmt::format(", booster {0}: {1}", static_cast<int>(item.BoosterType), item.Amount);
        }
        return shown;
    }
};

} // namespace

TEST(DailyRewardsCrash, AClaimIsStoredWhollyOrNotAtAll)
{
    for (const EDailyRewardType type :
         {EDailyRewardType::GrantCoins10, EDailyRewardType::GrantBoosterHammerBlock,
          EDailyRewardType::GrantHeart})
    {
        SCOPED_TRACE(std::string(EDailyRewardTypeExt::ToString(type).value_or("?")));
        DailySession::FirstDay = type;
        ExpectWhollyOrNotAtAll<DailySession>(
            // A heart missing, so that the heart reward has room.
            [](DailySession& s) { s.Game.Inventory.ModifyHearts(-1); },
            [](DailySession& s) { ASSERT_TRUE(s.Daily.Claim(s.Rewards.Rewards[0])); }, &DailySession::Shows);
    }
}
