/*
 * Builds the widget tree for a purchase result, then puts the panel component on its root. Widgets
 * the panel needs later are bound to a local reference set during building, and that set is handed
 * over last. The title and detail captions get no text key here, unlike the button, and the three
 * outcomes share two marks.
 */
#include "shop/UIShopTransactionResultPanel.h"

#include "ui/TemplateContext.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

using Theme::ButtonRole;

UIPanel* BuildUIShopTransactionResultPanel(Engine::Transform* parent, const TemplateContext&)
{
    // Declared before the tree because the chain below takes its fields; SetReferences copies the
    // set, so it need not outlive this function.
    Shop::UIShopTransactionResultPanel::References refs;
    // Mark, title and detail take 200 + 90 + 150 = 440 of the body's 480 height, leaving 40 for
    // the two gaps between them; a taller caption needs a taller body.
    Engine::GameObject* root =
        Screen("UIShopTransactionResultPanel")
            .Sound(SoundType::PanelShow)
            .Children({
                Dim(),
                Window("Window", 880, 900)
                    .Children({
                        Ribbon(780, refs.HeaderText),
                        Box("Body")
                            .At(Anchor::Top, 0, -170)
                            .Size(740, 480)
                            .Column(Theme::SectionGap, Align::Start)
                            .Children({
                                // The success or the failure mark, one in place of the other.
                                Box("Mark").Size(200, 200).Children({
                                    Box("Success")
                                        .Size(200, 200)
                                        .Image(Theme::Art::RoundGreen)
                                        .PassThrough()
                                        .Bind(refs.SuccessIcon)
                                        .Add(Picture("Icon", Icon("check"), 120, 120)),
                                    Box("Failure")
                                        .Size(200, 200)
                                        .Image(Theme::Art::RoundRed)
                                        .PassThrough()
                                        .Bind(refs.FailureIcon)
                                        .Add(Picture("Icon", Icon("close"), 120, 120)),
                                }),
                                Caption("Result", Theme::Heading, 740, 90).Bind(refs.Text),
                                Caption("Detail", Theme::Body, 740, 150).Bind(refs.DetailText),
                            }),
                        TextButton("Ok", ButtonRole::Positive, "ui_generic_ok")
                            .Shortcut(Engine::Key::Escape)
                            .At(Anchor::Bottom, 0, 60)
                            .Bind(refs.CloseButton),
                    }),
            })
            .Build(parent);
    auto* panel = root->AddComponent<Shop::UIShopTransactionResultPanel>();
    // Comes after the chain, since a copy taken earlier would miss the bound widgets.
    panel->SetReferences(refs);
    return panel;
}

} // namespace Vantrel
