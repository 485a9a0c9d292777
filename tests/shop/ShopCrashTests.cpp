// The process is killed between the store's confirmation and the grant, and between the grant
// and the store's finishing of the transaction: the next start grants the purchase exactly
// once, and a later start never again.

#include "KillingAtGrantStore.h"
#include "ShopTestSupport.h"
#include "engine/prefs/DurableSteps.h"
#include "engine/services/Log.h"

#include <csignal>
#include <gtest/gtest.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

using namespace Vantrel;
using namespace Vantrel::Shop;
using namespace ShopTests;
using namespace Engine::Purchasing;

namespace
{

// Kills the process when the coins have been granted and flushed, before the store has heard
// the answer.
void KillOnFlushed(const char* step)
{
    if (std::string_view(step) == "preferences: flushed")
    {
        ::raise(SIGKILL);
    }
}

enum class CrashPoint
{
    BeforeGrant,
    AfterGrant
};

// The child: buys a coin pack and is killed at the crash point.
[[noreturn]] void BuyAndDie(const std::filesystem::path& folder, CrashPoint point)
{
    ShopSession session(folder);
    KillingAtGrantStore killing(session.Store);
    // The shop sets this on the sandbox itself; through the go-between it is set here.
    session.Store.Settings().PendingPurchasesFile = folder / ShopSettings::PENDING_PURCHASES_FILE;
    session.Start(point == CrashPoint::BeforeGrant ? static_cast<IPurchasingService*>(&killing) : nullptr);
    if (!session.Shop.IsInitialized())
    {
        ::_exit(3);
    }
    if (point == CrashPoint::AfterGrant)
    {
        Engine::DurableSteps::SetHook(&KillOnFlushed);
    }
    if (!session.Shop.RequestProductPurchase(session.Product("coins_1000"), CurrencyType::RealCurrency))
    {
        ::_exit(4);
    }
    session.Host.Step(20);
    ::_exit(5); // never killed
}

} // namespace

TEST(ShopCrash, APurchaseCutOffByACrashIsGrantedAtTheNextStartExactlyOnce)
{
    Engine::ScopedLogCapture quiet;
    ScopedShippedContent content;
    for (const CrashPoint point : {CrashPoint::BeforeGrant, CrashPoint::AfterGrant})
    {
        const bool before = point == CrashPoint::BeforeGrant;
        SCOPED_TRACE(before ? "killed before the grant" : "killed after the grant");
        EconomyTests::TempFolder folder;
        const int floor = WalletManager::MINIMUM_COINS_AT_START;

        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
        {
            BuyAndDie(folder.Path(), point);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended with status " << status;

        {
            ShopSession next(folder.Path());
            EXPECT_EQ(next.Wallet.GetCoins(), before ? floor : floor + 1000) << "what the crash left";
            next.Start();
            EXPECT_EQ(next.Wallet.GetCoins(), floor + 1000);
            EXPECT_EQ(next.Events.Lines,
                      before ? std::vector<std::string>{"completed:coins_1000"} : std::vector<std::string>{});
            EXPECT_TRUE(next.Store.PendingPurchases().empty());
        }
        {
            ShopSession later(folder.Path());
            later.Start();
            EXPECT_EQ(later.Wallet.GetCoins(), floor + 1000);
            EXPECT_TRUE(later.Events.Lines.empty());
        }
    }
}
