/*
 * Declares the pause panel as a header text, three buttons and three parameterless events, with a
 * yes/no question that can stand between a click and the quit or restart event. The handles to the
 * header and buttons are public, and the layout builder assigns them once the component exists. An
 * open question is known only by the handle to its popup, which IsAsking tests.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "tools/Event.h"
#include "ui/TemplateContext.h"
#include "ui/UIPanel.h"

namespace Vantrel
{

// The name alone is enough here, since the header mentions the popup only inside a Handle;
// includers need not take in its full definition.
class UIGenericDecisionPopupPanel;

// Pause: resume, or restart or quit after a yes/no question. It only raises events; the gameplay
// state decides.
class UIGameplayPausePanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    static constexpr const char* HEADAER_KEY = "ui_pause_panel_header";
    static constexpr const char* QUESTION_ABOUT_RESTARING_LOOSE_HEART = "ui_pause_panel_restart_decision";
    static constexpr const char* QUESTION_ABOUT_QUITTING_LOOSE_HEART = "ui_pause_panel_quit_decision";

    UIGameplayPausePanel() = default;
    // A copy starts without listeners, linked to its own parts.
    UIGameplayPausePanel(const UIGameplayPausePanel& other);
    ~UIGameplayPausePanel() override;

    Tools::Event<> OnQuitGameplay;
    Tools::Event<> OnRestartGameplay;
    Tools::Event<> OnReturnToGameplay;

    Engine::Handle<Engine::Text> HeaderText;
    // The quit button.
    Engine::Handle<Engine::Button> CloseButton;
    Engine::Handle<Engine::Button> RestartButton;
    Engine::Handle<Engine::Button> ResumeButton;

    void Initialize() override;
    void Uninitialize() override;
    void Hide() override;
    void OnLocalizationChanged() override;

    void ResumeButtonClicked();
    void OnCloseClicked();
    void RestartButtonClicked();
    void OnDecisionToQuitPositive();
    void OnDecisionToQuitNegative();
    void OnDecisionToRestartPositive();
    void OnDecisionToRestartNegative();

    // There is no separate flag to keep in step, so a finished question must leave this handle
    // empty for the answer to turn false.
    bool IsAsking() const { return static_cast<bool>(m_PopupPanel); }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    using Handler = void (UIGameplayPausePanel::*)();
    // The negative handler comes first. Both share one type, so swapped arguments would still
    // compile and exchange the two answers.
    void Ask(const char* key, Handler negative, Handler positive);
    void CloseQuestion();
    void BindButtons(bool bind);

    Engine::Handle<UIGenericDecisionPopupPanel> m_PopupPanel;
    // A member function pointer carries no object and must not be called while null, so both need
    // setting before an answer can arrive.
    Handler _negative = nullptr;
    Handler _positive = nullptr;
    bool _buttonsBound = false;
};

} // namespace Vantrel

namespace Vantrel
{

// Builds the panel's template under parent (UIGameplayPausePanelLayout.cpp).
UIPanel* BuildUIGameplayPausePanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
