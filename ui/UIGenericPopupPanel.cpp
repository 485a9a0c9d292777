/*
 * Shows a message and reports a click on either button through a single handler. Initialize
 * attaches that handler; Uninitialize, OnDestroy and the destructor all detach it through
 * UnbindButtons. OnCloned has to run before Initialize, so that the copy binds its own buttons and
 * not the template's.
 */
#include "ui/UIGenericPopupPanel.h"

namespace Vantrel
{

// The bound flag is not copied; otherwise Initialize would return early on the copy and leave its
// buttons without a handler.
UIGenericPopupPanel::UIGenericPopupPanel(const UIGenericPopupPanel& other)
    : UIPanel(other), _closeButton(other._closeButton), _okButton(other._okButton),
      _messageText(other._messageText)
{
}

UIGenericPopupPanel::~UIGenericPopupPanel()
{
    UnbindButtons();
}

void UIGenericPopupPanel::SetControls(Engine::Button* closeButton, Engine::Button* okButton,
                                      Engine::Text* messageText)
{
    _closeButton = closeButton;
    _okButton = okButton;
    _messageText = messageText;
}

void UIGenericPopupPanel::Initialize()
{
    UIPanel::Initialize();
    // A second Initialize without an Uninitialize between them would add the handler again, and
    // one click would raise the event twice.
    if (_buttonsBound)
    {
        return;
    }
    for (Engine::Button* button : {_closeButton.Get(), _okButton.Get()})
    {
        if (button != nullptr)
        {
            button->OnClick.AddListener(this, &UIGenericPopupPanel::HandleButtonClicked);
        }
    }
    _buttonsBound = true;
}

void UIGenericPopupPanel::Uninitialize()
{
    UIPanel::Uninitialize();
    UnbindButtons();
}

void UIGenericPopupPanel::SetMessage(const std::string& message)
{
    if (Engine::Text* text = _messageText.Get())
    {
        text->SetText(message);
    }
}

void UIGenericPopupPanel::MissingReferences(std::vector<std::string>& missing) const
{
    // Only these two are required; a missing close button is skipped when binding and unbinding.
    Kestrum::RequireReference(_okButton, "OkButton", missing);
    Kestrum::RequireReference(_messageText, "MessageText", missing);
}

void UIGenericPopupPanel::OnCloned(const Engine::CloneMap& map)
{
    _closeButton = map.Map(_closeButton);
    _okButton = map.Map(_okButton);
    _messageText = map.Map(_messageText);
}

void UIGenericPopupPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    UnbindButtons();
}

void UIGenericPopupPanel::UnbindButtons()
{
    if (!_buttonsBound)
    {
        return;
    }
    for (Engine::Button* button : {_closeButton.Get(), _okButton.Get()})
    {
        if (button != nullptr)
        {
            button->OnClick.RemoveListener(this, &UIGenericPopupPanel::HandleButtonClicked);
        }
    }
    _buttonsBound = false;
}

} // namespace Vantrel
