#pragma once

#include "economy/InventoryData.h"
#include "economy/InventoryManager.h"

namespace Vantrel
{
class DataManager;
class WalletManager;
} // namespace Vantrel

namespace Vantrel::Shop
{

enum class HeartPackPurchaseResult
{
    Bought,
    NotEnoughCoins,
    // The hearts are full: the pack is not sold and nothing is taken.
    HeartsFull
};

// The heart shop's pack: five hearts (at most five held) for PRICE coins, sold only while a
// heart is missing, so its coins are never taken for nothing. The heart shop offers its
// button only while IsOnSale.
class HeartPackOffer
{
public:
    static constexpr int PRICE = InventoryManager::HACK_HeartPackPrice;
    static constexpr int HEARTS = InventoryData::HEARTS_MAX;

    static bool IsOnSale(const InventoryManager& inventory);
    // The hearts and the price reach the store in one flush: a crash leaves both or neither.
    static HeartPackPurchaseResult Buy(DataManager& data, InventoryManager& inventory, WalletManager& wallet);
};

} // namespace Vantrel::Shop
