#pragma once

#include "engine/purchasing/PayoutDefinition.h"
#include "engine/purchasing/Product.h"
#include "engine/purchasing/ProductJson.h"
#include "engine/purchasing/ProductType.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Purchasing
{

// One product the sandbox store sells.
struct SandboxProductEntry
{
    std::string Id;
    ProductType Type = ProductType::Consumable;
    PayoutDefinition Payout;
    ProductMetadata Metadata;
};

// The sandbox store's products, read from the game's catalogue file:
//
//     {"Products": [{"Id": "coins_1000", "ProductType": "Consumable",
//                    "Payout": {"kind": "Currency", "subtype": "Coins", "quantity": 1000},
//                    "Store": {"Title": "...", "Description": "...", "PriceText": "$0.99"}}, ...]}
//
// Fields the store does not read (the game's "ShopType", "VirtualCurrencyPrices") are left
// to the game. Identifiers are only compared, never used as paths or commands.
class SandboxProductCatalogue
{
public:
    // None, with the problem in `error`, when the text is not such a catalogue.
    static std::optional<SandboxProductCatalogue> Parse(std::string_view text, ProductDataError& error);
    // Reads a file of the data folder through Application::ReadDataFile. None when it is
    // missing or broken; the problem is logged as an error naming the file and the field.
    static std::optional<SandboxProductCatalogue> Load(const std::string& fileName);

    const std::vector<SandboxProductEntry>& Products() const { return _products; }
    // The product with that identifier, or nullptr.
    const SandboxProductEntry* Find(const std::string& id) const;

private:
    std::vector<SandboxProductEntry> _products;
};

} // namespace Engine::Purchasing
