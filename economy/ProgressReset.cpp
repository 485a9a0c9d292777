/*
 * Puts the player's records back to their start in two passes: the stored records are cleared
 * first, then the managers read them back.
 */
#include "economy/ProgressReset.h"

#include "economy/DailyRewardsManager.h"
#include "economy/GameProgressManager.h"
#include "economy/InventoryManager.h"
#include "economy/SettingsManager.h"
#include "economy/WalletManager.h"

#include <stdexcept>

namespace Vantrel
{

void ResetAllProgress(const PlayerRecords& records)
{
    // Checked before the first clear, so a missing manager leaves every record untouched.
    if (records.Progress == nullptr || records.Inventory == nullptr || records.Settings == nullptr ||
        records.Wallet == nullptr || records.DailyRewards == nullptr)
    {
        throw std::invalid_argument("ResetAllProgress needs every manager of the player's records");
    }
    records.Progress->DEBUG_ClearProgress();
    records.Inventory->DEBUG_ClearProgress(*records.Wallet);
    records.Settings->DEBUG_ClearProgress();

    // Reloading starts only after the last clear, so listeners never meet a half-reset store.
    records.Wallet->Reload();
    records.Inventory->Reload();
    records.Progress->Reload();
    records.Settings->Reload();
    records.DailyRewards->UpdateTime();
}

} // namespace Vantrel
