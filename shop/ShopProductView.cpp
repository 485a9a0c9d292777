/*
 * Fills one product card from a catalogue definition and a store product, then keeps its price,
 * texts and held count current. Initialize keeps pointers to the definition, product and item it
 * is given, and the refresh methods and the buy click read them again later, so all three must
 * stay alive and in place while the view uses them. A click only passes the definition to the
 * listeners of OnBuyProductClicked; the card takes no payment itself.
 */
#include "shop/ShopProductView.h"

#include "economy/BoosterVisualData.h"
#include "economy/InventoryItem.h"
#include "framework/localization/LocalizedNumbers.h"
#include "shop/ProductTexts.h"

#include <fmt/format.h>

namespace Vantrel::Shop
{

// The product pointers, coin price, binders and event are left out on purpose. The copied handles
// still name the source's parts until OnCloned remaps them.
ShopProductView::ShopProductView(const ShopProductView& other)
    : Engine::Component(other), PriceText(other.PriceText), TitleText(other.TitleText),
      DescriptionText(other.DescriptionText), CurrentAmountText(other.CurrentAmountText),
      NoAmountImage(other.NoAmountImage), AmountImage(other.AmountImage), ItemImage(other.ItemImage),
      PurchaseButton(other.PurchaseButton), VisualData(other.VisualData)
{
}

ShopProductView::~ShopProductView() = default;

void ShopProductView::Initialize(const ShopProductDefinition& productDefinition,
                                 const Engine::Purchasing::Product& product,
                                 InventoryItem* existingInventoryItem,
                                 Gameplay::Logic::EBoosterType boosterType, bool checkRealCurrency,
                                 const ShopProductsData& catalogue)
{
    _productDefinition = &productDefinition;
    _product = &product;
    _existingInventoryItem = existingInventoryItem;
    // Drops the item of an earlier call first, so a view set up twice doesn't listen to two items.
    _itemBinder.UnbindAll();
    if (existingInventoryItem != nullptr)
    {
        _itemBinder.Bind(existingInventoryItem->OnAmountChanged, this,
                         &ShopProductView::OnItemInventoryChanged);
    }
    // Despite its name, checkRealCurrency set to true asks for the coin price: an entry with Price
    // 500 shows 500, while no entry, or false, leaves the store's text.
    const VirtualCurrencyPrices* coins =
        checkRealCurrency ? catalogue.GetVirtualPriceFor(productDefinition.Id) : nullptr;
    _coinPrice = coins != nullptr ? std::optional<int>(coins->Price) : std::nullopt;
    // Both refreshes read the fields set above, so they come after them.
    OnLocalizationChanged();
    OnItemInventoryChanged();
    if (Engine::Image* picture = ItemImage.Get();
        picture != nullptr && productDefinition.ShopType == ShopType::BoosterShop && VisualData != nullptr)
    {
        picture->SetSprite(VisualData->GetIconForBooster(boosterType));
    }
    _buttons.UnbindAll();
    _buttons.BindClick(PurchaseButton.Get(), this, &ShopProductView::OnBuyClick);
}

void ShopProductView::OnLocalizationChanged()
{
    if (_product == nullptr)
    {
        return;
    }
    if (Engine::Text* price = PriceText.Get())
    {
        // The store's own text for real money (its currency and format).
        price->SetText(_coinPrice ? Kestrum::LocalizedNumber(*_coinPrice) : _product->Metadata().PriceText);
    }
    if (Engine::Text* title = TitleText.Get())
    {
        title->SetText(ProductTexts::Title(*_product));
    }
    if (Engine::Text* description = DescriptionText.Get())
    {
        description->SetText(ProductTexts::Description(*_product));
    }
}

void ShopProductView::OnItemInventoryChanged()
{
    Engine::Text* amountText = CurrentAmountText.Get();
    // Coin packs pass no item and have no count text, so they stop here.
    if (amountText == nullptr || _existingInventoryItem == nullptr)
    {
        return;
    }
    // An amount of 0 shows the empty badge with "0"; 3 shows the other badge with "x3".
    const int amount = _existingInventoryItem->Amount;
    if (Engine::GameObject* none = NoAmountImage.Get())
    {
        none->SetActive(amount == 0);
    }
    if (Engine::GameObject* some = AmountImage.Get())
    {
        some->SetActive(amount != 0);
    }
    amountText->SetText(amount == 0 ? std::string("0") : "x" + Kestrum::LocalizedNumber(amount));
}

void ShopProductView::OnBuyClick()
{
    if (_productDefinition != nullptr)
    {
        OnBuyProductClicked.Invoke(*_productDefinition);
    }
}

void ShopProductView::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("PriceText", PriceText);
    field("TitleText", TitleText);
    field("DescriptionText", DescriptionText);
    field("ItemImage", ItemImage);
    field("PurchaseButton", PurchaseButton);
    // Optional because the coin pack's card has no count or badges.
    field("CurrentAmountText", CurrentAmountText, Kestrum::Optional);
    field("NoAmountImage", NoAmountImage, Kestrum::Optional);
    field("AmountImage", AmountImage, Kestrum::Optional);
}

void ShopProductView::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

void ShopProductView::OnDestroy()
{
    // The item isn't owned and may outlive the view, so its event must stop calling here.
    _itemBinder.UnbindAll();
    _buttons.UnbindAll();
}

} // namespace Vantrel::Shop
