#include "ui/LevelConditionView.h"

#include "engine/core/GameObject.h"
#include "framework/localization/LocalizedNumbers.h"
#include "logic/BoardEnums.h"
#include "logic/Condition.h"

#include <stdexcept>

namespace Vantrel
{

using Gameplay::Logic::Condition;
using Gameplay::Logic::EConditionType;

void LevelConditionView::Initialize(const Condition& condition,
                                    const Gameplay::Logic::GameInstance* gameInstance)
{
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
        icon->GetGameObject()->SetActive(hasIcon);
    }
    if (Engine::Text* target = TargetValue.Get())
    {
        switch (condition.Type)
        {
        case EConditionType::Remove:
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
        collected->SetText(std::to_string(status) + "%");
        return;
    }
    collected->SetText(Kestrum::LocalizedNumber(condition.All ? status : condition.Value - status));
}

bool LevelConditionView::CheckIfConditionContainsDroppable(const Condition& condition)
{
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
    Kestrum::RemapReferences(*this, map);
}

} // namespace Vantrel
