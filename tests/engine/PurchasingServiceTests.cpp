/*
 * Drives a simulated store frame by frame and pins down the frame in which its listener is called.
 * Initialize and StartPurchase only note the request, and the answer comes in a later Step: a
 * purchase is checked and put to the buyer in one frame and ends in the next frame after the
 * answer. A paid purchase that the listener does not complete stays pending, is delivered again at
 * the next initialization and, with a ledger file, in the next run. The rig joins world, store,
 * configuration and a listener that records each call as text with its frame number, so a Step
 * added to a test shifts the numbers expected after it.
 */
#include "PurchasingTestSupport.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/purchasing/PurchasingService.h"
#include "engine/purchasing/SandboxPurchasingService.h"
#include "engine/services/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Engine::Purchasing;
using namespace PurchasingTests;

namespace
{

// Three products that differ where it matters. The first has a fractional quantity, which must
// arrive unrounded. The second goes by another identifier in the game. The third leaves out the
// optional payout fields and has no ShopType.
const char* STORE_FILE = R"({
  "Products": [
    {"Id": "coins_small", "ProductType": "Consumable", "ShopType": "CoinShop",
     "Payout": {"kind": "Currency", "subtype": "Coins", "quantity": 250.9},
     "Store": {"Title": "Few Coins", "Description": "Some coins.", "PriceText": "0,99 €"}},
    {"Id": "sandbox_hammer", "ProductType": "Consumable", "ShopType": "BoosterShop",
     "Payout": {"kind": "Item", "subtype": "Booster", "quantity": 1, "data": "Hammer"},
     "Store": {"Title": "Hammer", "Description": "", "PriceText": "1,99 €"}},
    {"Id": "no_ads", "ProductType": "NonConsumable",
     "Payout": {"kind": "Other", "quantity": 0},
     "Store": {"Title": "No Adverts", "Description": "For ever.", "PriceText": "4,99 €"}}
  ],
  "VirtualCurrencyPrices": [{"Id": "sandbox_hammer", "Price": 100}]
})";

// Builds the recorded form of a call: At("initialized", 1) gives "initialized@1".
std::string At(const std::string& event, std::uint64_t frame)
{
    return event + "@" + std::to_string(frame);
}

// A world at 60 frames a second, a sandbox store on a data folder of its own and a listener
// that records every call with its frame.
struct StoreRig
{
    StoreRig()
    {
        // The file has to be there before Initialize. Some tests replace or remove it between
        // building the rig and that call.
        folder.Write("products.json", STORE_FILE);
        // The lambda keeps the address of this rig, so a copied or moved rig would go on reading
        // the frames of the old one.
        listener.Frame = [this] { return host.GetWorld().FrameCount(); };
        configuration.AddProduct("coins_small", ProductType::Consumable);
        // The game's identifier differs from the store's.
        configuration.AddProduct(
            "hammer", ProductType::Consumable,
            {{"Other", "other_hammer"}, {SandboxPurchasingService::STORE_NAME, "sandbox_hammer"}});
        configuration.AddProduct("no_ads", ProductType::NonConsumable);
    }

    std::uint64_t Frame() { return host.GetWorld().FrameCount(); }

    // Uses up frame 1 and drops its event, so a purchase started right afterwards is checked in
    // frame 2 and can end in frame 3. The assertions leave only this function when they fail, not
    // the test that called it.
    void InitializeNow()
    {
        ASSERT_TRUE(store.Initialize(listener, configuration));
        host.Step();
        ASSERT_TRUE(store.IsInitialized());
        listener.Events.clear();
    }

    // Answers at once, inside the frame that asks, and notes who was asked about. Without a
    // handler a purchase waits until AnswerConfirmation is called.
    void AnswerEvery(SandboxConfirmation answer)
    {
        store.SetConfirmationHandler(
            [this, answer](const Product& product)
            {
                asked.push_back(product.Id());
                return answer;
            });
    }

    // Throws for a product that is not listed, so callers can use the reference without a null
    // check and a wrong identifier is named in the failure.
    const Product& Listed(const std::string& id)
    {
        const Product* product = store.Products().WithId(id);
        if (product == nullptr)
        {
            throw std::logic_error("not listed: " + id);
        }
        return *product;
    }

    // Fixes the network state, so the results do not depend on the machine that runs the tests.
    ScopedReachability online{NetworkReachability::ReachableViaLocalAreaNetwork};
    DataFolder folder{"store"};
    HeadlessHost host;
    // Takes the host's world in its initializer. Members are built in the order they are declared,
    // so the host has to stay above the store.
    SandboxPurchasingService store{host.GetWorld()};
    RecordingListener listener;
    PurchasingConfiguration configuration;
    std::vector<std::string> asked;
};

