#include "gameplay/UIUseBoosterPanel.h"

#include "economy/BoosterVisualData.h"
#include "engine/core/GameObject.h"
#include "framework/localization/LocalizationManager.h"

namespace Vantrel
{

void UIUseBoosterPanel::OnLocalizationChanged()
{
    if (Engine::Text* text = UseBoosterText.Get())
    {
        text->SetText(Kestrum::LocalizationManager::Instance().GetLocalizedValue(_useBoosterTextLockey));
    }
}

void UIUseBoosterPanel::SetupBooster(Gameplay::Logic::EBoosterType boosterType)
{
    if (Engine::Image* image = BoosterImage.Get(); image != nullptr && VisualData != nullptr)
    {
        image->SetSprite(VisualData->GetIconForBooster(boosterType));
    }
}

void UIUseBoosterPanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("UseBoosterText", UseBoosterText);
    field("BoosterImage", BoosterImage);
    field("VisualData", VisualData);
}

void UIUseBoosterPanel::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

} // namespace Vantrel
