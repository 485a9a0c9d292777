/*
 * Ties a panel to the language change event and switches its game object on and off. The
 * _listensToLocalization flag keeps the subscription single and lets Uninitialize, OnDestroy and
 * the destructor each end it.
 */
#include "ui/UIPanel.h"

#include "engine/core/GameObject.h"
#include "framework/localization/LocalizationManager.h"

namespace Vantrel
{

UIPanel::~UIPanel()
{
    StopListening();
}

void UIPanel::Initialize()
{
    if (!_listensToLocalization)
    {
        Kestrum::LocalizationManager::Instance().OnLanguageChanged.AddListener(
            this, &UIPanel::OnLocalizationChanged);
        _listensToLocalization = true;
    }
    // Virtual, so the derived override runs here: whatever it reads must be set before the base
    // Initialize is called.
    OnLocalizationChanged();
}

void UIPanel::Uninitialize()
{
    StopListening();
}

void UIPanel::Show()
{
    GetTransform()->SetAsLastSibling();
    GetGameObject()->SetActive(true);
    IsVisible = true;
}

void UIPanel::Hide()
{
    GetGameObject()->SetActive(false);
    IsVisible = false;
}

// A panel destroyed without being released must not stay subscribed.
void UIPanel::OnDestroy()
{
    StopListening();
}

void UIPanel::StopListening()
{
    if (_listensToLocalization)
    {
        Kestrum::LocalizationManager::Instance().OnLanguageChanged.RemoveListener(
            this, &UIPanel::OnLocalizationChanged);
        _listensToLocalization = false;
    }
}

} // namespace Vantrel
