/*
 * Keeps the coin balance in memory and writes it through to the data manager. Initialize must come
 * first, and the data manager must outlive the wallet, which keeps only its address. ModifyCoins
 * stores and flushes before it announces, so listeners hear of a balance already saved.
 */
#include "economy/WalletManager.h"

#include "economy/DataManager.h"
#include "tools/SaturatingMath.h"

#include <stdexcept>

namespace Vantrel
{

DataManager& WalletManager::Data() const
{
    if (!_dataManager)
    {
        throw std::logic_error("WalletManager used before Initialize");
    }
    return *_dataManager;
}

void WalletManager::Initialize(DataManager& dataManager)
{
    _dataManager = &dataManager;
    _coinsWallet = dataManager.GetIntData(_coinDataKey);
    // A stored 40 with a floor of 100000 becomes 100000; a balance at the floor or above causes no
    // write.
    if (_coinsWallet < _minimumCoinsAtStart)
    {
        _coinsWallet = _minimumCoinsAtStart;
        dataManager.StoreIntData(_coinDataKey, _coinsWallet);
        dataManager.SavePlayerData();
    }
}

void WalletManager::ModifyCoins(int delta)
{
    // Fetched first, so a call before Initialize throws with the balance untouched.
    DataManager& data = Data();
    _coinsWallet = Tools::SaturatingAdd(_coinsWallet, delta);
    data.StoreIntData(_coinDataKey, _coinsWallet);
    data.SavePlayerData();
    OnCoinsAmountChanged.Invoke(_coinsWallet);
}

void WalletManager::Reload()
{
    Initialize(Data());
    OnCoinsAmountChanged.Invoke(_coinsWallet);
}

void WalletManager::DEBUG_ClearProgress()
{
    DataManager& data = Data();
    data.StoreIntData(_coinDataKey, _minimumCoinsAtStart);
    data.SavePlayerData();
}

} // namespace Vantrel
