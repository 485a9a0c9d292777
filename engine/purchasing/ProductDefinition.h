#pragma once

#include "engine/purchasing/ProductType.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine::Purchasing
{

// A product's identifier on one particular store, where it differs from the product's own.
struct StoreSpecificId
{
    std::string Store;
    std::string Id;

    friend bool operator==(const StoreSpecificId&, const StoreSpecificId&) = default;
};

// A product as the game configures it: its identifier, its kind and its identifiers on
// particular stores.
struct ProductDefinition
{
    std::string Id;
    ProductType Type = ProductType::Consumable;
    std::vector<StoreSpecificId> StoreIds;

    // The identifier to ask the named store for: its store-specific one, otherwise Id.
    const std::string& IdForStore(const std::string& store) const
    {
        for (const StoreSpecificId& storeId : StoreIds)
        {
            if (storeId.Store == store)
            {
                return storeId.Id;
            }
        }
        return Id;
    }
};

} // namespace Engine::Purchasing
