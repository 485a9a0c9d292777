/*
 * Looks products up by exact identifier in a linear scan, so the first added wins among equals.
 */
#include "engine/purchasing/ProductCollection.h"

namespace Engine::Purchasing
{

const Product* ProductCollection::WithId(const std::string& id) const
{
    for (const Product* product : _products)
    {
        if (product->Id() == id)
        {
            return product;
        }
    }
    return nullptr;
}

} // namespace Engine::Purchasing
