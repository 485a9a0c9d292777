#pragma once

#include "engine/purchasing/PayoutDefinition.h"
#include "engine/purchasing/ProductType.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Engine::Purchasing
{

// A problem in a product data file: where (a field path such as "Products[2].Payout.kind", or
// a line for a syntax error) and what.
struct ProductDataError
{
    std::string Where;
    std::string Message;

    std::string ToString() const { return Where.empty() ? Message : Where + ": " + Message; }
};

// Reads the purchase service's parts of a product entry in a content file, so that every
// reader of a catalogue checks them alike. `path` names the value read, for the error.
namespace ProductJson
{

// The entry's "ProductType": "Consumable", "NonConsumable" or "Subscription".
std::optional<ProductType> ReadProductType(const nlohmann::json& entry, const std::string& path,
                                           ProductDataError& error);

// A payout object: {"kind": "Currency" | "Item" | "Other", "quantity": number >= 0,
// "subtype": text, "data": text}; subtype and data may be left out (empty). Other fields are
// refused (a misspelt name would otherwise be lost silently).
std::optional<PayoutDefinition> ReadPayout(const nlohmann::json& payout, const std::string& path,
                                           ProductDataError& error);

} // namespace ProductJson

} // namespace Engine::Purchasing
