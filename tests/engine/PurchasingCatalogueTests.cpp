/*
 * Checks the data that purchases are built from: the store's product file, the products a game
 * configures and the written names of the product and payout kinds. Parsing a file yields either a
 * catalogue or one error made of a place and a message, and loading by name logs that same pair
 * with the file's name in front. Most broken inputs are one valid entry with a single change, so
 * the reported place can be traced to that change. The shipped file is read twice, as a catalogue
 * and as raw JSON, because the shop and coin price fields are compared from the raw side.
 */
#include "PurchasingTestSupport.h"
#include "engine/purchasing/ProductJson.h"
#include "engine/purchasing/PurchasingConfiguration.h"
#include "engine/purchasing/SandboxProductCatalogue.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"

#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Purchasing;
using namespace PurchasingTests;

namespace
{

// One valid product entry with one field replaced (or removed, for a null value).
std::string CatalogueWith(const std::string& pointer, const nlohmann::json& value)
{
    // Valid as it stands, so whatever Parse rejects comes from the change made below.
    nlohmann::json root = nlohmann::json::parse(R"({"Products": [
      {"Id": "a", "ProductType": "Consumable",
       "Payout": {"kind": "Currency", "subtype": "Coins", "quantity": 10, "data": ""},
       "Store": {"Title": "A", "Description": "", "PriceText": "$1"}}]})");
    // A pointer such as "/Products/0/Payout/kind" walks through object members and list positions;
    // the number picks the element.
    const nlohmann::json::json_pointer at(pointer);
    if (value.is_null())
    {
        // Removes the last part of the pointer from its parent. Null stands for removal here, so
        // this helper cannot produce a field that holds null.
        root[at.parent_pointer()].erase(at.back());
    }
    else
    {
        // Creates what does not exist yet: "/Products/0/Store/Price" adds an unknown field, and
        // "/Products/1" appends a second product to the list of one, which is how the repeated
        // identifier is made.
        root[at] = value;
    }
    return root.dump();
}

struct BrokenCase
{
    std::string Text;
    // A line and column for text that is not JSON, a path such as Products[0].Id for a wrong
    // field, and empty when the document as a whole has the wrong shape.
    std::string Where;
    // Compared in full, so changing a message in the parser means changing it here.
    std::string Message;
};

// The nesting limit can be checked by counting. The opening text takes 13 columns and its brace is
// level 1, so bracket number n opens level n + 1. Level 65, the first beyond 64, is bracket 64 at
// column 13 + 64 = 77. Parsing has to stop there and not descend through 100,000 levels.
TEST(SandboxProductCatalogue, BrokenFilesNameTheFieldAndTheProblem)
{
    using nlohmann::json;
    // Lines and columns count from 1. In the second case the third line has 4 spaces, the brace at
    // column 5, the first comma at 15 and the unexpected one at 16. For the overflowing number the
    // column is that of its first digit, 39. The misspelt "quantiy" is intended: an unknown name
    // inside a payout or store object is refused, so a typing error cannot pass as an omitted
    // optional field.
    const std::vector<BrokenCase> cases = {
        {"", "line 1, column 1", "not valid JSON"},
        {"{\n  \"Products\": [\n    {\"Id\": \"a\",,}\n  ]\n}", "line 3, column 16", "not valid JSON"},
        // Found by the products fuzzer: a number beyond every type escaped as another exception.
        {"{\"Products\": [{\"Payout\": {\"quantity\": 1e999}}]}", "line 1, column 39",
         "not valid JSON: number overflow parsing '1e999'"},
        {"{\"Products\": " + std::string(100000, '['), "line 1, column 77",
         "not valid JSON: nested deeper than 64 levels"},
        {"[]", "", "the file must hold a JSON object"},
        {"{}", "Products", "is missing"},
        {R"({"Products": {}})", "Products", "must be a list"},
        {R"({"Products": [7]})", "Products[0]", "must be an object"},
        {CatalogueWith("/Products/0/Id", nullptr), "Products[0].Id", "is missing"},
        {CatalogueWith("/Products/0/Id", 5), "Products[0].Id", "must be a text"},
        {CatalogueWith("/Products/0/Id", ""), "Products[0].Id", "must not be empty"},
        {CatalogueWith("/Products/1", json::parse(CatalogueWith("/Products/0/Id", "a"))["Products"][0]),
         "Products[1].Id", "\"a\" is listed twice"},
        {CatalogueWith("/Products/0/ProductType", nullptr), "Products[0].ProductType", "is missing"},
        {CatalogueWith("/Products/0/ProductType", "consumable"), "Products[0].ProductType",
         "\"consumable\" is not Consumable, NonConsumable or Subscription"},
        {CatalogueWith("/Products/0/Payout", nullptr), "Products[0].Payout", "is missing"},
        {CatalogueWith("/Products/0/Payout", "coins"), "Products[0].Payout", "must be an object"},
        {CatalogueWith("/Products/0/Payout/kind", nullptr), "Products[0].Payout.kind", "is missing"},
        {CatalogueWith("/Products/0/Payout/kind", "Coins"), "Products[0].Payout.kind",
         "\"Coins\" is not Currency, Item or Other"},
        {CatalogueWith("/Products/0/Payout/quantity", nullptr), "Products[0].Payout.quantity", "is missing"},
        {CatalogueWith("/Products/0/Payout/quantity", "10"), "Products[0].Payout.quantity",
         "must be a number"},
        {CatalogueWith("/Products/0/Payout/quantity", -1), "Products[0].Payout.quantity",
         "must not be negative"},
        {CatalogueWith("/Products/0/Payout/data", 3), "Products[0].Payout.data", "must be a text"},
        {CatalogueWith("/Products/0/Payout/quantiy", 3), "Products[0].Payout.quantiy",
         "is not a payout field (kind, subtype, quantity, data)"},
        {CatalogueWith("/Products/0/Store", nullptr), "Products[0].Store", "is missing"},
        {CatalogueWith("/Products/0/Store/Title", nullptr), "Products[0].Store.Title", "is missing"},
        {CatalogueWith("/Products/0/Store/Title", ""), "Products[0].Store.Title", "must not be empty"},
        {CatalogueWith("/Products/0/Store/Description", false), "Products[0].Store.Description",
         "must be a text"},
        {CatalogueWith("/Products/0/Store/PriceText", nullptr), "Products[0].Store.PriceText", "is missing"},
        {CatalogueWith("/Products/0/Store/Price", "$1"), "Products[0].Store.Price",
         "is not a store field (Title, Description, PriceText)"},
    };
    for (const BrokenCase& c : cases)
    {
        SCOPED_TRACE(c.Text);
        // Made anew for each case, so a place or message left from an earlier one cannot satisfy
        // the checks.
        ProductDataError error;
        EXPECT_EQ(SandboxProductCatalogue::Parse(c.Text, error), std::nullopt);
        EXPECT_EQ(error.Where, c.Where);
        EXPECT_EQ(error.Message, c.Message);
    }
}

