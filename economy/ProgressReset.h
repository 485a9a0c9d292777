#pragma once

namespace Vantrel
{

class DailyRewardsManager;
class GameProgressManager;
class InventoryManager;
class SettingsManager;
class WalletManager;

// The managers of what the player owns and has achieved (not owned; they outlive the users).
struct PlayerRecords
{
    GameProgressManager* Progress = nullptr;
    InventoryManager* Inventory = nullptr;
    SettingsManager* Settings = nullptr;
    WalletManager* Wallet = nullptr;
    DailyRewardsManager* DailyRewards = nullptr;
};

// The reset of all progress, each step stored and flushed: the progress list emptied; a fresh
// inventory record with full hearts and the coin key back at its start value; fresh settings
// (music and sound effects on). Then everything held in memory is read back from the fresh
// store and announced as any change is (the balance, the hearts, every level's entry, both
// switches) and the daily-reward state is recomputed, so that no value from before the reset
// is shown or written back later. Every manager must be present.
void ResetAllProgress(const PlayerRecords& records);

} // namespace Vantrel
