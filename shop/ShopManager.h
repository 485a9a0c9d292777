#pragma once

#include "economy/CurrencyType.h"
#include "engine/purchasing/IPurchaseListener.h"
#include "engine/purchasing/IPurchasingService.h"
#include "engine/purchasing/PurchasingService.h"
#include "shop/IStore.h"
#include "shop/PurchaseGrantLedger.h"
#include "shop/ShopProductsData.h"
#include "shop/ShopSettings.h"
#include "tools/Event.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel
{
class DataManager;
class InventoryManager;
class WalletManager;
} // namespace Vantrel

namespace Vantrel::Shop
{

// Connects the game to the in-app purchase service: registers the catalogue at start, hears
// the outcome of the initialization and of every purchase, and grants what a product pays:
// coins into the wallet, or one booster into the inventory. Boosters are also sold for coins,
// completed inside the game without the service charging anything.
//
// A real-money purchase (the coin shop):
//   1. RequestProductPurchase(definition, RealCurrency): true when the store has started it;
//      when it cannot start (store not initialized, product unknown or not on sale)
//      OnProductPurchaseFailed is raised during the call and the answer is false;
//   2. the store confirms and takes payment, then asks for the grant (ProcessPurchase) in a
//      later frame; the product is looked up in ProductsMapping, or else in the catalogue, so
//      a purchase delivered before any shop was opened is granted too;
//   3. the transaction is marked granted and the payout granted, flushed together; once that is
//      durable the store is told to finish it, then OnProductPurchaseCompleted. A transaction
//      delivered again (the store finishes it only after the answer) is finished without a
//      second grant. When the flush does not reach the file (another process holds it, the disk
//      is full) the grant is kept in memory and the transaction stays pending at the store:
//      OnProductPurchaseDeferred (the player is told it will be delivered); it is finished as
//      soon as a later save makes the grant durable, or else delivered again at the next start;
//   4. a purchase that fails or is cancelled raises OnProductPurchaseFailed with the store's
//      reason; a grant that cannot be made is answered pending (the store delivers it again at
//      the next start) and raises OnProductPurchaseFailed, so a waiting panel gives way.
// A booster for coins (the booster shop): RequestProductPurchase(definition, Coins) checks the
// coin price and the balance, grants the booster and takes the coins in one transaction;
// OnProductPurchaseCompleted or OnProductPurchaseFailed is raised before the call returns.
//
// The product passed to the events is the store's; when the store does not know it (not
// initialized, unknown identifier) it is a stand-in, valid during the call only.
class ShopManager final : public IStore, public Engine::Purchasing::IPurchaseListener
{
public:
    static constexpr CurrencyType BOOSTER_CURRENCY = CurrencyType::Coins;

    Tools::Event<> OnShopInitialized;
    Tools::Event<Engine::Purchasing::InitializationFailure> OnShopFailedInitialize;

    // Everything given must outlive the manager.
    ShopManager(const ShopProductsData& productsData, DataManager& dataManager,
                InventoryManager& inventoryManager, ShopSettings settings = {});
    // Detaches from the store; the manager must not outlive the service it was initialized with.
    ~ShopManager() override;
    ShopManager(const ShopManager&) = delete;
    ShopManager& operator=(const ShopManager&) = delete;

    // Keeps the wallet, registers every catalogue product with the store and asks it to
    // initialize; the answer comes later as OnShopInitialized or OnShopFailedInitialize. With
    // the sandbox store, the settings are applied first.
    void Initialize(WalletManager& walletMgr, Engine::Purchasing::IPurchasingService& service =
                                                  Engine::Purchasing::PurchasingService::Current());
    bool IsInitialized() const override { return _storeController != nullptr; }

    // Rebuilds ProductsMapping from the store's products, in the store's order (empty before
    // the store is initialized).
    void RefreshProducts() override;
    const std::vector<ShopProductMapping>& ProductsMapping() const override { return _productsMapping; }
    // The product's definition: its mapping, or the catalogue's entry of its identifier; nullptr
    // when neither has one.
    const ShopProductDefinition*
    GetProductDefinition(const Engine::Purchasing::Product& product) const override;
    const ShopProductsData& ProductsData() const override { return _productsData; }

    // Starts (real money) or completes (coins) a purchase; see above.
    bool RequestProductPurchase(const ShopProductDefinition& productDefinition,
                                CurrencyType currency) override;

    const ShopSettings& Settings() const { return _settings; }
    // Makes every purchase fail with the reason from now on (none: purchases go through).
    void SetFailPurchases(std::optional<Engine::Purchasing::PurchaseFailure> reason);

    // The purchase service's calls.
    void OnInitialized(Engine::Purchasing::IPurchaseController& controller,
                       Engine::Purchasing::IPurchaseExtensions& extensions) override;
    void OnInitializeFailed(Engine::Purchasing::InitializationFailure reason) override;
    Engine::Purchasing::PurchaseAnswer
    ProcessPurchase(const Engine::Purchasing::PurchaseEvent& purchase) override;
    void OnPurchaseFailed(const Engine::Purchasing::Product& product,
                          Engine::Purchasing::PurchaseFailure reason) override;

private:
    bool RequestRealMoneyPurchase(const ShopProductDefinition& definition);
    bool RequestCoinPurchase(const ShopProductDefinition& definition);
    enum class GrantOutcome
    {
        Granted,
        // Granted in memory; the flush did not reach the file.
        GrantedNotDurable,
        NotGranted
    };
    // Grants the product's payout; a transaction (nullptr for coin purchases) is marked
    // granted in the same flush.
    GrantOutcome ProcessProductPurchase(const Engine::Purchasing::Product& product,
                                        const std::string* transactionId);
    // A save made everything durable: the store finishes the purchases deferred until then.
    void OnPlayerDataSaved();
    bool IsDeferred(const std::string& transactionId) const;
    // OnProductPurchaseFailed with the store's product of the definition, or a stand-in.
    void ReportFailure(const ShopProductDefinition& definition, Engine::Purchasing::PurchaseFailure reason);
    void ApplySandboxSettings();
    WalletManager& Wallet() const;

    const ShopProductsData& _productsData;
    DataManager& _dataManager;
    InventoryManager& _inventoryManager;
    ShopSettings _settings;
    WalletManager* _walletManager = nullptr;
    Engine::Purchasing::IPurchasingService* _service = nullptr;
    Engine::Purchasing::IPurchaseController* _storeController = nullptr;
    Engine::Purchasing::IPurchaseExtensions* _extensionProvider = nullptr;
    std::vector<ShopProductMapping> _productsMapping;
    std::optional<PurchaseGrantLedger> _grantLedger;
    // Transactions granted in memory whose grant is not durable yet: (transaction, product).
    std::vector<std::pair<std::string, std::string>> _deferred;
    bool _listensToSaves = false;
};

} // namespace Vantrel::Shop
