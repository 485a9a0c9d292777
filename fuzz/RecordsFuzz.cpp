// The stored records: the text is decoded as every record the preference store holds (each
// accepted one must read back as itself once written), then the game starts on a store holding
// it under every record key and plays a little: hearts, progress, daily rewards, the wheel.

#include "economy/DailyRewardsManager.h"
#include "economy/DataManager.h"
#include "economy/GameDataManager.h"
#include "economy/GameProgressData.h"
#include "economy/GameProgressManager.h"
#include "economy/InventoryData.h"
#include "economy/InventoryManager.h"
#include "economy/PlayerSettings.h"
#include "economy/SettingsManager.h"
#include "economy/SpinWheel.h"
#include "economy/WalletManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Clock.h"
#include "framework/localization/LocalizationHelper.h"
#include "fuzz/BundledContent.h"
#include "fuzz/FuzzTarget.h"
#include "shop/GrantedPurchasesData.h"
#include "shop/PurchaseGrantLedger.h"

namespace Vantrel::Fuzz
{

namespace
{
// The preference store's keys of the records and texts.
constexpr const char* INVENTORY_KEY = "player_inventory_json";
constexpr const char* PROGRESS_KEY = "game_progress_json";
// Holds an integer, not a record, so it is filled from the seed instead of the fuzzed text.
constexpr const char* COINS_KEY = "user_coins_amount";

// Compares two encodings, not the input with its encoding, because an accepted input need not be
// laid out as the writer would lay it out. Comparing strings also spares the record types an
// equality operator.
template <typename TRecord> void ExpectRoundTrip(const std::string& text)
{
    TRecord record;
    try
    {
        record = DecodeRecord<TRecord>(text);
    }
    catch (const RecordFormatError& e)
    {
        // Refusing the text is a normal outcome, but the refusal must carry a message.
        Expect(*e.what() != '\0', std::string(TRecord::RECORD_NAME) + " refused without a reason");
        return;
    }
    const std::string stored = EncodeRecord(record);
    // This second decode stands outside the try block: if the decoder refuses what the encoder
    // wrote, the exception leaves the function and counts as a finding.
    Expect(EncodeRecord(DecodeRecord<TRecord>(stored)) == stored,
           std::string(TRecord::RECORD_NAME) + " does not read back as written: " + stored);
}

// The game's managers over one store, started in the application's order.
void StartAndPlay(const std::string& text, std::uint64_t seed)
{
    const BundledContent& content = BundledContent::Get();
    const std::unique_ptr<Engine::PreferenceStore> store = Engine::PreferenceStore::OpenInMemory();
    // The store is filled before any manager exists, so they start on these values. One text goes
    // under every key, so a valid inventory, for example, also reaches the code that expects
    // progress or a language.
    for (const char* key : {DataManager::USER_LANGUAGE, SettingsManager::SETTINGS_KEY, INVENTORY_KEY,
                            PROGRESS_KEY, Shop::PurchaseGrantLedger::STORAGE_KEY})
    {
        store->SetString(key, text);
    }
    // The remainder lies between 0 and 99999, so it fits an int and the balance starts
    // non-negative, as the check near the end needs. A seed of 123456789 gives 56789 coins.
    store->SetInt(COINS_KEY, static_cast<int>(seed % 100000));

    // A fixed start, at noon since the fraction is .5, and a generator seeded from the input make
    // a replay take the same course.
    Engine::ManualClock clock(Engine::FromOADate(46014.5));
    Engine::RandomGenerator random(seed);
    DataManager data(*store);
    data.Initialize();
    data.LoadPlayerData();
    // The result is dropped: an unknown language is a normal answer, and the call only has to cope
    // with any text.
    Kestrum::LocalizationHelper::ToLanguageCode(data.GetUserLanguage());
    SettingsManager settings(data);
    GameDataManager levels(content.Catalogue());
    GameProgressManager progress(levels);
    InventoryManager inventory(clock);
    WalletManager wallet;
    progress.Initialize(data, wallet);
    progress.LoadData();
    inventory.Initialize(data);
    inventory.LoadData();
    wallet.Initialize(data);
    Shop::PurchaseGrantLedger grants(data);

    for (GameRegionData& region : content.Catalogue().Regions)
    {
        for (const GameLevelData& level : region.Levels)
        {
            const int stars = progress.GetStars(level);
            // The range must hold for every bundled level, whatever the fuzzed progress record
            // says about it.
            Expect(stars >= 0 && stars <= 3, "a level with more than three stars");
            progress.IsLevelAvailable(level);
        }
    }
    levels.GetFirstLockedLevel(progress, true);
    // Asked before Record, so that the ledger first answers from the fuzzed record alone.
    grants.WasGranted("sandbox-1");
    grants.Record("sandbox-1", "coins_small");

    DailyRewardsManager rewards(content.DailyRewards(), clock);
    rewards.Initialize(inventory, wallet);
    rewards.GetTimeToStateChange();
    const int day = rewards.GetNextDayIndex();
    if (rewards.IsClaimable(day))
    {
        // The day indexes the list unchecked, so this relies on IsClaimable accepting only days
        // that the list has.
        Expect(rewards.Claim(content.DailyRewards().Rewards[static_cast<std::size_t>(day)]),
               "a claimable day could not be claimed");
    }
    SpinWheel wheel(content.Wheel(), data, inventory, wallet, clock, random);
    wheel.Enter();
    wheel.GetTimeToFreeSpin();
    // A refused spin is acceptable; FinishSpin may only follow one that started.
    if (wheel.Spin())
    {
        wheel.FinishSpin();
    }
    wheel.BuySpin();

    inventory.Update(1.5f);
    clock.Advance(Engine::TimeSpan(3600.0));
    inventory.OnApplicationPause(true);
    inventory.OnApplicationPause(false);
    // Done just before the range check, so that a player with no hearts left would be caught
    // dropping below zero.
    inventory.LooseHeart();
    Expect(inventory.GetHearts() >= 0 && inventory.GetHearts() <= InventoryData::HEARTS_MAX,
           "hearts outside 0 to 5");
    Expect(wallet.GetCoins() >= 0, "a negative coin balance");
    for (const InventoryItem& item : inventory.GetInventoryData()->Items())
    {
        Expect(item.Amount >= 0, "a negative amount of an item");
    }
    // Called while the data manager, store and clock are still alive; they are declared earlier
    // and so destroyed later.
    inventory.OnDestroy();
}
} // namespace

// The game is started even when all four decoders refuse the text. StartAndPlay catches nothing,
// so a format error that a manager lets through is a finding.
void RunRecords(std::string_view input)
{
    const std::string text(input);
    ExpectRoundTrip<InventoryData>(text);
    ExpectRoundTrip<GameProgressData>(text);
    ExpectRoundTrip<PlayerSettings>(text);
    ExpectRoundTrip<Shop::GrantedPurchasesData>(text);
    StartAndPlay(text, InputSeed(input));
}

std::vector<std::string> RecordsSeeds()
{
    InventoryData inventory;
    inventory.Hearts = 3;
    inventory.HeartRestorationSeconds = 42.5f;
    // The dates sit close to the clock start of 46014.5 in StartAndPlay: this pause is six hours
    // before it, the daily claim a full day and the wheel spin twelve hours.
    inventory.LastAppPauseMoment = 46014.25;
    inventory.LastDailyRewardClaimDate = 46013.5;
    inventory.LastDailyRewardClaimIndex = 2;
    inventory.LastWheelSpinDate = 46014.0;
    inventory.LastWheelSpinCost = 200;
    inventory.HasBoughtSpin = true;
    inventory.AcceptedPrivacyPolicy = true;
    inventory.AddItem(Gameplay::Logic::EBoosterType::Hammer);
    GameProgressData progress;
    // One level gets a value and the next is only created, so the seed holds both kinds of entry.
    progress.SetData("level_01", 1200);
    progress.CreateData("level_02");
    PlayerSettings settings;
    settings.Music = false;
    Shop::GrantedPurchasesData grants;
    grants.Purchases.push_back({"sandbox-7", "coins_small"});
    // The last seed is a bare language code, since the language key holds plain text and not an
    // encoded record.
    return {EncodeRecord(InventoryData()), EncodeRecord(inventory), EncodeRecord(progress),
            EncodeRecord(settings),        EncodeRecord(grants),    "de_de"};
}

} // namespace Vantrel::Fuzz
