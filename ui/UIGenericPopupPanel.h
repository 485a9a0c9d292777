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

// A message with a close button and an OK button; both raise OnCloseButtonClicked. The popup
// does not hide itself: whoever listens hides or releases it.
class UIGenericPopupPanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    UIGenericPopupPanel() = default;
    // A copy starts without listeners and links to the copy's own controls.
    UIGenericPopupPanel(const UIGenericPopupPanel& other);
    ~UIGenericPopupPanel() override;

    Vantrel::Tools::Event<> OnCloseButtonClicked;

    // The controls (set when the template is built).
    void SetControls(Engine::Button* closeButton, Engine::Button* okButton, Engine::Text* messageText);

    void Initialize() override;
    void Uninitialize() override;

    // Shows the message as it comes (not localized).
    void SetMessage(const std::string& message);
    Engine::Text* MessageText() const { return _messageText.Get(); }
    Engine::Button* OkButton() const { return _okButton.Get(); }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void HandleButtonClicked() { OnCloseButtonClicked.Invoke(); }
    void UnbindButtons();

    Engine::Handle<Engine::Button> _closeButton;
    Engine::Handle<Engine::Button> _okButton;
    Engine::Handle<Engine::Text> _messageText;
    bool _buttonsBound = false;
};

} // namespace Vantrel

namespace Vantrel
{

// Builds the panel's template under parent (UIGenericPopupPanelLayout.cpp).
UIPanel* BuildUIGenericPopupPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
