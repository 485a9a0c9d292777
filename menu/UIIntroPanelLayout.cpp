/*
 * Builds a green, screen-wide template with the title caption placed over the backdrop picture at
 * the same centre, then adds the panel component; no handles are bound, because the panel keeps no
 * references to its parts.
 */
#include "menu/UIIntroPanel.h"

#include "ui/TemplateContext.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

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

} // namespace Vantrel
