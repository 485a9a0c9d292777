// The wheel file: an accepted wheel is spun by a fresh player, free spins and bought ones, over
// a few days.

#include "economy/SpinWheel.h"
#include "economy/SpinWheelData.h"
#include "fuzz/BundledContent.h"
#include "fuzz/EconomyRig.h"
#include "fuzz/FuzzTarget.h"

namespace Vantrel::Fuzz
{

using Gameplay::Logic::ContentException;

// Input that is refused ends the run once its error has passed ExpectNamed. An accepted wheel gets
// four visits of up to three spins, twelve at most, and each spin must give a slice, leave nothing
// unsaved and end with an announcement.
void RunWheel(std::string_view input)
{
    SpinWheelData data;
    try
    {
        data = SpinWheelData::Parse(std::string(input), "wheel.json");
    }
    catch (const ContentException& e)
    {
        ExpectNamed(e.Error);
        return;
    }
    Expect(!data.Slices.empty(), "a wheel accepted without slices");
    EconomyRig player;
    player.Wallet.ModifyCoins(1000);
    // The seed comes from the input, so the same input repeats the same spins.
    Engine::RandomGenerator random(InputSeed(input));
    SpinWheel wheel(data, player.Data, player.Inventory, player.Wallet, player.Clock, random);
    for (int visit = 0; visit < 4; ++visit)
    {
        wheel.Enter();
        for (int spin = 0; spin < 3; ++spin)
        {
            std::optional<int> slice;
            if (wheel.IsSpinAllowed())
            {
                slice = wheel.Spin();
                Expect(slice.has_value(), "an allowed spin did not spin");
            }
            else
            {
                // The buy offer, as the wheel's screen uses it: paid and spun at once.
                const SpinWheel::BoughtSpin bought = wheel.BuyAndSpin();
                if (bought.Result != WheelSpinPurchaseResult::Bought)
                {
                    // Leaves only this visit: the balance and countdown checks below still run,
                    // and the next visit tries again.
                    break;
                }
                slice = bought.Index;
                Expect(slice.has_value(), "a bought spin did not spin");
                Expect(!wheel.HasBoughtSpin(), "a bought spin left pending after it spun");
            }
            Expect(!player.Store->HasPendingChanges(), "a spin left changes unsaved");
            // With 8 slices, 0 to 7 pass and 8 fails. The sign is tested before the cast to an
            // unsigned type.
            Expect(*slice >= 0 && static_cast<std::size_t>(*slice) < data.Slices.size(),
                   "a slice outside the wheel");
            const float angle = wheel.SliceAngle(*slice);
            Expect(angle >= 0.0f && angle < 360.0f, "a slice angle outside the circle");
            Expect(wheel.FinishSpin().has_value(), "a spin without its announcement");
        }
        Expect(player.Wallet.GetCoins() >= 0, "a negative coin balance");
        Expect(wheel.GetTimeToFreeSpin() >= Engine::TimeSpan::zero(), "a countdown below zero");
        // More than a full day, so the visits start at 0, 25, 50 and 75 hours and fall on
        // different dates.
        player.Clock.Advance(Engine::TimeSpan(25.0 * 3600.0));
    }
}

std::vector<std::string> WheelSeeds()
{
    return BundledContent::Get().Files("wheel.json");
}

} // namespace Vantrel::Fuzz
