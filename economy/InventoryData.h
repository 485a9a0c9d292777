#pragma once

#include "economy/InventoryItem.h"

#include <array>
#include <deque>
#include <nlohmann/json.hpp>

namespace Vantrel
{

// Hearts and their clock, boosters, daily-reward and wheel bookkeeping and the privacy
// acceptance, stored under "player_inventory_json". Moments are OLE Automation dates (-1: never).
class InventoryData
{
public:
    static constexpr const char* RECORD_NAME = "InventoryData";
    static constexpr int HEARTS_MAX = 5;
    // The boosters of a fresh record, in the order the booster bar shows them.
    static constexpr std::array<Gameplay::Logic::EBoosterType, 4> BOOSTER_VALUES_TO_VISUALIZE = {
        Gameplay::Logic::EBoosterType::Hammer, Gameplay::Logic::EBoosterType::SpikeBomb,
        Gameplay::Logic::EBoosterType::BlockSwap, Gameplay::Logic::EBoosterType::BlockColor};

    // The longest span the heart clock can be credited: the clock's dates lie within 400 years.
    static constexpr double MAX_HEART_RESTORATION_SECONDS = 400.0 * 366.0 * 24.0 * 3600.0;

    int Hearts = HEARTS_MAX;
    // A double, so that a frame of 1/60 s still moves it however much has been credited.
    double HeartRestorationSeconds = 0.0;
    double LastAppPauseMoment = -1.0;
    double LastWheelSpinDate = -1.0;
    double LastDailyRewardClaimDate = -1.0;
    int LastDailyRewardClaimIndex = -1;
    int LastWheelSpinCost = 50;
    bool HasBoughtSpin = false;
    bool AcceptedPrivacyPolicy = false;

    // A fresh record: the four boosters at 0.
    InventoryData();

    // Hearts = clamp(Hearts + amount, 0, HEARTS_MAX).
    void ModifyHearts(int amount);
    // One more of the booster: its item gets ModifyAmount(1), or a new item (Amount 1) is appended.
    void AddItem(Gameplay::Logic::EBoosterType booster);
    // One more of the item's kind, or the item itself appended.
    void AddItem(const InventoryItem& item);
    // One less of the booster (never below 0); nothing when there is no such item.
    void RemoveItem(Gameplay::Logic::EBoosterType booster);
    // The first booster item of that booster, or nullptr.
    InventoryItem* FindBooster(Gameplay::Logic::EBoosterType booster);

    // The item list itself; a deque, so items keep their addresses when one is appended.
    std::deque<InventoryItem>& Items() { return _items; }
    const std::deque<InventoryItem>& Items() const { return _items; }

    nlohmann::ordered_json ToJson() const;
    // Throws RecordFormatError; absent members keep their defaults (a record without "_items"
    // keeps the four fresh boosters, a stored list is taken exactly as stored).
    static InventoryData FromJson(const nlohmann::json& value);

private:
    std::deque<InventoryItem> _items;
};

} // namespace Vantrel
