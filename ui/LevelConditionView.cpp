/*
 * Shows one level condition: its icon, its target and, given a running game, how far the player
 * has come. Initialize fills the fixed parts and hands over to UpdateStatus, which can be called
 * again to refresh the progress text alone. Widgets that are not there are skipped.
 */
#include "ui/LevelConditionView.h"

#include "engine/core/GameObject.h"
#include "framework/localization/LocalizedNumbers.h"
#include "logic/BoardEnums.h"
#include "logic/Condition.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Vantrel
{

using Gameplay::Logic::Condition;
using Gameplay::Logic::EConditionType;

void LevelConditionView::Initialize(const Condition& condition,
                                    const Gameplay::Logic::GameInstance* gameInstance)
{
    // Keeps the address, not a copy, so the condition must outlive any use of this pointer.
    _condition = &condition;
    if (Engine::Image* dropPoint = DropPointIcon.Get())
    {
        dropPoint->GetGameObject()->SetActive(CheckIfConditionContainsDroppable(condition));
    }
    if (Engine::Image* icon = Icon.Get())
    {
        const bool hasIcon = !condition.Icon.empty();
        if (hasIcon)
        {
            icon->SetSprite(condition.Icon);
        }
        // Hides the image when there is no icon, and shows it again if the view is reused for a
        // condition that has one.
        icon->GetGameObject()->SetActive(hasIcon);
    }
    if (Engine::Text* target = TargetValue.Get())
    {
        switch (condition.Type)
        {
        case EConditionType::Remove:
            // A goal of 12 reads "x12"; one for all blocks has no fixed number, so the text is
            // cleared.
            target->SetText(condition.All ? std::string() : "x" + Kestrum::LocalizedNumber(condition.Value));
            break;
        case EConditionType::FillBoard:
            target->SetText(std::to_string(condition.GetTarget()) + "%");
            break;
        default:
            throw std::invalid_argument("LevelConditionView: unsupported condition type");
        }
    }
    if (gameInstance != nullptr && CollectedAmountText)
    {
        UpdateStatus(condition, *gameInstance);
    }
}

void LevelConditionView::UpdateStatus(const Condition& condition, const Gameplay::Logic::GameInstance& game)
{
    Engine::Text* collected = CollectedAmountText.Get();
    if (collected == nullptr)
    {
        return;
    }
    const int status = condition.GetStatus(game);
    if (condition.Type == EConditionType::FillBoard)
    {
        // Here the status is shown as it is, as the percentage reached, whereas the branches below
        // treat it as what is left.
        collected->SetText(fmt::format("{0}% / {1}%", status, condition.GetTarget()));
        return;
    }
    // "2 / 3" collected of the goal; for "all of them", a tick once none is left, else how many are.
    if (condition.All)
    {
        collected->SetText(status == 0 ? "\u2713" : Kestrum::LocalizedNumber(status));
        return;
    }
    // With a goal of 3 and a status of 1 this gives "2 / 3".
    collected->SetText(fmt::format("{0} / {1}", Kestrum::LocalizedNumber(condition.Value - status),
                                   Kestrum::LocalizedNumber(condition.Value)));
}

bool LevelConditionView::CheckIfConditionContainsDroppable(const Condition& condition)
{
    // One droppable definition is enough; null entries are skipped and an empty list gives false.
    for (const auto* definition : condition.Definitions)
    {
        if (definition != nullptr && definition->BlockType == Gameplay::Logic::EBlockType::Droppable)
        {
            return true;
        }
    }
    return false;
}

void LevelConditionView::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("Icon", Icon);
    field("TargetValue", TargetValue);
    field("DropPointIcon", DropPointIcon, Kestrum::Optional);
    field("CollectedAmountText", CollectedAmountText, Kestrum::Optional);
}

void LevelConditionView::OnCloned(const Engine::CloneMap& map)
{
    // Points the references at the clone's own widgets, so it does not write into the source's.
    Kestrum::RemapReferences(*this, map);
}

} // namespace Vantrel
