/*
 * Drives the banner for an armed booster: it sets the picture for the booster type, writes the
 * localized prompt and passes a cancel click on as an event. The picture and the prompt are set by
 * separate calls, so changing the booster leaves the text alone.
 */
#include "gameplay/UIUseBoosterPanel.h"

#include "economy/BoosterVisualData.h"
#include "engine/core/GameObject.h"
#include "framework/localization/LocalizationManager.h"
#include "ui/ButtonBinding.h"

namespace Vantrel
{

// The visual data pointer is shared with the source, not duplicated. The bound flag stays false,
// so the copy connects its own cancel button.
UIUseBoosterPanel::UIUseBoosterPanel(const UIUseBoosterPanel& other)
    : UIPanel(other), UseBoosterText(other.UseBoosterText), BoosterImage(other.BoosterImage),
      CancelButton(other.CancelButton), VisualData(other.VisualData)
{
}

UIUseBoosterPanel::~UIUseBoosterPanel()
{
    BindCancel(false);
}

void UIUseBoosterPanel::Initialize()
{
    BindCancel(true);
    UIPanel::Initialize();
}

void UIUseBoosterPanel::Uninitialize()
{
    BindCancel(false);
    UIPanel::Uninitialize();
}

void UIUseBoosterPanel::OnDestroy()
{
    BindCancel(false);
    UIPanel::OnDestroy();
}

void UIUseBoosterPanel::BindCancel(bool bind)
{
    // Repeated calls with the same value do nothing, so the three places that unbind may follow
    // one another.
    if (_cancelBound != bind)
    {
        _cancelBound = bind;
        BindClick(CancelButton.Get(), this, &UIUseBoosterPanel::HandleCancelClicked, bind);
    }
}

void UIUseBoosterPanel::OnLocalizationChanged()
{
    if (Engine::Text* text = UseBoosterText.Get())
    {
        text->SetText(Kestrum::LocalizationManager::Instance().GetLocalizedValue(_useBoosterTextLockey));
    }
}

void UIUseBoosterPanel::SetupBooster(Gameplay::Logic::EBoosterType boosterType)
{
    // Without an image or visual data the old picture simply stays.
    if (Engine::Image* image = BoosterImage.Get(); image != nullptr && VisualData != nullptr)
    {
        image->SetSprite(VisualData->GetIconForBooster(boosterType));
    }
}

void UIUseBoosterPanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("UseBoosterText", UseBoosterText);
    field("BoosterImage", BoosterImage);
    field("CancelButton", CancelButton);
    field("VisualData", VisualData);
}

void UIUseBoosterPanel::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

} // namespace Vantrel
