/*
 * Sells the heart pack by checking the hearts first and the coins second, so a player with full
 * hearts and too few coins is told HeartsFull. Both checks come before any change, and a balance
 * equal to PRICE is enough.
 */
#include "shop/HeartPackOffer.h"

#include "economy/WalletManager.h"

namespace Vantrel::Shop
{

bool HeartPackOffer::IsOnSale(const InventoryManager& inventory)
{
    return inventory.GetHearts() < InventoryData::HEARTS_MAX;
}

HeartPackPurchaseResult HeartPackOffer::Buy(InventoryManager& inventory, WalletManager& wallet)
{
    if (!IsOnSale(inventory))
    {
        return HeartPackPurchaseResult::HeartsFull;
    }
    if (wallet.GetCoins() < PRICE)
    {
        return HeartPackPurchaseResult::NotEnoughCoins;
    }
    inventory.ModifyHearts(HEARTS);
    wallet.ModifyCoins(-PRICE);
    return HeartPackPurchaseResult::Bought;
}

} // namespace Vantrel::Shop
