#pragma once

#include "economy/DailyRewardsData.h"
#include "economy/EDailyRewardClaimTimeState.h"
#include "engine/services/Clock.h"
#include "logic/EBoosterType.h"

namespace Vantrel
{

class InventoryManager;
class WalletManager;

// What a daily reward grants: coins, one booster, or hearts (nothing for Invalid).
struct DailyRewardGrant
{
    int Coins = 0;
    Gameplay::Logic::EBoosterType Booster = Gameplay::Logic::EBoosterType::None;
    int Hearts = 0;
};

// The daily-reward streak: day 1 can be claimed at once; each further day becomes claimable
// 24 hours after the previous claim and stays so until 48 hours after it; a streak not
// continued by then starts again at day 1. The last claim's moment and day live in the
// inventory record, so the streak survives restarts.
//
// After the last day of the list the streak goes round: the next claim is day 1 again, on the
// same 24 to 48 hour window.
//
// The device clock is the player's: set back, nothing unlocks early, no countdown goes below
// zero, and a claim stored later than now counts as now, so the wait is never longer than a day;
// moved forward, the time counts as passed.
//
// The host (the main-menu state) calls UpdateTime when the menu is set up or shown again, and
// the panel once a second; a claim request from the panel goes to Claim.
class DailyRewardsManager
{
public:
    static constexpr Engine::TimeSpan DailyRewardBuildTime{24.0 * 3600.0};
    static constexpr Engine::TimeSpan DailyRewardClaimLostTime{48.0 * 3600.0};

    // The list must outlive the manager.
    explicit DailyRewardsManager(const DailyRewardsData& data,
                                 const Engine::IClock& clock = Engine::Clock::Current())
        : _data(data), _clock(clock)
    {
    }

    const DailyRewardsData& Data() const { return _data; }

    // Keeps both (they must outlive the manager), then UpdateTime.
    void Initialize(InventoryManager& invManager, WalletManager& walletManager);

    EDailyRewardClaimTimeState TimeState() const { return _timeState; }
    // Recomputes the claim state from the last claim's moment. A streak lost (48 hours or more)
    // is reset to day 1 and stored, and day 1 is claimable at once.
    void UpdateTime();
    // The state is ClaimReadyState and dayIndex is the day after the last one claimed (a day
    // of the list).
    bool IsClaimable(int dayIndex) const;
    // Day i of the current streak has been claimed (none once a done streak's day 1 is open).
    bool WasClaimed(int i) const;
    // The day the next claim is for: the last claimed day + 1, or day 1 after the list's last.
    int GetNextDayIndex() const;

    // Claims the next day, which must be `data` (the panel's view of it): records "last claimed
    // day + 1" with the moment and grants it, both reaching the store in one flush. False, with
    // nothing changed, when that day is not claimable now or `data` is not its reward.
    bool Claim(const DailyRewardData& data);
    // Grants the reward: coins into the wallet, one booster, or one heart (at most five held).
    void ClaimLogic(const DailyRewardData& data);
    // What a reward of the type grants; throws std::invalid_argument outside the enumeration.
    static DailyRewardGrant GetGrant(EDailyRewardType type);
    // Time left until the next day becomes claimable; never below zero.
    Engine::TimeSpan GetTimeToStateChange() const;

private:
    InventoryManager& Inventory() const;
    // The last day of the list (or a later one, from a longer list) was the last claimed.
    bool IsStreakDone() const;

    const DailyRewardsData& _data;
    const Engine::IClock& _clock;
    InventoryManager* _invManager = nullptr;
    WalletManager* _walletManager = nullptr;
    EDailyRewardClaimTimeState _timeState = EDailyRewardClaimTimeState::ClaimReadyState;
};

} // namespace Vantrel
