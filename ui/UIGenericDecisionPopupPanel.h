#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "tools/Event.h"
#include "ui/TemplateContext.h"
#include "ui/UIPanel.h"

#include <string>

namespace Vantrel
{

// A question with OK (positive), a negative button and a close button (negative). It does
// not hide itself: the asker does.
class UIGenericDecisionPopupPanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    UIGenericDecisionPopupPanel() = default;
    // A copy starts without listeners and links to the copy's own controls.
    UIGenericDecisionPopupPanel(const UIGenericDecisionPopupPanel& other);
    ~UIGenericDecisionPopupPanel() override;

    Vantrel::Tools::Event<> OnNegativeResult;
    Vantrel::Tools::Event<> OnPositiveResult;

    // The controls (set when the template is built).
    void SetControls(Engine::Button* closeButton, Engine::Button* negativeButton, Engine::Button* okButton,
                     Engine::Text* messageText);

    void Initialize() override;
    void Uninitialize() override;

    // Shows the localized text of locaKey, with the answers in their usual colours.
    void SetMessage(const std::string& locaKey);
    // For a question whose yes destroys something (the reset of all progress): yes takes the
    // colour of the no button and no that of yes, so that the safe answer is the green one.
    void MarkYesAsDestructive();
    bool IsYesDestructive() const { return _yesDestructive; }
    Engine::Text* MessageText() const { return _messageText.Get(); }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void HandleNegativeClicked() { OnNegativeResult.Invoke(); }
    void HandlePositiveClicked() { OnPositiveResult.Invoke(); }
    void BindButtons(bool bind);
    void ColourAnswers(bool yesDestructive);

    Engine::Handle<Engine::Button> _closeButton;
    Engine::Handle<Engine::Button> _negativeButton;
    Engine::Handle<Engine::Button> _okButton;
    Engine::Handle<Engine::Text> _messageText;
    bool _buttonsBound = false;
    bool _yesDestructive = false;
};

} // namespace Vantrel

namespace Vantrel
{

// Builds the panel's template under parent (UIGenericDecisionPopupPanelLayout.cpp).
UIPanel* BuildUIGenericDecisionPopupPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
