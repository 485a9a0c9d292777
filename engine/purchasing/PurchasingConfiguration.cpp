/*
 * Builds the product list, checking each entry fully before it is appended, so a refused one
 * leaves the list as it was. AddProduct uses FindProduct to keep identifiers unique.
 */
#include "engine/purchasing/PurchasingConfiguration.h"

#include "engine/services/Log.h"

#include <utility>

namespace Engine::Purchasing
{

bool PurchasingConfiguration::AddProduct(const std::string& id, ProductType type,
                                         std::vector<StoreSpecificId> storeIds)
{
    if (id.empty())
    {
        Log::Warning("[Purchasing] A product without identifier was not configured");
        return false;
    }
    if (FindProduct(id) != nullptr)
    {
        Log::WarningFormat("[Purchasing] Product {0} is configured already; the second one was left out", id);
        return false;
    }
    // One bad pair refuses the whole product, not just that pair.
    for (const StoreSpecificId& storeId : storeIds)
    {
        if (storeId.Store.empty() || storeId.Id.empty())
        {
            Log::WarningFormat("[Purchasing] Product {0} has an empty store name or store identifier; it "
                               "was not configured",
                               id);
            return false;
        }
    }
    _products.push_back(ProductDefinition{id, type, std::move(storeIds)});
    return true;
}

// The pointer refers into the vector: a later AddProduct may reallocate it and leave the pointer
// dangling, so use it before adding more.
const ProductDefinition* PurchasingConfiguration::FindProduct(const std::string& id) const
{
    for (const ProductDefinition& product : _products)
    {
        if (product.Id == id)
        {
            return &product;
        }
    }
    return nullptr;
}

} // namespace Engine::Purchasing
