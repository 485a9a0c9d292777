/*
 * Builds the template of the privacy panel: a ribbon, a message, two link buttons, and at the
 * bottom both the close button and the pair of choices. The captions that the panel fills in
 * itself are bound as texts, and the others get a localization key here. The component is added
 * after Build and receives the link settings and the bound handles. No mode is chosen here; that
 * is left to SetMode.
 */
#include "menu/UIPrivacyPolicyPanel.h"

#include "engine/ui/Text.h"
#include "ui/TemplateContext.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

using Theme::ButtonRole;

UIPanel* BuildUIPrivacyPolicyPanel(Engine::Transform* parent, const TemplateContext& context)
{
    UIPrivacyPolicyPanel::References refs;
    // Some sizes depend on each other. In Links two buttons of 150 and the gap of 40 make the
    // height of 340, and in Choices two buttons of 410 and the gap of 40 make the width of 860, so
    // a changed button or gap means a changed box. Close and Choices take the same place at the
    // bottom of the window, which works because SetMode shows either the one button or the other
    // two.
    Engine::GameObject* root =
        Screen("UIPrivacyPolicyPanel")
            .Sound(SoundType::PanelShow)
            .Children({
                Dim(),
                // The settings' size: opened from them, it covers them, ribbon over ribbon.
                Window("Window", 940, 1320)
                    .At(Anchor::Center, 0, 0)
                    .Children({
                        Ribbon(820, refs.PrivacyPolicyHeaderText),
                        Box("Body")
                            .At(Anchor::Top, 0, -200)
                            .Size(800, 680)
                            .Column(Theme::SectionGap, Align::Start)
                            .Children({
                                Label("Message", "ui_privacy_policy_message", Theme::Body, 780, 320),
                                Box("Links").Size(800, 340).Column(40).Children({
                                    CaptionButton("PrivacyPolicy", ButtonRole::Neutral,
                                                  refs.PrivacyPolicyLink, Icon("language"))
                                        .Size(800, 150)
                                        .Bind(refs.PrivacyPolicyButton),
                                    CaptionButton("TermsOfService", ButtonRole::Neutral,
                                                  refs.TermsOfServiceLink, Icon("language"))
                                        .Size(800, 150)
                                        .Bind(refs.TermsOfServiceButton),
                                }),
                            }),
                        // Shown instead of the two choices once the policy is accepted.
                        TextButton("Close", ButtonRole::Positive, "ui_generic_ok", Icon("check"))
                            .Shortcut(Engine::Key::Escape)
                            .Size(420, 160)
                            .At(Anchor::Bottom, 0, 65)
                            .Bind(refs.CloseButton),
                        Box("Choices")
                            .At(Anchor::Bottom, 0, 60)
                            .Size(860, 170)
                            .Row(40)
                            .With<Engine::TextSizeGroup>()
                            .Children({
                                TextButton("Decline", ButtonRole::Negative, "ui_privacy_policy_decline")
                                    .Size(410, 160)
                                    .Bind(refs.DeclineCloseButton),
                                TextButton("Accept", ButtonRole::Positive, "ui_privacy_policy_accept")
                                    .Size(410, 160)
                                    .Bind(refs.AcceptButton),
                            }),
                    }),
            })
            .Build(parent);
    auto* panel = root->AddComponent<UIPrivacyPolicyPanel>();
    panel->SetLinks(context.Services.Links);
    // Copies the handles, so it has to follow Build and every Bind above.
    panel->SetReferences(refs);
    return panel;
}

} // namespace Vantrel
