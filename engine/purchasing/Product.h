#pragma once

#include "engine/purchasing/PayoutDefinition.h"
#include "engine/purchasing/ProductDefinition.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine::Purchasing
{

// The texts the store shows for a product, in the buyer's language and currency.
struct ProductMetadata
{
    // The price with its currency, formatted by the store ("0,99 €").
    std::string PriceText;
    std::string Title;
    std::string Description;

    friend bool operator==(const ProductMetadata&, const ProductMetadata&) = default;
};

// One product as the store sells it: the game's definition, the store's texts, what it pays
// out and whether it can be bought now. Products belong to their service and keep their
// address for the service's lifetime (also across initializations).
class Product
{
public:
    Product(ProductDefinition definition, ProductMetadata metadata, std::vector<PayoutDefinition> payouts,
            bool availableToPurchase)
        : _definition(std::move(definition)), _metadata(std::move(metadata)), _payouts(std::move(payouts)),
          _availableToPurchase(availableToPurchase)
    {
    }

    const std::string& Id() const { return _definition.Id; }
    const ProductDefinition& Definition() const { return _definition; }
    const ProductMetadata& Metadata() const { return _metadata; }
    const std::vector<PayoutDefinition>& Payouts() const { return _payouts; }
    // The first payout, or none when the store describes none.
    const PayoutDefinition* Payout() const { return _payouts.empty() ? nullptr : &_payouts.front(); }
    bool AvailableToPurchase() const { return _availableToPurchase; }

    // Set by the service that owns the product.
    void SetDefinition(ProductDefinition definition) { _definition = std::move(definition); }
    void SetMetadata(ProductMetadata metadata) { _metadata = std::move(metadata); }
    void SetPayouts(std::vector<PayoutDefinition> payouts) { _payouts = std::move(payouts); }
    void SetAvailableToPurchase(bool available) { _availableToPurchase = available; }

private:
    ProductDefinition _definition;
    ProductMetadata _metadata;
    std::vector<PayoutDefinition> _payouts;
    bool _availableToPurchase;
};

} // namespace Engine::Purchasing
