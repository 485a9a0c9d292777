/*
 * Owns the loaded inventory record and is the way game code reads and changes it, writing it back
 * after most changes. Initialize supplies the data manager and LoadData then brings in the record;
 * before that, simple getters answer with defaults while changes throw. Time is central: stored
 * moments later than the clock are treated as now, and time spent paused or closed is added to the
 * heart timer. Update later turns that timer into hearts, so restoring after a pause grants none
 * by itself.
 */
#include "economy/InventoryManager.h"

#include "economy/BoosterNames.h"
#include "economy/DataManager.h"
#include "economy/WalletManager.h"
#include "engine/services/Log.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace Vantrel
{

using Gameplay::Logic::EBoosterType;

// These far-past moments stand for "no spin yet" and "no claim yet" while no record is loaded; a
// claim reset also writes the claim date into the record.
const Engine::TimePoint InventoryManager::DEFAULT_INITIAL_SPIN_DATE = Engine::FromOADate(29221.0);
const Engine::TimePoint InventoryManager::DEFAULT_INITIAL_CLAIM_DATE = Engine::FromOADate(29221.0);

namespace
{

std::string FormatMoment(Engine::TimePoint time)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    // The moment is broken down in UTC, so logged times do not depend on the device's time zone.
    gmtime_r(&seconds, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof(buffer), "%Y-%m-%d %H:%M:%S", &parts);
    return buffer;
}

} // namespace

InventoryData& InventoryManager::Data()
{
    if (!_inventoryData)
    {
        throw std::logic_error("InventoryManager used before LoadData");
    }
    return *_inventoryData;
}

void InventoryManager::SetInventoryData(std::unique_ptr<InventoryData> data)
{
    if (_inventoryData)
    {
        // The replaced record is kept alive instead of destroyed, because
        // GetExistingInventoryBoosterItem hands out raw pointers into it. Such a pointer stays
        // valid after a reload but refers to the old record's item, so holders have to fetch it
        // again to see new amounts.
        _retiredRecords.push_back(std::move(_inventoryData));
    }
    _inventoryData = std::move(data);
}

Engine::TimePoint InventoryManager::NotLaterThanNow(double oaDate) const
{
    return std::min(Engine::FromOADate(oaDate), _clock.UtcNow());
}

void InventoryManager::CatchUpWithClock()
{
    if (!_dataManager || !_inventoryData)
    {
        return;
    }
    const double now = Engine::ToOADate(_clock.UtcNow());
    bool changed = false;
    // Left in the future, either moment would make its wait last until the clock had passed it
    // again. The pause moment is not handled here; RestoreHeartsTimerData limits it itself.
    for (double* moment : {&_inventoryData->LastDailyRewardClaimDate, &_inventoryData->LastWheelSpinDate})
    {
        if (*moment > now)
        {
            *moment = now;
            changed = true;
        }
    }
    // Update calls this every frame, so the record is stored only when a moment was moved. Once
    // set to now, a moment is no longer ahead of the clock and the warning does not repeat.
    if (changed)
    {
        Engine::Log::Warning("[InventoryManager] The clock is behind a stored moment (set back?); the moment "
                             "counts as now");
        StoreData();
    }
}

void InventoryManager::Initialize(DataManager& dataManager)
{
    _dataManager = &dataManager;
}

void InventoryManager::LoadData()
{
    if (!_dataManager)
    {
        throw std::logic_error("InventoryManager.LoadData before Initialize");
    }
    SetInventoryData(
        std::make_unique<InventoryData>(_dataManager->LoadRecord<InventoryData>(_storageFileKey)));
    // Both calls work on the record just set, so they have to follow it. The second credits the
    // time since the stored pause moment to the heart timer.
    CatchUpWithClock();
    RestoreHeartsTimerData();
}

void InventoryManager::StoreData()
{
    if (!_dataManager)
    {
        throw std::logic_error("InventoryManager.StoreData before Initialize");
    }
    _dataManager->StoreRecord(_storageFileKey, Data());
}

bool InventoryManager::HasHearts() const
{
    return GetHearts() > 0;
}

int InventoryManager::GetHearts() const
{
    return _inventoryData ? _inventoryData->Hearts : 0;
}

void InventoryManager::ModifyHearts(int amount)
{
    Data().ModifyHearts(amount);
    StoreData();
    // Raised after the store, so listeners run when the new count has already been handed to the
    // data manager.
    OnHeartsChanged.Invoke();
}

void InventoryManager::LooseHeart()
{
    // With no heart left there is nothing to take, so both the store and the event are skipped.
    if (Data().Hearts == 0)
    {
        return;
    }
    ModifyHearts(-1);
}

void InventoryManager::UseBooster(EBoosterType boosterType)
{
    // The count stops at 0 and nothing reports whether a booster was there, so callers have to
    // check the amount beforehand.
    Data().RemoveItem(boosterType);
    StoreData();
}

