/*
 * Turns product types into their names and back; the parser tries each type's ToString result, so
 * both directions agree on the spelling.
 */
#include "engine/purchasing/ProductType.h"

#include <stdexcept>

namespace Engine::Purchasing
{

const char* ToString(ProductType type)
{
    switch (type)
    {
    case ProductType::Consumable:
        return "Consumable";
    case ProductType::NonConsumable:
        return "NonConsumable";
    case ProductType::Subscription:
        return "Subscription";
    }
    throw std::invalid_argument("unknown product type");
}

std::optional<ProductType> ParseProductType(std::string_view name)
{
    // A type left out of this list would still print but could not be parsed.
    for (ProductType type : {ProductType::Consumable, ProductType::NonConsumable, ProductType::Subscription})
    {
        if (name == ToString(type))
        {
            return type;
        }
    }
    return std::nullopt;
}

} // namespace Engine::Purchasing
