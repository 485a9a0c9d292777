/*
 * Runs one visit to the gameplay screen, from fetching panels to unloading its scene.
 * OnCoreSceneEnsured wires the panels and calls StartGame; level events and panel clicks then come
 * back as handler calls, and every level end passes through EndLevel, which stores the result
 * before ShowEndPanel presents it. The level itself lives in the shared GameplayManager, while
 * this state keeps panel handles, the armed booster and the flag that the level has ended. Code
 * that stops play gives the manager an address as its key and must lift the freeze with that same
 * address. Listeners added on entry or with an end panel have matching removals, which have to be
 * kept in step.
 */
#include "app/GameplayGameState.h"

#include "ads/AdRewards.h"
#include "app/GameApp.h"
#include "app/GameStateManager.h"
#include "app/MainMenuGameState.h"
#include "audio/AudioManager.h"
#include "economy/GameData.h"
#include "economy/GameDataManager.h"
#include "economy/GameProgressManager.h"
#include "economy/InventoryItem.h"
#include "economy/InventoryManager.h"
#include "engine/services/Log.h"
#include "framework/ComponentEventBinding.h"
#include "framework/SceneManager.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/UIComboVisualizerPanel.h"
#include "gameplay/UIGameplayGoalInfoPanel.h"
#include "gameplay/UIGameplayHudPanel.h"
#include "gameplay/UIGameplayPausePanel.h"
#include "gameplay/UILoosePanel.h"
#include "gameplay/UIUseBoosterPanel.h"
#include "gameplay/UIWinPanel.h"
#include "logic/EventsHolder.h"
#include "logic/GameStatus.h"
#include "tools/SaturatingMath.h"
#include "ui/UIGenericPopupPanel.h"
#include "ui/UILoadingScreenPanel.h"
#include "ui/UIManager.h"
#include "view/GameInstanceView.h"

#include <algorithm>

