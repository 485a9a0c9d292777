#pragma once

#include "app/BaseVantrelState.h"
#include "app/GameplayGameDefaultSubState.h"
#include "app/RewardedAdFlow.h"
#include "app/ShopNavigation.h"
#include "economy/LevelEndRules.h"
#include "engine/core/Handle.h"
#include "framework/StateMachine.h"
#include "logic/EBoosterType.h"
#include "logic/GameLevelLogicDefinition.h"
#include "logic/GameStatusEnums.h"
#include "tools/EventBinder.h"

#include <memory>

namespace Vantrel
{

class InventoryItem;
class InventoryManager;
class MainMenuGameState;
class UIComboVisualizerPanel;
class UIGameplayGoalInfoPanel;
class UIGameplayHudPanel;
class UIGameplayPausePanel;
class UIGenericPopupPanel;
class UILoadingScreenPanel;
class UILoosePanel;
class UIUseBoosterPanel;
class UIWinPanel;

// The application state while the player is inside a level. Its flow:
//   1. entered (the gameplay scene came up): "Core" ensured, panels fetched and wired, the heads-up
//      display shown, StartGame();
//   2. StartGame: a new level with its view, the display re-targeted to it, the level started;
//      the goal panel freezes play until it closes;
//   3. playing: pause, questions, messages and the shops freeze play while they are open (counted:
//      play runs again when the last of them closes); boosters are paid from the inventory when
//      armed; a booster of which none is left opens the booster shop;
//   4. the end (OnGameEnd, once per level; quitting counts as a defeat): LevelEndRules store the
//      score (never lowered), pay a win's coins by stars and unlock the next level, or take a
//      defeat's heart, all in one durable transaction; the win or lose panel shows once the
//      board has settled (a quit shows it at once);
//   5. from the panels: restart or next level go back to StartGame (a heart is needed: without one
//      the hearts shop opens), back tells the main-menu state that it is entered from a level and
//      loads the main menu; the win panel's advert pays 10 coins.
// Sub-states: default (no shop) and the shops of a ShopNavigation: booster shop <-> coin shop, and
// hearts shop <-> coin shop; the coin shop's close goes back to the shop it was opened from, the
// other closes back to default, which lets play run again.
// The notice that progress cannot be saved, when due, shows as its message.
// An armed booster that was not used is given back when its level ends, restarts or is left, and
// when the application closes during the level.
class GameplayGameState final : public BaseVantrelState
{
public:
    static constexpr const char* GAMEPLAY_SCENE_NAME = "Gameplay";
    static constexpr const char* MAIN_MENU_SCENE_NAME = "MainMenu";

    GameplayGameState();
    ~GameplayGameState() override;

    void StartGame();
    void OnInfoPanelCloseRequested();
    void OnBoosterUsageRequested(InventoryItem* item);
    void OnBoosterUsed(Gameplay::Logic::EBoosterType booster);
    void OnComboMultipierChanged(int newValue, int oldValue);
    void OnGameEnd(Gameplay::Logic::EEndGameReason reason);
    void OnQuitGameplayFromHud();
    void OnQuitGameplayFromPause();
    void OnPauseClicked();
    void OnReturnToGameplay();
    void OnRestartRequested();
    void OnNextLevelRequested();
    void OnAdRequested();
    void OnAdResultInfoClose();
    void OnWinPanelBack();
    void OnLoosePanelBack();
    void OnQuitGameplay();
    // The application closes during the level (GameApp, as it goes, hands over its inventory): an
    // armed booster comes back.
    void OnApplicationClosing(InventoryManager& inventory);
    // The application goes to the background: a level in play (no shop or panel over it, not
    // ended) opens its pause panel, which is still up when the player comes back.
    void OnApplicationPaused();
    void OnShopClosedClicked();
    void OnBoosterShopCoinShopRequest();
    void OnBoosterShopClosedClicked();
    void OnHeartShopCoinShopRequested();
    void OnHeartShopCloseClicked();
    void GrantCoins(int score, const Gameplay::Logic::StarsCondtions& starsConditions);
    void ReleaseWinPanel();
    void ReleaseLoosePanel();

    // Coins a won level pays for its score (LevelEndRules::CoinsForScore).
    static int CoinsForScore(int score, const Gameplay::Logic::StarsCondtions& starsConditions);

    Kestrum::StateMachine* SubStateMachine() const { return _subStateMachine.get(); }
    Gameplay::Logic::EBoosterType ArmedBooster() const { return _armedBooster; }

protected:
    void OnCoreSceneEnsured() override;
    void OnStateWillLeave() override;

private:
    void InitializeSubstateMachine();
    // The end of the level: its result stored at once, its panel shown once the board has settled
    // (afterTheBoard) or at once.
    void EndLevel(Gameplay::Logic::EEndGameReason reason, bool afterTheBoard);
    void ShowEndPanel(Gameplay::Logic::EEndGameReason reason, const LevelEndResult& result);
    // A level can be played on only with a heart; without one the hearts shop opens.
    bool HasHeartToPlay();
    // Play is frozen while a shop is open; closing the last one lets it run.
    void OpenShop(ShopNavigation::Shop shop);
    void OnShopsClosed();
    void ShowMessage(const std::string& message);
    void ReturnArmedBooster();
    // The armed booster put back by the player (its button again, or the banner's cancel).
    void OnArmedBoosterCancelled();
    void HidePausePanel();
    // The rules of a level's end over the application's managers.
    LevelEndRules LevelEnd();
    void ShowProgressNotSavedNotice();

    MainMenuGameState* _menuState = nullptr;
    Engine::Handle<UIGameplayHudPanel> _hudPanel;
    Engine::Handle<UIGameplayPausePanel> _pausePanel;
    Engine::Handle<UILoadingScreenPanel> _loadingScreen;
    Engine::Handle<UIWinPanel> _winPanel;
    Engine::Handle<UILoosePanel> _loosePanel;
    Engine::Handle<UIGameplayGoalInfoPanel> _goalInfoPanel;
    Engine::Handle<UIUseBoosterPanel> _useBoosterPanel;
    Engine::Handle<UIGenericPopupPanel> _rewardedAdResultsInfo;
    std::unique_ptr<Kestrum::StateMachine> _subStateMachine;
    std::unique_ptr<GameplayGameDefaultSubState> _defaultState;
    std::unique_ptr<ShopNavigation> _shops;
    RewardedAdFlow _adverts;
    Engine::Handle<UIComboVisualizerPanel> _comboVisualizer;
    Tools::EventBinder _gameBinder;
    Tools::EventBinder _stateBinder;
    Tools::EventBinder _noticeBinder;

    // What freezes play, one holder each.
    struct FreezeHolders
    {
        char Pause = 0;
        char Message = 0;
        char Shop = 0;
    } _freezes;
    Gameplay::Logic::EBoosterType _armedBooster = Gameplay::Logic::EBoosterType::None;
    bool _gameEnded = false;
    bool _messageFreezes = false;
};

} // namespace Vantrel
