#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "menu/LevelViewPool.h"
#include "menu/MapRegionView.h"
#include "menu/UILevelLockedPanel.h"
#include "menu/UIMapLevelPanel.h"
#include "tools/Event.h"
#include "ui/TemplateContext.h"
#include "ui/UIPanel.h"

#include <vector>

namespace Vantrel
{

class GameDataManager;
class GameProgressManager;

// The level map: a vertically scrolling column of region pieces with their level markers, and the
// buttons of the menu (back, daily spin, booster shop, daily rewards). It only raises what the
// player asks for; the menu state decides.
//
// The map is built while the panel is shown, over frames, behind the loading overlay: each frame
// makes regions (the last of the catalogue first, each appended under RegionsParent, so that the
// first region ends at the bottom) until SpawnBudgetMilliseconds of the frame have gone, always at
// least one. In the frame after the last one the map shows its bottom end and the overlay goes.
// A hidden panel does not build; the built map stays until the panel is released.
class UIMainMenuLevelsPanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    static constexpr const char* DAILY_SPIN_1_BUTTON_KEY = "ui_main_menu_panel_daily_spin_1";
    static constexpr const char* DAILY_SPIN_2_BUTTON_KEY = "ui_main_menu_panel_daily_spin_2";
    static constexpr const char* BOOSTER_SHOP_1_BUTTON_KEY = "ui_main_menu_panel_1_booster_shop";
    static constexpr const char* BOOSTER_SHOP_2_BUTTON_KEY = "ui_main_menu_panel_2_booster_shop";
    // The language files' text of the key; this where a language has none.
    static constexpr const char* UNLOCK_FAILED_MESSAGE = "Could not unlock level.";
    static constexpr const char* UNLOCK_FAILED_KEY = "ui_map_unlock_failed";
    // Milliseconds of a frame given to building the map (a frame lasts about 16.7).
    static constexpr float SPAWN_IN_FRAME_TIME = 4.0f;

    // The number of levels of the catalogue, set when the panel is set up.
    static int TOTAL_NUMBER_OF_LEVELS;

    struct References
    {
        Engine::Handle<LevelViewPool> ViewPool;
        Engine::Handle<Engine::Button> BackButton;
        Engine::Handle<Engine::Button> DailySpinButton;
        Engine::Handle<Engine::Button> BoosterShopButton;
        Engine::Handle<Engine::Button> DailyRewardButton;
        Engine::Handle<Engine::RectTransform> RegionsParent;
        Engine::Handle<Engine::GameObject> LoadingOverlay;
        Engine::Handle<Engine::ScrollView> ScrollRect;
        Engine::Handle<Engine::Text> DailySpinText1;
        Engine::Handle<Engine::Text> DailySpinText2;
        Engine::Handle<Engine::Text> BoosterShopText1;
        Engine::Handle<Engine::Text> BoosterShopText2;
    };

    UIMainMenuLevelsPanel();
    // A copy starts without regions or listeners, linked to its own parts.
    UIMainMenuLevelsPanel(const UIMainMenuLevelsPanel& other);
    ~UIMainMenuLevelsPanel() override;

    Tools::Event<GameRegionData*, GameLevelData*, int> OnLevelClickedToPlay;
    Tools::Event<MapLevelView*> OnRegionLevelClicked;
    Tools::Event<MapLevelView*> OnBuyLevelUnlock;
    Tools::Event<> DailyRewardsClicked;
    Tools::Event<> OnBackClicked;
    Tools::Event<> OnDailySpinButtonClicked;
    Tools::Event<> OnBoosterShopButtonClicked;
    Tools::Event<> OnAdRequestedFromLevelPanel;

    float SpawnBudgetMilliseconds = SPAWN_IN_FRAME_TIME;

    void SetReferences(const References& references) { _refs = references; }
    const References& Refs() const { return _refs; }
    void SetManagers(GameDataManager* catalogue, GameProgressManager* progress);

    void Initialize() override;
    void Uninitialize() override;
    void OnLocalizationChanged() override { HandleLanguageChanged(); }
    void HandleLanguageChanged();

    void OnBackButtonClick() { OnBackClicked.Invoke(); }
    void HandleDailySpinButtonClicked() { OnDailySpinButtonClicked.Invoke(); }
    void HandleBoosterShopButtonClicked() { OnBoosterShopButtonClicked.Invoke(); }
    void OnDailyRewardsClicked() { DailyRewardsClicked.Invoke(); }
    void HandleRegionLevelClicked(MapLevelView* mapLevel) { OnRegionLevelClicked.Invoke(mapLevel); }
    // Opens the level detail panel for the marker's level.
    void ShowLevelView(MapLevelView* mapLevel);
    void OnPlayLevelClicked(GameRegionData* region, GameLevelData* level, int levelIndex);
    void OnAdRequested() { OnAdRequestedFromLevelPanel.Invoke(); }

    // The unlock of the first locked level: the buy button opens the locked-level panel, whose
    // unlock button asks the menu state (OnBuyLevelUnlock), which answers LevelUnlockFinished.
    void HandleRegionLevelBuyableClicked(MapLevelView* view);
    void OnLevelUnlockRequested(MapLevelView* view) { OnBuyLevelUnlock.Invoke(view); }
    void OnLevelLockedPanelClose();
    void LevelUnlockFinished(MapLevelView* view, bool result);
    void OnUnlockFailedPopupClosed();

    void ToggleLoadingOverlay(bool value);

    bool IsBuilding() const { return m_RegionGeneration; }
    const std::vector<Engine::Handle<MapRegionView>>& SpawnedRegions() const { return _spawnedRegions; }
    UIMapLevelPanel* LevelPanel() const { return _levelPanel.Get(); }
    UILevelLockedPanel* LevelLockedPanel() const { return _levelLockedPanel.Get(); }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    // Builds the map (see above).
    void Update(float deltaTime) override;
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    static constexpr std::size_t INITIAL_CAPACITY = 32;

    void BindButtons(bool bind);
    void ListenToLevelPanel(bool listen);
    void ListenToLockedPanel(bool listen);
    void SpawnRegion(int index);
    void DestroyRegions();

    References _refs;
    GameDataManager* _catalogue = nullptr;
    GameProgressManager* _progress = nullptr;
    Engine::Handle<UIMapLevelPanel> _levelPanel;
    Engine::Handle<UILevelLockedPanel> _levelLockedPanel;
    Engine::Handle<UIPanel> _unlockFailedPopup;
    std::vector<Engine::Handle<MapRegionView>> _spawnedRegions;
    bool m_RegionGeneration = false;
    float m_CurrentCountTime = 0.0f;
    int m_LastSpawnedIndex = -1;
    bool m_PendingResetPosition = true;
    bool _buttonsBound = false;
    bool _listensToLevelPanel = false;
};

} // namespace Vantrel

namespace Vantrel
{

// Builds the panel's template under parent (UIMainMenuLevelsPanelLayout.cpp).
UIPanel* BuildUIMainMenuLevelsPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