// Inheriting the rig lets test bodies use its members by name; tests that need several rigs build
// StoreRig objects themselves.
class SandboxStoreTest : public ::testing::Test, protected StoreRig
{
};

TEST_F(SandboxStoreTest, InitializationCompletesInALaterFrameWithTheListedProducts)
{
    ScopedLogCapture log;
    configuration.AddProduct("not_in_store", ProductType::Consumable);
    ASSERT_TRUE(store.Initialize(listener, configuration));
    EXPECT_TRUE(store.IsInitializing());
    // The second call is refused but must not disturb the first, which still completes in the next
    // frame.
    EXPECT_FALSE(store.Initialize(listener, configuration)) << "refused while initializing";
    EXPECT_TRUE(listener.Events.empty());

    host.Step();
    EXPECT_TRUE(store.IsInitialized());
    EXPECT_EQ(listener.Events, std::vector<std::string>{At("initialized", 1)});
    // The listener was handed an interface pointer, so the store's address is converted to that
    // same interface before comparing.
    EXPECT_EQ(listener.Controller, static_cast<IPurchaseController*>(&store));
    ASSERT_NE(listener.Extensions, nullptr);
    EXPECT_EQ(listener.Extensions->StoreName(), "Sandbox");
    EXPECT_EQ(listener.Extensions->Extension<SandboxPurchasingService>(), &store);
    EXPECT_TRUE(log.Contains("not_in_store")) << "a configured product the store lacks is reported";

    // Configuration order, only what the store lists, the game's identifiers.
    std::vector<std::string> ids;
    for (const Product* product : listener.Controller->Products().All())
    {
        ids.push_back(product->Id());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"coins_small", "hammer", "no_ads"}));
    EXPECT_EQ(store.Products().WithId("not_in_store"), nullptr);
    // Products are found by the game's identifier; the store's own one leads nowhere.
    EXPECT_EQ(store.Products().WithId("sandbox_hammer"), nullptr);
}

TEST_F(SandboxStoreTest, ProductsCarryTheStoresTextsPayoutsAndAvailability)
{
    // An unavailable product stays in the list with all its texts and only reports that it cannot
    // be bought.
    store.Settings().UnavailableProducts = {"no_ads"};
    InitializeNow();

    const Product& coins = Listed("coins_small");
    EXPECT_EQ(coins.Metadata(), (ProductMetadata{"0,99 €", "Few Coins", "Some coins."}));
    EXPECT_EQ(coins.Definition().Type, ProductType::Consumable);
    EXPECT_TRUE(coins.AvailableToPurchase());
    ASSERT_NE(coins.Payout(), nullptr);
    EXPECT_EQ(*coins.Payout(), (PayoutDefinition{PayoutKind::Currency, "Coins", 250.9, ""}));

    const Product& hammer = Listed("hammer");
    // The mapping from the configuration is kept in the definition, so the store's identifier can
    // be had from a listed product.
    EXPECT_EQ(hammer.Definition().IdForStore("Sandbox"), "sandbox_hammer");
    EXPECT_EQ(hammer.Metadata().Title, "Hammer");
    EXPECT_EQ(hammer.Metadata().Description, "");
    ASSERT_EQ(hammer.Payouts().size(), 1u);
    EXPECT_EQ(hammer.Payouts()[0], (PayoutDefinition{PayoutKind::Item, "Booster", 1.0, "Hammer"}));

    const Product& noAds = Listed("no_ads");
    EXPECT_EQ(noAds.Definition().Type, ProductType::NonConsumable);
    EXPECT_EQ(noAds.Payout()->Kind, PayoutKind::Other);
    EXPECT_FALSE(noAds.AvailableToPurchase());
}

struct InitFailureCase
{
    const char* Name;
    // Runs after the rig is built and before Initialize, when the settings, the file and the
    // configuration can still be changed.
    std::function<void(SandboxPurchasingService&, DataFolder&, PurchasingConfiguration&)> Arrange;
    bool Offline;
    InitializationFailure Expected;
    // A fragment of the error logged, or empty when nothing need be logged.
    const char* Logged;
};

