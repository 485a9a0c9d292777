#pragma once

#include <string>
#include <string_view>

namespace Engine::Purchasing
{
class Product;
}

namespace Vantrel::Shop
{

// The title and description the shop shows for a product: the game's own text in the current
// language ("ui_product_<Id>_title", "ui_product_<Id>_description") when it has one, else the
// store's (a store title that is empty gives the product's id). Prices are always the store's.
class ProductTexts
{
public:
    ProductTexts() = delete;

    static std::string TitleKey(std::string_view productId);
    static std::string DescriptionKey(std::string_view productId);

    static std::string Title(const Engine::Purchasing::Product& product);
    static std::string Description(const Engine::Purchasing::Product& product);
};

} // namespace Vantrel::Shop
