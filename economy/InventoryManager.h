#pragma once

#include "economy/InventoryData.h"
#include "engine/services/Clock.h"
#include "tools/Event.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel
{

class DataManager;
class WalletManager;

// Owns the player's InventoryData: hearts and the clock that regenerates them (also across
// pauses and closes), boosters, daily-reward and wheel bookkeeping, privacy acceptance. Every
// change is stored under "player_inventory_json" and flushed.
//
// The owner drives it: Update every frame, OnApplicationPause from the engine's pause and resume
// notifications, OnDestroy when the application closes.
class InventoryManager
{
public:
    static constexpr float HEART_RESTORATION_TIME = 300.0f;
    static constexpr int WHEEL_SPIN_BASIC_COST = 50;
    static constexpr int HACK_HeartPackPrice = 1999;
    // 1980-01-01 00:00, the mark of a reset daily-reward streak.
    static const Engine::TimePoint DEFAULT_INITIAL_SPIN_DATE;
    static const Engine::TimePoint DEFAULT_INITIAL_CLAIM_DATE;

    Tools::Event<> OnHeartsChanged;

    explicit InventoryManager(const Engine::IClock& clock = Engine::Clock::Current()) : _clock(clock) {}

    void Initialize(DataManager& dataManager);
    // Loads the record (a fresh one when none is stored), then credits the time spent closed.
    void LoadData();
    void StoreData();

    // The record in memory; nullptr before LoadData.
    InventoryData* GetInventoryData() { return _inventoryData.get(); }
    const InventoryData* GetInventoryData() const { return _inventoryData.get(); }
    // Replaces the record; the replaced one is kept alive (see _retiredRecords).
    void SetInventoryData(std::unique_ptr<InventoryData> data);

    bool HasHearts() const;
    int GetHearts() const;
    void ModifyHearts(int amount);
    // One heart less, stored and announced; nothing at all when there is none left.
    void LooseHeart();

    void UseBooster(Gameplay::Logic::EBoosterType boosterType);
    void AddItem(Gameplay::Logic::EBoosterType booster);
    // Grants what a bought store product pays out: with the payout subtype "Booster", one booster
    // named by the payout data ("Hammer", "BlockSwap", "SpikeBomb", "BlockColor"); the record is
    // stored in every case.
    void AddItem(std::string_view payoutSubtype, std::string_view payoutData);
    InventoryItem* GetExistingInventoryBoosterItem(Gameplay::Logic::EBoosterType boosterType);

    // Seconds accumulated toward the next heart (not the remainder).
    double GetTimeToHeartRestoration() const;
    // Seconds until the next heart, 0 to 300 (300 while every heart is there).
    double GetSecondsToNextHeart() const;

    // The device clock is the player's and may be set back after the game ran with it ahead: a
    // moment stored later than now counts as now, so no wait outlasts its rule (a heart's 300 s,
    // a day's claim or free spin). This brings such moments (last claim, last spin) back to now
    // and stores them once, so the waits run from here; the getters below already read them as
    // now. Run at start, on resume, every frame and before the claim state or the wheel is
    // worked out.
    void CatchUpWithClock();

    // The last claim's moment, never later than now.
    Engine::TimePoint GetLastClaimDate() const;
    int GetLastClaimedIndex() const;
    void StoreDailyRewardClaim(int index);
    // The same claim written to the store without flushing: the grant that follows flushes it
    // together with what it grants, in one durable change.
    void WriteDailyRewardClaim(int index);
    void ResetDailyRewardClaim();

    // The last free spin's moment, never later than now.
    Engine::TimePoint GetLastWheelSpinDate() const;
    // The free spin of the day is spent now (a bought spin leaves the day's moment alone).
    void RecordWheelSpin();
    void StoreLastWheelSpinDate(Engine::TimePoint time);
    int GetLastSpinCost() const;
    void SetLastSpinCost(int cost);
    bool GetBoughtWheelSpin() const;
    // Not stored by itself; the next store of the record carries it.
    void SetBoughtWheelSpin(bool value);

    bool GetAcceptedPrivacyPolicy() const;
    void SetAcceptedPrivacyPolicy(bool val);

    // One frame of heart regeneration.
    void Update(float deltaTime);
    // Engine notification: true when sent to the background, false when resumed.
    void OnApplicationPause(bool paused);
    // The application closes.
    void OnDestroy();
    // Stores the moment of pausing (or closing) for the heart clock.
    void StoreHeartsTimerData(bool closing = false);
    // Credits the time since the stored moment to the heart clock (none when that moment is
    // later than now).
    void RestoreHeartsTimerData();

    // Part of the reset of all progress: a fresh record with full hearts, the wallet's coin key
    // reset, the record stored.
    void DEBUG_ClearProgress(WalletManager& walletManager);
    // Reads the record back from the store as LoadData does, then raises OnHeartsChanged.
    void Reload();

private:
    InventoryData& Data();
    // The stored OLE Automation date as a moment, now when it lies later.
    Engine::TimePoint NotLaterThanNow(double oaDate) const;

    const Engine::IClock& _clock;
    std::unique_ptr<InventoryData> _inventoryData;
    // Records replaced while running (the reset of all progress, a reload): views may still hold
    // their items, so they are not destroyed before the manager.
    std::vector<std::unique_ptr<InventoryData>> _retiredRecords;
    const std::string _storageFileKey = "player_inventory_json";
    DataManager* _dataManager = nullptr;
};

} // namespace Vantrel