TEST(SandboxStoreFailures, InitializationFailuresArriveInALaterFrameWithTheirReason)
{
    const std::vector<InitFailureCase> cases = {
        {"forced",
         [](SandboxPurchasingService& s, DataFolder&, PurchasingConfiguration&)
         { s.Settings().FailInitialization = InitializationFailure::NoProductsAvailable; },
         false, InitializationFailure::NoProductsAvailable, ""},
        {"offline", [](SandboxPurchasingService&, DataFolder&, PurchasingConfiguration&) {}, true,
         InitializationFailure::ServiceUnavailable, ""},
        {"missing file",
         [](SandboxPurchasingService&, DataFolder& f, PurchasingConfiguration&)
         { f.Remove("products.json"); },
         false, InitializationFailure::InvalidProductData,
         "products.json: the store's product file is missing"},
        {"broken file",
         [](SandboxPurchasingService&, DataFolder& f, PurchasingConfiguration&)
         { f.Write("products.json", R"({"Products": [{"Id": "a", "ProductType": "Consumable"}]})"); },
         false, InitializationFailure::InvalidProductData, "products.json: Products[0].Payout: is missing"},
        {"other file named",
         [](SandboxPurchasingService& s, DataFolder&, PurchasingConfiguration&)
         { s.Settings().ProductsFile = "store/none.json"; },
         false, InitializationFailure::InvalidProductData, "store/none.json"},
        {"no configured product listed",
         [](SandboxPurchasingService&, DataFolder&, PurchasingConfiguration& c)
         {
             // Replaces the whole configuration, because the rig has already added three products
             // that the store does list.
             c = PurchasingConfiguration();
             c.AddProduct("elsewhere", ProductType::Consumable);
         },
         false, InitializationFailure::NoProductsAvailable, "none of the configured products"},
        {"empty configuration",
         [](SandboxPurchasingService&, DataFolder&, PurchasingConfiguration& c)
         { c = PurchasingConfiguration(); },
         false, InitializationFailure::NoProductsAvailable, ""},
    };
    for (const InitFailureCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        StoreRig rig;
        HeadlessHost& caseHost = rig.host;
        SandboxPurchasingService& caseStore = rig.store;
        PurchasingConfiguration& caseConfiguration = rig.configuration;
        RecordingListener& caseListener = rig.listener;
        c.Arrange(caseStore, rig.folder, caseConfiguration);
        // Declared after the rig, so it takes effect over the rig's online state and ends before
        // it.
        ScopedReachability reachability(c.Offline ? NetworkReachability::NotReachable
                                                  : NetworkReachability::ReachableViaLocalAreaNetwork);
        ScopedLogCapture log;

        ASSERT_TRUE(caseStore.Initialize(caseListener, caseConfiguration));
        EXPECT_TRUE(caseListener.Events.empty());
        // The failure is due in frame 1. The second frame would reveal a failure that is reported
        // twice.
        caseHost.Step(2);
        EXPECT_EQ(caseListener.Events,
                  std::vector<std::string>{At(std::string("init-failed:") + ToString(c.Expected), 1)});
        EXPECT_FALSE(caseStore.IsInitialized());
        EXPECT_FALSE(caseStore.IsInitializing());
        // A failed initialization leaves no half-filled product list behind.
        EXPECT_TRUE(caseStore.Products().Empty());
        if (*c.Logged != '\0')
        {
            EXPECT_TRUE(log.Contains(c.Logged))
                << (log.Lines().empty() ? "nothing logged" : log.Lines().back().Text);
            EXPECT_GE(log.Count(LogLevel::Error), 1);
        }

        // A purchase after a failed initialization fails, it does not hang.
        caseStore.StartPurchase("coins_small");
        // Two frames have passed, so the request is decided in frame 3, without asking the buyer.
        caseHost.Step();
        EXPECT_EQ(caseListener.Events.back(), At("failed:coins_small:ServiceUnavailable", 3));
    }
}

struct PurchaseCase
{
    const char* Name;
    std::string ProductId;
    SandboxConfirmation Answer;
    std::function<void(SandboxPurchasingService&)> Arrange;
    // Whether the buyer is asked (a purchase that fails its checks is not).
    bool Asked;
    std::string Expected;
    // 2 when a check refuses the purchase, 3 when the buyer was asked: initialization takes frame
    // 1, checks and question take frame 2, and the outcome follows one frame later.
    std::uint64_t ExpectedFrame;
};

