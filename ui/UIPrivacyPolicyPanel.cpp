/*
 * Offers links to the privacy policy and the terms of service, either as a question to accept or
 * decline or as a page with a plain close button. SetMode picks between the two by switching
 * buttons on and off. BindButtons ties five buttons to their handlers: Initialize calls it with
 * true, and Uninitialize, OnDestroy and the destructor with false. A click on a link asks the
 * platform to open the address, and a failure is passed on through OnLinkNotOpened.
 */
#include "ui/UIPrivacyPolicyPanel.h"

#include "economy/ProductSettings.h"
#include "engine/core/GameObject.h"
#include "engine/services/Application.h"
#include "framework/localization/LocalizationManager.h"
#include "ui/ButtonBinding.h"

namespace Vantrel
{

// _refs still points at the source's controls until OnCloned maps it; _links is taken over as it
// is and is not mapped there.
UIPrivacyPolicyPanel::UIPrivacyPolicyPanel(const UIPrivacyPolicyPanel& other)
    : UIPanel(other), _refs(other._refs), _links(other._links)
{
}

UIPrivacyPolicyPanel::~UIPrivacyPolicyPanel()
{
    BindButtons(false);
}

void UIPrivacyPolicyPanel::Initialize()
{
    UIPanel::Initialize();
    BindButtons(true);
}

void UIPrivacyPolicyPanel::Uninitialize()
{
    UIPanel::Uninitialize();
    BindButtons(false);
}

void UIPrivacyPolicyPanel::OnLocalizationChanged()
{
    const Kestrum::LocalizationManager& texts = Kestrum::LocalizationManager::Instance();
    // Each pair ties a label to its localization key. It points to the handle, which is resolved
    // only in the loop, so a label that is not there is skipped and the others are still filled.
    const std::pair<const Engine::Handle<Engine::Text>*, const std::string*> labels[] = {
        {&_refs.PrivacyPolicyHeaderText, &_privacyPolicyHeaderKey},
        {&_refs.PrivacyPolicyLink, &_privatePolicyLinkKey},
        {&_refs.TermsOfServiceLink, &_termsOfServiceLinkKey},
    };
    for (const auto& [text, key] : labels)
    {
        if (Engine::Text* label = text->Get())
        {
            label->SetText(texts.GetLocalizedValue(*key));
        }
    }
}

void UIPrivacyPolicyPanel::OpenPrivacyPolicy()
{
    // Without links the click does nothing. When opening fails, the event carries the address, so
    // a listener has it at hand.
    if (_links != nullptr && !Engine::Application::OpenURL(_links->PP_LINK))
    {
        OnLinkNotOpened.Invoke(_links->PP_LINK);
    }
}

void UIPrivacyPolicyPanel::OpenTermsOfService()
{
    if (_links != nullptr && !Engine::Application::OpenURL(_links->TOS_LINK))
    {
        OnLinkNotOpened.Invoke(_links->TOS_LINK);
    }
}

void UIPrivacyPolicyPanel::SetMode(bool userHasToAccept)
{
    // With true, accept and decline are shown and close is hidden, so the player is given the
    // choice; with false it is the other way round.
    for (Engine::Button* choice : {_refs.AcceptButton.Get(), _refs.DeclineCloseButton.Get()})
    {
        if (choice != nullptr)
        {
            choice->GetGameObject()->SetActive(userHasToAccept);
        }
    }
    if (Engine::Button* close = _refs.CloseButton.Get())
    {
        close->GetGameObject()->SetActive(!userHasToAccept);
    }
}

void UIPrivacyPolicyPanel::BindButtons(bool bind)
{
    // The teardown paths may overlap: only the first call after a bind removes the listeners.
    if (_buttonsBound == bind)
    {
        return;
    }
    _buttonsBound = bind;
    BindClick(_refs.CloseButton.Get(), this, &UIPrivacyPolicyPanel::OnCloseButtonClicked, bind);
    BindClick(_refs.DeclineCloseButton.Get(), this, &UIPrivacyPolicyPanel::OnDeclineCloseClicked, bind);
    BindClick(_refs.AcceptButton.Get(), this, &UIPrivacyPolicyPanel::OnAcceptButtonClicked, bind);
    BindClick(_refs.PrivacyPolicyButton.Get(), this, &UIPrivacyPolicyPanel::OpenPrivacyPolicy, bind);
    BindClick(_refs.TermsOfServiceButton.Get(), this, &UIPrivacyPolicyPanel::OpenTermsOfService, bind);
}

void UIPrivacyPolicyPanel::MissingReferences(std::vector<std::string>& missing) const
{
    Kestrum::RequireReference(_refs.PrivacyPolicyButton, "PrivacyPolicyButton", missing);
    Kestrum::RequireReference(_refs.TermsOfServiceButton, "TermsOfServiceButton", missing);
    Kestrum::RequireReference(_refs.AcceptButton, "AcceptButton", missing);
    Kestrum::RequireReference(_refs.DeclineCloseButton, "DeclineCloseButton", missing);
    Kestrum::RequireReference(_refs.CloseButton, "CloseButton", missing);
    Kestrum::RequireReference(_refs.PrivacyPolicyHeaderText, "PrivacyPolicyHeaderText", missing);
    Kestrum::RequireReference(_refs.PrivacyPolicyLink, "PrivacyPolicyLink", missing);
    Kestrum::RequireReference(_refs.TermsOfServiceLink, "TermsOfServiceLink", missing);
    if (_links == nullptr)
    {
        missing.emplace_back("Links");
    }
}

void UIPrivacyPolicyPanel::OnCloned(const Engine::CloneMap& map)
{
    // These are the same eight handles that MissingReferences checks. A new control belongs in
    // both lists; left out here, it would keep pointing at the source's control.
    _refs.PrivacyPolicyButton = map.Map(_refs.PrivacyPolicyButton);
    _refs.TermsOfServiceButton = map.Map(_refs.TermsOfServiceButton);
    _refs.AcceptButton = map.Map(_refs.AcceptButton);
    _refs.DeclineCloseButton = map.Map(_refs.DeclineCloseButton);
    _refs.CloseButton = map.Map(_refs.CloseButton);
    _refs.PrivacyPolicyHeaderText = map.Map(_refs.PrivacyPolicyHeaderText);
    _refs.PrivacyPolicyLink = map.Map(_refs.PrivacyPolicyLink);
    _refs.TermsOfServiceLink = map.Map(_refs.TermsOfServiceLink);
}

void UIPrivacyPolicyPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    BindButtons(false);
}

} // namespace Vantrel