TEST(SandboxProductCatalogue, OptionalPartsAndTheGamesOwnFieldsAreAccepted)
{
    // Unknown fields are accepted beside a product's own ones and at the top of the file, unlike
    // inside Payout and Store. A quantity of 0 is also valid; the limit lies below it.
    ProductDataError error;
    const auto catalogue = SandboxProductCatalogue::Parse(
        R"({"Products": [{"Id": "p", "ProductType": "Subscription", "ShopType": "CoinShop",
            "Payout": {"kind": "Other", "quantity": 0},
            "Store": {"Title": "P", "Description": "", "PriceText": "$1"}}],
            "VirtualCurrencyPrices": [{"Id": "p", "Price": 5}]})",
        error);
    ASSERT_TRUE(catalogue.has_value()) << error.ToString();
    ASSERT_EQ(catalogue->Products().size(), 1u);
    const SandboxProductEntry& entry = catalogue->Products()[0];
    EXPECT_EQ(entry.Type, ProductType::Subscription);
    // The omitted subtype and data become empty texts.
    EXPECT_EQ(entry.Payout, (PayoutDefinition{PayoutKind::Other, "", 0.0, ""}));
    // Find returns the address of the element in the list, not of a copy, so the catalogue has to
    // outlive the pointer.
    EXPECT_EQ(catalogue->Find("p"), &entry);
    EXPECT_EQ(catalogue->Find("q"), nullptr);
}

TEST(SandboxProductCatalogue, LoadLogsTheFileAndTheField)
{
    DataFolder folder("catalogue");
    folder.Write("products.json", CatalogueWith("/Products/0/Payout/kind", "Gold"));
    ScopedLogCapture log;
    // Each of these three calls logs in turn, so the lines checked below follow the order of the
    // calls.
    EXPECT_EQ(SandboxProductCatalogue::Load("products.json"), std::nullopt);
    EXPECT_EQ(SandboxProductCatalogue::Load("missing.json"), std::nullopt);
    // This path leads out of the data folder, and such a path is refused.
    EXPECT_EQ(SandboxProductCatalogue::Load("../products.json"), std::nullopt) << "stays in the data folder";
    ASSERT_GE(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].Level, LogLevel::Error);
    // The place and message are those of Parse; loading adds the tag and the file name in front.
    EXPECT_EQ(log.Lines()[0].Text,
              "[Purchasing] products.json: Products[0].Payout.kind: \"Gold\" is not Currency, Item or Other");
    EXPECT_EQ(log.Lines()[1].Text,
              "[Purchasing] missing.json: the store's product file is missing or cannot be read");
}