TEST(SandboxStorePurchases, APurchaseIsCheckedConfirmedAndEndsInOneListenerCall)
{
    const auto none = [](SandboxPurchasingService&) {};
    // The cases also fix which reason wins: a buyer who declines is reported as UserCancelled even
    // when a failure on demand is set. Identifiers that are unknown, odd or empty come back
    // unchanged in the failure.
    const std::vector<PurchaseCase> cases = {
        {"confirmed", "coins_small", SandboxConfirmation::Confirm, none, true, "process:coins_small", 3},
        {"declined", "hammer", SandboxConfirmation::Decline, none, true, "failed:hammer:UserCancelled", 3},
        {"declined payment on demand", "coins_small", SandboxConfirmation::Confirm,
         [](SandboxPurchasingService& s) { s.Settings().FailPurchases = PurchaseFailure::PaymentDeclined; },
         true, "failed:coins_small:PaymentDeclined", 3},
        {"declined beats the failure on demand", "coins_small", SandboxConfirmation::Decline,
         [](SandboxPurchasingService& s) { s.Settings().FailPurchases = PurchaseFailure::Unknown; }, true,
         "failed:coins_small:UserCancelled", 3},
        {"unavailable on demand", "hammer", SandboxConfirmation::Confirm,
         [](SandboxPurchasingService& s) { s.Settings().UnavailableProducts = {"hammer"}; }, false,
         "failed:hammer:ProductUnavailable", 2},
        {"unknown identifier", "../../etc/passwd; rm -rf /", SandboxConfirmation::Confirm, none, false,
         "failed:../../etc/passwd; rm -rf /:ProductUnavailable", 2},
        {"the store's own identifier is not the game's", "sandbox_hammer", SandboxConfirmation::Confirm, none,
         false, "failed:sandbox_hammer:ProductUnavailable", 2},
        {"empty identifier", "", SandboxConfirmation::Confirm, none, false, "failed::ProductUnavailable", 2},
    };
    for (const PurchaseCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        StoreRig rig;
        HeadlessHost& caseHost = rig.host;
        SandboxPurchasingService& caseStore = rig.store;
        RecordingListener& caseListener = rig.listener;
        std::vector<std::string>& caseAsked = rig.asked;
        caseStore.SetConfirmationHandler(
            [&caseAsked, &c](const Product& product)
            {
                caseAsked.push_back(product.Id());
                return c.Answer;
            });
        ASSERT_TRUE(caseStore.Initialize(caseListener, rig.configuration));
        caseHost.Step();
        caseListener.Events.clear();
        // Settings change after initialization and still apply, so they are consulted when a
        // purchase is handled, not copied beforehand.
        c.Arrange(caseStore);

        caseStore.StartPurchase(c.ProductId); // frame 1
        EXPECT_TRUE(caseListener.Events.empty()) << "never inside the call";
        EXPECT_TRUE(caseStore.IsPurchaseUnderWay());
        // Runs to frame 5, beyond the last expected call, so a purchase that ended twice would
        // show.
        caseHost.Step(4);
        EXPECT_EQ(caseListener.Events, std::vector<std::string>{At(c.Expected, c.ExpectedFrame)});
        EXPECT_EQ(caseAsked, c.Asked ? std::vector<std::string>{c.ProductId} : std::vector<std::string>{});
        EXPECT_FALSE(caseStore.IsPurchaseUnderWay());
        // A completed purchase leaves no pending record, and neither does one that was refused or
        // declined.
        EXPECT_TRUE(caseStore.PendingPurchases().empty());
    }
}

TEST_F(SandboxStoreTest, PurchasesWhileNotInitializedOrOfflineFailAsServiceUnavailable)
{
    ScopedLogCapture log;
    AnswerEvery(SandboxConfirmation::Confirm);
    // No listener has been handed over yet, so the failure in frame 1 can only be logged. It is
    // not saved up for a listener that arrives later.
    store.StartPurchase("coins_small"); // before Initialize
    host.Step();
    EXPECT_EQ(listener.Events, std::vector<std::string>{}) << "no listener yet: logged only";
    EXPECT_TRUE(log.Contains("failed (ServiceUnavailable) with no listener"));

    ASSERT_TRUE(store.Initialize(listener, configuration));
    store.StartPurchase("coins_small"); // decided in the frame the initialization completes
    host.Step();
    EXPECT_EQ(listener.Events, std::vector<std::string>{At("initialized", 2)});
    // The purchase was requested while initialization was still running. It was checked and
    // confirmed in frame 2 together with the completion, so its outcome falls in frame 3.
    host.Step();
    EXPECT_EQ(listener.Events,
              (std::vector<std::string>{At("initialized", 2), At("process:coins_small", 3)}));
    listener.Events.clear();

    ScopedReachability offline(NetworkReachability::NotReachable);
    // The network state is examined for each purchase; a store initialized online still refuses
    // once the connection is gone.
    store.StartPurchase("coins_small");
    host.Step();
    EXPECT_EQ(listener.Events, std::vector<std::string>{At("failed:coins_small:ServiceUnavailable", 4)});
    EXPECT_TRUE(asked.size() == 1u) << "only the purchase made online was confirmed";
}

