/*
 * Lists the coin packs for real money and passes on clicks on a pack or on the advert button as
 * events. SetupView skips other products, fills the card and then gives it a picture by its index.
 */
#include "shop/UICoinShopPanel.h"

#include <algorithm>

namespace Vantrel::Shop
{

UICoinShopPanel::UICoinShopPanel(const UICoinShopPanel& other)
    : UIProductShopPanel(other), CoinsFromAdsButton(other.CoinsFromAdsButton),
      PackPictures(other.PackPictures)
{
}

bool UICoinShopPanel::SetupView(ShopProductView& view, const ShopProductMapping& entry, std::size_t index)
{
    if (entry.Definition->ShopType != ShopType::CoinShop)
    {
        return false;
    }
    // No item, no booster and false: the card shows no count and keeps the store's price text.
    view.Initialize(*entry.Definition, *entry.Product, nullptr, Gameplay::Logic::EBoosterType::None, false,
                    Shop->ProductsData());
    if (Engine::Image* picture = view.ItemImage.Get(); picture != nullptr && !PackPictures.empty())
    {
        // With 4 pictures, index 1 takes picture 1, and index 6 is held to 3, the last.
        picture->SetSprite(PackPictures[std::min(index, PackPictures.size() - 1)]);
    }
    view.OnBuyProductClicked.AddListener(this, &UICoinShopPanel::OnBuyProductClicked);
    return true;
}

void UICoinShopPanel::BindButtons(ObjectEventBinder& buttons)
{
    buttons.BindClick(CoinsFromAdsButton.Get(), this, &UICoinShopPanel::OnCoinsForAdClicked);
}

void UICoinShopPanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    UIProductShopPanel::ForEachReference(field);
    field("CoinsFromAdsButton", CoinsFromAdsButton);
}

} // namespace Vantrel::Shop
