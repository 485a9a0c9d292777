// The products file, as both of its readers take it: the sandbox store and the shop catalogue.

#include "engine/purchasing/SandboxProductCatalogue.h"
#include "fuzz/BundledContent.h"
#include "fuzz/FuzzTarget.h"
#include "shop/ShopProductsData.h"

namespace Vantrel::Fuzz
{

using Gameplay::Logic::ContentException;

void RunProducts(std::string_view input)
{
    Engine::Purchasing::ProductDataError error;
    // The two readers are judged separately: a file refused by the store still goes on to the shop
    // reader below.
    if (const auto store = Engine::Purchasing::SandboxProductCatalogue::Parse(input, error))
    {
        for (const auto& product : store->Products())
        {
            // Compares addresses, not values. If two entries share an identifier, Find can return
            // the address of only one of them, so the check fails on the other.
            Expect(store->Find(product.Id) == &product, "a product identifier listed twice in the store");
            // Written as >= so that a NaN quantity fails as well.
            Expect(product.Payout.Quantity >= 0.0, "a negative payout");
        }
    }
    else
    {
        Expect(!error.Message.empty(), "the store refused a product file without a reason");
    }
    try
    {
        const Shop::ShopProductsData shop =
            Shop::ShopProductsData::Parse(std::string(input), "products.json");
        for (const auto& product : shop.Products())
        {
            Expect(shop.GetDefinitionWithId(product.Id) == &product, "a product identifier listed twice");
            const bool priced = shop.GetVirtualPriceFor(product.Id) != nullptr;
            // Equality checks both directions at once: a booster without a coin price fails, and
            // so does any other product that has one.
            Expect(priced == (product.ShopType == Shop::ShopType::BoosterShop),
                   "a coin price on a product that is no booster, or a booster without one");
        }
    }
    catch (const ContentException& e)
    {
        ExpectNamed(e.Error);
    }
}

std::vector<std::string> ProductsSeeds()
{
    return BundledContent::Get().Files("products.json");
}

} // namespace Vantrel::Fuzz