TEST_F(SandboxStoreTest, TheConfirmationCanBeAnsweredLaterAndBlocksOtherPurchases)
{
    ScopedLogCapture log;
    InitializeNow(); // no handler: waits for AnswerConfirmation
    EXPECT_FALSE(store.AnswerConfirmation(true)) << "nothing awaits";
    // Checked in frame 2, where it stops and waits, since no handler is there to answer.
    store.StartPurchase("hammer");
    host.Step();
    ASSERT_NE(store.AwaitingConfirmation(), nullptr);
    EXPECT_EQ(store.AwaitingConfirmation()->Id(), "hammer");

    store.StartPurchase("coins_small");
    // Reaches frame 32. The second purchase fails in frame 3, while the question about the first
    // has no time limit.
    host.Step(30);
    EXPECT_EQ(listener.Events, std::vector<std::string>{At("failed:coins_small:ExistingPurchasePending", 3)});
    EXPECT_NE(store.AwaitingConfirmation(), nullptr) << "still waiting for the buyer";

    // Given between frames, in frame 32. The listener is not called from here but in the next
    // step, which is why the event carries 33.
    EXPECT_TRUE(store.AnswerConfirmation(true));
    EXPECT_FALSE(store.AnswerConfirmation(false)) << "answered once";
    EXPECT_EQ(store.AwaitingConfirmation(), nullptr);
    host.Step();
    EXPECT_EQ(listener.Events.back(), At("process:hammer", 33));
    ASSERT_EQ(listener.TransactionIds.size(), 1u);
    EXPECT_FALSE(listener.TransactionIds[0].empty());
}

TEST_F(SandboxStoreTest, TheHandlerMayAnswerThroughTheStoreOrReplaceItselfWhileRunning)
{
    InitializeNow();
    const std::string label(64, 'x'); // held by the lambda, outside any small-object buffer
    store.SetConfirmationHandler(
        [this, label](const Product& product)
        {
            // Replacing the handler destroys the stored function while its body is running. The
            // label is read on the next line, so the store has to run a handler that outlives its
            // replacement.
            store.SetConfirmationHandler({});
            asked.push_back(label + product.Id());
            // The first answer counts. The purchase is declined here, and the Confirm returned
            // afterwards does not revive it.
            EXPECT_TRUE(store.AnswerConfirmation(false));
            return SandboxConfirmation::Confirm; // answered already: ignored
        });
    store.StartPurchase("coins_small");
    host.Step(2);
    EXPECT_EQ(asked, std::vector<std::string>{label + "coins_small"});
    EXPECT_EQ(listener.Events, std::vector<std::string>{At("failed:coins_small:UserCancelled", 3)});
}

