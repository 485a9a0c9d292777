/*
 * Runs the wheel from the start of a visit to the prize message. The inventory record holds the
 * last free spin's moment, the next price and the bought flag, while the object itself holds only
 * the shown price, the drawn index and whether its announcement is pending. Spin sets that pending
 * mark and blocks further spins until FinishSpin or Enter clears it. Transactions nest, so buying
 * and spinning together still end in one flush.
 */
#include "economy/SpinWheel.h"

#include "economy/BoosterNames.h"
#include "economy/DataManager.h"
#include "economy/InventoryManager.h"
#include "economy/WalletManager.h"
#include "engine/services/Log.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>
#include <limits>
#include <stdexcept>

namespace Vantrel
{

namespace
{
// 1 × 24 × 3600 = 86400 seconds.
constexpr Engine::TimeSpan FREE_SPIN_INTERVAL{SpinWheel::DAYS_TO_RESET_WHEEL_SPIN * 24.0 * 3600.0};

int Doubled(int cost)
{
    // Doubling in 64 bits avoids signed overflow: 50 becomes 100, while 1,500,000,000 would become
    // 3,000,000,000 and is held at 2,147,483,647.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{cost} * 2, std::numeric_limits<int>::max()));
}
} // namespace

SpinWheel::SpinWheel(const SpinWheelData& data, DataManager& store, InventoryManager& inventory,
                     WalletManager& wallet, const Engine::IClock& clock, Engine::RandomGenerator& random)
    : _data(data), _store(store), _inventory(inventory), _wallet(wallet), _clock(clock), _random(random)
{
    // Spin needs at least one slice to index, and SliceAngle divides by their number.
    if (_data.Slices.empty())
    {
        throw std::invalid_argument("SpinWheel: the wheel has no slice");
    }
}

void SpinWheel::Enter()
{
    _awaitingAnnouncement = false;
    // Comes before the due check, so that a last spin stored in the future is already brought back
    // to now.
    _inventory.CatchUpWithClock();
    // With a bought spin still pending, the raised price stays even if the free spin is due.
    if (IsFreeSpinDue() && !HasBoughtSpin())
    {
        _inventory.SetLastSpinCost(InventoryManager::WHEEL_SPIN_BASIC_COST);
    }
    _costProvider.SetSpinCost(_inventory.GetLastSpinCost());
}

bool SpinWheel::IsFreeSpinDue() const
{
    // A clock set back before the last spin gives a negative span: not due.
    return _clock.UtcNow() - _inventory.GetLastWheelSpinDate() >= FREE_SPIN_INTERVAL;
}

bool SpinWheel::HasBoughtSpin() const
{
    return _inventory.GetBoughtWheelSpin();
}

bool SpinWheel::IsSpinAllowed() const
{
    return !_awaitingAnnouncement && (IsFreeSpinDue() || HasBoughtSpin());
}

Engine::TimeSpan SpinWheel::GetTimeToFreeSpin() const
{
    // A last spin 20 hours ago leaves 4 hours; one 30 hours ago gives minus 6, returned as zero.
    const Engine::TimeSpan left = FREE_SPIN_INTERVAL - (_clock.UtcNow() - _inventory.GetLastWheelSpinDate());
    return left < Engine::TimeSpan::zero() ? Engine::TimeSpan::zero() : left;
}

WheelSpinPurchaseResult SpinWheel::BuySpin()
{
    if (HasBoughtSpin())
    {
        return WheelSpinPurchaseResult::SpinAlreadyBought;
    }
    // The price charged is the one the panel shows, which Enter and each purchase copy from the
    // inventory record.
    const int cost = _costProvider.GetSpinCost();
    if (_wallet.GetCoins() < cost)
    {
        return WheelSpinPurchaseResult::NotEnoughCoins;
    }
    {
        DataManager::Transaction transaction(_store);
        // Setting the flag does not store it, so it goes before the price change, whose store
        // carries it along.
        _inventory.SetBoughtWheelSpin(true);
        _inventory.SetLastSpinCost(Doubled(cost));
        _wallet.ModifyCoins(-cost);
    }
    _costProvider.SetSpinCost(_inventory.GetLastSpinCost());
    return WheelSpinPurchaseResult::Bought;
}

SpinWheel::BoughtSpin SpinWheel::BuyAndSpin()
{
    // This outer transaction holds back the flush of the two inner ones, so the payment cannot
    // reach the file without the spin's outcome.
    DataManager::Transaction transaction(_store);
    const WheelSpinPurchaseResult result = BuySpin();
    if (result != WheelSpinPurchaseResult::Bought)
    {
        return {result, std::nullopt};
    }
    // Spin prefers a free spin that is due, in which case the one just bought remains pending.
    return {result, Spin()};
}

std::optional<int> SpinWheel::Spin()
{
    if (!IsSpinAllowed())
    {
        return std::nullopt;
    }
    // The slice count is the exclusive upper bound: eight slices give an index from 0 to 7.
    const int index = _random.Range(0, static_cast<int>(_data.Slices.size()));
    const SpinWheelSlice& slice = _data.Slices[static_cast<std::size_t>(index)];
    Engine::Log::MessageFormat("Spin wheel: the {0} slice is chosen",
                               SpinWheelRewardTypeExt::ToString(slice.Prize).value_or("?"));
    // The spin spent and its prize: one flush. Only the free spin moves the day's moment: a bought
    // one leaves the next free spin where it was.
    DataManager::Transaction transaction(_store);
    // Decided before anything is recorded, because RecordWheelSpin itself makes the free spin no
    // longer due.
    if (IsFreeSpinDue())
    {
        _inventory.RecordWheelSpin();
    }
    else
    {
        _inventory.SetBoughtWheelSpin(false);
        // Clearing the flag does not store the record; without this call the used spin could come
        // back after a restart.
        _inventory.StoreData();
    }
    HandleReward(slice);
    _choosenIndex = index;
    // Set only once the prize is granted: if HandleReward throws, no announcement is left pending.
    _awaitingAnnouncement = true;
    return index;
}

float SpinWheel::SliceAngle(int index) const
{
    // With eight slices, index 3 gives 3 × 360 / 8 = 135 degrees.
    return static_cast<float>(index) * 360.0f / static_cast<float>(_data.Slices.size());
}

std::optional<std::string> SpinWheel::FinishSpin()
{
    if (!_awaitingAnnouncement)
    {
        return std::nullopt;
    }
    _awaitingAnnouncement = false;
    // The index is valid here, since Spin sets it together with the pending mark.
    return GetPrizeMessage(_data.Slices[static_cast<std::size_t>(_choosenIndex)]);
}

std::string SpinWheel::GetPrizeMessage(const SpinWheelSlice& slice)
{
    switch (slice.Prize)
    {
    case SpinWheelRewardType::None:
        return NO_PRIZE_MESSAGE;
    case SpinWheelRewardType::Coins:
        // The inner call builds the amount, "1 coin" or "500 coins", and the outer one puts it
        // into the sentence. With fmt::runtime the pattern is checked when it runs, so a wrong
        // placeholder throws instead of failing the build.
        return fmt::format(fmt::runtime(COINS_PRIZE_MESSAGE),
                           fmt::format("{0} {1}", slice.Amount, slice.Amount == 1 ? "coin" : "coins"));
    case SpinWheelRewardType::Hammer:
    case SpinWheelRewardType::BlockSwap:
    case SpinWheelRewardType::SpikeBomb:
    case SpinWheelRewardType::BlockColor:
        return fmt::format(fmt::runtime(PRIZE_MESSAGE),
                           BoosterNames::EnglishTitle(SpinWheelRewardTypeExt::ToBooster(slice.Prize)));
    }
    // Reached only by a value outside the listed prizes. The switch has no default, so compilers
    // can warn when a new prize is not handled; HandleReward needs the same case added.
    throw std::invalid_argument("SpinWheel: unknown prize " + std::to_string(static_cast<int>(slice.Prize)));
}

// Called within Spin's open transaction, so the item or coins reach the file together with the
// spent spin.
void SpinWheel::HandleReward(const SpinWheelSlice& slice)
{
    switch (slice.Prize)
    {
    case SpinWheelRewardType::None:
        return;
    case SpinWheelRewardType::Hammer:
    case SpinWheelRewardType::BlockSwap:
    case SpinWheelRewardType::SpikeBomb:
    case SpinWheelRewardType::BlockColor:
        _inventory.AddItem(SpinWheelRewardTypeExt::ToBooster(slice.Prize));
        return;
    case SpinWheelRewardType::Coins:
        _wallet.ModifyCoins(slice.Amount);
        return;
    }
    throw std::invalid_argument("SpinWheel: unknown prize " + std::to_string(static_cast<int>(slice.Prize)));
}

} // namespace Vantrel
