/*
 * Builds the intro screen, a green full-screen fill with the game's title centred over a backdrop
 * picture.
 */
#include "ui/UIIntroPanel.h"

#include "scenes/PanelTemplates.h"
#include "scenes/UiParts.h"

namespace Vantrel::Scenes
{

// The context is left unnamed because this panel takes no data from it.
UIPanel* BuildUIIntroPanel(Engine::Transform* parent, const TemplateContext&)
{
    Engine::GameObject* root =
        Screen("UIIntroPanel")
            .ScreenWide()
            .Fill(Theme::Green)
            .Children({
                Picture("Backdrop", Theme::Art::TitleBackdrop, 1000, 560).At(Anchor::Center, 0, 80),
                Caption("Title", {Theme::BoldFont, 150, Theme::White, true}, 1000, 220, "Burrowburst")
                    .At(Anchor::Center, 0, 80),
            })
            .Build(parent);
    return root->AddComponent<UIIntroPanel>();
}

} // namespace Vantrel::Scenes
