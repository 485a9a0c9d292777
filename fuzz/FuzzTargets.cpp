/*
 * Ties each target name to its run function and its seed function, and looks names up in that
 * table. Expect is the shared check of the run functions: a false condition becomes a
 * PropertyViolation carrying the message.
 */
#include "fuzz/FuzzTarget.h"

namespace Vantrel::Fuzz
{

void Expect(bool condition, const std::string& message)
{
    if (!condition)
    {
        throw PropertyViolation(message);
    }
}

const std::vector<FuzzTarget>& Targets()
{
    static const std::vector<FuzzTarget> targets = {
        {"level", RunLevel, LevelSeeds},
        {"blocks", RunBlocks, BlocksSeeds},
        {"catalogue", RunCatalogue, CatalogueSeeds},
        {"products", RunProducts, ProductsSeeds},
        {"localization", RunLocalization, LocalizationSeeds},
        {"records", RunRecords, RecordsSeeds},
        {"replay", RunReplay, ReplaySeeds},
        {"daily_rewards", RunDailyRewards, DailyRewardsSeeds},
        {"wheel", RunWheel, WheelSeeds},
        {"pending_purchases", RunPendingPurchases, PendingPurchasesSeeds},
    };
    return targets;
}

const FuzzTarget* FindTarget(std::string_view name)
{
    for (const FuzzTarget& target : Targets())
    {
        if (target.Name == name)
        {
            // The table is a function-local static that is built once and never changed, so this
            // pointer stays valid after the return.
            return &target;
        }
    }
    return nullptr;
}

} // namespace Vantrel::Fuzz
