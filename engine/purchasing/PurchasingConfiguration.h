#pragma once

#include "engine/purchasing/ProductDefinition.h"

#include <string>
#include <vector>

namespace Engine::Purchasing
{

// The products the game asks the purchase service for, in the order added.
//
//     PurchasingConfiguration configuration;
//     configuration.AddProduct("coins_1000", ProductType::Consumable, {{"Sandbox", "coins_1000"}});
//     service.Initialize(listener, configuration);
class PurchasingConfiguration
{
public:
    // False (warning logged, nothing added) for an empty identifier, an identifier added
    // already, or an empty store name or store identifier.
    bool AddProduct(const std::string& id, ProductType type, std::vector<StoreSpecificId> storeIds = {});

    const std::vector<ProductDefinition>& Products() const { return _products; }
    const ProductDefinition* FindProduct(const std::string& id) const;

private:
    std::vector<ProductDefinition> _products;
};

} // namespace Engine::Purchasing
