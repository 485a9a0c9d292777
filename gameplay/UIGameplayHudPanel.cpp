/*
 * Shows the state of a running level and turns presses into events or a quit question. SetupGame
 * points the panel at a game: it fills the texts, prepares a widget per goal and subscribes to the
 * game's events, replacing earlier subscriptions. Block events only mark the goals as changed, and
 * LateUpdate refreshes them. Booster presses go out as requests, and the armed look comes back in
 * through SetArmedBooster. The quit question freezes the game, and its answers and the panel's
 * teardown both go through CloseQuestion, which unfreezes it.
 */
#include "gameplay/UIGameplayHudPanel.h"

#include "economy/InventoryItem.h"
#include "framework/localization/LocalizationManager.h"
#include "gameplay/GameplayManager.h"
#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "ui/ButtonBinding.h"
#include "ui/UIGenericDecisionPopupPanel.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace Vantrel
{

using Gameplay::Visuals::GameplayManager;

// Only the base and the links are copied; the other members take their in-class defaults.
// _buttonsBound is therefore false, and the copy can bind its own buttons. Until OnCloned remaps
// them, the links still name the other panel's parts.
UIGameplayHudPanel::UIGameplayHudPanel(const UIGameplayHudPanel& other) : UIPanel(other), _refs(other._refs)
{
}

UIGameplayHudPanel::~UIGameplayHudPanel()
{
    BindButtons(false);
}

void UIGameplayHudPanel::Initialize()
{
    UIPanel::Initialize();
    BindButtons(true);
    if (GameplayInventoryWidget* inventory = _refs.InventoryWidget.Get())
    {
        inventory->Initialize();
        inventory->OnBoosterRequest.AddListener(this, &UIGameplayHudPanel::HandleBoosterUsageRequested);
    }
}

void UIGameplayHudPanel::Uninitialize()
{
    UIPanel::Uninitialize();
    CloseQuestion();
    _spawnedConditions.DestroyAll();
    if (GameplayInventoryWidget* inventory = _refs.InventoryWidget.Get())
    {
        inventory->OnBoosterRequest.RemoveListener(this, &UIGameplayHudPanel::HandleBoosterUsageRequested);
    }
    _binder.UnbindAll();
    BindButtons(false);
}

void UIGameplayHudPanel::Show()
{
    UIPanel::Show();
    if (Engine::Text* caption = _refs.MovesCaption.Get())
    {
        caption->SetText(Kestrum::LocalizationManager::Instance().GetLocalizedValue(GAMEPLAY_HUD_MOVES_KEY));
    }
}

void UIGameplayHudPanel::SetupGame(Gameplay::Logic::GameInstance& game, int levelIndex)
{
    _levelIndex = levelIndex;
    if (Engine::Text* level = _refs.LevelText.Get())
    {
        level->SetText(fmt::format(
            "{0} {1}", Kestrum::LocalizationManager::Instance().GetLocalizedValue(GAMEPLAY_HUD_LEVEL_KEY),
            levelIndex));
    }
    // The stars are cleared before the new level is set up and initialized at the end, once the
    // goals and event bindings are in place.
    if (GameplayStarsWidget* stars = _refs.StarsWidget.Get())
    {
        stars->ResetWidget();
    }

    const auto& conditions = game.LevelDefinition.VictoryConditions.Conditions;
    // Each widget is tied to the condition at its index by reference into the game's own list,
    // which is what lets GetConditionWidget find it by address.
    _spawnedConditions.Show(_refs.ConditionPrefab, _refs.ConditionContainer.Get(), conditions.size(),
                            [&game, &conditions](GameplayConditionWidget& widget, std::size_t i)
                            { widget.Initialize(game, conditions[i]); });

    // The panel is reused from level to level, so the previous game's bindings go first; otherwise
    // its events would still reach this panel, and a repeated setup of one game would bind each
    // handler twice.
    _binder.UnbindAll();
    _binder.Bind(game.Events->OnMovesChanged, this, &UIGameplayHudPanel::OnMovesChangedHandler);
    _binder.Bind(game.Events->OnRemoveBlock, this, &UIGameplayHudPanel::OnRemoveBlockHandler);
    // Goals over the whole board (all of a kind, filling it) also change with what arrives.
    _binder.Bind(game.Events->OnSpawnBlock, this, &UIGameplayHudPanel::OnSpawnBlockHandler);
    _binder.Bind(game.Events->OnTransformBlock, this, &UIGameplayHudPanel::OnTransformBlockHandler);
    // OnMovesChanged reports later changes only, so the starting count is written here.
    if (Engine::Text* moves = _refs.MovesLeftText.Get())
    {
        moves->SetText(std::to_string(game.Status->Moves()));
    }
    if (GameplayStarsWidget* stars = _refs.StarsWidget.Get())
    {
        stars->Initialize(game, game.LevelDefinition);
    }
}

void UIGameplayHudPanel::OnMovesChangedHandler(int newMoves, int oldMoves)
{
    (void)oldMoves;
    if (Engine::Text* moves = _refs.MovesLeftText.Get())
    {
        moves->SetText(std::to_string(newMoves));
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the event's handler signature
void UIGameplayHudPanel::OnRemoveBlockHandler(Gameplay::Logic::BlockRemovedEvent evt)
{
    (void)evt;
    // Just a flag: ten blocks removed in one frame lead to one refresh in LateUpdate, not ten.
    _goalsChanged = true;
}

void UIGameplayHudPanel::LateUpdate(float deltaTime)
{
    (void)deltaTime;
    if (!_goalsChanged)
    {
        return;
    }
    // Cleared before the widgets update, so a change reported during the refresh is kept for the
    // next LateUpdate.
    _goalsChanged = false;
    for (const auto& widget : _spawnedConditions.Copies())
    {
        if (widget && widget->GetGameObject()->ActiveSelf())
        {
            widget->UpdateStatus();
        }
    }
}

// Matches by address, not by content: an equal condition held in another object gives nullptr, as
// does one from outside the current level.
GameplayConditionWidget* UIGameplayHudPanel::GetConditionWidget(const Gameplay::Logic::Condition& condition)
{
    for (const auto& widget : _spawnedConditions.Copies())
    {
        if (widget && widget->Condition == &condition)
        {
            return widget.Get();
        }
    }
    return nullptr;
}

void UIGameplayHudPanel::HandleBoosterUsageRequested(InventoryItem* item)
{
    if (item == nullptr || !GameplayManager::Instance().IsLevelRunning())
    {
        return;
    }
    // With nothing armed, a press asks to use the item. With a booster armed, a press on the same
    // type asks to put it back, and a press on another type does nothing.
    if (!_isInBoosterUsage)
    {
        OnBoosterUsageRequested.Invoke(item);
    }
    else if (item->BoosterType == _armedBooster)
    {
        OnArmedBoosterCancelRequested.Invoke();
    }
}

void UIGameplayHudPanel::SetArmedBooster(Gameplay::Logic::EBoosterType booster)
{
    _armedBooster = booster;
    _isInBoosterUsage = booster != Gameplay::Logic::EBoosterType::None;
    if (GameplayInventoryWidget* inventory = _refs.InventoryWidget.Get())
    {
        for (const auto& visual : inventory->SpawnedVisuals())
        {
            if (GameplayBoosterElement* button = visual.Get())
            {
                // The first test keeps a button whose type is None from looking armed when None is
                // passed in.
                button->SetArmed(_isInBoosterUsage && button->BoosterType == booster);
            }
        }
    }
}

void UIGameplayHudPanel::HandlePauseClicked()
{
    if (GameplayManager::Instance().IsLevelRunning())
    {
        OnPauseClicked.Invoke();
    }
}

void UIGameplayHudPanel::OnExitClicked()
{
    // A set m_PopupPanel means the question is already open, so a second press cannot add the
    // listeners twice.
    if (m_PopupPanel || !GameplayManager::Instance().IsLevelRunning())
    {
        return;
    }
    UIManager* manager = UIManager::Instance();
    UIGenericDecisionPopupPanel* popup =
        manager != nullptr ? manager->GetPanel<UIGenericDecisionPopupPanel>(UICanvasType::MainCanvas)
                           : nullptr;
    if (popup == nullptr)
    {
        return;
    }
    m_PopupPanel = popup;
    // Frozen only once a popup has been obtained; the early returns above would otherwise leave
    // the game frozen with no question to end it.
    GameplayManager::Instance().Freeze(this);
    popup->OnNegativeResult.AddListener(this, &UIGameplayHudPanel::OnDecisionToQuitNegative);
    popup->OnPositiveResult.AddListener(this, &UIGameplayHudPanel::OnDecisionToQuitPositive);
    popup->SetMessage(QUESTION_ABOUT_QUITTING_LOOSE_HEART);
    popup->Show();
}

void UIGameplayHudPanel::OnDecisionToQuitPositive()
{
    // The question is closed before the event goes out, so listeners that leave the level find the
    // game unfrozen and the popup released.
    CloseQuestion();
    OnQuitGameplay.Invoke();
}

void UIGameplayHudPanel::OnDecisionToQuitNegative()
{
    CloseQuestion();
}

void UIGameplayHudPanel::CloseQuestion()
{
    // Runs before the null check, so the freeze held under this panel is lifted even if the popup
    // has already gone.
    GameplayManager::Instance().Unfreeze(this);
    UIGenericDecisionPopupPanel* popup = m_PopupPanel.Get();
    // The link is dropped before the popup is hidden, so a nested call finds no popup and stops at
    // the check below.
    m_PopupPanel.Reset();
    if (popup == nullptr)
    {
        return;
    }
    popup->OnNegativeResult.RemoveListener(this, &UIGameplayHudPanel::OnDecisionToQuitNegative);
    popup->OnPositiveResult.RemoveListener(this, &UIGameplayHudPanel::OnDecisionToQuitPositive);
    popup->Hide();
    if (UIManager* manager = UIManager::Instance())
    {
        manager->ReleasePanel(popup);
    }
}

void UIGameplayHudPanel::BindButtons(bool bind)
{
    // Makes repeated calls harmless: Uninitialize, OnDestroy and the destructor can all unbind,
    // and only the first one acts.
    if (_buttonsBound == bind)
    {
        return;
    }
    _buttonsBound = bind;
    BindClick(_refs.ExitButton.Get(), this, &UIGameplayHudPanel::OnExitClicked, bind);
    BindClick(_refs.PauseButton.Get(), this, &UIGameplayHudPanel::HandlePauseClicked, bind);
}

void UIGameplayHudPanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("ExitButton", _refs.ExitButton);
    field("PauseButton", _refs.PauseButton);
    field("StarsWidget", _refs.StarsWidget);
    field("InventoryWidget", _refs.InventoryWidget);
    field("LevelText", _refs.LevelText);
    field("MovesCaption", _refs.MovesCaption);
    field("MovesLeftText", _refs.MovesLeftText);
    field("ConditionContainer", _refs.ConditionContainer);
    field("ConditionPrefab", _refs.ConditionPrefab);
}

void UIGameplayHudPanel::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

void UIGameplayHudPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    CloseQuestion();
    _binder.UnbindAll();
    BindButtons(false);
}

} // namespace Vantrel
