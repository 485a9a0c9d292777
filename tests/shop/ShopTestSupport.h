/*
 * Lets a test play one or several runs of the game's shop over the same folder.
 * ScopedShippedContent prepares the process-wide application state, and ShopSession wires the
 * host, sandbox store, preferences, player data and shop together. Constructing a session loads
 * the player's data and connects the listeners, but the shop is initialized only in Start, so a
 * test can look at what an earlier run left before the store delivers anything. Outcomes arrive
 * through the shop's events and collect as text lines in ShopEvents.
 */
#pragma once

#include "economy/DataManager.h"
#include "economy/InventoryManager.h"
#include "economy/WalletManager.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/purchasing/SandboxPurchasingService.h"
#include "engine/services/Application.h"
#include "shop/ShopManager.h"
#include "tests/economy/EconomyTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace ShopTests
{

inline std::filesystem::path ContentFolder()
{
    return std::filesystem::path(BB_SOURCE_DIR) / "content";
}

// The data folder at the bundled content and the device online, for a test; both put back.
class ScopedShippedContent
{
public:
    // The initializers read the current path and reachability before the body replaces them, which
    // is what lets the destructor put them back.
    ScopedShippedContent()
        : _dataPath(Engine::Application::DataPath()),
          _reachability(Engine::Application::InternetReachability())
    {
        Engine::Application::SetDataPath(ContentFolder());
        Engine::Application::SetInternetReachability(
            Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    ~ScopedShippedContent()
    {
        Engine::Application::SetDataPath(_dataPath);
        Engine::Application::SetInternetReachability(_reachability);
    }
    // A copy would restore the saved values a second time, at the end of its own life.
    ScopedShippedContent(const ScopedShippedContent&) = delete;
    ScopedShippedContent& operator=(const ScopedShippedContent&) = delete;

private:
    std::filesystem::path _dataPath;
    Engine::NetworkReachability _reachability;
};

// Every outcome the shop announced, as "completed:<id>", "deferred:<id>" or "failed:<id>:<reason>".
struct ShopEvents
{
    std::vector<std::string> Lines;

    void OnCompleted(const Engine::Purchasing::Product& product)
    {
        Lines.push_back("completed:" + product.Id());
    }
    void OnDeferred(const Engine::Purchasing::Product& product)
    {
        Lines.push_back("deferred:" + product.Id());
    }
    void OnFailed(const Engine::Purchasing::Product& product, Engine::Purchasing::PurchaseFailure reason)
    {
        Lines.push_back("failed:" + product.Id() + ":" + Engine::Purchasing::ToString(reason));
    }
};

// One run of the game's shop over the player's files in `folder` (preferences and the sandbox
// store's pending purchases), in the application's order; the store confirms every purchase
// unless told otherwise. Destroying it ends the run.
struct ShopSession
{
    // The order of the members matters, as they are built from top to bottom and destroyed in
    // reverse. Store needs Host's world, Data needs the opened Prefs, and Shop takes Catalogue,
    // Data and Inventory, so each must stand above its user.
    Engine::HeadlessHost Host;
    Engine::Purchasing::SandboxPurchasingService Store;
    std::unique_ptr<Engine::PreferenceStore> Prefs;
    Vantrel::DataManager Data;
    Vantrel::InventoryManager Inventory;
    Vantrel::WalletManager Wallet;
    Vantrel::Shop::ShopProductsData Catalogue = Vantrel::Shop::ShopProductsData::Load(ContentFolder());
    Vantrel::Shop::ShopManager Shop;
    ShopEvents Events;

    explicit ShopSession(const std::filesystem::path& folder, Vantrel::Shop::ShopSettings settings = {})
        : Store(Host.GetWorld()),
          Prefs(Engine::PreferenceStore::Open(folder / Engine::PreferenceStore::FILE_NAME)), Data(*Prefs),
          Shop(Catalogue, Data, Inventory, WithLedger(std::move(settings), folder))
    {
        // Data is loaded before the inventory and wallet are initialized from it. The listeners
        // are connected before Start, so purchases delivered while the shop starts are recorded
        // too.
        Data.Initialize();
        Data.LoadPlayerData();
        Inventory.Initialize(Data);
        Inventory.LoadData();
        Wallet.Initialize(Data);
        Shop.OnProductPurchaseCompleted.AddListener(&Events, &ShopEvents::OnCompleted);
        Shop.OnProductPurchaseFailed.AddListener(&Events, &ShopEvents::OnFailed);
        Shop.OnProductPurchaseDeferred.AddListener(&Events, &ShopEvents::OnDeferred);
        ConfirmEvery(Engine::Purchasing::SandboxConfirmation::Confirm);
    }
    // Shop holds the address of this session's Events, and members are built on one another, so a
    // session must stay where it was made.
    ShopSession(const ShopSession&) = delete;
    ShopSession& operator=(const ShopSession&) = delete;

    // Initializes the shop and lets the store answer (and deliver what it still owes).
    void Start(Engine::Purchasing::IPurchasingService* service = nullptr)
    {
        // A null service means the session's own sandbox store. A test passes another one to stand
        // between the shop and the store. The host steps afterwards because answers come while it
        // runs, not within Initialize.
        Shop.Initialize(Wallet, service != nullptr ? *service : Store);
        Host.Step(3);
    }

    void ConfirmEvery(Engine::Purchasing::SandboxConfirmation answer)
    {
        Store.SetConfirmationHandler([answer](const Engine::Purchasing::Product&) { return answer; });
    }

    const Vantrel::Shop::ShopProductDefinition& Product(const std::string& id) const
    {
        // The id must exist in the shipped catalogue, since the result is dereferenced without a
        // check.
        return *Catalogue.GetDefinitionWithId(id);
    }

    int Hammers()
    {
        return Inventory.GetExistingInventoryBoosterItem(Vantrel::Gameplay::Logic::EBoosterType::Hammer)
            ->Amount;
    }

private:
    static Vantrel::Shop::ShopSettings WithLedger(Vantrel::Shop::ShopSettings settings,
                                                  const std::filesystem::path& folder)
    {
        // A file chosen by the caller is kept. Otherwise it goes in the session's folder, so a
        // later session over that folder finds the purchases still pending.
        if (settings.PendingPurchasesFile.empty())
        {
            settings.PendingPurchasesFile = folder / Vantrel::Shop::ShopSettings::PENDING_PURCHASES_FILE;
        }
        return settings;
    }
};

} // namespace ShopTests
