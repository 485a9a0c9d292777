#pragma once

#include "app/BaseVantrelState.h"
#include "app/DailyClaimFlow.h"
#include "app/MainMenuDefaultSubstate.h"
#include "app/PrivacyGateFlow.h"
#include "app/RewardedAdFlow.h"
#include "app/ShopNavigation.h"
#include "app/SpinWheelGameState.h"
#include "engine/core/Handle.h"
#include "framework/StateMachine.h"
#include "tools/EventBinder.h"

#include <memory>
#include <string>

namespace Vantrel::Ads
{
class AdReward;
class UIWaitForAdPanel;
} // namespace Vantrel::Ads

namespace Vantrel
{

class UIGenericDecisionPopupPanel;

class GameLevelData;
class MapLevelView;
class UIDailyRewardsPanel;
class UIGenericPopupPanel;
class UILoadingScreenPanel;
class UIMainMenuLevelsPanel;
class UIMainMenuPanel;
class UIPlayerTopHud;
class UIPrivacyPolicyPanel;
struct DailyRewardData;
struct GameRegionData;

// The application state of the scene "MainMenu": the title screen, the level map with its
// level panels and top bar, the privacy gate, and a sub-state machine in which the coin, booster
// and hearts shops and the spin wheel run one at a time. The panels only raise what the player
// asks for; this state decides. Its flow:
//   1. entered (the menu scene came up), after "Core" is ensured: the panels fetched, the
//      sub-state machine made anew in its idle sub-state, the panels' events bound, the loading
//      screen hidden; after the intro the title screen shows (with the privacy panel over it
//      while the policy is not accepted), after a level the map and the top bar; the daily
//      rewards' state is updated and the menu music starts;
//   2. on the map: a level clicked needs a heart (without one the hearts shop opens), then its
//      detail panel shows; play hands the level to the gameplay manager, shows the loading screen
//      and loads "Gameplay"; the buyable level is bought for coins (too few: the player is told);
//      the detail panel's advert pays coins (a RewardedAdFlow with the menu's own messages); the
//      bottom bar opens the booster shop, the wheel and the daily rewards (a claim is a
//      DailyClaimFlow: paid, then said in the shared popup), the top bar's plus buttons the coin
//      and the hearts shop;
//   3. left (the gameplay scene came up): the sub-states and bindings dropped, the menu's own
//      panels released (the top bar, the loading screen, the privacy and level panels are kept
//      for the next visit), "MainMenu" unloaded.
//
// Sub-states: idle <-> booster shop, spin wheel, coin shop, hearts shop, one at a time; the shops
// and the way between them are a ShopNavigation (the coin shop's close goes back to the shop it
// came from); every other close goes back to idle.
class MainMenuGameState final : public BaseVantrelState
{
public:
    static constexpr const char* MAIN_MENU_SCENE_NAME = "MainMenu";
    static constexpr const char* GAMEPLAY_SCENE_NAME = "Gameplay";
    static constexpr const char* NOT_ENOUGH_COINS_KEY = "ui_generic_not_enough_coins";
    static constexpr const char* PRIVACY_DECLINED_KEY = PrivacyGateFlow::DECLINED_KEY;
    // Messages: the language files' texts of the keys; these where a language has none. What a
    // grant or a claim gave is said by RewardTexts.
    static constexpr const char* AD_NO_REWARD_MESSAGE = "Error occurred no reward granted.";
    static constexpr const char* AD_NO_REWARD_KEY = "ui_menu_ad_no_reward";
    static constexpr const char* DAILY_REWARD_FAILED_MESSAGE = DailyClaimFlow::FAILED_MESSAGE;
    static constexpr const char* DAILY_REWARD_FAILED_KEY = DailyClaimFlow::FAILED_KEY;

    MainMenuGameState();
    ~MainMenuGameState() override;

    // Called by the gameplay state just before it loads "MainMenu" again.
    void OnWillShowFromGameplay();

