#pragma once

#include "app/ProgressNotSavedNotice.h"
#include "engine/core/Handle.h"
#include "framework/Singleton.h"
#include "shop/ShopSettings.h"
#include "tools/Event.h"
#include "ui/AppServices.h"

#include <memory>

namespace Engine
{
class IClock;
class PreferenceStore;
} // namespace Engine

namespace Engine::Purchasing
{
enum class InitializationFailure;
}

namespace Vantrel::Ads
{
class IAdsProvider;
class MockAdProvider;
class NetworkAdsProvider;
} // namespace Vantrel::Ads

namespace Vantrel::Shop
{
class ShopManager;
class ShopProductsData;
} // namespace Vantrel::Shop

namespace Vantrel
{

class BaseLocalizationSettings;
class DailyRewardsData;
class DailyRewardsManager;
class DataManager;
class GameData;
class GameDataManager;
class GameProgressManager;
class InventoryManager;
class SettingsManager;
class SpinWheelData;
class WalletManager;
struct ProductSettings;

// The root of the application: when it comes to life it starts every long-lived manager in a
// fixed order and hands them down (Services: to the application states through the state
// manager, to the panels through their templates). It owns them for the whole run.
//
// Start-up (OnInstanceAwake), in this order:
//   1. the advert provider: the mock one (the network provider is held, not started), or for
//      testers the network one over the advertising service;
//   2. data (DataManager over the preference file of the player's data folder), its player data
//      read ahead;
//   3. settings (the audio manager follows their switches from here on);
//   4. progress (handed the wallet, which starts in step 7);
//   5. inventory (crediting the time spent closed to the heart clock);
//   6. localization in the stored language (English when none or not a language);
//   7. the wallet;
//   8. daily rewards;
//   9.-10. the store, whose answer (later) raises OnGameAppReady; nothing waits for it.
// While running it tries the saves the store did not take again (DataManager::Update), drives the
// heart clock every frame (not while the application is paused) and
// hands pause and resume to the inventory; when it is destroyed (the application closes) a level
// being played gives back a booster armed and not used, and the moment of closing is recorded for
// the heart clock. From the end of start-up it watches whether the player's store takes the saves
// (ProgressNotSaved), for the screens to tell the player once.
class GameApp final : public Singleton<GameApp>
{
public:
    GameApp();
    GameApp(const GameApp& other);
    ~GameApp() override;

    Tools::Event<> OnGameAppReady;

    // Set before the object comes to life (the scene that makes it): the level catalogue, the shop
    // catalogue, the daily reward list, the wheel's slices, the product's settings (web links, coin
    // floor), the
    // advert providers (components of the same object), the clock of the heart timer, daily rewards
    // and wheel (the system's when not set), how the shop drives the sandbox store, whether the
    // network provider serves the adverts instead of the mock one (testers and tests), and whether
    // the player's file is made before the privacy notice is accepted.
    GameData* Catalogue = nullptr;
    const Shop::ShopProductsData* Products = nullptr;
    const DailyRewardsData* DailyRewards = nullptr;
    const SpinWheelData* Wheel = nullptr;
    const ProductSettings* Links = nullptr;
    Engine::Handle<Ads::NetworkAdsProvider> NetworkAdsProvider;
    Engine::Handle<Ads::MockAdProvider> MockProvider;
    const Engine::IClock* Clock = nullptr;
    // Called with the player's store as soon as it is opened, before anything is read or flushed.
    Tools::Callback<Engine::PreferenceStore&> StoreOpened;
    Shop::ShopSettings ShopSettings;
    bool UseNetworkAds = false;
    // Without it a first start keeps the player's store in memory until the privacy notice is
    // accepted, so that declining leaves nothing behind.
    bool StoreBeforeConsent = false;

    std::unique_ptr<Vantrel::DataManager> DataManager;
    std::unique_ptr<Vantrel::SettingsManager> SettingsManager;
    std::unique_ptr<Vantrel::GameDataManager> GameDataManager;
    std::unique_ptr<GameProgressManager> ProgressManager;
    std::unique_ptr<Vantrel::InventoryManager> InventoryManager;
    std::unique_ptr<WalletManager> EconomyManager;
    std::unique_ptr<Vantrel::DailyRewardsManager> DailyRewardsManager;
    std::unique_ptr<Shop::ShopManager> ShopManager;
    ProgressNotSavedNotice ProgressNotSaved;

    // The long-lived managers as the states and panels are handed them (all nullptr until
    // start-up has made them).
    const AppServices& Services() const { return _services; }

    // The advert provider in use (the mock one unless UseNetworkAds).
    Ads::IAdsProvider* AdsProvider() const { return _adsProvider; }
    // The clock the managers run on.
    const Engine::IClock& ClockInUse() const;

    Engine::PreferenceStore& Store() { return *_store; }

protected:
    void OnInstanceAwake() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    void OnApplicationPause(bool paused);
    void OnShopInitialized();
    void OnShopFailedInitialize(Engine::Purchasing::InitializationFailure reason);

    static BaseLocalizationSettings _localizationSettings;
    AppServices _services;
    Ads::IAdsProvider* _adsProvider = nullptr;
    std::unique_ptr<Engine::PreferenceStore> _store;
    bool _started = false;
    bool _paused = false;
};

} // namespace Vantrel
