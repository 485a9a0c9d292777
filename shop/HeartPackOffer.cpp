/*
 * Decides whether the heart pack may be sold and exchanges coins for hearts; both refusals return
 * before the transaction opens, so they change nothing.
 */
#include "shop/HeartPackOffer.h"

#include "economy/DataManager.h"
#include "economy/WalletManager.h"

namespace Vantrel::Shop
{

bool HeartPackOffer::IsOnSale(const InventoryManager& inventory)
{
    return inventory.GetHearts() < InventoryData::HEARTS_MAX;
}

HeartPackPurchaseResult HeartPackOffer::Buy(DataManager& data, InventoryManager& inventory,
                                            WalletManager& wallet)
{
    // Tested before the price, so a player with full hearts and too few coins gets HeartsFull.
    if (!IsOnSale(inventory))
    {
        return HeartPackPurchaseResult::HeartsFull;
    }
    if (wallet.GetCoins() < PRICE)
    {
        return HeartPackPurchaseResult::NotEnoughCoins;
    }
    DataManager::Transaction transaction(data);
    inventory.ModifyHearts(HEARTS);
    wallet.ModifyCoins(-PRICE);
    return HeartPackPurchaseResult::Bought;
}

} // namespace Vantrel::Shop
