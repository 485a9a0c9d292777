/*
 * Registers the catalogue with a purchasing service, turns requests into store purchases or coin
 * sales, and grants the payouts. Initialize has to come first: it supplies the wallet and creates
 * the ledger that ProcessPurchase reads. The controller arrives later through OnInitialized, and
 * until then real-money requests fail. Both routes meet in ProcessProductPurchase, which gets a
 * transaction id, and so makes a ledger mark, only on the store route. Grants that are not yet
 * durable wait in _deferred until a save or a repeated delivery lets the store finish them.
 */
#include "shop/ShopManager.h"

#include "economy/BoosterNames.h"
#include "economy/DataManager.h"
#include "economy/InventoryManager.h"
#include "economy/WalletManager.h"
#include "engine/purchasing/IPurchaseController.h"
#include "engine/purchasing/SandboxPurchasingService.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Vantrel::Shop
{

using Engine::Purchasing::PayoutKind;
using Engine::Purchasing::Product;
using Engine::Purchasing::PurchaseAnswer;
using Engine::Purchasing::PurchaseFailure;

namespace
{
// Coins of a currency payout: the quantity truncated to a whole number (within the int range).
int CoinsOf(double quantity)
{
    // Truncation drops the fraction: 2.9 gives 2, and -0.5 gives negative zero, which passes the
    // test below and ends as 0.
    const double whole = std::trunc(quantity);
    // Written as a negation so that NaN, which fails every ordered comparison, also gives 0.
    if (!(whole >= 0.0))
    {
        return 0;
    }
    // Compared before the cast, because converting a double outside the int range is undefined
    // behaviour; with a 32-bit int, 3e9 gives 2147483647.
    return whole >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                         : static_cast<int>(whole);
}
} // namespace

ShopManager::ShopManager(const ShopProductsData& productsData, DataManager& dataManager,
                         InventoryManager& inventoryManager, ShopSettings settings)
    : _productsData(productsData), _dataManager(dataManager), _inventoryManager(inventoryManager),
      _settings(std::move(settings))
{
}

// Undoes only the registrations that were made, since Initialize may never have run. Left in
// place, they would let the service or the save event call a destroyed object.
ShopManager::~ShopManager()
{
    if (_service != nullptr)
    {
        _service->DetachListener(*this);
    }
    if (_listensToSaves)
    {
        _dataManager.OnPlayerDataSaved.RemoveListener(this, &ShopManager::OnPlayerDataSaved);
    }
}

// Turns use before Initialize into an exception. RequestCoinPurchase lets it reach the caller,
// while ProcessProductPurchase catches it and reports NotGranted.
WalletManager& ShopManager::Wallet() const
{
    if (_walletManager == nullptr)
    {
        throw std::logic_error("ShopManager used before Initialize");
    }
    return *_walletManager;
}

void ShopManager::Initialize(WalletManager& walletMgr, Engine::Purchasing::IPurchasingService& service)
{
    _walletManager = &walletMgr;
    // A repeated call keeps the ledger already loaded and adds no second save listener; the wallet
    // and the service are replaced by those passed in.
    if (!_grantLedger)
    {
        _grantLedger.emplace(_dataManager);
    }
    if (!_listensToSaves)
    {
        _dataManager.OnPlayerDataSaved.AddListener(this, &ShopManager::OnPlayerDataSaved);
        _listensToSaves = true;
    }
    Engine::Purchasing::PurchasingConfiguration configuration;
    for (const ShopProductDefinition& definition : _productsData.Products())
    {
        // The catalogue's identifiers are the stores' own.
        configuration.AddProduct(definition.Id, definition.ProductType);
    }
    if (_service != nullptr && _service != &service)
    {
        _service->DetachListener(*this);
    }
    _service = &service;
    // Needs _service to be set already, and runs before the service initializes so that the
    // sandbox has its file path and failure setting by then.
    ApplySandboxSettings();
    if (!service.Initialize(*this, configuration))
    {
        Engine::Log::Warning("[ShopManager] The store refused to initialize now");
    }
}

void ShopManager::ApplySandboxSettings()
{
    // The cast gives null for any other kind of service, which is then left untouched.
    auto* sandbox = dynamic_cast<Engine::Purchasing::SandboxPurchasingService*>(_service);
    if (sandbox == nullptr)
    {
        return;
    }
    Engine::Purchasing::SandboxPurchasingSettings& store = sandbox->Settings();
    // The shop's own setting wins, then a path the store already has, then the default file under
    // the persistent data path.
    if (!_settings.PendingPurchasesFile.empty())
    {
        store.PendingPurchasesFile = _settings.PendingPurchasesFile;
    }
    else if (store.PendingPurchasesFile.empty())
    {
        store.PendingPurchasesFile =
            Engine::Application::PersistentDataPath() / ShopSettings::PENDING_PURCHASES_FILE;
    }
    store.FailPurchases = _settings.FailPurchases;
}

// The reason is kept in _settings as well, because coin purchases read it there and a later
// Initialize applies it to the sandbox again.
void ShopManager::SetFailPurchases(std::optional<PurchaseFailure> reason)
{
    _settings.FailPurchases = reason;
    if (auto* sandbox = dynamic_cast<Engine::Purchasing::SandboxPurchasingService*>(_service))
    {
        sandbox->Settings().FailPurchases = reason;
    }
}

void ShopManager::RefreshProducts()
{
    _productsMapping.clear();
    if (_storeController == nullptr)
    {
        return;
    }
    for (const Product* product : _storeController->Products().All())
    {
        _productsMapping.push_back(
            ShopProductMapping{product, _productsData.GetDefinitionWithId(product->Id())});
    }
}

const ShopProductDefinition* ShopManager::GetProductDefinition(const Product& product) const
{
    for (const ShopProductMapping& entry : _productsMapping)
    {
        if (entry.Product == &product && entry.Definition != nullptr)
        {
            return entry.Definition;
        }
    }
    return _productsData.GetDefinitionWithId(product.Id());
}

bool ShopManager::RequestProductPurchase(const ShopProductDefinition& productDefinition,
                                         CurrencyType currency)
{
    switch (currency)
    {
    case CurrencyType::RealCurrency:
        return RequestRealMoneyPurchase(productDefinition);
    case CurrencyType::Coins:
        return RequestCoinPurchase(productDefinition);
    }
    throw std::invalid_argument("ShopManager.RequestProductPurchase: unknown currency " +
                                std::to_string(static_cast<int>(currency)));
}

bool ShopManager::RequestRealMoneyPurchase(const ShopProductDefinition& definition)
{
    if (_storeController == nullptr)
    {
        ReportFailure(definition, PurchaseFailure::ServiceUnavailable);
        return false;
    }
    const Product* product = _storeController->Products().WithId(definition.Id);
    if (product == nullptr || !product->AvailableToPurchase())
    {
        ReportFailure(definition, PurchaseFailure::ProductUnavailable);
        return false;
    }
    // True means only that the purchase was handed to the store; its outcome arrives through
    // ProcessPurchase or OnPurchaseFailed.
    _storeController->StartPurchase(definition.Id);
    return true;
}

bool ShopManager::RequestCoinPurchase(const ShopProductDefinition& definition)
{
    WalletManager& wallet = Wallet();
    const VirtualCurrencyPrices* price = _productsData.GetVirtualPriceFor(definition.Id);
    // A balance equal to the price is enough: 100 coins buy a product priced at 100, 99 do not.
    if (price == nullptr || wallet.GetCoins() < price->Price)
    {
        ReportFailure(definition, PurchaseFailure::PaymentDeclined);
        return false;
    }
    // Comes after the price check, so too small a balance reports PaymentDeclined whatever failure
    // is forced.
    if (_settings.FailPurchases)
    {
        ReportFailure(definition, *_settings.FailPurchases);
        return false;
    }
    if (definition.Payout.Kind != PayoutKind::Item || definition.Payout.Subtype != "Booster" ||
        !BoosterNames::Parse(definition.Payout.Data))
    {
        // Only boosters are sold for coins; anything else would take coins for nothing.
        ReportFailure(definition, PurchaseFailure::ProductUnavailable);
        return false;
    }
    // A coin sale does not depend on the store. When the store is not initialized or does not list
    // the product, a local one built from the definition serves the grant and the events; it is
    // destroyed on return, so listeners must not keep its address.
    const Product* listed =
        _storeController != nullptr ? _storeController->Products().WithId(definition.Id) : nullptr;
    const Product standIn(Engine::Purchasing::ProductDefinition{definition.Id, definition.ProductType, {}},
                          {}, {definition.Payout}, false);
    const Product& product = listed != nullptr ? *listed : standIn;
    {
        // The booster and its price in one flush: coins are only ever taken for a booster granted.
        DataManager::Transaction transaction(_dataManager);
        // Null means there is no store transaction: no mark is made and durability is not checked,
        // so the result is either Granted or NotGranted.
        if (ProcessProductPurchase(product, nullptr) == GrantOutcome::NotGranted)
        {
            OnProductPurchaseFailed.Invoke(product, PurchaseFailure::Unknown);
            return false;
        }
        // Reached only after a successful grant, so a failed one returns with the balance
        // untouched. The completed event waits until the transaction's scope has closed.
        wallet.ModifyCoins(-price->Price);
    }
    OnProductPurchaseCompleted.Invoke(product);
    return true;
}

void ShopManager::ReportFailure(const ShopProductDefinition& definition, PurchaseFailure reason)
{
    if (_storeController != nullptr)
    {
        if (const Product* listed = _storeController->Products().WithId(definition.Id))
        {
            OnProductPurchaseFailed.Invoke(*listed, reason);
            return;
        }
    }
    const Product standIn(Engine::Purchasing::ProductDefinition{definition.Id, definition.ProductType, {}},
                          {}, {definition.Payout}, false);
    OnProductPurchaseFailed.Invoke(standIn, reason);
}

ShopManager::GrantOutcome ShopManager::ProcessProductPurchase(const Product& product,
                                                              const std::string* transactionId)
{
    const ShopProductDefinition* definition = GetProductDefinition(product);
    if (definition == nullptr)
    {
        Engine::Log::WarningFormat(
            "[ShopManager] {0} is not in the shop catalogue; its purchase stays pending", product.Id());
        return GrantOutcome::NotGranted;
    }
    // Tells the handler whether the payout went through. The mark is taken back only if it did
    // not, since forgetting a paid transaction would let a repeated delivery pay twice.
    bool granted = false;
    try
    {
        // The mark and the payout reach the file together, or neither does.
        DataManager::Transaction transaction(_dataManager);
        if (transactionId != nullptr)
        {
            _grantLedger->Record(*transactionId, product.Id());
        }
        switch (definition->Payout.Kind)
        {
        case PayoutKind::Currency:
            Wallet().ModifyCoins(CoinsOf(definition->Payout.Quantity));
            break;
        case PayoutKind::Item:
            _inventoryManager.AddItem(definition->Payout.Subtype, definition->Payout.Data);
            break;
        case PayoutKind::Other:
            // Nothing to grant; the transaction's mark is flushed.
            _dataManager.SavePlayerData();
            break;
        }
        granted = true;
    }
    catch (const std::exception& exception)
    {
        if (transactionId != nullptr && !granted)
        {
            // The transaction's scope has already been left here, so the removal needs a save of
            // its own. If the mark stayed, a repeated delivery would be finished with nothing
            // paid.
            _grantLedger->Forget(*transactionId);
            _dataManager.SavePlayerData();
        }
        Engine::Log::ErrorFormat("Exception happened while handling ProcessPurchase. Details {0}",
                                 exception.what());
        return GrantOutcome::NotGranted;
    }
    // Asked once the transaction's scope has closed, with mark and payout both written. Coin
    // purchases skip it, as no store is waiting to finish them.
    if (transactionId != nullptr && !_dataManager.IsPlayerDataDurable())
    {
        Engine::Log::WarningFormat(
            "[ShopManager] {0} ({1}) is granted but cannot be saved now; it stays pending "
            "at the store until it can",
            *transactionId, product.Id());
        // Keeps the ids rather than the product's address; OnPlayerDataSaved looks the product up
        // again.
        _deferred.emplace_back(*transactionId, product.Id());
        return GrantOutcome::GrantedNotDurable;
    }
    return GrantOutcome::Granted;
}

bool ShopManager::IsDeferred(const std::string& transactionId) const
{
    return std::any_of(_deferred.begin(), _deferred.end(),
                       [&](const auto& deferred) { return deferred.first == transactionId; });
}

void ShopManager::OnPlayerDataSaved()
{
    // Without a controller the list is left as it is, so a later save can still finish its
    // entries.
    if (_deferred.empty() || _storeController == nullptr)
    {
        return;
    }
    // The exchange empties _deferred before the first call to the store, so a save raised during
    // the loop does not go through the same entries again, and a grant deferred meanwhile lands in
    // the new list.
    for (const auto& [transactionId, productId] : std::exchange(_deferred, {}))
    {
        if (const Product* product = _storeController->Products().WithId(productId))
        {
            Engine::Log::MessageFormat("[ShopManager] {0} ({1}) is saved now; the store finishes it",
                                       transactionId, productId);
            _storeController->CompletePendingPurchase(*product);
        }
    }
}

void ShopManager::OnInitialized(Engine::Purchasing::IPurchaseController& controller,
                                Engine::Purchasing::IPurchaseExtensions& extensions)
{
    // Set before the event is raised, so listeners already see IsInitialized as true and can
    // refresh the products.
    _storeController = &controller;
    _extensionProvider = &extensions;
    OnShopInitialized.Invoke();
}

void ShopManager::OnInitializeFailed(Engine::Purchasing::InitializationFailure reason)
{
    OnShopFailedInitialize.Invoke(reason);
}

PurchaseAnswer ShopManager::ProcessPurchase(const Engine::Purchasing::PurchaseEvent& purchase)
{
    const Product& product = purchase.PurchasedProduct();
    const std::string& transactionId = purchase.TransactionId();
    // A mark means the payout was made, though perhaps only in memory; _deferred tells the two
    // cases apart.
    if (_grantLedger->WasGranted(transactionId))
    {
        if (IsDeferred(transactionId))
        {
            if (!_dataManager.IsPlayerDataDurable())
            {
                // Granted in memory only: finished once the grant is durable.
                OnProductPurchaseDeferred.Invoke(product);
                return PurchaseAnswer::Pending;
            }
            // The grant is durable now and the answer below finishes it, so the entry goes;
            // otherwise the next save would ask the store to complete it again.
            std::erase_if(_deferred, [&](const auto& deferred) { return deferred.first == transactionId; });
        }
        Engine::Log::MessageFormat(
            "[ShopManager] {0} ({1}) was granted already; finished without a second grant", transactionId,
            product.Id());
        return PurchaseAnswer::Complete;
    }
    switch (ProcessProductPurchase(product, &transactionId))
    {
    case GrantOutcome::Granted:
        OnProductPurchaseCompleted.Invoke(product);
        return PurchaseAnswer::Complete;
    case GrantOutcome::GrantedNotDurable:
        OnProductPurchaseDeferred.Invoke(product);
        return PurchaseAnswer::Pending;
    case GrantOutcome::NotGranted:
        break;
    }
    // Pending keeps the purchase at the store; answering Complete would finish it without a
    // payout.
    OnProductPurchaseFailed.Invoke(product, PurchaseFailure::Unknown);
    return PurchaseAnswer::Pending;
}

// Only passes the reason on. There is no mark to take back, because marks are made only in
// ProcessProductPurchase.
void ShopManager::OnPurchaseFailed(const Product& product, PurchaseFailure reason)
{
    OnProductPurchaseFailed.Invoke(product, reason);
}

} // namespace Vantrel::Shop
