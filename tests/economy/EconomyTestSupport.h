#pragma once

#include "economy/DataManager.h"
#include "economy/GameDataManager.h"
#include "economy/GameProgressManager.h"
#include "economy/InventoryManager.h"
#include "economy/SettingsManager.h"
#include "economy/WalletManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Clock.h"

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace EconomyTests
{

// A fresh folder under the system's temporary folder, removed when the object goes.
class TempFolder
{
public:
    TempFolder()
    {
        std::random_device seed;
        _path = std::filesystem::temp_directory_path() /
                ("bb-economy-" + std::to_string(::getpid()) + "-" + std::to_string(seed() % 1000000));
        std::filesystem::create_directories(_path);
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path StoreFile() const { return _path / Engine::PreferenceStore::FILE_NAME; }

private:
    std::filesystem::path _path;
};

// The values kept aside for `key` (under key.corrupt-<time>[-n]), in the order of their names.
inline std::vector<Engine::PreferenceStore::Value> KeptAside(const Engine::PreferenceStore& store,
                                                             const std::string& key)
{
    std::vector<Engine::PreferenceStore::Value> kept;
    const std::string prefix = key + Vantrel::DataManager::CORRUPT_SUFFIX + "-";
    for (const auto& [name, value] : store.Values())
    {
        if (name.rfind(prefix, 0) == 0)
        {
            kept.push_back(value);
        }
    }
    return kept;
}

// One run of the game's persistent managers over one store, started in the application's order
// (data, settings, progress, inventory, wallet); destroying it closes the application.
struct Session
{
    std::unique_ptr<Engine::PreferenceStore> Store;
    Vantrel::DataManager Data;
    std::unique_ptr<Vantrel::SettingsManager> Settings;
    Vantrel::GameDataManager Levels;
    Vantrel::GameProgressManager Progress;
    Vantrel::InventoryManager Inventory;
    Vantrel::WalletManager Wallet;

    Session(std::unique_ptr<Engine::PreferenceStore> store, const Engine::IClock& clock,
            Vantrel::GameData& catalogue)
        : Store(std::move(store)), Data(*Store), Levels(catalogue), Progress(Levels), Inventory(clock)
    {
        Data.Initialize();
        Data.LoadPlayerData();
        Settings = std::make_unique<Vantrel::SettingsManager>(Data);
        Progress.Initialize(Data, Wallet);
        Progress.LoadData();
        Inventory.Initialize(Data);
        Inventory.LoadData();
        Wallet.Initialize(Data);
    }
    ~Session() { Inventory.OnDestroy(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
};

// The inventory and the wallet of one player over an in-memory store, on a clock the test moves.
struct Player
{
    std::unique_ptr<Engine::PreferenceStore> Store = Engine::PreferenceStore::OpenInMemory();
    Vantrel::DataManager Data{*Store};
    Engine::ManualClock Clock{Engine::FromOADate(46014.5)};
    Vantrel::InventoryManager Inventory{Clock};
    Vantrel::WalletManager Wallet;

    Player()
    {
        Data.Initialize();
        Data.LoadPlayerData();
        Inventory.Initialize(Data);
        Inventory.LoadData();
        Wallet.Initialize(Data);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void AdvanceHours(double hours) { Clock.Advance(Engine::TimeSpan(hours * 3600.0)); }
    // Leaves the player exactly `coins`.
    void SetCoins(int coins) { Wallet.ModifyCoins(coins - Wallet.GetCoins()); }
    int Boosters(Vantrel::Gameplay::Logic::EBoosterType booster)
    {
        return Inventory.GetExistingInventoryBoosterItem(booster)->Amount;
    }
    // The inventory record as stored (not as held in memory).
    Vantrel::InventoryData StoredInventory() const
    {
        return Vantrel::DecodeRecord<Vantrel::InventoryData>(Data.GetStringData("player_inventory_json"));
    }
};

// Counts the calls of an event.
struct Counter
{
    int Calls = 0;
    int LastValue = 0;
    void Count() { ++Calls; }
    void CountValue(int value)
    {
        ++Calls;
        LastValue = value;
    }
};

} // namespace EconomyTests
