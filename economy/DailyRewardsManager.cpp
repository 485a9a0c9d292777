#include "economy/DailyRewardsManager.h"

#include "economy/InventoryManager.h"
#include "economy/WalletManager.h"
#include "engine/services/Log.h"

#include <stdexcept>

namespace Vantrel
{

using Gameplay::Logic::EBoosterType;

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
    if (last == InventoryManager::DEFAULT_INITIAL_CLAIM_DATE && inventory.GetLastClaimedIndex() == -1)
    {
        _timeState = EDailyRewardClaimTimeState::ClaimReadyState;
        return;
    }
    const Engine::TimeSpan elapsed = _clock.UtcNow() - last;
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
    return !_data.Rewards.empty() &&
           Inventory().GetLastClaimedIndex() >= static_cast<int>(_data.Rewards.size()) - 1;
}

int DailyRewardsManager::GetNextDayIndex() const
{
    return IsStreakDone() ? 0 : Inventory().GetLastClaimedIndex() + 1;
}

bool DailyRewardsManager::IsClaimable(int dayIndex) const
{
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
    UpdateTime();
    const int day = GetNextDayIndex();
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
    UpdateTime();
    return true;
}

void DailyRewardsManager::ClaimLogic(const DailyRewardData& data)
{
    InventoryManager& inventory = Inventory();
    switch (data.RewardType)
    {
    case EDailyRewardType::Invalid:
        return;
    case EDailyRewardType::GrantCoins10:
        _walletManager->ModifyCoins(10);
        return;
    case EDailyRewardType::GrantCoins15:
        _walletManager->ModifyCoins(15);
        return;
    case EDailyRewardType::GrantCoins20:
        _walletManager->ModifyCoins(20);
        return;
    case EDailyRewardType::GrantCoins30:
        _walletManager->ModifyCoins(30);
        return;
    case EDailyRewardType::GrantCoins40:
        _walletManager->ModifyCoins(40);
        return;
    case EDailyRewardType::GrantCoins50:
        _walletManager->ModifyCoins(50);
        return;
    case EDailyRewardType::GrantBoosterSwapBlock:
        inventory.AddItem(EBoosterType::BlockSwap);
        return;
    case EDailyRewardType::GrantBoosterHammerBlock:
        inventory.AddItem(EBoosterType::Hammer);
        return;
    case EDailyRewardType::GrantBoosterColorBlock:
        inventory.AddItem(EBoosterType::BlockColor);
        return;
    case EDailyRewardType::GrantHeart:
        inventory.ModifyHearts(1);
        return;
    }
    throw std::invalid_argument("DailyRewardsManager.ClaimLogic: unknown reward type " +
                                std::to_string(static_cast<int>(data.RewardType)));
}

Engine::TimeSpan DailyRewardsManager::GetTimeToStateChange() const
{
    const Engine::TimeSpan left = DailyRewardBuildTime - (_clock.UtcNow() - Inventory().GetLastClaimDate());
    return left < Engine::TimeSpan::zero() ? Engine::TimeSpan::zero() : left;
}

} // namespace Vantrel
