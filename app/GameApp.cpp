/*
 * Starts the game's managers in order of dependency, updates them and shuts them down.
 * OnInstanceAwake opens the store, builds the managers on it and on each other, and hands pointers
 * to them to GameStateManager. The shop's success and its failure both raise OnGameAppReady.
 * Update, OnApplicationPause and OnDestroy do nothing until _started is set at the end of the
 * start, so they leave a start that threw alone. The store is flushed when the game is paused and
 * when it is destroyed.
 */
#include "app/GameApp.h"

#include "ads/IAdsProvider.h"
#include "ads/MockAdProvider.h"
#include "ads/NetworkAdsProvider.h"
#include "app/GameStateManager.h"
#include "app/GameplayGameState.h"
#include "audio/AudioManager.h"
#include "economy/DailyRewardsManager.h"
#include "economy/DataManager.h"
#include "economy/GameData.h"
#include "economy/GameDataManager.h"
#include "economy/GameProgressManager.h"
#include "economy/InventoryManager.h"
#include "economy/ProductSettings.h"
#include "economy/SettingsManager.h"
#include "economy/SpinWheelData.h"
#include "economy/WalletManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Application.h"
#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "framework/localization/BaseLocalizationSettings.h"
#include "framework/localization/LocalizationHelper.h"
#include "framework/localization/LocalizationManager.h"
#include "shop/ShopManager.h"

#include <stdexcept>