TEST_F(SandboxStoreTest, APendingAnswerKeepsThePurchaseUntilItIsConfirmed)
{
    AnswerEvery(SandboxConfirmation::Confirm);
    InitializeNow();
    // Sets what the listener answers from its next delivery on; Pending means that the goods are
    // not granted yet.
    listener.NextAnswer = PurchaseAnswer::Pending;
    store.StartPurchase("coins_small");
    host.Step(2);
    ASSERT_EQ(store.PendingPurchases().size(), 1u);
    EXPECT_EQ(store.PendingPurchases()[0].ProductId, "coins_small");
    // The kept record carries the identifier that the listener was given, so the two can be
    // matched.
    EXPECT_EQ(store.PendingPurchases()[0].TransactionId, listener.TransactionIds.at(0));

    // The product cannot be bought again while its purchase is pending; others can.
    listener.NextAnswer = PurchaseAnswer::Complete;
    store.StartPurchase("coins_small");
    // A pending purchase of the same product is found by the checks, so the refusal comes after
    // one frame, in 4, and not after two.
    host.Step();
    EXPECT_EQ(listener.Events.back(), At("failed:coins_small:ExistingPurchasePending", 4));
    store.StartPurchase("hammer");
    // Another product runs its normal course: started in frame 4, asked in 5, processed in 6. The
    // first purchase stays pending beside it.
    host.Step(2);
    EXPECT_EQ(listener.Events.back(), At("process:hammer", 6));
    EXPECT_EQ(store.PendingPurchases().size(), 1u);

    // Takes effect at once, without a step. Completing the same product again finds nothing,
    // returns false and warns.
    EXPECT_TRUE(listener.Controller->CompletePendingPurchase(Listed("coins_small")));
    EXPECT_TRUE(store.PendingPurchases().empty());
    {
        ScopedLogCapture log;
        EXPECT_FALSE(listener.Controller->CompletePendingPurchase(Listed("coins_small")));
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
    store.StartPurchase("coins_small");
    // The product can be bought again as soon as it is completed, as a new transaction and not as
    // a repeat of the old one.
    host.Step(2);
    EXPECT_EQ(listener.Events.back(), At("process:coins_small", 8));
    EXPECT_NE(listener.TransactionIds.back(), listener.TransactionIds.front()) << "a new transaction";
}

TEST_F(SandboxStoreTest, PendingPurchasesAreDeliveredAgainAtTheNextInitialization)
{
    AnswerEvery(SandboxConfirmation::Confirm);
    InitializeNow();
    listener.NextAnswer = PurchaseAnswer::Pending;
    store.StartPurchase("hammer");
    host.Step(2);
    ASSERT_EQ(store.PendingPurchases().size(), 1u);
    const std::string transaction = listener.TransactionIds.at(0);
    // Kept across two further initializations and compared below; callers may hold on to product
    // pointers.
    const Product* hammer = &Listed("hammer");

    // Still pending after a second delivery answered pending.
    ASSERT_TRUE(store.Initialize(listener, configuration));
    // Initializing again is allowed once the first has finished. The pending purchase follows in
    // the same frame, after the "initialized" call, so the listener already has its controller by
    // then.
    host.Step();
    EXPECT_EQ(listener.Events, (std::vector<std::string>{At("process:hammer", 3), At("initialized", 4),
                                                         At("process:hammer", 4)}));
    EXPECT_EQ(store.PendingPurchases().size(), 1u);

    // Answered complete: finished. Products keep their address across initializations.
    listener.NextAnswer = PurchaseAnswer::Complete;
    ASSERT_TRUE(store.Initialize(listener, configuration));
    host.Step();
    EXPECT_EQ(listener.Events.back(), At("process:hammer", 5));
    // A repeated delivery keeps its transaction identifier, which is how a listener can recognize
    // what it has seen before.
    EXPECT_EQ(listener.TransactionIds.back(), transaction);
    EXPECT_TRUE(store.PendingPurchases().empty());
    EXPECT_EQ(&Listed("hammer"), hammer);

    ASSERT_TRUE(store.Initialize(listener, configuration));
    host.Step();
    // The last event is the initialization itself, so nothing was delivered after it.
    EXPECT_EQ(listener.Events.back(), At("initialized", 6)) << "nothing left to deliver";
}

TEST_F(SandboxStoreTest, APaidPurchaseIsNeverLostWhenTheListenerIsGoneOrThrows)
{
    AnswerEvery(SandboxConfirmation::Confirm);
    InitializeNow();

    // The grant throws: the exception reaches the frame's caller, the purchase stays pending.
    listener.ThrowOnProcess = true;
    store.StartPurchase("coins_small");
    host.Step();
    // The purchase has to be recorded as pending before the listener is called, or kept when the
    // call throws; either way the exception must not lose it. The interrupted frame still counts
    // as frame 3.
    EXPECT_THROW(host.Step(), std::runtime_error);
    ASSERT_EQ(store.PendingPurchases().size(), 1u);
    listener.ThrowOnProcess = false;

    // Paid after the listener was detached: kept for the next initialization.
    store.StartPurchase("hammer");
    host.Step();
    // Comes between the confirmation in frame 4 and the delivery in frame 5, when the purchase is
    // already agreed but has not reached anyone.
    store.DetachListener(listener);
    {
        ScopedLogCapture log;
        host.Step();
        EXPECT_TRUE(log.Contains("stays pending"));
    }
    EXPECT_EQ(store.PendingPurchases().size(), 2u);
    listener.Events.clear();

    ASSERT_TRUE(store.Initialize(listener, configuration));
    host.Step();
    // Both come back in the order in which they were bought, within the frame of the
    // initialization.
    EXPECT_EQ(listener.Events, (std::vector<std::string>{At("initialized", 6), At("process:coins_small", 6),
                                                         At("process:hammer", 6)}));
    EXPECT_TRUE(store.PendingPurchases().empty());
}

TEST_F(SandboxStoreTest, TheListenerMayBuyAgainFromItsOwnCalls)
{
    AnswerEvery(SandboxConfirmation::Confirm);
    InitializeNow();
    int retries = 0;
    listener.OnFailure = [&]
    {
        // Buys again on the first failure only; a retry that failed as well would otherwise go on
        // for ever.
        if (retries++ == 0)
        {
            // The forced failure has to be lifted first, or the new purchase would be declined in
            // the same way.
            store.Settings().FailPurchases.reset();
            store.StartPurchase("coins_small");
        }
    };
    store.Settings().FailPurchases = PurchaseFailure::PaymentDeclined;
    store.StartPurchase("coins_small");
    host.Step(6);
    // The retry is requested inside the listener's call in frame 3, asked in 4 and processed in 5.
    // The store must therefore be ready for a new purchase before it reports the end of the old
    // one.
    EXPECT_EQ(listener.Events, (std::vector<std::string>{At("failed:coins_small:PaymentDeclined", 3),
                                                         At("process:coins_small", 5)}));
}

// A ledger file in a folder of its own, removed afterwards.
class LedgerFile
{
public:
    LedgerFile()
        : _root(std::filesystem::temp_directory_path() /
                ("bb_purchasing_ledger_" + std::to_string(::getpid())))
    {
        // Clears what an earlier process with the same number may have left. The folder is not
        // created here, so a store that saves its ledger has to make the missing folders itself.
        std::filesystem::remove_all(_root);
    }
    ~LedgerFile()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    // A copy would remove the folder in its destructor while the first object still uses it.
    LedgerFile(const LedgerFile&) = delete;
    LedgerFile& operator=(const LedgerFile&) = delete;

    std::filesystem::path Path() const { return _root / "sandbox" / "pending.json"; }
    std::string Text() const
    {
        std::ifstream stream(Path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }
    void Write(const std::string& text) const
    {
        std::filesystem::create_directories(Path().parent_path());
        // The temporary stream is closed at the end of the statement, so the text is complete when
        // a store reads it.
        std::ofstream(Path(), std::ios::binary) << text;
    }

private:
    std::filesystem::path _root;
};

TEST(SandboxStoreLedger, PendingPurchasesOutliveTheRun)
{
    LedgerFile ledger;
    std::string transaction;
    {
        StoreRig run;
        // Set before Initialize, which is when the ledger is read.
        run.store.Settings().PendingPurchasesFile = ledger.Path();
        run.AnswerEvery(SandboxConfirmation::Confirm);
        run.InitializeNow();
        run.listener.NextAnswer = PurchaseAnswer::Pending;
        run.store.StartPurchase("hammer");
        run.host.Step(2);
        ASSERT_EQ(run.listener.TransactionIds.size(), 1u);
        transaction = run.listener.TransactionIds[0];
        // Checked while the first store is still alive: the purchase is written when it becomes
        // pending, not when the store is destroyed.
        EXPECT_NE(ledger.Text().find(transaction), std::string::npos);
    }
    {
        // A new rig stands for a new run: its frames start again, and only the ledger file links
        // it to the first. No confirmation handler is set, because a purchase that is already paid
        // must be delivered without asking again.
        StoreRig run;
        run.store.Settings().PendingPurchasesFile = ledger.Path();
        ASSERT_TRUE(run.store.Initialize(run.listener, run.configuration));
        run.host.Step();
        EXPECT_EQ(run.listener.Events,
                  (std::vector<std::string>{At("initialized", 1), At("process:hammer", 1)}));
        EXPECT_EQ(run.listener.TransactionIds, std::vector<std::string>{transaction});
        // Completing the delivery also has to clear the record in the file, which the third run
        // proves by finding nothing.
        EXPECT_TRUE(run.store.PendingPurchases().empty());
    }
    {
        StoreRig run;
        run.store.Settings().PendingPurchasesFile = ledger.Path();
        run.AnswerEvery(SandboxConfirmation::Confirm);
        ASSERT_TRUE(run.store.Initialize(run.listener, run.configuration));
        run.host.Step();
        EXPECT_EQ(run.listener.Events, std::vector<std::string>{At("initialized", 1)}) << "finished for good";
        run.listener.NextAnswer = PurchaseAnswer::Pending;
        run.store.StartPurchase("hammer");
        run.host.Step(2);
        ASSERT_EQ(run.listener.TransactionIds.size(), 1u);
        // No purchase is on record any more by now, so a new identifier cannot be made by looking
        // at the pending ones alone.
        EXPECT_NE(run.listener.TransactionIds[0], transaction) << "transaction identifiers are not reused";
    }
}

TEST(SandboxStoreLedger, ABrokenFileIsReportedAndLeftAsItIs)
{
    // Syntax errors give a byte counted from 1: in "{ broken" the unexpected b is byte 3, and
    // 1e999 starts at byte 22. Faults in the content name the field instead. A negative count is
    // refused with the same message as a missing one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{ broken", "byte 3: not valid JSON"},
        // Found by the pending-purchases fuzzer: it escaped as another exception.
        {R"({"TransactionCount": 1e999, "Pending": []})",
         "byte 22: not valid JSON: number overflow parsing '1e999'"},
        {"[]", "the file must hold a JSON object"},
        {R"({"Pending": []})", "TransactionCount: must be a whole number"},
        {R"({"TransactionCount": -1, "Pending": []})", "TransactionCount: must be a whole number"},
        {R"({"TransactionCount": 1})", "Pending: must be a list"},
        {R"({"TransactionCount": 1, "Pending": [{"ProductId": "hammer"}]})",
         "Pending[0].TransactionId: must be a text that is not empty"},
    };
    for (const auto& [text, problem] : cases)
    {
        SCOPED_TRACE(text);
        LedgerFile ledger;
        ledger.Write(text);
        StoreRig run;
        run.store.Settings().PendingPurchasesFile = ledger.Path();
        run.AnswerEvery(SandboxConfirmation::Confirm);
        ScopedLogCapture log;
        // A ledger that cannot be read does not stop initialization; the three assertions in this
        // helper still have to hold.
        run.InitializeNow(); // the store still works
        EXPECT_TRUE(log.Contains(ledger.Path().string() + ": " + problem))
            << (log.Lines().empty() ? "nothing logged" : log.Lines().back().Text);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);

        run.listener.NextAnswer = PurchaseAnswer::Pending;
        run.store.StartPurchase("hammer");
        run.host.Step(2);
        // The purchase is kept in memory although it cannot be saved.
        EXPECT_EQ(run.store.PendingPurchases().size(), 1u);
        // Saving the new purchase would wipe out whatever the broken file still records, so the
        // file is left alone even after the store has something to write.
        EXPECT_EQ(ledger.Text(), text) << "not overwritten";
    }
}

