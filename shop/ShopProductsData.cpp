/*
 * Turns the catalogue's JSON text into a ShopProductsData and checks it on the way. Load reads the
 * file and hands its text to Parse, which reads the products first, then the coin prices, and last
 * looks for boosters left without a price. That order matters, because a price is checked against
 * the products already read. A broken rule goes to the reader's Fail with the path of the field,
 * so a catalogue is returned only when it has passed every check here.
 */
#include "shop/ShopProductsData.h"

#include "economy/BoosterNames.h"
#include "engine/purchasing/ProductJson.h"
#include "logic/content/ContentReader.h"

#include <set>

namespace Vantrel::Shop
{

using Engine::Purchasing::PayoutKind;
using Engine::Purchasing::ProductDataError;
using Gameplay::Logic::ContentReader;

namespace
{

// The match is exact, so "coinshop" is refused. Nothing is returned after the last Fail: the
// function relies on Fail throwing.
ShopType ReadShopType(const ContentReader& reader, const nlohmann::json& product, const std::string& path)
{
    const std::string shop = reader.RequireString(product, path, "ShopType");
    if (shop == "CoinShop")
    {
        return ShopType::CoinShop;
    }
    if (shop == "BoosterShop")
    {
        return ShopType::BoosterShop;
    }
    reader.Fail(ContentReader::Join(path, "ShopType"), "\"" + shop + "\" is no shop (CoinShop, BoosterShop)");
}

// The shop's rules for what a product of each shop pays.
void CheckPayout(const ContentReader& reader, const ShopProductDefinition& product, const std::string& path)
{
    const std::string payoutPath = ContentReader::Join(path, "Payout");
    const Engine::Purchasing::PayoutDefinition& payout = product.Payout;
    if (product.ShopType == ShopType::CoinShop)
    {
        // The quantity is compared as a fraction: 0.5 is refused, 1 is accepted.
        if (payout.Kind != PayoutKind::Currency || payout.Quantity < 1.0)
        {
            reader.Fail(payoutPath, "a coin pack pays a currency with a quantity of at least 1");
        }
        // A coin pack must leave here, since the booster rules below would refuse its currency
        // payout.
        return;
    }
    if (payout.Kind != PayoutKind::Item || payout.Subtype != "Booster")
    {
        reader.Fail(payoutPath, "a booster pays an item of subtype \"Booster\"");
    }
    // Checking the name at load time stops a misspelt booster here, before the booster panel would
    // have to leave the product out.
    if (!BoosterNames::Parse(payout.Data))
    {
        reader.Fail(ContentReader::Join(payoutPath, "data"),
                    "\"" + payout.Data + "\" is no booster (" + BoosterNames::List() + ")");
    }
}

// Reads one entry of Products. The optionals are dereferenced straight after their checks, which
// again relies on Fail throwing.
ShopProductDefinition ReadProduct(const ContentReader& reader, const nlohmann::json& product,
                                  const std::string& path)
{
    reader.ExpectObject(product, path);
    // "Store" is accepted but not read here, because its texts belong to the sandbox store.
    // Without it in this list, an entry that carries those texts would be refused.
    reader.RejectUnknownFields(product, path, {"Id", "ProductType", "ShopType", "Payout", "Store"});
    ShopProductDefinition definition;
    definition.Id = reader.RequireString(product, path, "Id");
    if (definition.Id.empty())
    {
        reader.Fail(ContentReader::Join(path, "Id"), "must not be empty");
    }
    // The ProductJson calls report a problem through an empty optional and this object. Passing
    // its Where and Message to Fail makes such problems surface like the reader's own.
    ProductDataError error;
    const std::optional<Engine::Purchasing::ProductType> type =
        Engine::Purchasing::ProductJson::ReadProductType(product, path, error);
    if (!type)
    {
        reader.Fail(error.Where, error.Message);
    }
    definition.ProductType = *type;
    definition.ShopType = ReadShopType(reader, product, path);
    const std::optional<Engine::Purchasing::PayoutDefinition> payout =
        Engine::Purchasing::ProductJson::ReadPayout(reader.Require(product, path, "Payout"),
                                                    ContentReader::Join(path, "Payout"), error);
    if (!payout)
    {
        reader.Fail(error.Where, error.Message);
    }
    definition.Payout = *payout;
    // Needs both ShopType and Payout filled in, since the shop decides which payout rules apply.
    CheckPayout(reader, definition, path);
    return definition;
}

} // namespace

// Searches in catalogue order. The pointer leads into _products, so a later AddProduct can leave
// it dangling.
const ShopProductDefinition* ShopProductsData::GetDefinitionWithId(const std::string& id) const
{
    for (const ShopProductDefinition& definition : _products)
    {
        if (definition.Id == id)
        {
            return &definition;
        }
    }
    return nullptr;
}

const Shop::VirtualCurrencyPrices* ShopProductsData::GetVirtualPriceFor(const std::string& id) const
{
    // Inside the class the member VirtualCurrencyPrices hides the type of the same name, so the
    // type has to be written with Shop::.
    for (const Shop::VirtualCurrencyPrices& price : VirtualCurrencyPrices)
    {
        if (price.Id == id)
        {
            return &price;
        }
    }
    return nullptr;
}

ShopProductsData ShopProductsData::Load(const std::filesystem::path& contentFolder)
{
    const std::filesystem::path file = contentFolder / FILE_NAME;
    return Parse(ContentReader::ReadText(file, contentFolder), file.string());
}

// The file name only labels errors; no file is opened here, so text from any source can be parsed.
ShopProductsData ShopProductsData::Parse(const std::string& text, const std::string& fileName)
{
    const ContentReader reader(fileName);
    const nlohmann::json root = reader.ParseJson(text);
    reader.ExpectObject(root, "");
    reader.RejectUnknownFields(root, "", {"Products", "VirtualCurrencyPrices"});
    const nlohmann::json& products = reader.Require(root, "", "Products");
    reader.ExpectArray(products, "Products");
    ShopProductsData data;
    for (std::size_t i = 0; i < products.size(); ++i)
    {
        const std::string path = ContentReader::Index("Products", i);
        ShopProductDefinition definition = ReadProduct(reader, products[i], path);
        // Tested before the definition is added, as it would otherwise find itself and count as a
        // duplicate.
        if (data.GetDefinitionWithId(definition.Id) != nullptr)
        {
            reader.Fail(ContentReader::Join(path, "Id"), "\"" + definition.Id + "\" is listed twice");
        }
        data._products.push_back(std::move(definition));
    }
    // The price list may be absent, which suits a catalogue of coin packs alone; the last loop
    // refuses the absence once there is a booster.
    if (const nlohmann::json* prices = ContentReader::Find(root, "VirtualCurrencyPrices"))
    {
        reader.ExpectArray(*prices, "VirtualCurrencyPrices");
        for (std::size_t i = 0; i < prices->size(); ++i)
        {
            const std::string path = ContentReader::Index("VirtualCurrencyPrices", i);
            const nlohmann::json& entry = (*prices)[i];
            reader.ExpectObject(entry, path);
            reader.RejectUnknownFields(entry, path, {"Id", "Price"});
            Shop::VirtualCurrencyPrices price{
                reader.RequireString(entry, path, "Id"),
                reader.AsInt(reader.Require(entry, path, "Price"), ContentReader::Join(path, "Price"))};
            if (price.Price < 1)
            {
                reader.Fail(ContentReader::Join(path, "Price"), "a coin price is at least 1");
            }
            // All products are known by now, so an unknown Id and the Id of a coin pack are both
            // refused here.
            const ShopProductDefinition* product = data.GetDefinitionWithId(price.Id);
            if (product == nullptr || product->ShopType != ShopType::BoosterShop)
            {
                reader.Fail(ContentReader::Join(path, "Id"),
                            "\"" + price.Id + "\" is no booster product of this file");
            }
            if (data.GetVirtualPriceFor(price.Id) != nullptr)
            {
                reader.Fail(ContentReader::Join(path, "Id"), "\"" + price.Id + "\" is priced twice");
            }
            data.VirtualCurrencyPrices.push_back(std::move(price));
        }
    }
    // The reverse check: the loop above proves that each price has a booster, this one that each
    // booster has a price. With a coin pack at index 0 and an unpriced booster at index 1, the
    // pack is passed over and the failure names index 1.
    for (std::size_t i = 0; i < data._products.size(); ++i)
    {
        const ShopProductDefinition& product = data._products[i];
        if (product.ShopType == ShopType::BoosterShop && data.GetVirtualPriceFor(product.Id) == nullptr)
        {
            reader.Fail(ContentReader::Index("Products", i),
                        "the booster \"" + product.Id + "\" has no coin price in VirtualCurrencyPrices");
        }
    }
    return data;
}

} // namespace Vantrel::Shop
