#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/purchasing/Product.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "logic/EBoosterType.h"
#include "shop/ShopProductsData.h"
#include "tools/Event.h"
#include "tools/EventBinder.h"
#include "ui/ObjectEventBinder.h"
#include "ui/TemplateContext.h"

#include <optional>

namespace Vantrel
{
class InventoryItem;
struct BoosterVisualData;
} // namespace Vantrel

namespace Vantrel::Shop
{

// One product of a shop: its picture, its title and description (ProductTexts), its price (the
// store's text, or its coin price), the buy button, and for a booster how many the player holds.
class ShopProductView final : public Engine::Component, public Kestrum::IRequiredReferences
{
public:
    ShopProductView() = default;
    // A copy starts without product and listeners, linked to its own parts.
    ShopProductView(const ShopProductView& other);
    ~ShopProductView() override;

    Tools::Event<const ShopProductDefinition&> OnBuyProductClicked;

    Engine::Handle<Engine::Text> PriceText;
    Engine::Handle<Engine::Text> TitleText;
    Engine::Handle<Engine::Text> DescriptionText;
    // A booster's count and its two badges (absent in the coin packs' view).
    Engine::Handle<Engine::Text> CurrentAmountText;
    Engine::Handle<Engine::GameObject> NoAmountImage;
    Engine::Handle<Engine::GameObject> AmountImage;
    Engine::Handle<Engine::Image> ItemImage;
    Engine::Handle<Engine::Button> PurchaseButton;
    // The booster pictures (set with the template; not owned).
    const BoosterVisualData* VisualData = nullptr;

    // The store's price text; with checkRealCurrency and a coin price in the catalogue, that
    // price instead. An item (not owned) is listened to for its amount.
    void Initialize(const ShopProductDefinition& productDefinition,
                    const Engine::Purchasing::Product& product, InventoryItem* existingInventoryItem,
                    Gameplay::Logic::EBoosterType boosterType, bool checkRealCurrency,
                    const ShopProductsData& catalogue);
    // Shows the product's title and description in the current language.
    void OnLocalizationChanged();
    void OnItemInventoryChanged();
    void OnBuyClick();

    const ShopProductDefinition* Definition() const { return _productDefinition; }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    const ShopProductDefinition* _productDefinition = nullptr;
    const Engine::Purchasing::Product* _product = nullptr;
    InventoryItem* _existingInventoryItem = nullptr;
    // The price in coins of a product sold for coins; none for one sold for real money.
    std::optional<int> _coinPrice;
    Tools::EventBinder _itemBinder;
    ObjectEventBinder _buttons;
};

} // namespace Vantrel::Shop

namespace Vantrel
{

// The product views: a coin pack (its picture, its title and description, the store's
// price on the buy button) and a booster (its picture with the count held, the coin price).
// Each is built hidden under parent, as the template its panel copies (ShopProductViewLayout.cpp).
Shop::ShopProductView* BuildCoinPackView(Engine::Transform* parent, const TemplateContext& context);
Shop::ShopProductView* BuildBoosterView(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
