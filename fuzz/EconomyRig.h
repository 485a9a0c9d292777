#pragma once

#include "economy/DataManager.h"
#include "economy/InventoryManager.h"
#include "economy/WalletManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Clock.h"

#include <memory>

namespace Vantrel::Fuzz
{

// A fresh player over an in-memory store and a clock the target moves: what the daily rewards
// and the wheel act on.
struct EconomyRig
{
    std::unique_ptr<Engine::PreferenceStore> Store = Engine::PreferenceStore::OpenInMemory();
    DataManager Data{*Store};
    Engine::ManualClock Clock{Engine::FromOADate(46014.5)};
    InventoryManager Inventory{Clock};
    WalletManager Wallet;

    EconomyRig()
    {
        Data.Initialize();
        Data.LoadPlayerData();
        Inventory.Initialize(Data);
        Inventory.LoadData();
        Wallet.Initialize(Data);
    }
    ~EconomyRig() { Inventory.OnDestroy(); }
    EconomyRig(const EconomyRig&) = delete;
    EconomyRig& operator=(const EconomyRig&) = delete;
};

} // namespace Vantrel::Fuzz
