#include "cli/ProductsCheck.h"

#include "engine/purchasing/SandboxProductCatalogue.h"
#include "logic/content/ContentReader.h"

#include <array>
#include <map>
#include <string_view>

namespace Vantrel::Cli
{

using Gameplay::Logic::ContentError;
using Gameplay::Logic::ContentException;
using Gameplay::Logic::ContentReader;

namespace
{
constexpr std::array<std::string_view, 4> BOOSTER_NAMES{"Hammer", "BlockSwap", "SpikeBomb", "BlockColor"};

void CheckShopRules(const ContentReader& reader, const nlohmann::json& root)
{
    std::map<std::string, std::string> boosterProducts; // id -> path, to find their prices
    const nlohmann::json& products = reader.Require(root, "", "Products");
    reader.ExpectArray(products, "Products");
    for (std::size_t i = 0; i < products.size(); ++i)
    {
        const std::string path = ContentReader::Index("Products", i);
        const nlohmann::json& product = products[i];
        const std::string id = reader.RequireString(product, path, "Id");
        const std::string shop = reader.RequireString(product, path, "ShopType");
        const nlohmann::json& payout = reader.Require(product, path, "Payout");
        const std::string payoutPath = ContentReader::Join(path, "Payout");
        const std::string kind = reader.GetString(payout, payoutPath, "kind", "");
        if (shop == "CoinShop")
        {
            if (kind != "Currency" || !payout.contains("quantity") || !payout["quantity"].is_number() ||
                payout["quantity"].get<double>() < 1)
            {
                reader.Fail(payoutPath, "a coin pack pays a currency with a quantity of at least 1");
            }
        }
        else if (shop == "BoosterShop")
        {
            const std::string subtype = reader.GetString(payout, payoutPath, "subtype", "");
            const std::string data = reader.GetString(payout, payoutPath, "data", "");
            if (kind != "Item" || subtype != "Booster")
            {
                reader.Fail(payoutPath, "a booster pays an item of subtype \"Booster\"");
            }
            bool known = false;
            for (std::string_view name : BOOSTER_NAMES)
            {
                known = known || data == name;
            }
            if (!known)
            {
                reader.Fail(ContentReader::Join(payoutPath, "data"),
                            "\"" + data + "\" is no booster (Hammer, BlockSwap, SpikeBomb, BlockColor)");
            }
            boosterProducts[id] = path;
        }
        else
        {
            reader.Fail(ContentReader::Join(path, "ShopType"),
                        "\"" + shop + "\" is no shop (CoinShop, BoosterShop)");
        }
    }
    std::map<std::string, bool> priced;
    if (const nlohmann::json* prices = ContentReader::Find(root, "VirtualCurrencyPrices"))
    {
        reader.ExpectArray(*prices, "VirtualCurrencyPrices");
        for (std::size_t i = 0; i < prices->size(); ++i)
        {
            const std::string path = ContentReader::Index("VirtualCurrencyPrices", i);
            const std::string id = reader.RequireString((*prices)[i], path, "Id");
            if (reader.GetInt((*prices)[i], path, "Price", 0) < 1)
            {
                reader.Fail(ContentReader::Join(path, "Price"), "a coin price is at least 1");
            }
            if (boosterProducts.count(id) == 0)
            {
                reader.Fail(ContentReader::Join(path, "Id"),
                            "\"" + id + "\" is no booster product of this file");
            }
            priced[id] = true;
        }
    }
    for (const auto& [id, path] : boosterProducts)
    {
        if (!priced[id])
        {
            reader.Fail(path, "the booster \"" + id + "\" has no coin price in VirtualCurrencyPrices");
        }
    }
}
} // namespace

bool ProductsCheck::Run(const std::filesystem::path& folder, const Gameplay::Logic::ContentSet*,
                        ContentReport& report) const
{
    std::vector<ContentError>& errors = report.Errors;
    const std::filesystem::path file = folder / "products.json";
    const ContentReader reader(file.string());
    try
    {
        const std::string text = ContentReader::ReadText(file);
        const nlohmann::json root = reader.ParseJson(text);
        Engine::Purchasing::ProductDataError storeError;
        if (!Engine::Purchasing::SandboxProductCatalogue::Parse(text, storeError))
        {
            errors.push_back({file.string(), storeError.Where, storeError.Message});
            return true;
        }
        CheckShopRules(reader, root);
    }
    catch (const ContentException& e)
    {
        errors.push_back(e.Error);
    }
    return true;
}

} // namespace Vantrel::Cli
