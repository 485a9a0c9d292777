/*
 * Runs the main menu by turning panel events into panel changes, sub-state changes and calls to
 * the records and flows. OnCoreSceneEnsured fetches the panels, builds the sub-state machine and
 * binds the handlers; OnStateWillLeave undoes this, silencing events before the panels that raise
 * them go. Adverts, daily claims and the privacy gate run in member flows that report back through
 * listeners held for the state's whole life. The generic popup serves several purposes here, each
 * with its own handle and close listener.
 */
#include "app/MainMenuGameState.h"

#include "ads/AdRewards.h"
#include "ads/UIWaitForAdPanel.h"
#include "app/GameApp.h"
#include "app/RewardedAdFlow.h"
#include "audio/AudioManager.h"
#include "economy/DailyRewardsData.h"
#include "economy/DailyRewardsManager.h"
#include "economy/GameProgressManager.h"
#include "economy/InventoryManager.h"
#include "economy/WalletManager.h"
#include "engine/services/Application.h"
#include "framework/ComponentEventBinding.h"
#include "framework/SceneManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedOr.h"
#include "gameplay/GameplayManager.h"
#include "menu/MapLevelView.h"
#include "menu/MapRegionView.h"
#include "menu/UIDailyRewardsPanel.h"
#include "menu/UIMainMenuLevelsPanel.h"
#include "menu/UIMainMenuPanel.h"
#include "menu/UIPlayerTopHud.h"
#include "menu/UIPrivacyPolicyPanel.h"
#include "ui/UIGenericDecisionPopupPanel.h"
#include "ui/UIGenericPopupPanel.h"
#include "ui/UILoadingScreenPanel.h"
#include "ui/UIManager.h"

#include <fmt/format.h>
#include <utility>

