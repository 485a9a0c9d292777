/*
 * Connects the main menu's two buttons and holds on to the settings panel it opens. Initialize
 * gets that panel from UIManager and listens for its privacy policy request; Uninitialize undoes
 * this and gives the panel back. Without a manager or a settings panel the buttons are still
 * bound, but a click on settings does nothing.
 */
#include "ui/UIMainMenuPanel.h"

#include "ui/ButtonBinding.h"
#include "ui/UIManager.h"

namespace Vantrel
{

UIMainMenuPanel::~UIMainMenuPanel()
{
    BindButtons(false);
}

void UIMainMenuPanel::Initialize()
{
    UIPanel::Initialize();
    BindButtons(true);
    UIManager* manager = UIManager::Instance();
    // GetPanel returns the live settings panel or makes a hidden one, so the panel is ready before
    // the first click and OnSettingsClicked only has to show it.
    _settingsPanel =
        manager != nullptr ? manager->GetPanel<UISettingsPanel>(UICanvasType::MainCanvas) : nullptr;
    if (UISettingsPanel* settings = _settingsPanel.Get())
    {
        settings->OnPrivacyPolicyRequested.AddListener(this,
                                                       &UIMainMenuPanel::OnSettingsPrivacyPolicyRequested);
    }
}

void UIMainMenuPanel::Uninitialize()
{
    BindButtons(false);
    if (UISettingsPanel* settings = _settingsPanel.Get())
    {
        // Taken off before ReleasePanel, which destroys the panel that owns the event.
        settings->OnPrivacyPolicyRequested.RemoveListener(this,
                                                          &UIMainMenuPanel::OnSettingsPrivacyPolicyRequested);
        if (UIManager* manager = UIManager::Instance())
        {
            manager->ReleasePanel(settings);
        }
    }
    _settingsPanel.Reset();
    UIPanel::Uninitialize();
}

void UIMainMenuPanel::OnSettingsClicked()
{
    if (UISettingsPanel* settings = _settingsPanel.Get())
    {
        settings->Show();
    }
}

void UIMainMenuPanel::BindButtons(bool bind)
{
    if (_buttonsBound == bind)
    {
        return;
    }
    _buttonsBound = bind;
    BindClick(_refs.LevelsButton.Get(), this, &UIMainMenuPanel::OnLevelsClicked, bind);
    BindClick(_refs.SettingsButton.Get(), this, &UIMainMenuPanel::OnSettingsClicked, bind);
}

void UIMainMenuPanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("LevelsButton", _refs.LevelsButton);
    field("SettingsButton", _refs.SettingsButton);
}

void UIMainMenuPanel::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

void UIMainMenuPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    BindButtons(false);
}

} // namespace Vantrel
