/*
 * Shows one goal's progress and delays the count for blocks still flying towards it. Initialize
 * stores the game and condition, sets the pictures and target, and draws the first count. After
 * that OnCollected and OnArrived move the number of blocks in flight up and down, and UpdateStatus
 * combines it with the status read fresh from the level.
 */
#include "gameplay/GameplayConditionWidget.h"

#include "engine/core/GameObject.h"
#include "framework/localization/LocalizedNumbers.h"
#include "logic/Condition.h"
#include "ui/LevelConditionView.h"

#include <stdexcept>

namespace Vantrel
{

using Gameplay::Logic::EConditionType;

GameplayConditionWidget::GameplayConditionWidget() : BOUNCE_TRIGGER(Engine::Animator::StringToHash("Bounce"))
{
}

void GameplayConditionWidget::Initialize(const Gameplay::Logic::GameInstance& game,
                                         const Gameplay::Logic::Condition& condition)
{
    // Game and condition are kept as pointers, so both must stay alive while the widget shows
    // them.
    _game = &game;
    Condition = &condition;
    _inFlight = 0;
    if (Engine::Image* dropPoint = DropPointIcon.Get())
    {
        dropPoint->GetGameObject()->SetActive(
            LevelConditionView::CheckIfConditionContainsDroppable(condition));
    }
    if (Engine::Image* icon = Icon.Get())
    {
        if (!condition.Icon.empty())
        {
            icon->SetSprite(condition.Icon);
        }
        // An empty name hides the picture, so a widget used again does not show the previous
        // goal's icon.
        icon->GetGameObject()->SetActive(!condition.Icon.empty());
    }
    if (Engine::Image* shadow = IconShadow.Get())
    {
        if (!condition.IconShadow.empty())
        {
            shadow->SetSprite(condition.IconShadow);
        }
        shadow->GetGameObject()->SetActive(!condition.IconShadow.empty());
    }
    if (Engine::Text* target = TargetValue.Get())
    {
        switch (condition.Type)
        {
        case EConditionType::Remove:
            // A goal to remove all has no fixed target, so the text is cleared and only the number
            // left is shown.
            target->SetText(condition.All ? std::string() : "/" + Kestrum::LocalizedNumber(condition.Value));
            break;
        case EConditionType::FillBoard:
            target->SetText("%");
            break;
        default:
            throw std::invalid_argument("GameplayConditionWidget: unsupported condition type");
        }
    }
    UpdateStatus();
}

void GameplayConditionWidget::UpdateStatus()
{
    Engine::Text* current = CurrentValue.Get();
    if (current == nullptr || Condition == nullptr || _game == nullptr)
    {
        return;
    }
    const int status = Condition->GetStatus(*_game);
    const bool counted = Condition->Type == EConditionType::Remove && !Condition->All;
    const bool left = Condition->Type == EConditionType::Remove && Condition->All;
    // For Remove goals the status is what is still left. With Value 20, status 14 and 2 in flight,
    // the counted form shows 20 - 14 - 2 = 4 beside "/20", and the remove-all form shows 14 + 2 =
    // 16. One arrival makes them 5 and 15. The limit at 0 covers more blocks in flight than the
    // level has counted.
    const int shown = counted ? std::max(0, Condition->Value - status - _inFlight)
                      : left  ? status + _inFlight
                              : status;
    current->SetText(Kestrum::LocalizedNumber(shown));
}

void GameplayConditionWidget::OnCollected()
{
    ++_inFlight;
    UpdateStatus();
}

void GameplayConditionWidget::OnArrived()
{
    // Stays at 0 when a block arrives after Initialize has reset the count.
    _inFlight = std::max(0, _inFlight - 1);
    UpdateStatus();
    if (Engine::Animator* animator = Animator.Get())
    {
        animator->SetTrigger(BOUNCE_TRIGGER);
    }
}

void GameplayConditionWidget::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("Icon", Icon);
    field("CurrentValue", CurrentValue);
    field("TargetValue", TargetValue);
    field("Animator", Animator);
    field("IconShadow", IconShadow, Kestrum::Optional);
    field("DropPointIcon", DropPointIcon, Kestrum::Optional);
}

void GameplayConditionWidget::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

} // namespace Vantrel
