#pragma once

#include <optional>
#include <string_view>

namespace Engine::Purchasing
{

// How the store sells a product: bought again and again, owned once bought, or renewed.
enum class ProductType
{
    Consumable,
    NonConsumable,
    Subscription
};

// "Consumable", "NonConsumable", "Subscription".
const char* ToString(ProductType type);
// The exact (case-sensitive) name; none for anything else.
std::optional<ProductType> ParseProductType(std::string_view name);

} // namespace Engine::Purchasing
