// The process is killed the moment a daily claim's grant has reached the store: the next start
// finds the day claimed and granted once, so the same day is never paid twice.

#include "EconomyTestSupport.h"
#include "economy/DailyRewardsManager.h"
#include "engine/services/Log.h"

#include <csignal>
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
