#pragma once

#include "shop/ShopProductDefinition.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Shop
{

// The shop catalogue: the products in catalogue order and the coin prices of those sold for
// coins, read from products.json of the content folder (the file the sandbox store sells from):
//
//     {"Products": [{"Id": "booster_hammer", "ProductType": "Consumable", "ShopType": "BoosterShop",
//                    "Payout": {"kind": "Item", "subtype": "Booster", "quantity": 1, "data": "Hammer"},
//                    "Store": {...the sandbox store's texts...}}, ...],
//      "VirtualCurrencyPrices": [{"Id": "booster_hammer", "Price": 500}, ...]}
//
// The catalogue's rules: a coin pack pays a currency of at least one coin; a booster pays one
// named booster and has a coin price; only boosters have coin prices, each one.
class ShopProductsData
{
public:
    static constexpr std::string_view FILE_NAME = "products.json";

    // The coin prices by product identifier.
    std::vector<Shop::VirtualCurrencyPrices> VirtualCurrencyPrices;

    const std::vector<ShopProductDefinition>& Products() const { return _products; }

    // The first definition with that Id, or nullptr.
    const ShopProductDefinition* GetDefinitionWithId(const std::string& id) const;
    // The first coin price of that Id, or nullptr.
    const Shop::VirtualCurrencyPrices* GetVirtualPriceFor(const std::string& id) const;

    // Throws ContentException naming the file and the field of the first problem.
    static ShopProductsData Load(const std::filesystem::path& contentFolder);
    static ShopProductsData Parse(const std::string& text, const std::string& fileName);

    // A catalogue built in code (tests, tools); not checked against the rules above.
    void AddProduct(ShopProductDefinition definition) { _products.push_back(std::move(definition)); }

private:
    std::vector<ShopProductDefinition> _products;
};

} // namespace Vantrel::Shop