// The game's shipped catalogue: the coin packs and the four boosters, as the shops expect them.
TEST(ShippedProductCatalogue, HoldsTheCoinPacksAndTheFourBoostersWithTheirPrices)
{
    const std::filesystem::path previous = Application::DataPath();
    Application::SetDataPath(std::filesystem::path(BB_SOURCE_DIR) / "content");
    const std::optional<std::string> text = Application::ReadDataFile("products.json");
    const std::optional<SandboxProductCatalogue> catalogue = SandboxProductCatalogue::Load("products.json");
    // The data path is shared by the whole process. It is put back before the first assertion,
    // because a failed ASSERT returns at once and would leave later tests with the wrong folder.
    Application::SetDataPath(previous);
    ASSERT_TRUE(text.has_value());
    ASSERT_TRUE(catalogue.has_value());

    const nlohmann::json root = nlohmann::json::parse(*text);
    std::map<std::string, int> coinPrices;
    for (const nlohmann::json& price : root.at("VirtualCurrencyPrices"))
    {
        // emplace reports false for an identifier that is already there, so a second price for the
        // same product fails here instead of being dropped silently.
        EXPECT_TRUE(
            coinPrices.emplace(price.at("Id").get<std::string>(), price.at("Price").get<int>()).second);
    }

    int coinPacks = 0;
    std::vector<std::string> boosters;
    for (const nlohmann::json& product : root.at("Products"))
    {
        const std::string id = product.at("Id").get<std::string>();
        SCOPED_TRACE(id);
        // Walks the raw list and looks each product up in the catalogue, so a product lost in
        // parsing is noticed.
        const SandboxProductEntry* entry = catalogue->Find(id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Type, ProductType::Consumable);
        EXPECT_FALSE(entry->Metadata.Description.empty());
        const std::string shop = product.at("ShopType").get<std::string>();
        if (shop == "CoinShop")
        {
            ++coinPacks;
            EXPECT_EQ(entry->Payout.Kind, PayoutKind::Currency);
            EXPECT_GT(entry->Payout.Quantity, 0.0);
            EXPECT_EQ(coinPrices.count(id), 0u) << "coin packs are sold for real money only";
        }
        else
        {
            ASSERT_EQ(shop, "BoosterShop");
            EXPECT_EQ(entry->Payout.Kind, PayoutKind::Item);
            EXPECT_EQ(entry->Payout.Subtype, "Booster");
            boosters.push_back(entry->Payout.Data);
            // Has to come before the lookup below: operator[] would insert a missing identifier
            // with a price of 0 and distort the count of prices at the end.
            ASSERT_EQ(coinPrices.count(id), 1u) << "every booster has a coin price";
            EXPECT_GT(coinPrices[id], 0);
        }
    }
    EXPECT_GE(coinPacks, 1);
    // The set proves that the four names occur and no others; the count after it proves that none
    // occurs twice.
    EXPECT_EQ(std::set<std::string>(boosters.begin(), boosters.end()),
              (std::set<std::string>{"Hammer", "BlockSwap", "SpikeBomb", "BlockColor"}));
    EXPECT_EQ(boosters.size(), 4u);
    // Four boosters each have a price, so a total of four leaves no price for a product that is
    // not a booster.
    EXPECT_EQ(coinPrices.size(), 4u);
}

TEST(PurchasingConfiguration, RefusesEmptyAndRepeatedIdentifiers)
{
    ScopedLogCapture log;
    PurchasingConfiguration configuration;
    EXPECT_TRUE(configuration.AddProduct("a", ProductType::Consumable));
    // The optional map gives the identifier that a named store uses for the product.
    EXPECT_TRUE(configuration.AddProduct("b", ProductType::Subscription, {{"Sandbox", "sb"}}));
    // Four refusals follow, each with one warning: an empty identifier, a repeated one, an empty
    // identifier for a store and an empty store name.
    EXPECT_FALSE(configuration.AddProduct("", ProductType::Consumable));
    EXPECT_FALSE(configuration.AddProduct("a", ProductType::NonConsumable));
    EXPECT_FALSE(configuration.AddProduct("c", ProductType::Consumable, {{"Sandbox", ""}}));
    EXPECT_FALSE(configuration.AddProduct("d", ProductType::Consumable, {{"", "d"}}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);

    ASSERT_EQ(configuration.Products().size(), 2u);
    EXPECT_EQ(configuration.Products()[0].Type, ProductType::Consumable) << "the first one stays";
    const ProductDefinition* b = configuration.FindProduct("b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->IdForStore("Sandbox"), "sb");
    // A store without an entry in the map gets the product's own identifier.
    EXPECT_EQ(b->IdForStore("Elsewhere"), "b");
    // A bad store entry rejects the whole product; it is not added without the entry.
    EXPECT_EQ(configuration.FindProduct("c"), nullptr);
}

TEST(PurchasingNames, ParseExactlyWhatToStringWrites)
{
    for (ProductType type : {ProductType::Consumable, ProductType::NonConsumable, ProductType::Subscription})
    {
        // Each name is written and read back, so a kind whose two directions disagree is found.
        EXPECT_EQ(ParseProductType(ToString(type)), type);
    }
    for (PayoutKind kind : {PayoutKind::Currency, PayoutKind::Item, PayoutKind::Other})
    {
        EXPECT_EQ(ParsePayoutKind(ToString(kind)), kind);
    }
    // Reading is exact: case matters, and the space at the end of the next text is not trimmed.
    EXPECT_EQ(ParseProductType("consumable"), std::nullopt);
    EXPECT_EQ(ParsePayoutKind("Currency "), std::nullopt);
    EXPECT_EQ(ParsePayoutKind(""), std::nullopt);
}

} // namespace
