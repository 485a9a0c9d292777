#pragma once

#include "tools/Event.h"

#include <string>

namespace Vantrel
{

class DataManager;

// The coin balance, stored as an integer under "user_coins_amount"; every change is stored,
// flushed and announced with the new balance.
class WalletManager
{
public:
    static constexpr int LEVEL_UNLOCK_PRICE_TO_MOVE_SOMEWHERE = 1150;
    static constexpr int COINS_FOR_ONE_STAR = 10;
    static constexpr int COINS_FOR_TWO_STARS = 20;
    static constexpr int COINS_FOR_THREE_STARS = 30;
    // The coin floor unless the product's settings say otherwise: the balance is raised to it at
    // every start.
    static constexpr int MINIMUM_COINS_AT_START = 100000;

    Tools::Event<int> OnCoinsAmountChanged;

    // `minimumCoinsAtStart`: the floor of this build (0: none).
    explicit WalletManager(int minimumCoinsAtStart = MINIMUM_COINS_AT_START)
        : _minimumCoinsAtStart(minimumCoinsAtStart)
    {
    }

    // Reads the balance (0 when absent) and raises it to the floor, storing and flushing that; no
    // event.
    void Initialize(DataManager& dataManager);
    int GetMinimumCoinsAtStart() const { return _minimumCoinsAtStart; }
    int GetCoins() const { return _coinsWallet; }
    // Balance += delta (no lower bound: callers check first; the sum saturates at the int range),
    // stored, flushed, announced; also for 0.
    void ModifyCoins(int delta);
    // Writes the floor under the key and flushes; the balance in memory stays.
    void DEBUG_ClearProgress();
    // Reads the balance back from the store as Initialize does, then announces it.
    void Reload();

private:
    DataManager& Data() const;

    int _minimumCoinsAtStart;
    int _coinsWallet = 0;
    const std::string _coinDataKey = "user_coins_amount";
    DataManager* _dataManager = nullptr;
};

} // namespace Vantrel