void InventoryManager::AddItem(EBoosterType booster)
{
    Data().AddItem(booster);
    StoreData();
}

void InventoryManager::AddItem(std::string_view payoutSubtype, std::string_view payoutData)
{
    InventoryData& data = Data();
    // Other subtypes add nothing here, and an unknown booster name is only logged; the record is
    // stored in either case.
    if (payoutSubtype == "Booster")
    {
        if (const std::optional<EBoosterType> booster = BoosterNames::Parse(payoutData))
        {
            data.AddItem(*booster);
        }
        else
        {
            Engine::Log::ErrorFormat("Invalid value in payout data, could not paarse {0} to EBoosterType",
                                     payoutData);
        }
    }
    StoreData();
}

InventoryItem* InventoryManager::GetExistingInventoryBoosterItem(EBoosterType boosterType)
{
    return _inventoryData ? _inventoryData->FindBooster(boosterType) : nullptr;
}

double InventoryManager::GetTimeToHeartRestoration() const
{
    return _inventoryData ? _inventoryData->HeartRestorationSeconds : 0.0;
}

double InventoryManager::GetSecondsToNextHeart() const
{
    const double left = HEART_RESTORATION_TIME - GetTimeToHeartRestoration();
    // Right after a long pause the timer can exceed the restoration time until Update spends it:
    // 300 - 700 gives -400, which is shown as 0.
    return std::clamp(left, 0.0, static_cast<double>(HEART_RESTORATION_TIME));
}

Engine::TimePoint InventoryManager::GetLastClaimDate() const
{
    return _inventoryData ? NotLaterThanNow(_inventoryData->LastDailyRewardClaimDate)
                          : DEFAULT_INITIAL_CLAIM_DATE;
}

int InventoryManager::GetLastClaimedIndex() const
{
    return _inventoryData ? _inventoryData->LastDailyRewardClaimIndex : -1;
}

void InventoryManager::StoreDailyRewardClaim(int index)
{
    WriteDailyRewardClaim(index);
    StoreData();
}

void InventoryManager::WriteDailyRewardClaim(int index)
{
    InventoryData& data = Data();
    const Engine::TimePoint now = _clock.UtcNow();
    Engine::Log::MessageFormat("Saving last daily reward Date {0}, index {1}", FormatMoment(now), index);
    data.LastDailyRewardClaimDate = Engine::ToOADate(now);
    data.LastDailyRewardClaimIndex = index;
    if (!_dataManager)
    {
        throw std::logic_error("InventoryManager.WriteDailyRewardClaim before Initialize");
    }
    // The encoded record goes out under the same key as in StoreData, so the whole inventory is
    // written, not just the claim.
    _dataManager->StoreStringData(_storageFileKey, EncodeRecord(data));
}

void InventoryManager::ResetDailyRewardClaim()
{
    InventoryData& data = Data();
    Engine::Log::Message("Resetting the daily reward claim");
    // Date and index are reset together; -1 is also the index of a record without any claim.
    data.LastDailyRewardClaimDate = Engine::ToOADate(DEFAULT_INITIAL_CLAIM_DATE);
    data.LastDailyRewardClaimIndex = -1;
    StoreData();
}

Engine::TimePoint InventoryManager::GetLastWheelSpinDate() const
{
    return _inventoryData ? NotLaterThanNow(_inventoryData->LastWheelSpinDate) : DEFAULT_INITIAL_SPIN_DATE;
}

void InventoryManager::RecordWheelSpin()
{
    StoreLastWheelSpinDate(_clock.UtcNow());
}

void InventoryManager::StoreLastWheelSpinDate(Engine::TimePoint time)
{
    InventoryData& data = Data();
    Engine::Log::MessageFormat("Saving last wheel Spin Date {0}", FormatMoment(time));
    data.LastWheelSpinDate = Engine::ToOADate(time);
    StoreData();
}

int InventoryManager::GetLastSpinCost() const
{
    return _inventoryData ? _inventoryData->LastWheelSpinCost : WHEEL_SPIN_BASIC_COST;
}

void InventoryManager::SetLastSpinCost(int cost)
{
    InventoryData& data = Data();
    Engine::Log::MessageFormat("Saving SetLastSpinCost {0}", cost);
    data.LastWheelSpinCost = cost;
    StoreData();
}

bool InventoryManager::GetBoughtWheelSpin() const
{
    return _inventoryData && _inventoryData->HasBoughtSpin;
}

void InventoryManager::SetBoughtWheelSpin(bool value)
{
    // Only the record in memory changes; the flag goes out with the next StoreData.
    Data().HasBoughtSpin = value;
}

bool InventoryManager::GetAcceptedPrivacyPolicy() const
{
    return _inventoryData && _inventoryData->AcceptedPrivacyPolicy;
}

