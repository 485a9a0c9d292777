/*
 * Turns clicks on a question's three buttons into a positive or a negative result event, and lets
 * the message and the answer colours change per question. Initialize attaches the click listeners;
 * Uninitialize, OnDestroy and the destructor all detach them through BindButtons, whose flag makes
 * repeated calls do nothing. SetControls has to come before Initialize, because a missing button
 * is skipped while the flag is set all the same. MarkYesAsDestructive has to follow SetMessage,
 * which puts the usual colours back.
 */
#include "ui/UIGenericDecisionPopupPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/localization/LocalizationManager.h"

namespace Vantrel
{

// The events and both flags take their defaults, so the copy has no subscribers and its own
// Initialize does bind the buttons.
UIGenericDecisionPopupPanel::UIGenericDecisionPopupPanel(const UIGenericDecisionPopupPanel& other)
    : UIPanel(other), _closeButton(other._closeButton), _negativeButton(other._negativeButton),
      _okButton(other._okButton), _messageText(other._messageText)
{
}

UIGenericDecisionPopupPanel::~UIGenericDecisionPopupPanel()
{
    BindButtons(false);
}

void UIGenericDecisionPopupPanel::SetControls(Engine::Button* closeButton, Engine::Button* negativeButton,
                                              Engine::Button* okButton, Engine::Text* messageText)
{
    _closeButton = closeButton;
    _negativeButton = negativeButton;
    _okButton = okButton;
    _messageText = messageText;
}

void UIGenericDecisionPopupPanel::Initialize()
{
    UIPanel::Initialize();
    BindButtons(true);
}

void UIGenericDecisionPopupPanel::Uninitialize()
{
    UIPanel::Uninitialize();
    BindButtons(false);
}

void UIGenericDecisionPopupPanel::MarkYesAsDestructive()
{
    ColourAnswers(true);
}

void UIGenericDecisionPopupPanel::ColourAnswers(bool yesDestructive)
{
    if (yesDestructive == _yesDestructive)
    {
        return;
    }
    Engine::Button* yes = _okButton.Get();
    Engine::Button* no = _negativeButton.Get();
    Engine::Image* yesImage = yes != nullptr ? yes->GetGameObject()->GetComponent<Engine::Image>() : nullptr;
    Engine::Image* noImage = no != nullptr ? no->GetGameObject()->GetComponent<Engine::Image>() : nullptr;
    if (yesImage == nullptr || noImage == nullptr)
    {
        return;
    }
    // Set only once both images are found, so the flag keeps matching the sprites, and a call that
    // found none can be repeated later.
    _yesDestructive = yesDestructive;
    // Kept because the next line overwrites it. With yes green and no red, the swap gives yes red
    // and no green; a second swap restores both.
    const std::string yesSprite = yesImage->Sprite();
    yesImage->SetSprite(noImage->Sprite());
    noImage->SetSprite(yesSprite);
}

void UIGenericDecisionPopupPanel::SetMessage(const std::string& locaKey)
{
    ColourAnswers(false);
    if (Engine::Text* text = _messageText.Get())
    {
        text->SetText(Kestrum::LocalizationManager::Instance().GetLocalizedValue(locaKey));
    }
}

void UIGenericDecisionPopupPanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("OkButton", _okButton);
    field("NegativeButton", _negativeButton);
    field("MessageText", _messageText);
    field("CloseButton", _closeButton, Kestrum::Optional);
}

void UIGenericDecisionPopupPanel::OnCloned(const Engine::CloneMap& map)
{
    Kestrum::RemapReferences(*this, map);
}

void UIGenericDecisionPopupPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    BindButtons(false);
}

void UIGenericDecisionPopupPanel::BindButtons(bool bind)
{
    if (_buttonsBound == bind)
    {
        return;
    }
    // Set before the listeners change, and for missing buttons too: it records the last request,
    // not how many buttons were found.
    _buttonsBound = bind;
    const auto apply = [this, bind](Engine::Button* button, void (UIGenericDecisionPopupPanel::*handler)())
    {
        if (button == nullptr)
        {
            return;
        }
        if (bind)
        {
            button->OnClick.AddListener(this, handler);
        }
        else
        {
            button->OnClick.RemoveListener(this, handler);
        }
    };
    // Closing counts as a no: it shares the handler of the negative button.
    apply(_closeButton.Get(), &UIGenericDecisionPopupPanel::HandleNegativeClicked);
    apply(_okButton.Get(), &UIGenericDecisionPopupPanel::HandlePositiveClicked);
    apply(_negativeButton.Get(), &UIGenericDecisionPopupPanel::HandleNegativeClicked);
}

} // namespace Vantrel
