/*
 * Checks the keys ProductTexts builds from a product id, and which texts it shows in five
 * languages. The fixture builds products directly from an id and store metadata, so no store or
 * catalogue takes part. The main test switches the language, then looks up the same three products
 * again: one the language files know, one they don't, and one that has no store texts either.
 */
#include "engine/purchasing/Product.h"
#include "engine/services/Log.h"
#include "shop/ProductTexts.h"
#include "tests/ui/UiTestSupport.h"

#include <gtest/gtest.h>

using Engine::Purchasing::Product;
using Engine::Purchasing::ProductMetadata;
using Kestrum::LanguageCodes;
using Vantrel::Shop::ProductTexts;

namespace
{

class ProductTextsTest : public testing::Test, protected UiTestSupport::LanguageFiles
{
protected:
    // Runs even when an expectation has failed, so a language chosen by one test does not carry
    // over into the next.
    ~ProductTextsTest() override { UseLanguage(LanguageCodes::en_us); }

    static Product Make(const std::string& id, ProductMetadata texts)
    {
        Engine::Purchasing::ProductDefinition definition;
        definition.Id = id;
        return Product(std::move(definition), std::move(texts), {}, true);
    }
};

TEST_F(ProductTextsTest, KeysFollowTheProductId)
{
    EXPECT_EQ(ProductTexts::TitleKey("coins_1000"), "ui_product_coins_1000_title");
    EXPECT_EQ(ProductTexts::DescriptionKey("booster_hammer"), "ui_product_booster_hammer_description");
}

// The game's own texts come first in every language; a product the language files do not know
// shows the store's texts (its id for a store title that is empty), without a warning.
TEST_F(ProductTextsTest, OwnTextsComeFirstAndTheStoresFillIn)
{
    const Product pack = Make("coins_6000", {"$4.99", "Sack of Coins", "6000 coins."});
    const Product unknown = Make("coins_99", {"$0.10", "Handful", "99 coins."});
    const Product untitled = Make("coins_7", {"$0.01", "", ""});
    const struct
    {
        LanguageCodes Language;
        const char* Title;
        const char* Description;
    } cases[] = {
        {LanguageCodes::en_us, "Sack of Coins", "6,000 coins for boosters and hearts."},
        {LanguageCodes::de_de, "Münzsack", "6.000 Münzen für Booster und Herzen."},
        {LanguageCodes::fr_fr, "Sac de pièces", "6\u00A0000 pièces pour les bonus et les cœurs."},
        {LanguageCodes::it_it, "Sacco di monete", "6.000 monete per potenziamenti e cuori."},
        {LanguageCodes::pl_pl, "Worek monet", "6\u00A0000 monet na wzmocnienia i serca."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Kestrum::ToString(c.Language));
        UseLanguage(c.Language);
        // Created anew for each language and after the switch, so the final check covers this
        // pass's six lookups and not the loading of the language.
        Engine::ScopedLogCapture log;
        EXPECT_EQ(ProductTexts::Title(pack), c.Title);
        EXPECT_EQ(ProductTexts::Description(pack), c.Description);
        EXPECT_EQ(ProductTexts::Title(unknown), "Handful");
        EXPECT_EQ(ProductTexts::Description(unknown), "99 coins.");
        EXPECT_EQ(ProductTexts::Title(untitled), "coins_7");
        // Unlike the title, an empty description has no substitute: the id is not shown in its
        // place.
        EXPECT_EQ(ProductTexts::Description(untitled), "");
        EXPECT_TRUE(log.Lines().empty());
    }
}

} // namespace
