#pragma once

#include "economy/CurrencyType.h"
#include "engine/purchasing/Product.h"
#include "engine/purchasing/PurchasingFailures.h"
#include "shop/ShopProductsData.h"
#include "tools/Event.h"

#include <vector>

namespace Vantrel::Shop
{

// A store product with its catalogue definition (nullptr: the catalogue does not list it).
struct ShopProductMapping
{
    const Engine::Purchasing::Product* Product = nullptr;
    const ShopProductDefinition* Definition = nullptr;
};

// The store as the shop panels and the purchase flow use it: its products and their catalogue
// definitions, a purchase request, and the purchase's outcome (see ShopManager, which runs it).
class IStore
{
public:
    Tools::Event<const Engine::Purchasing::Product&, Engine::Purchasing::PurchaseFailure>
        OnProductPurchaseFailed;
    Tools::Event<const Engine::Purchasing::Product&> OnProductPurchaseCompleted;
    // Paid and granted in memory, not yet durable: the store keeps the purchase pending.
    Tools::Event<const Engine::Purchasing::Product&> OnProductPurchaseDeferred;

    IStore() = default;
    IStore(const IStore&) = delete;
    IStore& operator=(const IStore&) = delete;
    virtual ~IStore() = default;

    virtual bool IsInitialized() const = 0;
    // Rebuilds ProductsMapping from the store's products, in the store's order (empty before
    // the store is initialized).
    virtual void RefreshProducts() = 0;
    virtual const std::vector<ShopProductMapping>& ProductsMapping() const = 0;
    virtual const ShopProductsData& ProductsData() const = 0;
    // The product's definition: its mapping, or the catalogue's entry of its identifier; nullptr
    // when neither has one.
    virtual const ShopProductDefinition*
    GetProductDefinition(const Engine::Purchasing::Product& product) const = 0;
    // Starts (real money) or completes (coins) a purchase: true when started or completed.
    virtual bool RequestProductPurchase(const ShopProductDefinition& productDefinition,
                                        CurrencyType currency) = 0;
};

} // namespace Vantrel::Shop