void InventoryManager::SetAcceptedPrivacyPolicy(bool val)
{
    Data().AcceptedPrivacyPolicy = val;
    // The acceptance is in the record before writing is allowed, so it belongs to what may then
    // reach the disk.
    StoreData();
    // Nothing reaches the disk before the player's consent.
    if (val && _dataManager != nullptr)
    {
        _dataManager->AllowWritingToDisk();
    }
}

void InventoryManager::Update(float deltaTime)
{
    if (!_dataManager || !_inventoryData)
    {
        return;
    }
    CatchUpWithClock();
    InventoryData& data = *_inventoryData;
    if (data.Hearts >= InventoryData::HEARTS_MAX)
    {
        // At full hearts no time is saved up, so after losing one the player waits the full
        // restoration time. This also discards time credited by a pause.
        data.HeartRestorationSeconds = 0.0;
        return;
    }
    data.HeartRestorationSeconds += deltaTime;
    if (data.HeartRestorationSeconds >= HEART_RESTORATION_TIME)
    {
        const double seconds = data.HeartRestorationSeconds;
        // Several hearts can fall due at once after a pause. With a restoration time of 300 s, 700
        // s give floor(2.33) = 2 hearts and a rest of 100 s toward the next.
        const double heartsToAdd = std::floor(seconds / HEART_RESTORATION_TIME);
        // The cap is applied before the conversion to int; more than HEARTS_MAX would make no
        // difference, as the record clamps the count anyway.
        const int numberOfHeartsToAdd = heartsToAdd >= static_cast<double>(InventoryData::HEARTS_MAX)
                                            ? InventoryData::HEARTS_MAX
                                            : static_cast<int>(heartsToAdd);
        const double rest = std::fmod(seconds, static_cast<double>(HEART_RESTORATION_TIME));
        Engine::Log::MessageFormat(
            "[HeartRestorationSeconds] seconds: {0}, numberOfHeartsToAdd: {1}, restToAddToTimer: {2}",
            seconds, numberOfHeartsToAdd, rest);
        // The timer is set before the store so that the stored record carries the remainder.
        data.HeartRestorationSeconds = rest;
        ModifyHearts(numberOfHeartsToAdd);
    }
}

void InventoryManager::OnApplicationPause(bool paused)
{
    if (paused)
    {
        StoreHeartsTimerData(false);
    }
    else
    {
        CatchUpWithClock();
        RestoreHeartsTimerData();
    }
}

void InventoryManager::OnDestroy()
{
    // Closing is stored like a pause, so the next LoadData credits the time the game was not
    // running.
    StoreHeartsTimerData(true);
}

void InventoryManager::StoreHeartsTimerData(bool closing)
{
    if (!_dataManager || !_inventoryData)
    {
        return;
    }
    const Engine::TimePoint now = _clock.UtcNow();
    // The timer itself is left as it is; the time from this moment on is added when the game
    // resumes or loads again.
    _inventoryData->LastAppPauseMoment = Engine::ToOADate(now);
    if (closing)
    {
        Engine::Log::MessageFormat("Closing: the time {0} is stored for the hearts", FormatMoment(now));
    }
    else
    {
        Engine::Log::MessageFormat("Paused: the time {0} is stored for the hearts", FormatMoment(now));
    }
    StoreData();
}

void InventoryManager::RestoreHeartsTimerData()
{
    // A negative moment means that no pause is waiting to be credited.
    if (!_dataManager || !_inventoryData || _inventoryData->LastAppPauseMoment < 0.0)
    {
        return;
    }
    InventoryData& data = *_inventoryData;
    // A pause moment later than now (the clock set back since) counts as now: nothing credited.
    const Engine::TimeSpan elapsed = std::max<Engine::TimeSpan>(
        _clock.UtcNow() - Engine::FromOADate(data.LastAppPauseMoment), Engine::TimeSpan::zero());
    Engine::Log::MessageFormat("Restoring on Unpause seconds since last Pause {0}", elapsed.count());
    // The cap is the same limit that reading the record enforces, so a credited timer can be
    // loaded again. For example, 50 s on the timer and 650 s away give 700 s.
    data.HeartRestorationSeconds = std::min(data.HeartRestorationSeconds + elapsed.count(),
                                            InventoryData::MAX_HEART_RESTORATION_SECONDS);
    // Clearing the moment and storing at once keeps the same span from being credited a second
    // time by a later load or resume.
    data.LastAppPauseMoment = -1.0;
    StoreData();
}

void InventoryManager::Reload()
{
    LoadData();
    // Raised even if the count is the same, since the record behind it has been replaced.
    OnHeartsChanged.Invoke();
}

void InventoryManager::DEBUG_ClearProgress(WalletManager& walletManager)
{
    SetInventoryData(std::make_unique<InventoryData>());
    // This is the record's own method, so it neither stores nor raises OnHeartsChanged; a fresh
    // record already has 5 hearts and stays there.
    _inventoryData->ModifyHearts(5);
    walletManager.DEBUG_ClearProgress();
    StoreData();
}

} // namespace Vantrel