    // Panel events.
    void OnLevelsBackClicked();
    void OnLevelClickedToPlay(GameRegionData* regionData, GameLevelData* levelData, int levelIndex);
    void OnBoosterShopButtonClicked();
    void OnSpinWheelButtonClicked();
    void OnAdRequestedFromLevelPanel();
    void HandleRegionLevelClicked(MapLevelView* view);
    void HandleBuyLevelUnlock(MapLevelView* view);
    void OnShowLevelsClicked();
    void OnMenuPrivacyPolicyRequested();
    void OnShowDailyRewards();
    void OnAddCoinButtonClicked();
    void OnAddHeartsButtonClicked();
    void OnCloseDailyRewardsPanel();
    void OnDailyRewardClaimRequested(const DailyRewardData& data);
    void OnCloseDailyResultPopup();
    void OnPrivacyPolicyAccepted();
    void OnPrivacePolicyDeclined();
    void OnPrivacyPolicyCloseRequested();
    // A link of the privacy panel could not be opened: the player sees its address.
    void OnLinkNotOpened(const std::string& url);
    // Escape on the title screen: asks whether to quit the game.
    void OnQuitRequested();
    void OnQuitConfirmed();
    void OnQuitDeclined();

    // Sub-state events.
    void OnSpinWheelClosedClicked();
    void OnBoosterShopClosedClicked();
    void OnHeartShopCloseClicked();
    void OnBoosterShopCoinShopRequest();
    void OnHeartShopCoinShopRequested();
    void OnShopClosedClicked();

    // The rewarded advert of the level panel (a RewardedAdFlow with the messages above).
    void OnGrantReward(const Ads::AdReward& reward);
    void OnNoReward();
    void OnAdResultsPanelClosed();

    Kestrum::StateMachine* SubStateMachine() const { return _subStateMachine.get(); }
    bool WillShowFromGameplay() const { return _willShowFromGameplay; }

protected:
    void OnCoreSceneEnsured() override;
    void OnStateWillLeave() override;

private:
    void InitializeSubstateMachine();
    void UninitializeSubstateMachine();
    template <typename TState> void GoToSubState();
    void OpenShop(ShopNavigation::Shop shop);
    void BindPanels();
    // The shared popup as the daily-reward result: fetched again (and bound) when another flow
    // has released it since the menu was entered.
    UIGenericPopupPanel* DailyRewardResultPopup();
    void ShowMessage(const std::string& message);
    void OnMessageClosed();
    void ShowProgressNotSavedNotice();
    void OnLevelPanelAdvertFinished(const std::string& message);
    void OnDailyClaimFinished(const std::string& message);

    Engine::Handle<UIMainMenuPanel> _menuPanel;
    Engine::Handle<UIMainMenuLevelsPanel> _levelsPanel;
    Engine::Handle<UIPlayerTopHud> _playerTopHud;
    Engine::Handle<UILoadingScreenPanel> _loadingScreen;
    Engine::Handle<Ads::UIWaitForAdPanel> _waitForAdPanel;
    Engine::Handle<UIGenericPopupPanel> _adResultsPanel;
    RewardedAdFlow _levelPanelAdverts;
    bool _willShowFromGameplay = false;
    std::unique_ptr<Kestrum::StateMachine> _subStateMachine;
    std::unique_ptr<MainMenuDefaultSubstate> _defaultState;
    std::unique_ptr<SpinWheelGameState> _spinWheelState;
    std::unique_ptr<ShopNavigation> _shops;
    Engine::Handle<UIDailyRewardsPanel> _dailyRewardsPanel;
    Engine::Handle<UIGenericPopupPanel> _dailyRewardResultPopup;
    DailyClaimFlow _dailyClaims;
    PrivacyGateFlow _privacyGate;
    Engine::Handle<UIPrivacyPolicyPanel> _privacyPolicyPanel;
    Tools::EventBinder _stateBinder;
    Tools::EventBinder _panelBinder;
    // A message of this state (not enough coins, no heart, progress not saved) while it is shown.
    Engine::Handle<UIGenericPopupPanel> _messagePopup;
    Engine::Handle<UIGenericDecisionPopupPanel> _quitQuestion;
    // The message on screen says the game cannot be played without consent: closing it quits
    // (or, where the game may not quit itself, shows the privacy notice again).
};

} // namespace Vantrel
