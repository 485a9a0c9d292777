/*
 * Builds the message popup: a dimmed screen with a window that holds the text, an OK button and a
 * close button. Bind ties the local handles to these parts, and SetControls passes them to the
 * panel added to the root. Enter is the shortcut for OK and Escape the one for close; the panel
 * treats both alike, so either key leads to the same event.
 */
#include "ui/UIGenericPopupPanel.h"

#include "ui/TemplateContext.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

using Theme::ButtonRole;

UIPanel* BuildUIGenericPopupPanel(Engine::Transform* parent, const TemplateContext&)
{
    Engine::Handle<Engine::Button> close, ok;
    Engine::Handle<Engine::Text> message;
    Engine::GameObject* root = Screen("UIGenericPopupPanel")
                                   .Sound(SoundType::PanelShow)
                                   .Children({
                                       Dim(),
                                       Window("Window", 880, 720)
                                           .Children({
                                               Caption("Message", Theme::Body, 0, 0)
                                                   .At(Anchor::Fill)
                                                   .Margins(70, 240, 70, 80)
                                                   .Bind(message),
                                               TextButton("Ok", ButtonRole::Positive, "ui_generic_ok")
                                                   .Shortcut(Engine::Key::Enter)
                                                   .At(Anchor::Bottom, 0, 60)
                                                   .Bind(ok),
                                               IconButton("Close", ButtonRole::Negative, Icon("close"), 130)
                                                   .Shortcut(Engine::Key::Escape)
                                                   .At(Anchor::TopRight, 30, 30)
                                                   .Bind(close),
                                           }),
                                   })
                                   .Build(parent);
    auto* panel = root->AddComponent<UIGenericPopupPanel>();
    // These handles point into the tree built here. A clone gets them mapped to its own controls
    // in OnCloned, and listeners are attached only by Initialize.
    panel->SetControls(close.Get(), ok.Get(), message.Get());
    return panel;
}

} // namespace Vantrel
