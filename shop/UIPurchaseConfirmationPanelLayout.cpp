/*
 * Builds the purchase confirmation's template: a window with a ribbon, the product's texts, a note
 * and two buttons. The nodes that change at run time are bound to refs, which the panel component
 * receives after Build.
 */
#include "shop/UIPurchaseConfirmationPanel.h"

#include "engine/ui/Text.h"
#include "ui/TemplateContext.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

using Theme::ButtonRole;

// The context stays unnamed because this panel needs no manager; what it shows comes from Setup.
UIPanel* BuildUIPurchaseConfirmationPanel(Engine::Transform* parent, const TemplateContext&)
{
    Shop::UIPurchaseConfirmationPanel::References refs;
    // Product, Description and Price are captions without a localization key, since Setup writes
    // them, while the note and the buttons carry their keys here. In Body the heights 90, 130, 130
    // and 200 add up to 550 of 580, which leaves 30 for three gaps of StepGap. The two choices
    // fill their row exactly: 395 + 30 + 395 = 820, so a wider button needs a wider row. Escape
    // stands for Cancel and Enter for Confirm.
    Engine::GameObject* root =
        Screen("UIPurchaseConfirmationPanel")
            .Sound(SoundType::PanelShow)
            .Children({
                Dim(),
                Window("Window", 900, 1040)
                    .Children({
                        Ribbon(860, refs.HeaderText),
                        Box("Body")
                            .At(Anchor::Top, 0, -170)
                            .Size(780, 580)
                            .Column(Theme::StepGap, Align::Start)
                            .Children({
                                Caption("Product", Theme::Heading, 760, 90).Bind(refs.ProductText),
                                Caption("Description", Theme::Body, 760, 130).Bind(refs.DescriptionText),
                                Caption("Price", Theme::Number, 760, 130).Bind(refs.PriceText),
                                Box("Note")
                                    .Size(780, 200)
                                    .Fill(Theme::CreamShade)
                                    .Children({
                                        Picture("Icon", Icon("info"), 90, 90).At(Anchor::Left, 24, 0),
                                        Label("Text", "ui_store_confirm_note",
                                              Theme::Aligned(Theme::Sized(Theme::Body, 40),
                                                             Engine::TextAnchor::MiddleLeft),
                                              620, 180)
                                            .At(Anchor::Right, -20, 0),
                                    }),
                            }),
                        Box("Choices")
                            .At(Anchor::Bottom, 0, 60)
                            .Size(820, 160)
                            .Row(30)
                            .With<Engine::TextSizeGroup>()
                            .Children({
                                TextButton("Cancel", ButtonRole::Negative, "ui_store_confirm_cancel")
                                    .Shortcut(Engine::Key::Escape)
                                    .Size(395, 150)
                                    .Bind(refs.CancelButton),
                                TextButton("Confirm", ButtonRole::Positive, "ui_store_confirm_buy")
                                    .Shortcut(Engine::Key::Enter)
                                    .Size(395, 150)
                                    .Bind(refs.ConfirmButton),
                            }),
                    }),
            })
            .Build(parent);
    auto* panel = root->AddComponent<Shop::UIPurchaseConfirmationPanel>();
    // Comes after Build, because the handles in refs are bound to nodes of the tree; the panel
    // keeps its own copy of them.
    panel->SetReferences(refs);
    return panel;
}

} // namespace Vantrel
