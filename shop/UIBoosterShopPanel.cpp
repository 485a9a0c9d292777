/*
 * Lists the boosters of the store's products for coins and passes the player's clicks on as
 * events. SetupView chooses which products get a card, ties each card to the inventory item whose
 * count it shows, and listens for its buy click. Show fills the list late if the store wasn't
 * ready when the panel was set up.
 */
#include "shop/UIBoosterShopPanel.h"

#include "economy/InventoryManager.h"
#include "engine/services/Log.h"

namespace Vantrel::Shop
{

using Gameplay::Logic::EBoosterType;

// Inventory is shared with the source, while the events start without listeners.
UIBoosterShopPanel::UIBoosterShopPanel(const UIBoosterShopPanel& other)
    : UIProductShopPanel(other), MoreCoinsButton(other.MoreCoinsButton), Inventory(other.Inventory)
{
}

void UIBoosterShopPanel::Show()
{
    // Existing cards are kept on later visits. With no cards and an initialized store, the
    // products are refreshed before spawning, because the cards are made from them.
    if (SpawnedProductViews().empty() && Shop != nullptr && Shop->IsInitialized())
    {
        Shop->RefreshProducts();
        SpawnProducts();
    }
    UIProductShopPanel::Show();
}

EBoosterType UIBoosterShopPanel::ParseBoosterType(const std::string& data)
{
    if (data == "Hammer")
    {
        return EBoosterType::Hammer;
    }
    if (data == "BlockColor")
    {
        return EBoosterType::BlockColor;
    }
    if (data == "BlockSwap")
    {
        return EBoosterType::BlockSwap;
    }
    if (data == "SpikeBomb")
    {
        return EBoosterType::SpikeBomb;
    }
    return EBoosterType::None;
}

// Returning false leaves the product without a card. Shop must be set by now, as its catalogue is
// read without a check.
bool UIBoosterShopPanel::SetupView(ShopProductView& view, const ShopProductMapping& entry, std::size_t)
{
    if (entry.Definition->ShopType != ShopType::BoosterShop)
    {
        return false;
    }
    const EBoosterType booster = ParseBoosterType(entry.Definition->Payout.Data);
    if (booster == EBoosterType::None)
    {
        Engine::Log::ErrorFormat(
            "Could not parse Payout.Data to EBoosterType, check spelling and data. Value: {0}",
            entry.Definition->Payout.Data);
        return false;
    }
    // The item may be null; the card then shows no change of count.
    InventoryItem* item =
        Inventory != nullptr ? Inventory->GetExistingInventoryBoosterItem(booster) : nullptr;
    // The true asks for the coin price from the catalogue in place of the store's text.
    view.Initialize(*entry.Definition, *entry.Product, item, booster, true, Shop->ProductsData());
    view.OnBuyProductClicked.AddListener(this, &UIBoosterShopPanel::OnBuyProductClicked);
    return true;
}

void UIBoosterShopPanel::BindButtons(ObjectEventBinder& buttons)
{
    buttons.BindClick(MoreCoinsButton.Get(), this, &UIBoosterShopPanel::HandleMoreCoinsButtonClicked);
}

void UIBoosterShopPanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    UIProductShopPanel::ForEachReference(field);
    field("MoreCoinsButton", MoreCoinsButton);
    field("Inventory", Inventory);
}

} // namespace Vantrel::Shop
