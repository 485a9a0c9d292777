// A purchase is never lost: every transaction has an identifier of its own whatever becomes of
// the sandbox store's file, a purchase is finished at the store only once its grant is durable,
// and a crash at any durable step of a purchase leaves the grant whole or absent, delivered
// exactly once in the end.

#include "ShopTestSupport.h"
#include "engine/prefs/DurableSteps.h"
#include "engine/purchasing/SandboxPurchaseLedger.h"
#include "engine/services/Log.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Vantrel;
using namespace Vantrel::Shop;
using namespace ShopTests;
using namespace Engine::Purchasing;
namespace fs = std::filesystem;

namespace
{

const int FLOOR = WalletManager::MINIMUM_COINS_AT_START;

fs::path LedgerFile(const fs::path& folder)
{
    return folder / ShopSettings::PENDING_PURCHASES_FILE;
}

void WriteText(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Buys a product in a session and lets the store answer.
void Buy(ShopSession& session, const std::string& id, CurrencyType currency = CurrencyType::RealCurrency)
{
    ASSERT_TRUE(session.Shop.RequestProductPurchase(session.Product(id), currency));
    session.Host.Step(5);
}

// Holds the player's store for writing, as another program would, while it lives.
class StoreHolder
{
public:
    explicit StoreHolder(const fs::path& folder)
    {
        sqlite3_open((folder / Engine::PreferenceStore::FILE_NAME).c_str(), &_db);
        _held = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~StoreHolder() { Release(); }
    StoreHolder(const StoreHolder&) = delete;
    StoreHolder& operator=(const StoreHolder&) = delete;

    bool Held() const { return _held; }
    void Release()
    {
        if (_db != nullptr)
        {
            sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(_db);
            _db = nullptr;
        }
    }

private:
    sqlite3* _db = nullptr;
    bool _held = false;
};

} // namespace

// Item 1: the sandbox numbered transactions from its file; a lost or damaged file brought an
// identifier back, and the new purchase was "finished without a second grant".
TEST(PurchaseDurability, EveryPurchaseIsGrantedWhateverBecomesOfTheStoresFile)
{
    Engine::ScopedLogCapture quiet;
    ScopedShippedContent content;
    const struct Case
    {
        const char* Name;
        std::function<void(const fs::path&)> Damage;
    } cases[] = {
        {"the file deleted", [](const fs::path& file) { fs::remove(file); }},
        {"a pipe in its place",
         [](const fs::path& file)
         {
             fs::remove(file);
             ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
         }},
        {"a count that is no number",
         [](const fs::path& file) { WriteText(file, R"({"TransactionCount": "seven", "Pending": []})"); }},
        {"the count at its largest", [](const fs::path& file)
         { WriteText(file, R"({"TransactionCount": 18446744073709551615, "Pending": []})"); }},
        {"the count set back",
         [](const fs::path& file) { WriteText(file, R"({"TransactionCount": 0, "Pending": []})"); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        EconomyTests::TempFolder folder;
        {
            ShopSession first(folder.Path());
            first.Start();
            Buy(first, "coins_1000");
            EXPECT_EQ(first.Events.Lines, std::vector<std::string>{"completed:coins_1000"});
        }
        c.Damage(LedgerFile(folder.Path()));
        for (int run = 2; run <= 3; ++run)
        {
            ShopSession next(folder.Path());
            next.Start();
            Buy(next, "coins_1000");
            EXPECT_EQ(next.Events.Lines, std::vector<std::string>{"completed:coins_1000"}) << "run " << run;
            EXPECT_EQ(next.Wallet.GetCoins(), FLOOR + 1000 * run) << "run " << run;
        }
    }
}

TEST(PurchaseDurability, TransactionIdentifiersAreRandomAndUnique)
{
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i)
    {
        const std::string id = SandboxPurchasingService::NewTransactionId();
        EXPECT_EQ(id.size(), std::string("sandbox-").size() + 32) << id;
        EXPECT_TRUE(seen.insert(id).second) << id;
    }
}

// Item 2: with the store held by another program the game said "Success", finished the
// transaction, and the grant was lost at the next start.
TEST(PurchaseDurability, APurchaseIsFinishedOnlyOnceItsGrantIsDurable)
{
    Engine::ScopedLogCapture quiet;
    ScopedShippedContent content;
    for (const bool releasedDuringTheRun : {true, false})
    {
        SCOPED_TRACE(releasedDuringTheRun ? "the store is released during the run" : "the game closes first");
        EconomyTests::TempFolder folder;
        {
            ShopSession session(folder.Path());
            session.Start();
            StoreHolder holder(folder.Path());
            ASSERT_TRUE(holder.Held());
            Buy(session, "coins_1000");
            EXPECT_EQ(session.Events.Lines, std::vector<std::string>{"deferred:coins_1000"});
            EXPECT_EQ(session.Wallet.GetCoins(), FLOOR + 1000) << "granted in memory";
            ASSERT_EQ(session.Store.PendingPurchases().size(), 1u) << "still pending at the store";
            ProductDataError error;
            EXPECT_EQ(SandboxPurchaseLedger::Read(LedgerFile(folder.Path()), error)->Pending.size(), 1u);
            session.Data.Update(DataManager::RETRY_SECONDS);
            EXPECT_EQ(session.Store.PendingPurchases().size(), 1u) << "the retry found the store still held";
            if (releasedDuringTheRun)
            {
                holder.Release();
                session.Data.Update(DataManager::RETRY_SECONDS);
                EXPECT_TRUE(session.Data.IsPlayerDataDurable());
                EXPECT_TRUE(session.Store.PendingPurchases().empty()) << "finished once durable";
            }
        }
        for (const char* start : {"next start", "later start"})
        {
            SCOPED_TRACE(start);
            ShopSession next(folder.Path());
            next.Start();
            EXPECT_EQ(next.Wallet.GetCoins(), FLOOR + 1000) << "granted exactly once";
            EXPECT_TRUE(next.Store.PendingPurchases().empty());
        }
    }
}

TEST(PurchaseDurability, AWriteOfTheStoresFileCutOffByACrashIsCleanedUp)
{
    Engine::ScopedLogCapture log;
    ScopedShippedContent content;
    EconomyTests::TempFolder folder;
    const std::string kept = R"({"TransactionCount": 3, "Pending": []})";
    WriteText(LedgerFile(folder.Path()), kept);
    const fs::path leftover = SandboxPurchaseLedger::AsideFile(LedgerFile(folder.Path()));
    WriteText(leftover, R"({"TransactionCount": 4, "Pen)");
    ShopSession session(folder.Path());
    session.Start();
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(log.Contains("a write cut off by a crash was left behind"));
    Buy(session, "coins_1000");
    ProductDataError error;
    const auto contents = SandboxPurchaseLedger::Read(LedgerFile(folder.Path()), error);
    ASSERT_TRUE(contents.has_value()) << error.ToString();
    EXPECT_EQ(contents->TransactionCount, 4u);
    EXPECT_FALSE(fs::exists(leftover));
}

namespace
{

int killAtStep = 0;
int stepsSeen = 0;

void KillAtStep(const char*)
{
    if (++stepsSeen == killAtStep)
    {
        ::raise(SIGKILL);
    }
}

struct Grant
{
    int Coins = 0;
    int Hammers = 0;
    bool operator==(const Grant&) const = default;
};

// What a run over the folder's files holds, read at its start (before the store delivers).
Grant Held(const fs::path& folder)
{
    ShopSession session(folder);
    return {session.Wallet.GetCoins(), session.Hammers()};
}

} // namespace

// Killed at each durable step of a purchase in turn (the store's file, the player's store), the
// player's store holds the grant whole or not at all, and the next start delivers it exactly once.
TEST(PurchaseDurability, APurchaseKilledAtAnyDurableStepIsGrantedExactlyOnce)
{
    Engine::ScopedLogCapture quiet;
    ScopedShippedContent content;
    const struct Case
    {
        const char* Product;
        CurrencyType Currency;
        Grant Change;
    } cases[] = {
        {"coins_1000", CurrencyType::RealCurrency, {1000, 0}},
        {"booster_hammer", CurrencyType::RealCurrency, {0, 1}},
        {"booster_hammer", CurrencyType::Coins, {-500, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.Product) + (c.Currency == CurrencyType::Coins ? " for coins" : ""));
        int killed = 0;
        for (int step = 1;; ++step)
        {
            SCOPED_TRACE("killed at durable step " + std::to_string(step));
            EconomyTests::TempFolder folder;
            {
                // Above the floor that every start raises the coins to.
                ShopSession setUp(folder.Path());
                setUp.Wallet.ModifyCoins(5000);
            }
            const Grant before = Held(folder.Path());
            const Grant after{before.Coins + c.Change.Coins, before.Hammers + c.Change.Hammers};
            std::fflush(nullptr);
            const pid_t pid = ::fork();
            if (pid == 0)
            {
                ShopSession session(folder.Path());
                session.Start();
                killAtStep = step;
                stepsSeen = 0;
                Engine::DurableSteps::SetHook(&KillAtStep);
                session.Shop.RequestProductPurchase(session.Product(c.Product), c.Currency);
                session.Host.Step(5);
                ::_exit(7);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            if (WIFEXITED(status))
            {
                ASSERT_EQ(WEXITSTATUS(status), 7);
                break;
            }
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            ++killed;
            const Grant found = Held(folder.Path());
            EXPECT_TRUE(found == before || found == after)
                << "the store holds " << found.Coins << " coins and " << found.Hammers << " hammers";
            for (int run = 0; run < 2; ++run)
            {
                ShopSession next(folder.Path());
                next.Start();
                const Grant delivered{next.Wallet.GetCoins(), next.Hammers()};
                // A booster bought for coins has no store transaction: a crash before its flush
                // leaves it unbought.
                const bool unbought = c.Currency == CurrencyType::Coins && found == before;
                EXPECT_TRUE(delivered == (unbought ? before : after)) << "run " << run;
                EXPECT_TRUE(next.Store.PendingPurchases().empty());
            }
            ASSERT_LT(step, 20);
        }
        EXPECT_GT(killed, 0);
    }
}