namespace Vantrel
{

using Gameplay::Logic::EBoosterType;
using Gameplay::Logic::EEndGameReason;
using Gameplay::Visuals::GameplayManager;

namespace
{

// Gives nullptr when there is no UI manager, so callers test the result and the level can run with
// a panel absent.
template <typename T> T* FetchPanel(UICanvasType canvas)
{
    UIManager* manager = UIManager::Instance();
    return manager != nullptr ? manager->GetPanel<T>(canvas) : nullptr;
}

// Does nothing once the UI manager is gone, which lets the leaving code call it without a check of
// its own.
void Release(UIPanel* panel)
{
    if (UIManager* manager = UIManager::Instance())
    {
        manager->ReleasePanel(panel);
    }
}

void PlayGameplayMusic()
{
    if (AudioManager* audio = AudioManager::Instance())
    {
        audio->PlayGameplayMusic();
    }
}

// Unlike the panel and audio helpers, this dereferences without a test: call it only while the
// application root exists.
GameApp& App()
{
    return *GameApp::Instance();
}

} // namespace

GameplayGameState::GameplayGameState()
{
    // This subscription lasts as long as the state itself, whereas the panel listeners are added
    // on each entry and removed on each leave. It brings the advert flow's closing text into the
    // same popup as the other messages.
    _adverts.OnFinished.AddListener(this, &GameplayGameState::ShowMessage);
}

GameplayGameState::~GameplayGameState()
{
    _adverts.OnFinished.RemoveListener(this, &GameplayGameState::ShowMessage);
}

// Order matters here: the services and the shop sub-states must be ready before StartGame, because
// clicks may open a shop as soon as a level exists. Each panel is optional and is wired only when
// it was found.
void GameplayGameState::OnCoreSceneEnsured()
{
    // Cleared on entry because the state object is reused, and the previous visit may have
    // finished with an ended level.
    _gameEnded = false;
    _menuState = GameStateManager::Instance().GetState<MainMenuGameState>();
    _loadingScreen = FetchPanel<UILoadingScreenPanel>(UICanvasType::OverlayCanvas);
    _rewardedAdResultsInfo = FetchPanel<UIGenericPopupPanel>(UICanvasType::MainCanvas);
    _useBoosterPanel = FetchPanel<UIUseBoosterPanel>(UICanvasType::MainCanvas);
    if (UIUseBoosterPanel* banner = _useBoosterPanel.Get())
    {
        banner->OnCancelClicked.AddListener(this, &GameplayGameState::OnArmedBoosterCancelled);
    }
    _comboVisualizer = FetchPanel<UIComboVisualizerPanel>(UICanvasType::MainCanvas);

    _adverts.SetServices(Services());
    InitializeSubstateMachine();

    if (UILoadingScreenPanel* loading = _loadingScreen.Get())
    {
        loading->Hide();
    }
    _pausePanel = FetchPanel<UIGameplayPausePanel>(UICanvasType::MainCanvas);
    if (UIGameplayPausePanel* pause = _pausePanel.Get())
    {
        pause->OnQuitGameplay.AddListener(this, &GameplayGameState::OnQuitGameplayFromPause);
        pause->OnRestartGameplay.AddListener(this, &GameplayGameState::OnRestartRequested);
        pause->OnReturnToGameplay.AddListener(this, &GameplayGameState::OnReturnToGameplay);
    }
    _hudPanel = FetchPanel<UIGameplayHudPanel>(UICanvasType::GameplayCanvas);
    if (UIGameplayHudPanel* hud = _hudPanel.Get())
    {
        hud->OnQuitGameplay.AddListener(this, &GameplayGameState::OnQuitGameplayFromHud);
        hud->OnPauseClicked.AddListener(this, &GameplayGameState::OnPauseClicked);
        hud->OnBoosterUsageRequested.AddListener(this, &GameplayGameState::OnBoosterUsageRequested);
        hud->OnArmedBoosterCancelRequested.AddListener(this, &GameplayGameState::OnArmedBoosterCancelled);
        hud->Show();
    }
    if (UIComboVisualizerPanel* combo = _comboVisualizer.Get())
    {
        combo->Show();
    }
    if (UIGenericPopupPanel* popup = _rewardedAdResultsInfo.Get())
    {
        popup->OnCloseButtonClicked.AddListener(this, &GameplayGameState::OnAdResultInfoClose);
    }
    // Dropping any earlier binding first keeps a repeated entry from showing the notice twice for
    // one event.
    _noticeBinder.UnbindAll();
    Kestrum::BindOwned(_noticeBinder, App(), App().ProgressNotSaved.OnDue, this,
                       &GameplayGameState::ShowProgressNotSavedNotice);
    PlayGameplayMusic();
    StartGame();
    // Has to follow StartGame, which releases all freezes: shown earlier, the message would be on
    // screen while play ran beneath it. The direct call also covers a notice that fell due before
    // the binding above existed.
    ShowProgressNotSavedNotice();
}

void GameplayGameState::ShowProgressNotSavedNotice()
{
    ProgressNotSavedNotice& notice = App().ProgressNotSaved;
    // The popup is checked before Take, so a notice that cannot be shown stays due for a later
    // screen instead of being used up unseen.
    if (notice.IsDue() && _rewardedAdResultsInfo)
    {
        ShowMessage(notice.Take());
    }
}

void GameplayGameState::InitializeSubstateMachine()
{
    // The old binding points at the OnClosed event of the ShopNavigation about to be replaced, so
    // it is let go first.
    _stateBinder.UnbindAll();
    _subStateMachine = std::make_unique<Kestrum::StateMachine>();
    _defaultState = std::make_unique<GameplayGameDefaultSubState>();
    _subStateMachine->RegisterState(_defaultState.get());
    // The navigation works on references to the machine and the idle state, which is why both are
    // made before it.
    _shops = std::make_unique<ShopNavigation>(*_subStateMachine, *_defaultState, Services());
    // The last shop closed: play runs again.
    _stateBinder.Bind(_shops->OnClosed, this, &GameplayGameState::OnShopsClosed);
    // Starting in the idle state is also what OnApplicationPaused relies on: it compares the
    // current sub-state with this one to tell that no shop is open.
    _subStateMachine->Start(_defaultState.get());
}

// Serves the first level of a visit as well as restart and next level. It plays whatever level the
// manager currently has selected, so OnNextLevelRequested changes that selection before calling
// it.
void GameplayGameState::StartGame()
{
    GameplayManager& manager = GameplayManager::Instance();
    // The previous level's listeners let go before it is replaced; a new level starts with no
    // booster armed and nothing covering it but its goal panel.
    _gameBinder.UnbindAll();
    // Must run while the previous armed booster is still remembered, so that a restart with a paid
    // but unused booster refunds it.
    ReturnArmedBooster();
    manager.ReleaseAllFreezes();
    // Reopens the guard in EndLevel; while it stays true, boosters, pausing and a second ending
    // are all refused.
    _gameEnded = false;

    manager.InitializeGameInstance();
    Gameplay::Logic::GameInstance& game = *manager.GameInstance;
    if (UIGameplayHudPanel* hud = _hudPanel.Get())
    {
        hud->SetupGame(game, manager.CurrentLevelIndex);
    }
    // Bound to this instance's own events after it is created and before it is started, so nothing
    // raised during the start is missed.
    _gameBinder.Bind(game.Events->OnEndGame, this, &GameplayGameState::OnGameEnd);
    _gameBinder.Bind(game.Events->OnBoosterUsed, this, &GameplayGameState::OnBoosterUsed);
    _gameBinder.Bind(game.Events->OnComboMultiplierChanged, this,
                     &GameplayGameState::OnComboMultipierChanged);
    manager.StartGameInstance();

    UIGameplayGoalInfoPanel* goals = FetchPanel<UIGameplayGoalInfoPanel>(UICanvasType::MainCanvas);
    _goalInfoPanel = goals;
    if (goals == nullptr)
    {
        return;
    }
    // The panel's own address is the key of this freeze; OnInfoPanelCloseRequested lifts it with
    // the same pointer.
    manager.Freeze(goals);
    // A restart can find the same panel with the listener still attached. Removing before adding
    // keeps a single subscription, so one close is handled once.
    goals->OnCloseRequest.RemoveListener(this, &GameplayGameState::OnInfoPanelCloseRequested);
    goals->OnCloseRequest.AddListener(this, &GameplayGameState::OnInfoPanelCloseRequested);
    goals->SetDescription(manager.CurrentLevelData != nullptr ? manager.CurrentLevelData->DescriptionLocKey
                                                              : std::string());
    goals->Setup(game);
    goals->Show();
}

void GameplayGameState::OnInfoPanelCloseRequested()
{
    UIGameplayGoalInfoPanel* goals = _goalInfoPanel.Get();
    if (goals == nullptr)
    {
        return;
    }
    // Unsubscribing before hiding makes the close a one-time step for this level; StartGame
    // subscribes again for the next one.
    goals->OnCloseRequest.RemoveListener(this, &GameplayGameState::OnInfoPanelCloseRequested);
    goals->Hide();
    GameplayManager& manager = GameplayManager::Instance();
    // The manager hears of the dismissal while play is still frozen, and only then is the panel's
    // hold lifted.
    manager.OnLevelGoalPanelDismissed();
    manager.Unfreeze(goals);
}

// The checks run in a deliberate order: an ended level ignores the click, an empty stock leads to
// the shop, and only then do the board's state and freezes decide. An empty booster therefore
// opens the shop even when the board would refuse it.
void GameplayGameState::OnBoosterUsageRequested(InventoryItem* item)
{
    if (item == nullptr || _gameEnded)
    {
        return;
    }
    if (item->Amount <= 0)
    {
        OpenShop(ShopNavigation::Shop::Booster);
        return;
    }
    GameplayManager& manager = GameplayManager::Instance();
    if (!manager.CanUseBooster(item->BoosterType) || manager.IsFrozen())
    {
        return;
    }
    if (UIUseBoosterPanel* banner = _useBoosterPanel.Get())
    {
        banner->SetupBooster(item->BoosterType);
        banner->Show();
    }
    const EBoosterType booster = item->BoosterType;
    manager.RequestBoosterUsage(booster);
    _armedBooster = booster;
    if (UIGameplayHudPanel* hud = _hudPanel.Get())
    {
        hud->SetArmedBooster(booster);
    }
    // Payment happens on arming, not on use. With one booster left, arming it takes that one from
    // the inventory; cancelling sends it back through ReturnArmedBooster, while using it only
    // clears the armed mark.
    Services().Records.Inventory->UseBooster(booster);
}

void GameplayGameState::OnArmedBoosterCancelled()
{
    if (_armedBooster == EBoosterType::None || _gameEnded)
    {
        return;
    }
    // Logged before ReturnArmedBooster, which resets the armed type to None and would leave
    // nothing to name.
    Engine::Log::MessageFormat("Booster {0} put back unused", Gameplay::Logic::ToString(_armedBooster));
    // The board drops its request before the refund, so the booster cannot be both returned and
    // still waiting for a target.
    GameplayManager::Instance().CancelBoosterUsage();
    ReturnArmedBooster();
}

// Clears every trace of an armed booster: the field, the button mark and the banner. Nothing is
// charged here because arming already paid. ReturnArmedBooster also uses it as its clean-up, even
// with None.
void GameplayGameState::OnBoosterUsed(EBoosterType booster)
{
    (void)booster;
    _armedBooster = EBoosterType::None;
    if (UIGameplayHudPanel* hud = _hudPanel.Get())
    {
        hud->SetArmedBooster(EBoosterType::None);
    }
    if (UIUseBoosterPanel* banner = _useBoosterPanel.Get(); banner != nullptr && banner->IsVisible)
    {
        banner->Hide();
    }
}

void GameplayGameState::OnApplicationClosing(InventoryManager& inventory)
{
    if (_armedBooster != EBoosterType::None)
    {
        // Uses the inventory passed in and touches no panel or service, since the application is
        // already being taken down.
        inventory.AddItem(_armedBooster);
        // Forgetting the booster keeps a later ReturnArmedBooster, such as the one on leaving the
        // state, from crediting it a second time.
        _armedBooster = EBoosterType::None;
    }
}

void GameplayGameState::OnApplicationPaused()
{
    const UIGameplayPausePanel* pause = _pausePanel.Get();
    // The machine is tested before it is used because the application may go to the background
    // before this state was ever entered.
    const bool inPlay = !_gameEnded && _subStateMachine != nullptr &&
                        _subStateMachine->CurrentState() == _defaultState.get() &&
                        GameplayManager::Instance().GameInstance;
    // With no pause panel, or with one already visible, nothing is frozen here; a freeze without a
    // panel would leave the player no button to lift it.
    if (inPlay && pause != nullptr && !pause->IsVisible)
    {
        OnPauseClicked();
    }
}

// Can be called repeatedly: the first call refunds and clears the field, and later ones find None
// and refund nothing. That is why ending, quitting, restarting and leaving can each call it
// without knowing whether another already did.
void GameplayGameState::ReturnArmedBooster()
{
    if (_armedBooster != EBoosterType::None)
    {
        Services().Records.Inventory->AddItem(_armedBooster);
    }
    OnBoosterUsed(_armedBooster);
}

void GameplayGameState::OnComboMultipierChanged(int newValue, int oldValue)
{
    (void)oldValue;
    // A multiplier of 2 shows nothing; 3 is the first value that is visualized.
    if (UIComboVisualizerPanel* combo = _comboVisualizer.Get(); combo != nullptr && newValue > 2)
    {
        combo->VisualizeCombo(newValue);
    }
}

void GameplayGameState::OnPauseClicked()
{
    if (_gameEnded)
    {
        return;
    }
    // The address of the Pause member is the key and its value is never read. A separate key for
    // pause, message and shop means closing one does not resume play under another.
    GameplayManager::Instance().Freeze(&_freezes.Pause);
    if (UIGameplayPausePanel* pause = _pausePanel.Get())
    {
        pause->Show();
    }
}

// Only lifts the freeze and leaves the panel's visibility alone; HidePausePanel is the one that
// does both, for restart and quit.
void GameplayGameState::OnReturnToGameplay()
{
    GameplayManager::Instance().Unfreeze(&_freezes.Pause);
}

void GameplayGameState::HidePausePanel()
{
    if (UIGameplayPausePanel* pause = _pausePanel.Get())
    {
        pause->Hide();
    }
    GameplayManager::Instance().Unfreeze(&_freezes.Pause);
}

void GameplayGameState::OnGameEnd(EEndGameReason reason)
{
    EndLevel(reason, true);
}

void GameplayGameState::EndLevel(EEndGameReason reason, bool afterTheBoard)
{
    if (_gameEnded)
    {
        return;
    }
    // Set before anything else so that a further end event or quit click while the board settles
    // returns at the guard, and the result is stored once.
    _gameEnded = true;
    ReturnArmedBooster();
    GameplayManager& manager = GameplayManager::Instance();
    // From here on the still-moving board no longer reaches this state with combos, booster use or
    // another ending.
    _gameBinder.UnbindAll();

    GameLevelData& level = *manager.CurrentLevelData;
    const int score = manager.GameInstance->Status->Score();
    // Score, coins, unlock and heart: one durable transaction, at once.
    const LevelEndResult result = LevelEnd().EndLevel(level, manager.CurrentLevelRegionData, reason, score);

    // A level ended by its last move (often in the middle of a cascade) lets its board settle
    // first; a quit shows its panel at once.
    Gameplay::View::GameInstanceView* view = manager.GameInstanceView.Get();
    if (afterTheBoard && view != nullptr)
    {
        // The result and reason are captured by value because this function has returned by the
        // time the board settles. Rewards are already stored, so the wait delays only the panel.
        view->WhenSettled([this, reason, result]() { ShowEndPanel(reason, result); });
        return;
    }
    ShowEndPanel(reason, result);
}

// Needs the level instance still in place, as it reads score and moves from it; the instance is
// only uninitialized later, in OnQuitGameplay. A missing panel shows nothing but loses no reward.
void GameplayGameState::ShowEndPanel(EEndGameReason reason, const LevelEndResult& result)
{
    GameplayManager& manager = GameplayManager::Instance();
    manager.FinishGameInstance();
    GameLevelData& level = *manager.CurrentLevelData;
    const int score = manager.GameInstance->Status->Score();

    UIPanel* panel = nullptr;
    if (reason == EEndGameReason::Victory)
    {
        UIWinPanel* win = FetchPanel<UIWinPanel>(UICanvasType::MainCanvas);
        _winPanel = win;
        if (win != nullptr)
        {
            win->InitializeLevel(level, score);
            const int movesLeft = manager.GameInstance->Status->Moves();
            // The product saturates rather than overflowing. For instance, 4 moves left at a bonus
            // of 50 each is shown as 200.
            win->ShowMovesLeftBonus(movesLeft,
                                    Tools::SaturatingMultiply(movesLeft, level.LogicData.MovesLeftBonus));
            win->ShowCoinsEarned(result.Coins);
            win->OnBackRequested.AddListener(this, &GameplayGameState::OnWinPanelBack);
            win->OnRestartRequested.AddListener(this, &GameplayGameState::OnRestartRequested);
            win->OnNextLevelRequested.AddListener(this, &GameplayGameState::OnNextLevelRequested);
            win->OnAdRequested.AddListener(this, &GameplayGameState::OnAdRequested);
            panel = win;
        }
    }
    else
    {
        UILoosePanel* lose = FetchPanel<UILoosePanel>(UICanvasType::MainCanvas);
        _loosePanel = lose;
        if (lose != nullptr)
        {
            lose->InitializeLevel(level, score);
            // Read after EndLevel has stored this attempt, so the stars shown come from the
            // up-to-date record, not from this score alone.
            lose->ShowRecordedStars(Services().Records.Progress->GetDataForLevel(level.LevelId()));
            lose->ShowHeartLost(result.HeartTaken);
            lose->OnBackRequested.AddListener(this, &GameplayGameState::OnLoosePanelBack);
            lose->OnRestartRequested.AddListener(this, &GameplayGameState::OnRestartRequested);
            panel = lose;
        }
    }
    if (panel != nullptr)
    {
        panel->Show();
    }
}

// Built afresh on each call from the current services, which must already have been handed over
// because each manager is dereferenced here.
LevelEndRules GameplayGameState::LevelEnd()
{
    const AppServices& services = Services();
    return LevelEndRules(*services.Data, *services.Catalogue, *services.Records.Progress,
                         *services.Records.Wallet, *services.Records.Inventory);
}

int GameplayGameState::CoinsForScore(int score, const Gameplay::Logic::StarsCondtions& starsConditions)
{
    return LevelEndRules::CoinsForScore(score, starsConditions);
}

// Separate from the level-end path: EndLevel has a win's coins paid inside its own transaction and
// does not come through here.
void GameplayGameState::GrantCoins(int score, const Gameplay::Logic::StarsCondtions& starsConditions)
{
    LevelEnd().GrantCoins(score, starsConditions);
}

// Quitting takes two steps: this ends the level and shows the lose panel at once, and that panel's
// back button then leads to OnQuitGameplay and the menu.
void GameplayGameState::OnQuitGameplayFromHud()
{
    EndLevel(EEndGameReason::Defeat, false);
}

void GameplayGameState::OnQuitGameplayFromPause()
{
    EndLevel(EEndGameReason::Defeat, false);
}

void GameplayGameState::OnWinPanelBack()
{
    OnQuitGameplay();
}

void GameplayGameState::OnLoosePanelBack()
{
    OnQuitGameplay();
}

// Starts the return to the menu but does not leave the state itself; listeners and panels are
// given up in OnStateWillLeave, when the state is switched.
void GameplayGameState::OnQuitGameplay()
{
    // Shown first so that it covers the teardown of the level and the wait for the asynchronous
    // load.
    if (UILoadingScreenPanel* loading = _loadingScreen.Get())
    {
        loading->Show();
    }
    HidePausePanel();
    if (_menuState != nullptr)
    {
        // Told before the load begins, so the menu state knows where the player comes from by the
        // time its scene is up.
        _menuState->OnWillShowFromGameplay();
    }
    ReturnArmedBooster();
    GameplayManager& manager = GameplayManager::Instance();
    manager.EndGameInstance();
    manager.UninitializeGameInstance();
    if (Kestrum::SceneManager* scenes = Kestrum::SceneManager::Instance())
    {
        scenes->LoadSceneAsync(MAIN_MENU_SCENE_NAME, {});
    }
}

// More than a query: a false answer has already opened the hearts shop, so callers just return.
bool GameplayGameState::HasHeartToPlay()
{
    if (Services().Records.Inventory->HasHearts())
    {
        return true;
    }
    OpenShop(ShopNavigation::Shop::Hearts);
    return false;
}

void GameplayGameState::OpenShop(ShopNavigation::Shop shop)
{
    // One key serves the whole shop visit. Moving between a shop and the coin shop stays inside
    // ShopNavigation, and its OnClosed event is what lifts the freeze.
    GameplayManager::Instance().Freeze(&_freezes.Shop);
    _shops->Open(shop);
}

void GameplayGameState::OnShopsClosed()
{
    GameplayManager::Instance().Unfreeze(&_freezes.Shop);
}

// The shops' requests, as ShopNavigation handles them (it is bound to the shops itself).
void GameplayGameState::OnBoosterShopClosedClicked()
{
    _shops->OnBoosterShopClosed();
}

void GameplayGameState::OnHeartShopCloseClicked()
{
    _shops->OnHeartsShopClosed();
}

void GameplayGameState::OnBoosterShopCoinShopRequest()
{
    _shops->OnCoinShopRequestedFrom(ShopNavigation::Shop::Booster);
}

void GameplayGameState::OnHeartShopCoinShopRequested()
{
    _shops->OnCoinShopRequestedFrom(ShopNavigation::Shop::Hearts);
}

void GameplayGameState::OnShopClosedClicked()
{
    _shops->OnCoinShopClosed();
}

void GameplayGameState::OnRestartRequested()
{
    // Checked before any panel is released, so without a heart the win, lose or pause panel keeps
    // its listeners and the player can try again after the shop.
    if (!HasHeartToPlay())
    {
        return;
    }
    ReleaseWinPanel();
    ReleaseLoosePanel();
    HidePausePanel();
    PlayGameplayMusic();
    StartGame();
}

void GameplayGameState::OnNextLevelRequested()
{
    if (!HasHeartToPlay())
    {
        return;
    }
    GameplayManager& manager = GameplayManager::Instance();
    // Without region data, or with no open successor, the selection is left as it is and StartGame
    // replays the current level.
    if (manager.CurrentLevelRegionData != nullptr)
    {
        const LevelInRegion next = Services().Catalogue->GetNextLevel(*manager.CurrentLevelRegionData,
                                                                      manager.CurrentLevelData->LevelId());
        // The successor only when it is open; otherwise the same level again.
        if (next && Services().Records.Progress->IsLevelAvailable(*next.Level))
        {
            // Changes only the selection; the finished instance stays until StartGame initializes
            // the new one.
            manager.SetGameplayData(next.Region, *next.Level, manager.CurrentLevelIndex + 1);
        }
    }
    ReleaseWinPanel();
    ReleaseLoosePanel();
    PlayGameplayMusic();
    StartGame();
}

// Removes the same listeners that ShowEndPanel adds. A panel handed out again with old ones
// attached would run each handler twice per click. The handle is reset even when the panel is
// already gone.
void GameplayGameState::ReleaseWinPanel()
{
    if (UIWinPanel* win = _winPanel.Get())
    {
        win->OnBackRequested.RemoveListener(this, &GameplayGameState::OnWinPanelBack);
        win->OnRestartRequested.RemoveListener(this, &GameplayGameState::OnRestartRequested);
        win->OnNextLevelRequested.RemoveListener(this, &GameplayGameState::OnNextLevelRequested);
        win->OnAdRequested.RemoveListener(this, &GameplayGameState::OnAdRequested);
        Release(win);
    }
    _winPanel.Reset();
}

void GameplayGameState::ReleaseLoosePanel()
{
    if (UILoosePanel* lose = _loosePanel.Get())
    {
        lose->OnBackRequested.RemoveListener(this, &GameplayGameState::OnLoosePanelBack);
        lose->OnRestartRequested.RemoveListener(this, &GameplayGameState::OnRestartRequested);
        Release(lose);
    }
    _loosePanel.Reset();
}

void GameplayGameState::OnAdRequested()
{
    _adverts.Request(Ads::AdRewards::LEVEL_AFTER_WIN_REWARD);
}

void GameplayGameState::ShowMessage(const std::string& message)
{
    UIGenericPopupPanel* popup = _rewardedAdResultsInfo.Get();
    // Returns before the freeze: with no popup there would be no close button to lift it.
    if (popup == nullptr)
    {
        return;
    }
    popup->SetMessage(message);
    popup->Show();
    GameplayManager::Instance().Freeze(&_freezes.Message);
}

void GameplayGameState::OnAdResultInfoClose()
{
    if (UIGenericPopupPanel* popup = _rewardedAdResultsInfo.Get())
    {
        popup->Hide();
    }
    GameplayManager::Instance().Unfreeze(&_freezes.Message);
}

void GameplayGameState::OnStateWillLeave()
{
    BaseVantrelState::OnStateWillLeave();
    // A shop still open lets go of the store and its panels first.
    if (_shops)
    {
        // Done while the services and sub-state machine are still available to the navigation.
        _shops->ToIdle();
    }
    _adverts.Detach();
    // Comes before the display and banner handles are reset below, because the refund also clears
    // the armed mark on those panels.
    ReturnArmedBooster();
    _gameBinder.UnbindAll();
    _stateBinder.UnbindAll();
    _noticeBinder.UnbindAll();
    if (UIGameplayHudPanel* hud = _hudPanel.Get())
    {
        hud->OnQuitGameplay.RemoveListener(this, &GameplayGameState::OnQuitGameplayFromHud);
        hud->OnPauseClicked.RemoveListener(this, &GameplayGameState::OnPauseClicked);
        hud->OnBoosterUsageRequested.RemoveListener(this, &GameplayGameState::OnBoosterUsageRequested);
        hud->OnArmedBoosterCancelRequested.RemoveListener(this, &GameplayGameState::OnArmedBoosterCancelled);
    }
    if (UIUseBoosterPanel* banner = _useBoosterPanel.Get())
    {
        banner->OnCancelClicked.RemoveListener(this, &GameplayGameState::OnArmedBoosterCancelled);
    }
    if (UIGenericPopupPanel* popup = _rewardedAdResultsInfo.Get())
    {
        popup->OnCloseButtonClicked.RemoveListener(this, &GameplayGameState::OnAdResultInfoClose);
        popup->Hide();
    }
    if (UIGameplayPausePanel* pause = _pausePanel.Get())
    {
        pause->OnQuitGameplay.RemoveListener(this, &GameplayGameState::OnQuitGameplayFromPause);
        pause->OnRestartGameplay.RemoveListener(this, &GameplayGameState::OnRestartRequested);
        pause->OnReturnToGameplay.RemoveListener(this, &GameplayGameState::OnReturnToGameplay);
    }
    if (UIGameplayGoalInfoPanel* goals = _goalInfoPanel.Get())
    {
        goals->OnCloseRequest.RemoveListener(this, &GameplayGameState::OnInfoPanelCloseRequested);
        goals->Hide();
    }
    // Panels go back only after their listeners are removed above, so a later user of the same
    // panel cannot trigger this state.
    Release(_hudPanel.Get());
    Release(_rewardedAdResultsInfo.Get());
    Release(_pausePanel.Get());
    Release(_useBoosterPanel.Get());
    _useBoosterPanel.Reset();
    _hudPanel.Reset();
    _pausePanel.Reset();
    _rewardedAdResultsInfo.Reset();
    ReleaseWinPanel();
    ReleaseLoosePanel();
    // The manager outlives this visit, so a hold left by a message, pause or goal panel would
    // otherwise carry over to later play.
    GameplayManager::Instance().ReleaseAllFreezes();
    if (Kestrum::SceneManager* scenes = Kestrum::SceneManager::Instance())
    {
        scenes->UnloadScene(GAMEPLAY_SCENE_NAME, {});
    }
}

} // namespace Vantrel
