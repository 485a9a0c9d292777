/*
 * Declares the unlock offer as one tree, with the level on the ribbon, the lock picture, message
 * and price in a column, and the unlock button at the bottom, then hands the bound parts to the
 * panel component. No level or price is written here; the panel fills in both texts itself.
 */
#include "menu/UILevelLockedPanel.h"

#include "ui/TemplateContext.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

using Theme::ButtonRole;

UIPanel* BuildUILevelLockedPanel(Engine::Transform* parent, const TemplateContext&)
{
    UILevelLockedPanel::References refs;
    // The dimmed background is a button too, so a click beside the window closes the offer as the
    // close button does. Escape stands for close and Enter for unlock. The column's parts take 260
    // + 170 + 130 = 560 of the body's 600 units, which leaves 40 for the two gaps. The price row
    // needs 110 + 16 + 300 = 426 of its 460.
    Engine::GameObject* root =
        Screen("UILevelLockedPanel")
            .Sound(SoundType::PanelShow)
            .Children({
                Dim().Clickable(ButtonRole::Negative).Bind(refs.AuxCloseButton),
                Window("Window", 860, 1060)
                    .At(Anchor::Center, 0, 0)
                    .Children({
                        Ribbon(760, refs.LevelText),
                        IconButton("Close", ButtonRole::Negative, Icon("close"), 120)
                            .Shortcut(Engine::Key::Escape)
                            .At(Anchor::TopRight, 30, 30)
                            .Bind(refs.CloseButton),
                        Box("Body")
                            .At(Anchor::Top, 0, -160)
                            .Size(720, 600)
                            .Column(Theme::SectionGap, Align::Start)
                            .Children({
                                Picture("Lock", Theme::Art::MarkerBuyable, 260, 260),
                                Label("Message", "ui_level_locked_message", Theme::Body, 720, 170),
                                Box("Price").Size(460, 130).Row(16).Children({
                                    Picture("Coin", Theme::Art::Coin, 110, 110),
                                    Caption("Amount",
                                            Theme::Aligned(Theme::Number, Engine::TextAnchor::MiddleLeft),
                                            300, 120)
                                        .Bind(refs.PriceText),
                                }),
                            }),
                        TextButton("Unlock", ButtonRole::Buy, "ui_level_locked_unlock")
                            .Shortcut(Engine::Key::Enter)
                            .Size(520, 170)
                            .At(Anchor::Bottom, 0, 60)
                            .Bind(refs.UnlockButton),
                    }),
            })
            .Build(parent);
    auto* panel = root->AddComponent<UILevelLockedPanel>();
    // The handles are complete only after Build, so they are handed over here, before anything
    // initializes the panel.
    panel->SetReferences(refs);
    return panel;
}

} // namespace Vantrel
