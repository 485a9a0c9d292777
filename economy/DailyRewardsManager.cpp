/*
 * Runs the daily-reward streak from two stored facts, the last claimed day and the moment of that
 * claim, both read through the inventory. UpdateTime turns the time passed since then into a claim
 * state; IsClaimable and WasClaimed judge days by that kept state, so it must be refreshed before
 * they are asked. Claim records the day first and then hands the reward to ClaimLogic, which pays
 * it into wallet and inventory. Initialize has to come before whatever reads the stored claim,
 * because Inventory() throws otherwise.
 */
#include "economy/DailyRewardsManager.h"

#include "economy/InventoryManager.h"
#include "economy/WalletManager.h"
#include "engine/services/Log.h"

#include <stdexcept>

namespace Vantrel
{

using Gameplay::Logic::EBoosterType;

// Checks both managers though it returns one: ClaimLogic relies on this when it uses
// _walletManager without a test of its own.
InventoryManager& DailyRewardsManager::Inventory() const
{
    if (!_invManager || !_walletManager)
    {
        throw std::logic_error("DailyRewardsManager used before Initialize");
    }
    return *_invManager;
}

void DailyRewardsManager::Initialize(InventoryManager& invManager, WalletManager& walletManager)
{
    _invManager = &invManager;
    _walletManager = &walletManager;
    UpdateTime();
}

void DailyRewardsManager::UpdateTime()
{
    InventoryManager& inventory = Inventory();
    inventory.CatchUpWithClock();
    const Engine::TimePoint last = inventory.GetLastClaimDate();
    // With no claim stored there is no moment to measure from, so day 1 opens without looking at
    // the elapsed time.
    if (last == InventoryManager::DEFAULT_INITIAL_CLAIM_DATE && inventory.GetLastClaimedIndex() == -1)
    {
        _timeState = EDailyRewardClaimTimeState::ClaimReadyState;
        return;
    }
    const Engine::TimeSpan elapsed = _clock.UtcNow() - last;
    // Each limit belongs to the later state: 23 h 59 min still waits, exactly 24 h is claimable,
    // 47 h 59 min keeps the streak and exactly 48 h loses it.
    if (elapsed < DailyRewardBuildTime)
    {
        _timeState = EDailyRewardClaimTimeState::BuildUpState;
    }
    else if (elapsed < DailyRewardClaimLostTime)
    {
        _timeState = EDailyRewardClaimTimeState::ClaimReadyState;
    }
    else
    {
        inventory.ResetDailyRewardClaim();
        _timeState = EDailyRewardClaimTimeState::ClaimReadyState;
    }
}

bool DailyRewardsManager::IsStreakDone() const
{
    // With 7 rewards the last index is 6, so a stored 6 or more means done. Without the test for
    // an empty list the limit would be -1, and a streak with no claim would count as done.
    return !_data.Rewards.empty() &&
           Inventory().GetLastClaimedIndex() >= static_cast<int>(_data.Rewards.size()) - 1;
}

int DailyRewardsManager::GetNextDayIndex() const
{
    return IsStreakDone() ? 0 : Inventory().GetLastClaimedIndex() + 1;
}

bool DailyRewardsManager::IsClaimable(int dayIndex) const
{
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. The size test also refuses day index 0 of an empty list.
    return _timeState == EDailyRewardClaimTimeState::ClaimReadyState && dayIndex == GetNextDayIndex() &&
           dayIndex >= 0 && static_cast<std::size_t>(dayIndex) < _data.Rewards.size();
}

bool DailyRewardsManager::WasClaimed(int i) const
{
    // Once the next streak's day 1 is open, the days of the one done are no longer shown claimed.
    if (IsStreakDone() && _timeState == EDailyRewardClaimTimeState::ClaimReadyState)
    {
        return false;
    }
    return Inventory().GetLastClaimedIndex() >= i;
}

bool DailyRewardsManager::Claim(const DailyRewardData& data)
{
    // Judges the claim by the present time, not by the state left from the last refresh.
    UpdateTime();
    const int day = GetNextDayIndex();
    // IsClaimable must come first: it proves that day is a valid index before the list is read.
    if (!IsClaimable(day) || !(_data.Rewards[static_cast<std::size_t>(day)] == data))
    {
        Engine::Log::WarningFormat("[DailyRewardsManager] Claim refused: day {0} is not claimable now",
                                   day + 1);
        return false;
    }
    // One durable change: the claim is written first and the grant's own save flushes both, so
    // a crash leaves the day either claimed and granted or neither (never granted twice).
    Inventory().WriteDailyRewardClaim(day);
    ClaimLogic(data);
    if (data.RewardType == EDailyRewardType::Invalid)
    {
        // Nothing granted, nothing flushed yet.
        Inventory().StoreData();
    }
    // Recomputes the state from the claim just written, so the following day does not stay
    // claimable on the old state.
    UpdateTime();
    return true;
}

void DailyRewardsManager::ClaimLogic(const DailyRewardData& data)
{
    InventoryManager& inventory = Inventory();
    const DailyRewardGrant grant = GetGrant(data.RewardType);
    if (grant.Coins != 0)
    {
        _walletManager->ModifyCoins(grant.Coins);
    }
    if (grant.Booster != EBoosterType::None)
    {
        inventory.AddItem(grant.Booster);
    }
    if (grant.Hearts != 0)
    {
        inventory.ModifyHearts(grant.Hearts);
    }
}

DailyRewardGrant DailyRewardsManager::GetGrant(EDailyRewardType type)
{
    switch (type)
    {
    case EDailyRewardType::Invalid:
        return {};
    case EDailyRewardType::GrantCoins10:
        return {.Coins = 10};
    case EDailyRewardType::GrantCoins15:
        return {.Coins = 15};
    case EDailyRewardType::GrantCoins20:
        return {.Coins = 20};
    case EDailyRewardType::GrantCoins30:
        return {.Coins = 30};
    case EDailyRewardType::GrantCoins40:
        return {.Coins = 40};
    case EDailyRewardType::GrantCoins50:
        return {.Coins = 50};
    case EDailyRewardType::GrantBoosterSwapBlock:
        return {.Booster = EBoosterType::BlockSwap};
    case EDailyRewardType::GrantBoosterHammerBlock:
        return {.Booster = EBoosterType::Hammer};
    case EDailyRewardType::GrantBoosterColorBlock:
        return {.Booster = EBoosterType::BlockColor};
    case EDailyRewardType::GrantHeart:
        return {.Hearts = 1};
    }
    throw std::invalid_argument("DailyRewardsManager.ClaimLogic: unknown reward type " +
                                std::to_string(static_cast<int>(type)));
}

Engine::TimeSpan DailyRewardsManager::GetTimeToStateChange() const
{
    // A claim 20 h ago leaves 4 h; one 30 h ago gives -6 h, which is returned as zero.
    const Engine::TimeSpan left = DailyRewardBuildTime - (_clock.UtcNow() - Inventory().GetLastClaimDate());
    return left < Engine::TimeSpan::zero() ? Engine::TimeSpan::zero() : left;
}

} // namespace Vantrel