// A pipe in the file's place blocked the start, a link to a device read without end.
TEST(SandboxStoreLedger, WhatIsNoFileIsRefusedUnreadAndLeftAsItIs)
{
    const std::pair<std::string, std::string> cases[] = {
        {"folder", "is a folder, not a file"},
        {"pipe", "is a pipe, not a file"},
        {"device", "is a device, not a file"},
    };
    for (const auto& [kind, problem] : cases)
    {
        SCOPED_TRACE(kind);
        LedgerFile ledger;
        // The parent has to exist first, since the calls below create just the last part of the
        // path.
        std::filesystem::create_directories(ledger.Path().parent_path());
        if (kind == "folder")
        {
            std::filesystem::create_directory(ledger.Path());
        }
        else if (kind == "pipe")
        {
            // Opening a pipe for reading normally waits for a writer, and there is none. The kind
            // of the entry has to be examined before it is opened, or the test would hang here.
            ASSERT_EQ(::mkfifo(ledger.Path().c_str(), 0600), 0);
        }
        else
        {
            // Reached through a link, and the message still says device: the check follows the
            // link to its target. Reading it would return zero bytes without end.
            std::filesystem::create_symlink("/dev/zero", ledger.Path());
        }
        StoreRig run;
        run.store.Settings().PendingPurchasesFile = ledger.Path();
        run.AnswerEvery(SandboxConfirmation::Confirm);
        ScopedLogCapture log;
        run.InitializeNow();
        EXPECT_TRUE(log.Contains(ledger.Path().string() + ": " + problem))
            << (log.Lines().empty() ? "nothing logged" : log.Lines().back().Text);
        run.listener.NextAnswer = PurchaseAnswer::Pending;
        run.store.StartPurchase("hammer");
        run.host.Step(2);
        EXPECT_EQ(run.store.PendingPurchases().size(), 1u);
        // symlink_status looks at the entry itself and does not follow links, so a link replaced
        // by a regular file would be noticed.
        const auto status = std::filesystem::symlink_status(ledger.Path());
        EXPECT_EQ(status.type(), kind == "folder" ? std::filesystem::file_type::directory
                                 : kind == "pipe" ? std::filesystem::file_type::fifo
                                                  : std::filesystem::file_type::symlink);
    }
}

TEST(PurchasingServiceAccess, TheWorldsSandboxUnlessOneIsInstalled)
{
    // Has to run before the host is built: without a world there is no service to return, and
    // asking is an error, not a null result.
    EXPECT_THROW(PurchasingService::Current(), std::logic_error);
    HeadlessHost host;
    IPurchasingService& current = PurchasingService::Current();
    // With nothing installed, the current service is the one that belongs to the host's world, the
    // same object that the world hands out.
    EXPECT_EQ(&current, &host.GetWorld().Service<SandboxPurchasingService>());
    {
        SandboxPurchasingService other(host.GetWorld());
        // Takes over for the length of the scope. Being declared after the service it installs, it
        // is undone before that service is destroyed.
        ScopedPurchasingService installed(other);
        EXPECT_EQ(&PurchasingService::Current(), &other);
    }
    EXPECT_EQ(&PurchasingService::Current(), &current);
}

} // namespace
