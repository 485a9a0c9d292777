/*
 * Turns the buttons of the privacy panel into events or opened links, and fills in its header and
 * link captions. Accept, decline and close are only passed on to listeners, while the two link
 * buttons ask the system to open an address and raise OnLinkNotOpened when that fails. SetMode
 * decides which of the closing buttons can be seen. Listeners are tied to Initialize and
 * Uninitialize, with OnDestroy and the destructor as later chances to remove them.
 */
#include "menu/UIPrivacyPolicyPanel.h"

#include "economy/ProductSettings.h"
#include "engine/core/GameObject.h"
#include "engine/services/Application.h"
#include "framework/localization/LocalizationManager.h"
#include "ui/ButtonBinding.h"

namespace Vantrel
{

// _buttonsBound is not copied: the copy has no listeners yet, and a copied true would make its
// first BindButtons(true) return without adding them.
UIPrivacyPolicyPanel::UIPrivacyPolicyPanel(const UIPrivacyPolicyPanel& other)
    : UIPanel(other), _refs(other._refs), _links(other._links)
{
}

UIPrivacyPolicyPanel::~UIPrivacyPolicyPanel()
{
    // Does nothing if the buttons were already unbound. Only the panel's own button handles are
    // used here, no manager.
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
    // Each entry points to a handle and its key inside this panel, so nothing is copied. The
    // message and the captions of the accept, decline and close buttons are absent because the
    // layout gives them their keys.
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

// Without settings nothing is opened and no event is raised. Otherwise a false from OpenURL sends
// the very address that was tried to the listeners. OpenTermsOfService works the same way.
void UIPrivacyPolicyPanel::OpenPrivacyPolicy()
{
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

// Switches whole game objects and leaves the listeners alone, so it can be called in either order
// with Initialize. With true, Accept and Decline are on and Close is off; a missing button is
// skipped.
void UIPrivacyPolicyPanel::SetMode(bool userHasToAccept)
{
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

// _buttonsBound makes each direction take effect once, however many of the four callers run.
void UIPrivacyPolicyPanel::BindButtons(bool bind)
{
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

void UIPrivacyPolicyPanel::ForEachReference(Kestrum::ReferenceFields& field)
{
    field("Links", _links);
    field("PrivacyPolicyButton", _refs.PrivacyPolicyButton);
    field("TermsOfServiceButton", _refs.TermsOfServiceButton);
    field("AcceptButton", _refs.AcceptButton);
    field("DeclineCloseButton", _refs.DeclineCloseButton);
    field("CloseButton", _refs.CloseButton);
    field("PrivacyPolicyHeaderText", _refs.PrivacyPolicyHeaderText);
    field("PrivacyPolicyLink", _refs.PrivacyPolicyLink);
    field("TermsOfServiceLink", _refs.TermsOfServiceLink);
}

void UIPrivacyPolicyPanel::OnCloned(const Engine::CloneMap& map)
{
    // Moves the handles copied from the original over to this copy's own parts.
    Kestrum::RemapReferences(*this, map);
}

void UIPrivacyPolicyPanel::OnDestroy()
{
    UIPanel::OnDestroy();
    BindButtons(false);
}

} // namespace Vantrel