namespace Vantrel
{

// Static, so the address given to the shared LocalizationManager stays valid after a GameApp is
// gone.
BaseLocalizationSettings GameApp::_localizationSettings;

GameApp::GameApp() = default;

// A copy carries the settings only; it starts nothing of its own.
GameApp::GameApp(const GameApp& other)
    : Singleton<GameApp>(other), Catalogue(other.Catalogue), Products(other.Products),
      DailyRewards(other.DailyRewards), Wheel(other.Wheel), Links(other.Links), Clock(other.Clock),
      StoreOpened(other.StoreOpened), ShopSettings(other.ShopSettings), UseNetworkAds(other.UseNetworkAds),
      StoreBeforeConsent(other.StoreBeforeConsent)
{
}

GameApp::~GameApp()
{
    // Covers an end without OnDestroy, which clears _started once it has removed this listener
    // itself.
    if (_started)
    {
        Engine::Application::OnApplicationPause().RemoveListener(this, &GameApp::OnApplicationPause);
    }
}

const Engine::IClock& GameApp::ClockInUse() const
{
    return Clock != nullptr ? *Clock : Engine::Clock::Current();
}

void GameApp::OnInstanceAwake()
{
    // These four are dereferenced below. Wheel is not checked, as it is only passed on as a
    // pointer.
    if (Catalogue == nullptr || Products == nullptr || DailyRewards == nullptr || Links == nullptr)
    {
        throw std::logic_error("GameApp needs the level and shop catalogues, the daily rewards and the "
                               "product's settings before it starts");
    }
    // The store, the inventory and the daily rewards get this same clock, so their times agree.
    const Engine::IClock& clock = ClockInUse();

    // The cast gives both branches of the conditional one type, since the two providers are
    // different classes.
    _adsProvider =
        UseNetworkAds ? static_cast<Ads::IAdsProvider*>(NetworkAdsProvider.Get()) : MockProvider.Get();
    // An empty handle leaves _adsProvider null, and the services below then carry that null to the
    // states.
    if (_adsProvider != nullptr)
    {
        _adsProvider->Initialize();
    }

    // A first start keeps everything in memory until the privacy notice is accepted.
    const std::filesystem::path storeFile =
        Engine::Application::PersistentDataPath() / Engine::PreferenceStore::FILE_NAME;
    _store = StoreBeforeConsent ? Engine::PreferenceStore::Open(storeFile, clock)
                                : Engine::PreferenceStore::OpenWithoutCreating(storeFile, clock);
    // Runs before any manager reads the store, so whatever the hook changes there comes ahead of
    // loading the player's data.
    if (StoreOpened)
    {
        StoreOpened(*_store);
    }
    // The type is written with its namespace because the member of the same name hides it here.
    // Settings, progress, inventory, wallet and shop are all given this manager, so its data is
    // loaded before they are made or initialized.
    DataManager = std::make_unique<Vantrel::DataManager>(*_store);
    DataManager->Initialize();
    DataManager->LoadPlayerData();

    SettingsManager = std::make_unique<Vantrel::SettingsManager>(*DataManager);
    // The audio manager of the same scene follows the settings' switches.
    if (AudioManager* audio = AudioManager::Instance())
    {
        audio->SetSettingsManager(SettingsManager.get());
    }

    GameDataManager = std::make_unique<Vantrel::GameDataManager>(*Catalogue);
    // Made early because ProgressManager needs a reference to the wallet; its own Initialize
    // follows only after progress and inventory are loaded.
    EconomyManager = std::make_unique<WalletManager>(Links->MINIMUM_COINS_AT_START);
    ProgressManager = std::make_unique<GameProgressManager>(*GameDataManager);
    ProgressManager->Initialize(*DataManager, *EconomyManager);
    ProgressManager->LoadData();

    InventoryManager = std::make_unique<Vantrel::InventoryManager>(clock);
    InventoryManager->Initialize(*DataManager);
    InventoryManager->LoadData();

    Kestrum::LocalizationManager& localization = Kestrum::LocalizationManager::Instance();
    localization.Initialize(&_localizationSettings);
    // The optional is empty when the stored text yields no language code, and value_or then falls
    // back to the system's list.
    const auto language = Kestrum::LocalizationHelper::ToLanguageCode(
        DataManager->GetStringData(Vantrel::DataManager::USER_LANGUAGE));
    // The first start speaks the system's language when the game has it.
    localization.SetLanguage(language.value_or(
        Kestrum::LocalizationHelper::FromPreferredLanguages(Engine::Application::PreferredLanguages())));

    EconomyManager->Initialize(*DataManager);

    DailyRewardsManager = std::make_unique<Vantrel::DailyRewardsManager>(*DailyRewards, clock);
    DailyRewardsManager->Initialize(*InventoryManager, *EconomyManager);

    ShopManager =
        std::make_unique<Shop::ShopManager>(*Products, *DataManager, *InventoryManager, ShopSettings);
    // Subscribed before Initialize, so that an outcome reported during that call is not missed.
    ShopManager->OnShopInitialized.AddListener(this, &GameApp::OnShopInitialized);
    ShopManager->OnShopFailedInitialize.AddListener(this, &GameApp::OnShopFailedInitialize);
    ShopManager->Initialize(*EconomyManager);

    // Values match the members of AppServices by position, so a new entry must go in at its
    // member's place. Clock is passed as it was set, null included, not as ClockInUse resolves it.
    _services = {DataManager.get(),
                 GameDataManager.get(),
                 {ProgressManager.get(), InventoryManager.get(), SettingsManager.get(), EconomyManager.get(),
                  DailyRewardsManager.get()},
                 Links,
                 ShopManager.get(),
                 _adsProvider,
                 Wheel,
                 Clock};

    // Handed over only once the whole set exists, so no state receives a partly filled one.
    GameStateManager::Instance().HandServices(_services);

    Engine::Application::OnApplicationPause().AddListener(this, &GameApp::OnApplicationPause);
    ProgressNotSaved.Watch(*DataManager);
    _started = true;
}

void GameApp::Update(float deltaTime)
{
    if (!_started)
    {
        return;
    }
    // Saves the store did not take are tried again, without ever waiting for it.
    DataManager->Update(deltaTime);
    // Saves are retried even while paused, but the inventory stands still; it learns of the return
    // through OnApplicationPause.
    if (!_paused)
    {
        InventoryManager->Update(deltaTime);
    }
}

void GameApp::OnApplicationPause(bool paused)
{
    // A repeated notice is ignored: pause, pause, resume acts on the first and the last only.
    if (!_started || paused == _paused)
    {
        return;
    }
    _paused = paused;
    // Told of both directions, while the steps after the return below belong to leaving only.
    InventoryManager->OnApplicationPause(paused);
    if (!paused)
    {
        return;
    }
    // Sent away, the game may never come back (a phone ends it without a word): the level is
    // paused and everything is on disk.
    if (auto* gameplay = dynamic_cast<GameplayGameState*>(GameStateManager::Instance().CurrentState()))
    {
        gameplay->OnApplicationPaused();
    }
    // Comes last, so that what the inventory and the level have just written is included.
    _store->Flush();
}

void GameApp::OnShopInitialized()
{
    OnGameAppReady.Invoke();
}

void GameApp::OnShopFailedInitialize(Engine::Purchasing::InitializationFailure reason)
{
    Engine::Log::ErrorFormat("Shop failed to initialize {0}", Engine::Purchasing::ToString(reason));
    // A failed shop does not hold the game back: listeners get the same ready event as after a
    // success.
    OnGameAppReady.Invoke();
}

void GameApp::OnDestroy()
{
    if (!_started)
    {
        return;
    }
    ProgressNotSaved.Stop();
    // Closing during a level leaves it first: a booster armed there and not used comes back.
    if (GameplayGameState* gameplay = GameStateManager::Instance().GetState<GameplayGameState>())
    {
        gameplay->OnApplicationClosing(*InventoryManager);
    }
    ShopManager->OnShopInitialized.RemoveListener(this, &GameApp::OnShopInitialized);
    ShopManager->OnShopFailedInitialize.RemoveListener(this, &GameApp::OnShopFailedInitialize);
    Engine::Application::OnApplicationPause().RemoveListener(this, &GameApp::OnApplicationPause);
    if (AudioManager* audio = AudioManager::Instance())
    {
        // The audio manager was given a plain pointer to settings owned by this object, which
        // would dangle after destruction.
        audio->SetSettingsManager(nullptr);
    }
    InventoryManager->OnDestroy();
    // Follows the closing steps above, so that their last changes reach the store's file.
    _store->Flush();
    // Turns away later updates and pause notices, and keeps the destructor from removing the
    // listener again.
    _started = false;
}

} // namespace Vantrel
