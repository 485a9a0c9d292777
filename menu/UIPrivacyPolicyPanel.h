#pragma once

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

struct ProductSettings;

// The privacy policy and the terms of service, as links to their web pages (PP_LINK and TOS_LINK
// of the product's settings, opened in the system browser). Two modes: at the first start the
// player accepts or declines; later it is only shown and closed. It neither hides itself nor
// stores anything: the menu state does both.
class UIPrivacyPolicyPanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    const std::string _privacyPolicyHeaderKey = "ui_privacy_policy_header";
    const std::string _privatePolicyLinkKey = "ui_privacy_policy_link";
    const std::string _termsOfServiceLinkKey = "ui_terms_of_service_link";

    struct References
    {
        Engine::Handle<Engine::Button> PrivacyPolicyButton;
        Engine::Handle<Engine::Button> TermsOfServiceButton;
        Engine::Handle<Engine::Button> AcceptButton;
        Engine::Handle<Engine::Button> DeclineCloseButton;
        Engine::Handle<Engine::Button> CloseButton;
        Engine::Handle<Engine::Text> PrivacyPolicyHeaderText;
        Engine::Handle<Engine::Text> PrivacyPolicyLink;
        Engine::Handle<Engine::Text> TermsOfServiceLink;
    };

    UIPrivacyPolicyPanel() = default;
    // A copy starts without listeners, linked to its own parts and to the same settings.
    UIPrivacyPolicyPanel(const UIPrivacyPolicyPanel& other);
    ~UIPrivacyPolicyPanel() override;

    Tools::Event<> OnPrivacyPolicyAccepted;
    Tools::Event<> OnPrivacyPolicyDeclined;
    Tools::Event<> OnCloseRequested;
    // A link could not be opened (no browser to ask): the address, to be shown to the player.
    Tools::Event<const std::string&> OnLinkNotOpened;

    void SetReferences(const References& references) { _refs = references; }
    const References& Refs() const { return _refs; }
    // Where PP_LINK and TOS_LINK come from (outlives the panel).
    void SetLinks(const ProductSettings* links) { _links = links; }

    void Initialize() override;
    void Uninitialize() override;
    // The texts follow the language, as every panel's do.
    void OnLocalizationChanged() override;

    void OpenPrivacyPolicy();
    void OpenTermsOfService();
    // Accept and decline exactly when userHasToAccept, the close button exactly when not.
    void SetMode(bool userHasToAccept);

    void OnCloseButtonClicked() { OnCloseRequested.Invoke(); }
    void OnDeclineCloseClicked() { OnPrivacyPolicyDeclined.Invoke(); }
    void OnAcceptButtonClicked() { OnPrivacyPolicyAccepted.Invoke(); }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void BindButtons(bool bind);

    References _refs;
    const ProductSettings* _links = nullptr;
    bool _buttonsBound = false;
};

} // namespace Vantrel

namespace Vantrel
{

// Builds the panel's template under parent (UIPrivacyPolicyPanelLayout.cpp).
UIPanel* BuildUIPrivacyPolicyPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
