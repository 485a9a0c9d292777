#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "gameplay/GameplayConditionWidget.h"
#include "gameplay/GameplayInventoryWidget.h"
#include "gameplay/GameplayStarsWidget.h"
#include "logic/BoardEvents.h"
#include "tools/Event.h"
#include "tools/EventBinder.h"
#include "ui/TemplateContext.h"
#include "ui/TemplateCopies.h"
#include "ui/UIPanel.h"
#include "view/IGoalWidget.h"

namespace Vantrel::Gameplay::Logic
{
class GameInstance;
}

namespace Vantrel
{

class InventoryItem;
class UIGenericDecisionPopupPanel;

// The heads-up display of a level: level number, moves left, one widget per goal, the score bar
// with its stars, the booster buttons, pause and exit. Made once per visit of the gameplay
// screen and re-targeted to each level played (SetupGame).
class UIGameplayHudPanel final : public UIPanel,
                                 public Gameplay::View::IGoalWidgetProvider,
                                 public Kestrum::IRequiredReferences
{
public:
    static constexpr const char* QUESTION_ABOUT_QUITTING_LOOSE_HEART = "ui_pause_panel_quit_decision";
    static constexpr const char* GAMEPLAY_HUD_LEVEL_KEY = "ui_gameplay_hud_level";
    static constexpr const char* GAMEPLAY_HUD_MOVES_KEY = "ui_gameplay_hud_moves";

    // The links its template sets.
    struct References
    {
        Engine::Handle<Engine::Button> ExitButton;
        Engine::Handle<Engine::Button> PauseButton;
        Engine::Handle<GameplayStarsWidget> StarsWidget;
        Engine::Handle<GameplayInventoryWidget> InventoryWidget;
        Engine::Handle<Engine::Text> LevelText;
        Engine::Handle<Engine::Text> MovesCaption;
        Engine::Handle<Engine::Text> MovesLeftText;
        Engine::Handle<Engine::Transform> ConditionContainer;
        Engine::Handle<GameplayConditionWidget> ConditionPrefab;
    };

    UIGameplayHudPanel() = default;
    // A copy starts without listeners, goal widgets or level, linked to its own parts.
    UIGameplayHudPanel(const UIGameplayHudPanel& other);
    ~UIGameplayHudPanel() override;

    Tools::Event<> OnQuitGameplay;
    Tools::Event<> OnPauseClicked;
    Tools::Event<InventoryItem*> OnBoosterUsageRequested;
    // A press on the armed booster's button: put it back.
    Tools::Event<> OnArmedBoosterCancelRequested;

    void SetReferences(const References& references) { _refs = references; }
    const References& Refs() const { return _refs; }

    void Initialize() override;
    void Uninitialize() override;
    void Show() override;

    void SetupGame(Gameplay::Logic::GameInstance& game, int levelIndex);
    void OnMovesChangedHandler(int newMoves, int oldMoves);
    void OnRemoveBlockHandler(Gameplay::Logic::BlockRemovedEvent evt);
    void OnSpawnBlockHandler(Gameplay::Logic::BlockSpawnedEvent evt)
    {
        (void)evt;
        _goalsChanged = true;
    }
    void OnTransformBlockHandler(const Gameplay::Logic::BlockTransformedEvent& evt)
    {
        (void)evt;
        _goalsChanged = true;
    }
    // The goal widget of a condition of the current level (the board view flies blocks to it).
    GameplayConditionWidget* GetConditionWidget(const Gameplay::Logic::Condition& condition) override;
    void HandleBoosterUsageRequested(InventoryItem* item);
    // The booster armed (None when none is): its button shows the armed look, and the others
    // take no press until it is used or put back.
    void SetArmedBooster(Gameplay::Logic::EBoosterType booster);
    bool IsInBoosterUsage() const { return _isInBoosterUsage; }
    void HandlePauseClicked();
    void OnExitClicked();
    void OnDecisionToQuitPositive();
    void OnDecisionToQuitNegative();

    int LevelIndex() const { return _levelIndex; }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;
    // Goal widgets refresh after the frame's removals have been counted: the level's metrics
    // count a removal after the display hears of it.
    void LateUpdate(float deltaTime) override;

private:
    void BindButtons(bool bind);
    void CloseQuestion();

    References _refs;
    TemplateCopies<GameplayConditionWidget> _spawnedConditions;
    Engine::Handle<UIGenericDecisionPopupPanel> m_PopupPanel;
    Tools::EventBinder _binder;
    bool _isInBoosterUsage = false;
    Gameplay::Logic::EBoosterType _armedBooster = Gameplay::Logic::EBoosterType::None;
    bool _goalsChanged = false;
    int _levelIndex = 0;
    bool _buttonsBound = false;
};

} // namespace Vantrel

namespace Vantrel
{

// Builds the panel's template under parent (UIGameplayHudPanelLayout.cpp).
UIPanel* BuildUIGameplayHudPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