namespace Vantrel
{

using Gameplay::Visuals::GameplayManager;

namespace
{
// Gives null when there is no UI manager, so callers keep the result in a handle or test it before
// use.
template <typename T> T* FetchPanel(UICanvasType canvas = UICanvasType::MainCanvas)
{
    UIManager* manager = UIManager::Instance();
    return manager != nullptr ? manager->GetPanel<T>(canvas) : nullptr;
}

void Release(UIPanel* panel)
{
    if (UIManager* manager = UIManager::Instance())
    {
        manager->ReleasePanel(panel);
    }
}

template <typename T> void ShowPanel(const Engine::Handle<T>& panel)
{
    if (T* target = panel.Get())
    {
        target->Show();
    }
}

template <typename T> void HidePanel(const Engine::Handle<T>& panel)
{
    if (T* target = panel.Get())
    {
        target->Hide();
    }
}

GameApp& App()
{
    return *GameApp::Instance();
}

constexpr const char* QUIT_QUESTION_KEY = "ui_quit_question";
constexpr const char* LINK_NOT_OPENED_KEY = "ui_link_not_opened";
// The {0} marks where OnLinkNotOpened puts the address.
constexpr const char* LINK_NOT_OPENED_MESSAGE = "The page could not be opened. Its address: {0}";

std::string Localized(const std::string& key)
{
    return Kestrum::LocalizationManager::Instance().GetLocalizedValue(key);
}
} // namespace

// The three flows are members, so their listeners are set once for the object's life and not on
// each entry like the panel bindings; the destructor removes the same three pairs. A declined
// policy goes straight to ShowMessage with the gate's text.
MainMenuGameState::MainMenuGameState() : _levelPanelAdverts({AD_NO_REWARD_KEY, AD_NO_REWARD_MESSAGE})
{
    _levelPanelAdverts.OnFinished.AddListener(this, &MainMenuGameState::OnLevelPanelAdvertFinished);
    _dailyClaims.OnFinished.AddListener(this, &MainMenuGameState::OnDailyClaimFinished);
    _privacyGate.OnDeclined.AddListener(this, &MainMenuGameState::ShowMessage);
}

MainMenuGameState::~MainMenuGameState()
{
    _levelPanelAdverts.OnFinished.RemoveListener(this, &MainMenuGameState::OnLevelPanelAdvertFinished);
    _dailyClaims.OnFinished.RemoveListener(this, &MainMenuGameState::OnDailyClaimFinished);
    _privacyGate.OnDeclined.RemoveListener(this, &MainMenuGameState::ShowMessage);
}

// The flag is read on the next entry, where it chooses the map over the title, and is cleared on
// leaving.
void MainMenuGameState::OnWillShowFromGameplay()
{
    Services().Records.DailyRewards->UpdateTime();
    _willShowFromGameplay = true;
}

void MainMenuGameState::OnCoreSceneEnsured()
{
    _menuPanel = FetchPanel<UIMainMenuPanel>();
    _levelsPanel = FetchPanel<UIMainMenuLevelsPanel>();
    _playerTopHud = FetchPanel<UIPlayerTopHud>();
    _loadingScreen = FetchPanel<UILoadingScreenPanel>(UICanvasType::OverlayCanvas);
    _dailyRewardsPanel = FetchPanel<UIDailyRewardsPanel>();
    _dailyRewardResultPopup = FetchPanel<UIGenericPopupPanel>();
    _privacyPolicyPanel = FetchPanel<UIPrivacyPolicyPanel>();
    // The gate gets its panel and the inventory before BindPanels, because the privacy handlers
    // bound there forward to it.
    _privacyGate.Attach(_privacyPolicyPanel.Get(), *Services().Records.Inventory);

    _levelPanelAdverts.SetServices(Services());
    InitializeSubstateMachine();
    BindPanels();

    HidePanel(_loadingScreen);
    if (_willShowFromGameplay)
    {
        ShowPanel(_levelsPanel);
        ShowPanel(_playerTopHud);
    }
    else
    {
        ShowPanel(_menuPanel);
        _privacyGate.Ask();
    }
    Services().Records.DailyRewards->UpdateTime();
    if (AudioManager* audio = AudioManager::Instance())
    {
        audio->PlayMainMenuMusic();
    }
    // A notice that fell due before the menu was bound raised its event unheard here, so it is
    // looked for once on entry; later ones arrive through the OnDue binding.
    ShowProgressNotSavedNotice();
}

// Builds the parts in the order they depend on each other: the machine and the states, then their
// registration, then the shops, which are handed both the machine and the idle state. Start comes
// last, with idle as the first sub-state.
void MainMenuGameState::InitializeSubstateMachine()
{
    _stateBinder.UnbindAll();
    _subStateMachine = std::make_unique<Kestrum::StateMachine>();
    _defaultState = std::make_unique<MainMenuDefaultSubstate>();
    _spinWheelState = std::make_unique<SpinWheelGameState>();
    _spinWheelState->SetServices(Services());
    _stateBinder.Bind(_spinWheelState->OnSpinWheelClosedClicked, this,
                      &MainMenuGameState::OnSpinWheelClosedClicked);

    _subStateMachine->RegisterState(_defaultState.get());
    _subStateMachine->RegisterState(_spinWheelState.get());
    _shops = std::make_unique<ShopNavigation>(*_subStateMachine, *_defaultState, Services());
    _subStateMachine->Start(_defaultState.get());
}

// The current sub-state is dropped without being left (its panels go with the menu scene's
// panels or stay hidden for the next visit).
void MainMenuGameState::UninitializeSubstateMachine()
{
    // Each user goes before what it uses. The wheel's event is unbound while the wheel state that
    // owns it still exists, the shops were handed the machine and the idle state, and the machine
    // holds raw pointers to states it does not own.
    _stateBinder.UnbindAll();
    _shops.reset();
    _subStateMachine.reset();
    _defaultState.reset();
    _spinWheelState.reset();
}

// Does nothing between visits, when the machine has been torn down. In this class it is used for
// idle and the spin wheel only; the shops are entered through OpenShop.
template <typename TState> void MainMenuGameState::GoToSubState()
{
    if (_subStateMachine != nullptr)
    {
        _subStateMachine->TransitionToState<TState>();
    }
}

void MainMenuGameState::OpenShop(ShopNavigation::Shop shop)
{
    if (_shops != nullptr)
    {
        _shops->Open(shop);
    }
}

// In the order of the menu's table of bindings. The shared message popup is not bound here:
// another flow may release it while the menu runs.
void MainMenuGameState::BindPanels()
{
    _panelBinder.UnbindAll();
    if (UIMainMenuLevelsPanel* levels = _levelsPanel.Get())
    {
        Kestrum::BindOwned(_panelBinder, *levels, levels->OnBackClicked, this,
                           &MainMenuGameState::OnLevelsBackClicked);
        Kestrum::BindOwned(_panelBinder, *levels, levels->OnLevelClickedToPlay, this,
                           &MainMenuGameState::OnLevelClickedToPlay);
        Kestrum::BindOwned(_panelBinder, *levels, levels->OnBoosterShopButtonClicked, this,
                           &MainMenuGameState::OnBoosterShopButtonClicked);
        Kestrum::BindOwned(_panelBinder, *levels, levels->OnDailySpinButtonClicked, this,
                           &MainMenuGameState::OnSpinWheelButtonClicked);
        Kestrum::BindOwned(_panelBinder, *levels, levels->OnAdRequestedFromLevelPanel, this,
                           &MainMenuGameState::OnAdRequestedFromLevelPanel);
        Kestrum::BindOwned(_panelBinder, *levels, levels->OnRegionLevelClicked, this,
                           &MainMenuGameState::HandleRegionLevelClicked);
        Kestrum::BindOwned(_panelBinder, *levels, levels->OnBuyLevelUnlock, this,
                           &MainMenuGameState::HandleBuyLevelUnlock);
    }
    if (UIMainMenuPanel* menu = _menuPanel.Get())
    {
        Kestrum::BindOwned(_panelBinder, *menu, menu->OnPlayClicked, this,
                           &MainMenuGameState::OnShowLevelsClicked);
        Kestrum::BindOwned(_panelBinder, *menu, menu->OnPrivacyPolicyRequested, this,
                           &MainMenuGameState::OnMenuPrivacyPolicyRequested);
        Kestrum::BindOwned(_panelBinder, *menu, menu->OnQuitRequested, this,
                           &MainMenuGameState::OnQuitRequested);
    }
    if (UIMainMenuLevelsPanel* levels = _levelsPanel.Get())
    {
        Kestrum::BindOwned(_panelBinder, *levels, levels->DailyRewardsClicked, this,
                           &MainMenuGameState::OnShowDailyRewards);
    }
    if (UIPlayerTopHud* hud = _playerTopHud.Get())
    {
        Kestrum::BindOwned(_panelBinder, *hud, hud->OnAddCoinButtonClicked, this,
                           &MainMenuGameState::OnAddCoinButtonClicked);
        Kestrum::BindOwned(_panelBinder, *hud, hud->OnAddHeartsButtonClicked, this,
                           &MainMenuGameState::OnAddHeartsButtonClicked);
    }
    if (UIDailyRewardsPanel* daily = _dailyRewardsPanel.Get())
    {
        Kestrum::BindOwned(_panelBinder, *daily, daily->OnCloseButtonClicked, this,
                           &MainMenuGameState::OnCloseDailyRewardsPanel);
        Kestrum::BindOwned(_panelBinder, *daily, daily->ClaimRequested, this,
                           &MainMenuGameState::OnDailyRewardClaimRequested);
    }
    // This listener is outside the binder, so it is removed before it is added, which leaves
    // exactly one after a repeated call, and OnStateWillLeave has to take it off by hand.
    if (UIGenericPopupPanel* result = _dailyRewardResultPopup.Get())
    {
        result->OnCloseButtonClicked.RemoveListener(this, &MainMenuGameState::OnCloseDailyResultPopup);
        result->OnCloseButtonClicked.AddListener(this, &MainMenuGameState::OnCloseDailyResultPopup);
    }
    if (UIPrivacyPolicyPanel* privacy = _privacyPolicyPanel.Get())
    {
        Kestrum::BindOwned(_panelBinder, *privacy, privacy->OnPrivacyPolicyAccepted, this,
                           &MainMenuGameState::OnPrivacyPolicyAccepted);
        Kestrum::BindOwned(_panelBinder, *privacy, privacy->OnPrivacyPolicyDeclined, this,
                           &MainMenuGameState::OnPrivacePolicyDeclined);
        Kestrum::BindOwned(_panelBinder, *privacy, privacy->OnCloseRequested, this,
                           &MainMenuGameState::OnPrivacyPolicyCloseRequested);
        Kestrum::BindOwned(_panelBinder, *privacy, privacy->OnLinkNotOpened, this,
                           &MainMenuGameState::OnLinkNotOpened);
    }
    Kestrum::BindOwned(_panelBinder, App(), App().ProgressNotSaved.OnDue, this,
                       &MainMenuGameState::ShowProgressNotSavedNotice);
}

void MainMenuGameState::OnLevelsBackClicked()
{
    ShowPanel(_menuPanel);
    HidePanel(_levelsPanel);
    HidePanel(_playerTopHud);
}

void MainMenuGameState::OnShowLevelsClicked()
{
    ShowPanel(_levelsPanel);
    ShowPanel(_playerTopHud);
}

void MainMenuGameState::OnMenuPrivacyPolicyRequested()
{
    _privacyGate.ShowToRead();
}

// Starts the level without looking at hearts, since HandleRegionLevelClicked tests them before it
// opens the level view. A null level is turned away before anything on screen changes. The level
// data is handed over before the load begins, so the choice is in place when the gameplay scene
// comes up.
void MainMenuGameState::OnLevelClickedToPlay(GameRegionData* regionData, GameLevelData* levelData,
                                             int levelIndex)
{
    if (levelData == nullptr)
    {
        return;
    }
    ShowPanel(_loadingScreen);
    // Emptying the handle does not hide the panel, so it stays up during the load; the next entry
    // fetches it again and hides it.
    _loadingScreen.Reset();
    GameplayManager& manager = GameplayManager::Instance();
    manager.SetGameplayData(regionData, *levelData, levelIndex);
    HidePanel(_menuPanel);
    HidePanel(_levelsPanel);
    HidePanel(_playerTopHud);
    if (Kestrum::SceneManager* scenes = Kestrum::SceneManager::Instance())
    {
        scenes->LoadSceneAsync(GAMEPLAY_SCENE_NAME, {});
    }
}

// Only tests the hearts and takes none. With 0 the hearts shop opens and the level view stays
// shut; with 1 the level view is shown.
void MainMenuGameState::HandleRegionLevelClicked(MapLevelView* view)
{
    if (Services().Records.Inventory->GetHearts() < 1)
    {
        OpenShop(ShopNavigation::Shop::Hearts);
        return;
    }
    if (UIMainMenuLevelsPanel* levels = _levelsPanel.Get())
    {
        levels->ShowLevelView(view);
    }
}

// The coins are compared before the purchase is tried, so a short wallet ends in a message; a
// balance equal to the price passes. The region is checked next because the purchase needs its
// model. Once the purchase has been tried, the panel is told the result whether it succeeded or
// not.
void MainMenuGameState::HandleBuyLevelUnlock(MapLevelView* view)
{
    if (view == nullptr || view->GameLevelData == nullptr)
    {
        return;
    }
    if (Services().Records.Wallet->GetCoins() < WalletManager::LEVEL_UNLOCK_PRICE_TO_MOVE_SOMEWHERE)
    {
        ShowMessage(Localized(NOT_ENOUGH_COINS_KEY));
        return;
    }
    MapRegionView* region = view->RegionView.Get();
    if (region == nullptr || region->Model == nullptr)
    {
        return;
    }
    const bool result =
        Services().Records.Progress->TryBuyLevelUnlock(*view->GameLevelData, *region->Model, nullptr);
    if (UIMainMenuLevelsPanel* levels = _levelsPanel.Get())
    {
        levels->LevelUnlockFinished(view, result);
    }
}

void MainMenuGameState::OnBoosterShopButtonClicked()
{
    OpenShop(ShopNavigation::Shop::Booster);
}

void MainMenuGameState::OnSpinWheelButtonClicked()
{
    GoToSubState<SpinWheelGameState>();
}

void MainMenuGameState::OnAddCoinButtonClicked()
{
    OpenShop(ShopNavigation::Shop::Coin);
}

void MainMenuGameState::OnAddHeartsButtonClicked()
{
    OpenShop(ShopNavigation::Shop::Hearts);
}

void MainMenuGameState::OnSpinWheelClosedClicked()
{
    GoToSubState<MainMenuDefaultSubstate>();
}

// The shops' requests, as ShopNavigation handles them (it is bound to the shops itself).
void MainMenuGameState::OnBoosterShopClosedClicked()
{
    if (_shops != nullptr)
    {
        _shops->OnBoosterShopClosed();
    }
}

void MainMenuGameState::OnHeartShopCloseClicked()
{
    if (_shops != nullptr)
    {
        _shops->OnHeartsShopClosed();
    }
}

void MainMenuGameState::OnBoosterShopCoinShopRequest()
{
    if (_shops != nullptr)
    {
        _shops->OnCoinShopRequestedFrom(ShopNavigation::Shop::Booster);
    }
}

void MainMenuGameState::OnHeartShopCoinShopRequested()
{
    if (_shops != nullptr)
    {
        _shops->OnCoinShopRequestedFrom(ShopNavigation::Shop::Hearts);
    }
}

void MainMenuGameState::OnShopClosedClicked()
{
    if (_shops != nullptr)
    {
        _shops->OnCoinShopClosed();
    }
}

// The level panel's advert is a RewardedAdFlow with the menu's own messages, shown in the shared
// popup; closing the popup releases it and the wait panel.
void MainMenuGameState::OnAdRequestedFromLevelPanel()
{
    if (_levelPanelAdverts.IsUnderWay())
    {
        return;
    }
    // The earlier popup loses its listener before the handle is overwritten. If the fetch returns
    // the same shared popup, one close would otherwise run the handler twice.
    if (UIGenericPopupPanel* previous = _adResultsPanel.Get())
    {
        previous->OnCloseButtonClicked.RemoveListener(this, &MainMenuGameState::OnAdResultsPanelClosed);
    }
    _waitForAdPanel = FetchPanel<Ads::UIWaitForAdPanel>();
    _adResultsPanel = FetchPanel<UIGenericPopupPanel>();
    if (UIGenericPopupPanel* results = _adResultsPanel.Get())
    {
        results->OnCloseButtonClicked.AddListener(this, &MainMenuGameState::OnAdResultsPanelClosed);
    }
    // Requested last, so that the popup is already held when the flow reports to
    // OnLevelPanelAdvertFinished, which writes the message into it.
    _levelPanelAdverts.Request(Ads::AdRewards::PRE_LEVEL_COIN_REWARD);
}

void MainMenuGameState::OnGrantReward(const Ads::AdReward& reward)
{
    _levelPanelAdverts.OnGrantReward(reward);
}

void MainMenuGameState::OnNoReward()
{
    _levelPanelAdverts.OnNoReward();
}

void MainMenuGameState::OnLevelPanelAdvertFinished(const std::string& message)
{
    if (UIGenericPopupPanel* results = _adResultsPanel.Get())
    {
        results->SetMessage(message);
        results->Show();
    }
}

// The listener comes off before the release because the popup is shared, and another screen's
// close would otherwise land here. Both handles are emptied, so the next advert fetches its panels
// again.
void MainMenuGameState::OnAdResultsPanelClosed()
{
    UIGenericPopupPanel* results = _adResultsPanel.Get();
    if (results != nullptr)
    {
        results->OnCloseButtonClicked.RemoveListener(this, &MainMenuGameState::OnAdResultsPanelClosed);
        results->Hide();
    }
    Release(_waitForAdPanel.Get());
    Release(results);
    _waitForAdPanel.Reset();
    _adResultsPanel.Reset();
}

void MainMenuGameState::OnShowDailyRewards()
{
    ShowPanel(_dailyRewardsPanel);
}

void MainMenuGameState::OnCloseDailyRewardsPanel()
{
    HidePanel(_dailyRewardsPanel);
}

void MainMenuGameState::OnDailyRewardClaimRequested(const DailyRewardData& data)
{
    _dailyClaims.Claim(*Services().Records.DailyRewards, data, _dailyRewardsPanel.Get());
}

void MainMenuGameState::OnDailyClaimFinished(const std::string& message)
{
    if (UIGenericPopupPanel* popup = DailyRewardResultPopup())
    {
        popup->SetMessage(message);
        popup->Show();
    }
}

// The close listener is added only after a new fetch. A popup that is still held already got it
// from BindPanels or from an earlier fetch here, and adding it on each call would pile up
// listeners.
UIGenericPopupPanel* MainMenuGameState::DailyRewardResultPopup()
{
    if (!_dailyRewardResultPopup)
    {
        _dailyRewardResultPopup = FetchPanel<UIGenericPopupPanel>();
        if (UIGenericPopupPanel* popup = _dailyRewardResultPopup.Get())
        {
            popup->OnCloseButtonClicked.AddListener(this, &MainMenuGameState::OnCloseDailyResultPopup);
        }
    }
    return _dailyRewardResultPopup.Get();
}

void MainMenuGameState::OnCloseDailyResultPopup()
{
    HidePanel(_dailyRewardResultPopup);
}

void MainMenuGameState::OnPrivacyPolicyAccepted()
{
    _privacyGate.Accept();
}

void MainMenuGameState::OnPrivacePolicyDeclined()
{
    _privacyGate.Decline();
}

void MainMenuGameState::OnPrivacyPolicyCloseRequested()
{
    _privacyGate.Close();
}

// With the built-in text the mark is found at index 43, and its 3 characters are replaced by the
// address. Only the first mark is filled. A translation without the mark gets the address after a
// space at its end, so the player still sees it.
void MainMenuGameState::OnLinkNotOpened(const std::string& url)
{
    std::string text = Kestrum::LocalizedOr(LINK_NOT_OPENED_KEY, LINK_NOT_OPENED_MESSAGE);
    if (const std::size_t at = text.find("{0}"); at != std::string::npos)
    {
        text.replace(at, 3, url);
    }
    else
    {
        text += " " + url;
    }
    ShowMessage(text);
}

// A held question means one is already open, so a second Back does not ask again or add the
// listeners twice.
void MainMenuGameState::OnQuitRequested()
{
    // Where the game may not close itself (iOS, a browser page) Back on the title does nothing.
    if (_quitQuestion || !Engine::Application::CanQuitItself())
    {
        return;
    }
    UIGenericDecisionPopupPanel* question = FetchPanel<UIGenericDecisionPopupPanel>();
    if (question == nullptr)
    {
        return;
    }
    _quitQuestion = question;
    question->OnPositiveResult.AddListener(this, &MainMenuGameState::OnQuitConfirmed);
    question->OnNegativeResult.AddListener(this, &MainMenuGameState::OnQuitDeclined);
    question->SetMessage(QUIT_QUESTION_KEY);
    question->Show();
}

// Uses the decline path as its clean-up, so the listeners are off and the panel is released before
// the application is asked to quit.
void MainMenuGameState::OnQuitConfirmed()
{
    OnQuitDeclined();
    Engine::Application::Quit();
}

// Serves the negative answer, OnQuitConfirmed and OnStateWillLeave alike. With no open question it
// returns early, so the state can call it on leaving without a test. The handle is emptied first,
// which lets OnQuitRequested ask again later.
void MainMenuGameState::OnQuitDeclined()
{
    UIGenericDecisionPopupPanel* question = _quitQuestion.Get();
    _quitQuestion.Reset();
    if (question == nullptr)
    {
        return;
    }
    question->OnPositiveResult.RemoveListener(this, &MainMenuGameState::OnQuitConfirmed);
    question->OnNegativeResult.RemoveListener(this, &MainMenuGameState::OnQuitDeclined);
    question->Hide();
    if (UIManager* manager = UIManager::Instance())
    {
        manager->ReleasePanel(question);
    }
}

// A message of the menu itself: the shared popup, hidden again (not released) when closed.
void MainMenuGameState::ShowMessage(const std::string& message)
{
    // A second message while one is open replaces the text in the same popup, and removing before
    // adding leaves one listener, so a single close ends it. If the fetch gives a different popup,
    // the old one loses its listener first. The text is passed on as it is, which is why
    // HandleBuyLevelUnlock looks its key up beforehand.
    UIGenericPopupPanel* popup = FetchPanel<UIGenericPopupPanel>();
    if (popup == nullptr)
    {
        return;
    }
    if (UIGenericPopupPanel* previous = _messagePopup.Get(); previous != nullptr && previous != popup)
    {
        previous->OnCloseButtonClicked.RemoveListener(this, &MainMenuGameState::OnMessageClosed);
    }
    _messagePopup = popup;
    popup->OnCloseButtonClicked.RemoveListener(this, &MainMenuGameState::OnMessageClosed);
    popup->OnCloseButtonClicked.AddListener(this, &MainMenuGameState::OnMessageClosed);
    popup->SetMessage(message);
    popup->Show();
}

void MainMenuGameState::OnMessageClosed()
{
    if (UIGenericPopupPanel* popup = _messagePopup.Get())
    {
        popup->OnCloseButtonClicked.RemoveListener(this, &MainMenuGameState::OnMessageClosed);
        popup->Hide();
    }
    _messagePopup.Reset();
    // Told after each closed message, the coin and save notices included, so the gate itself has
    // to know whether the message was its own. The handle is emptied before this call: if the gate
    // shows a new message from here, a reset afterwards would lose hold of that popup.
    _privacyGate.MessageClosed();
}

// Runs on entry and again from OnDue. The test keeps an ordinary entry silent, and the text is
// taken only when a notice is due.
void MainMenuGameState::ShowProgressNotSavedNotice()
{
    ProgressNotSavedNotice& notice = App().ProgressNotSaved;
    if (notice.IsDue())
    {
        ShowMessage(notice.Take());
    }
}

// Flows are detached and bindings dropped while the panels are still held, so a panel being
// released cannot call back into a menu that is closing. Keep this order when adding a panel or a
// flow.
void MainMenuGameState::OnStateWillLeave()
{
    BaseVantrelState::OnStateWillLeave();
    _levelPanelAdverts.Detach();
    _privacyGate.Detach();
    UninitializeSubstateMachine();
    _panelBinder.UnbindAll();
    OnQuitDeclined();
    // The listeners on the generic popup were added outside _panelBinder, so its UnbindAll does
    // not reach them and each purpose removes its own.
    if (UIGenericPopupPanel* result = _dailyRewardResultPopup.Get())
    {
        result->OnCloseButtonClicked.RemoveListener(this, &MainMenuGameState::OnCloseDailyResultPopup);
    }
    if (UIGenericPopupPanel* message = _messagePopup.Get())
    {
        message->OnCloseButtonClicked.RemoveListener(this, &MainMenuGameState::OnMessageClosed);
    }
    if (UIGenericPopupPanel* results = _adResultsPanel.Get())
    {
        results->OnCloseButtonClicked.RemoveListener(this, &MainMenuGameState::OnAdResultsPanelClosed);
    }
    Release(_menuPanel.Get());
    Release(_levelsPanel.Get());
    Release(_dailyRewardsPanel.Get());
    Release(_dailyRewardResultPopup.Get());
    _menuPanel.Reset();
    _levelsPanel.Reset();
    _waitForAdPanel.Reset();
    _adResultsPanel.Reset();
    _dailyRewardsPanel.Reset();
    _dailyRewardResultPopup.Reset();
    _messagePopup.Reset();
    // Cleared so that an entry not announced by OnWillShowFromGameplay shows the title and asks
    // the privacy question.
    _willShowFromGameplay = false;
    if (Kestrum::SceneManager* scenes = Kestrum::SceneManager::Instance())
    {
        scenes->UnloadScene(MAIN_MENU_SCENE_NAME, {});
    }
}

} // namespace Vantrel
