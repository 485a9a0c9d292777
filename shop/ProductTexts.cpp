/*
 * Builds localization keys from a product's id and looks up the game's own title and description
 * with them, falling back to the store's metadata.
 */
#include "shop/ProductTexts.h"

#include "engine/purchasing/Product.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedOr.h"

#include <fmt/format.h>

namespace Vantrel::Shop
{

std::string ProductTexts::TitleKey(std::string_view productId)
{
    return fmt::format("ui_product_{0}_title", productId);
}

std::string ProductTexts::DescriptionKey(std::string_view productId)
{
    return fmt::format("ui_product_{0}_description", productId);
}

std::string ProductTexts::Title(const Engine::Purchasing::Product& product)
{
    // An optional that holds an empty string still counts as found, so only a missing value falls
    // through to the store's title.
    if (std::optional<std::string> own =
            Kestrum::LocalizationManager::Instance().TryGetLocalizedValue(TitleKey(product.Id())))
    {
        return std::move(*own);
    }
    const std::string& store = product.Metadata().Title;
    return store.empty() ? product.Id() : store;
}

std::string ProductTexts::Description(const Engine::Purchasing::Product& product)
{
    return Kestrum::LocalizedOr(DescriptionKey(product.Id()), product.Metadata().Description);
}

} // namespace Vantrel::Shop
