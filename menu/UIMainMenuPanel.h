#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "framework/IRequiredReferences.h"
#include "menu/UISettingsPanel.h"
#include "tools/Event.h"
#include "ui/TemplateContext.h"
#include "ui/UIPanel.h"

namespace Vantrel
{

// The title screen: the game's name over the meadow, the play button (to the map) and the
// settings button. It owns the settings panel from its Initialize to its Uninitialize.
class UIMainMenuPanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    struct References
    {
        Engine::Handle<Engine::Button> LevelsButton;
        Engine::Handle<Engine::Button> SettingsButton;
    };

    UIMainMenuPanel() = default;
    // A copy starts without listeners or settings panel, linked to its own parts.
    UIMainMenuPanel(const UIMainMenuPanel& other) : UIPanel(other), _refs(other._refs) {}
    ~UIMainMenuPanel() override;

    Tools::Event<> OnPrivacyPolicyRequested;
    Tools::Event<> OnPlayClicked;
    // Escape (a phone's Back) on the title screen with nothing over it: the player may want to
    // leave the game (asked by the menu state).
    Tools::Event<> OnQuitRequested;

    void SetReferences(const References& references) { _refs = references; }
    const References& Refs() const { return _refs; }

    void Initialize() override;
    void Uninitialize() override;

    void OnLevelsClicked() { OnPlayClicked.Invoke(); }
    void OnSettingsClicked();
    void OnSettingsPrivacyPolicyRequested() { OnPrivacyPolicyRequested.Invoke(); }

    UISettingsPanel* SettingsPanel() const { return _settingsPanel.Get(); }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void Update(float deltaTime) override;
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void BindButtons(bool bind);

    References _refs;
    Engine::Handle<UISettingsPanel> _settingsPanel;
    bool _buttonsBound = false;
};

} // namespace Vantrel

namespace Vantrel
{

// Builds the panel's template under parent (UIMainMenuPanelLayout.cpp).
UIPanel* BuildUIMainMenuPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
