/*
 * Builds the combo panel as a screen with one centred caption and adds the components that drive
 * it. The caption object carries the text, the animator and the visualizer, while the panel
 * component sits on the root.
 */
#include "gameplay/UIComboVisualizerPanel.h"

#include "engine/anim/Animator.h"
#include "ui/TemplateContext.h"
#include "uikit/FadeAnimations.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

UIPanel* BuildUIComboVisualizerPanel(Engine::Transform* parent, const TemplateContext&)
{
    // All three handles are bound to the same caption object, each to a different part of it, and
    // are used once Build has created the objects.
    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<Engine::Text> text;
    Engine::Handle<Engine::GameObject> banner;
    Engine::GameObject* root =
        Screen("UIComboVisualizerPanel")
            .Children({
                Caption("Combo", {Theme::BoldFont, 130, Theme::Orange, true}, 1000, 200)
                    .At(Anchor::Center, 0, 260)
                    .With<Engine::Animator>([](Engine::Animator& a)
                                            { a.SetController(PopBannerController()); })
                    .Bind(animator)
                    .Bind(text)
                    .Bind(banner),
            })
            .Build(parent);
    // Needs the finished banner object, so it comes after Build; the visualizer then gets the
    // animator and text beside it.
    auto* visualizer = banner->AddComponent<ComboVisualizer>();
    visualizer->Animator = animator;
    visualizer->ComboText = text;
    auto* panel = root->AddComponent<UIComboVisualizerPanel>();
    panel->Visualizer = visualizer;
    return panel;
}

} // namespace Vantrel
