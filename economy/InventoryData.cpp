/*
 * Holds the rules of the inventory record and turns it into JSON and back. Changes in memory keep
 * hearts within 0 to HEARTS_MAX and match items by type and booster together, so a kind already
 * held is counted up instead of being listed again. Reading starts from a fresh record and
 * overlays the stored members, pulling some values into range and rejecting others with an
 * exception. Nothing here writes to storage; the caller does that.
 */
#include "economy/InventoryData.h"

#include "economy/InventoryManager.h"
#include "economy/RecordJson.h"
#include "engine/services/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vantrel
{

using Gameplay::Logic::EBoosterType;

namespace
{
// Seconds toward the next heart: beyond what the clock can credit is no timer; below zero (left
// by a clock set back) is held at 0, so the next heart never waits longer than its 300 s.
void ReadHeartTimer(const RecordReader& reader, double& field)
{
    constexpr const char* MEMBER = "HeartRestorationSeconds";
    // Starting from the field's own value lets an absent member keep its default.
    double seconds = field;
    reader.Read(MEMBER, seconds);
    // The absolute value is tested first, so a hugely negative number is rejected as well; only a
    // moderate one such as -50 goes on to be replaced by 0.
    if (std::fabs(seconds) > InventoryData::MAX_HEART_RESTORATION_SECONDS)
    {
        throw RecordFormatError(std::string(MEMBER) + ": out of range");
    }
    if (seconds < 0.0)
    {
        Engine::Log::WarningFormat("[RecordReader] The stored InventoryData {0} {1} is below 0; 0 is used",
                                   MEMBER, seconds);
        seconds = 0.0;
    }
    field = seconds;
}
} // namespace

InventoryData::InventoryData()
{
    for (EBoosterType booster : BOOSTER_VALUES_TO_VISUALIZE)
    {
        _items.emplace_back(0, EInventoryItemType::Booster, booster);
    }
}

void InventoryData::ModifyHearts(int amount)
{
    // The sum is formed in 64 bits, since an amount near the int limits would overflow before the
    // clamp could act. With 4 hearts, +3 gives 7 and is held at 5; with 2 hearts, -5 gives -3 and
    // is held at 0.
    const std::int64_t hearts = static_cast<std::int64_t>(Hearts) + amount;
    Hearts = static_cast<int>(std::clamp<std::int64_t>(hearts, 0, HEARTS_MAX));
}

InventoryItem* InventoryData::FindBooster(EBoosterType booster)
{
    for (InventoryItem& item : _items)
    {
        if (item.InventoryItemType == EInventoryItemType::Booster && item.BoosterType == booster)
        {
            return &item;
        }
    }
    return nullptr;
}

void InventoryData::AddItem(EBoosterType booster)
{
    if (InventoryItem* item = FindBooster(booster))
    {
        // ModifyAmount also raises OnAmountChanged, so listeners of the held item hear of the
        // gain.
        item->ModifyAmount(1);
        return;
    }
    _items.emplace_back(1, EInventoryItemType::Booster, booster);
}

void InventoryData::AddItem(const InventoryItem& item)
{
    for (InventoryItem& held : _items)
    {
        if (held.InventoryItemType == item.InventoryItemType && held.BoosterType == item.BoosterType)
        {
            // A held kind grows by exactly 1, whatever Amount the given item carries; that Amount
            // counts only when the item is appended below.
            held.ModifyAmount(1);
            return;
        }
    }
    _items.push_back(item);
}

void InventoryData::RemoveItem(EBoosterType booster)
{
    if (InventoryItem* item = FindBooster(booster))
    {
        // An item that reaches 0 stays in the list, so its address and listeners survive until the
        // booster is gained again.
        item->ModifyAmount(-1);
        Engine::Log::MessageFormat("Removing amount from item current val: {0}", item->Amount);
    }
}

nlohmann::ordered_json InventoryData::ToJson() const
{
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const InventoryItem& item : _items)
    {
        nlohmann::ordered_json element = nlohmann::ordered_json::object();
        element["Amount"] = item.Amount;
        // Enums are stored as their numeric values, so renumbering an enumerator would change the
        // meaning of records already stored.
        element["InventoryItemType"] = static_cast<std::int32_t>(item.InventoryItemType);
        element["BoosterType"] = static_cast<std::int32_t>(item.BoosterType);
        items.push_back(std::move(element));
    }
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["Hearts"] = Hearts;
    json["HeartRestorationSeconds"] = HeartRestorationSeconds;
    json["LastAppPauseMoment"] = LastAppPauseMoment;
    json["LastWheelSpinDate"] = LastWheelSpinDate;
    json["LastDailyRewardClaimDate"] = LastDailyRewardClaimDate;
    json["LastDailyRewardClaimIndex"] = LastDailyRewardClaimIndex;
    json["LastWheelSpinCost"] = LastWheelSpinCost;
    json["HasBoughtSpin"] = HasBoughtSpin;
    json["AcceptedPrivacyPolicy"] = AcceptedPrivacyPolicy;
    json["_items"] = std::move(items);
    return json;
}

InventoryData InventoryData::FromJson(const nlohmann::json& value)
{
    // The defaults of a fresh record, including its four boosters, stand for whatever the stored
    // one lacks.
    InventoryData record;
    const RecordReader reader(value, "", RECORD_NAME);
    reader.ReadClamped("Hearts", record.Hearts, 0, HEARTS_MAX);
    ReadHeartTimer(reader, record.HeartRestorationSeconds);
    reader.ReadDate("LastAppPauseMoment", record.LastAppPauseMoment);
    reader.ReadDate("LastWheelSpinDate", record.LastWheelSpinDate);
    reader.ReadDate("LastDailyRewardClaimDate", record.LastDailyRewardClaimDate);
    constexpr int MOST = std::numeric_limits<int>::max();
    reader.ReadClamped("LastDailyRewardClaimIndex", record.LastDailyRewardClaimIndex, -1, MOST);
    // A stored cost below the basic price is raised to it, so a later spin is not priced under the
    // base.
    reader.ReadClamped("LastWheelSpinCost", record.LastWheelSpinCost, InventoryManager::WHEEL_SPIN_BASIC_COST,
                       MOST);
    reader.Read("HasBoughtSpin", record.HasBoughtSpin);
    reader.Read("AcceptedPrivacyPolicy", record.AcceptedPrivacyPolicy);
    if (value.contains("_items"))
    {
        // Without this the stored items would be added behind the four fresh ones, and
        // FindBooster, which returns the first match, would find the fresh item at 0 instead of
        // the stored one.
        record._items.clear();
        reader.ReadList("_items",
                        [&](const RecordReader& element)
                        {
                            InventoryItem item;
                            element.ReadClamped("Amount", item.Amount, 0, MOST);
                            // The accepted values are listed explicitly, so a new item type or
                            // booster has to be added here before records holding it can be read.
                            element.ReadEnum("InventoryItemType", item.InventoryItemType,
                                             {EInventoryItemType::None, EInventoryItemType::Booster});
                            element.ReadEnum("BoosterType", item.BoosterType,
                                             {EBoosterType::None, EBoosterType::Hammer,
                                              EBoosterType::BlockSwap, EBoosterType::SpikeBomb,
                                              EBoosterType::BlockColor});
                            record._items.push_back(std::move(item));
                        });
    }
    return record;
}

} // namespace Vantrel
