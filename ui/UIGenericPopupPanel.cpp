/*
 * Runs a message popup whose close and OK buttons do the same: either click raises
 * OnCloseButtonClicked. Initialize attaches one handler to both, and Uninitialize, OnDestroy and
 * the destructor take it off again through UnbindButtons. SetControls has to come before
 * Initialize, which skips a missing button and does not look for it again while _buttonsBound is
 * set.
 */
#include "ui/UIGenericPopupPanel.h"

namespace Vantrel
{

// The event and _buttonsBound take their defaults, so Initialize on the copy attaches listeners of
// its own.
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
    // Keeps a second Initialize from adding the handler again, which could make one click raise
    // the event twice.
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

void UIGenericPopupPanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("OkButton", _okButton);
    field("MessageText", _messageText);
    field("CloseButton", _closeButton, Kestrum::Optional);
}

void UIGenericPopupPanel::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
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
