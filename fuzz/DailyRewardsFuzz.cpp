// The daily rewards file: an accepted list is claimed day after day by a fresh player, past its
// end, with the streak broken once.

#include "economy/DailyRewardsData.h"
#include "economy/DailyRewardsManager.h"
#include "fuzz/BundledContent.h"
#include "fuzz/EconomyRig.h"
#include "fuzz/FuzzTarget.h"

#include <algorithm>

namespace Vantrel::Fuzz
{

using Gameplay::Logic::ContentException;

void RunDailyRewards(std::string_view input)
{
    DailyRewardsData data;
    try
    {
        data = DailyRewardsData::Parse(std::string(input), "daily_rewards.json");
    }
    catch (const ContentException& e)
    {
        ExpectNamed(e.Error);
        return;
    }
    Expect(!data.Rewards.empty(), "a streak accepted without days");
    EconomyRig player;
    DailyRewardsManager rewards(data, player.Clock);
    rewards.Initialize(player.Inventory, player.Wallet);
    const int days = static_cast<int>(std::min<std::size_t>(data.Rewards.size(), 40)) + 2;
    for (int day = 0; day < days; ++day)
    {
        rewards.UpdateTime();
        const int next = rewards.GetNextDayIndex();
        if (rewards.IsClaimable(next))
        {
            Expect(rewards.Claim(data.Rewards[static_cast<std::size_t>(next)]),
                   "a claimable day was refused");
            Expect(rewards.WasClaimed(next), "a claimed day is not marked");
        }
        Expect(rewards.GetTimeToStateChange() >= Engine::TimeSpan::zero(), "a countdown below zero");
        // The fifth day comes late: the streak starts again.
        player.Clock.Advance(Engine::TimeSpan((day == 4 ? 50.0 : 25.0) * 3600.0));
    }
    Expect(player.Wallet.GetCoins() >= 0, "a negative coin balance");
    Expect(player.Inventory.GetHearts() <= InventoryData::HEARTS_MAX, "more than five hearts");
}

std::vector<std::string> DailyRewardsSeeds()
{
    return BundledContent::Get().Files("daily_rewards.json");
}

} // namespace Vantrel::Fuzz
