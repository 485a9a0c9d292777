/*
 * Builds the question popup as a tree of kit parts and adds the panel component to its root. Bind
 * links the message and the three buttons to local handles, which go to the panel once the tree is
 * built. Enter is the shortcut for yes and Escape the one for the close button, which the panel
 * treats as a no.
 */
#include "ui/UIGenericDecisionPopupPanel.h"

#include "engine/ui/Text.h"
#include "ui/TemplateContext.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

using Theme::ButtonRole;

UIPanel* BuildUIGenericDecisionPopupPanel(Engine::Transform* parent, const TemplateContext&)
{
    Engine::Handle<Engine::Button> close, no, yes;
    Engine::Handle<Engine::Text> message;
    // The two answers take 370 + 370 = 740 of the row's 840 units, which leaves 100 for the gap
    // between them; a wider button or gap has to fit into that.
    Engine::GameObject* root =
        Screen("UIGenericDecisionPopupPanel")
            .Sound(SoundType::PanelShow)
            .Children({
                Dim(),
                Window("Window", 900, 760)
                    .Children({
                        Caption("Message", Theme::Body, 0, 0)
                            .At(Anchor::Fill)
                            .Margins(70, 250, 70, 90)
                            .Bind(message),
                        Box("Answers")
                            .At(Anchor::Bottom, 0, 60)
                            .Size(840, TEXT_BUTTON_HEIGHT)
                            .Row(Theme::Gap)
                            .With<Engine::TextSizeGroup>()
                            .Children({
                                TextButton("No", ButtonRole::Negative, "ui_generic_no")
                                    .Size(370, TEXT_BUTTON_HEIGHT)
                                    .Bind(no),
                                TextButton("Yes", ButtonRole::Positive, "ui_generic_yes")
                                    .Shortcut(Engine::Key::Enter)
                                    .Size(370, TEXT_BUTTON_HEIGHT)
                                    .Bind(yes),
                            }),
                        IconButton("Close", ButtonRole::Negative, Icon("close"), 130)
                            .Shortcut(Engine::Key::Escape)
                            .At(Anchor::TopRight, 30, 30)
                            .Bind(close),
                    }),
            })
            .Build(parent);
    auto* panel = root->AddComponent<UIGenericDecisionPopupPanel>();
    // The order is close, no, yes. All three are buttons, so exchanging no and yes here would
    // still compile and would reverse the answers.
    panel->SetControls(close.Get(), no.Get(), yes.Get(), message.Get());
    return panel;
}

} // namespace Vantrel
