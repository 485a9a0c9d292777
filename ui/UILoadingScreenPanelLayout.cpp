/*
 * Builds the loading cover, a filled screen with a picture and a label; its panel has no controls
 * to be given.
 */
#include "ui/UILoadingScreenPanel.h"

#include "ui/TemplateContext.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

UIPanel* BuildUILoadingScreenPanel(Engine::Transform* parent, const TemplateContext&)
{
    // The offsets 120 and -260 lie 380 apart and the half heights are 250 + 70 = 320, so 60 units
    // stay free between picture and label.
    Engine::GameObject* root =
        Screen("UILoadingScreenPanel")
            .ScreenWide()
            .Fill(Theme::Brown)
            .Children({
                Picture("Backdrop", Theme::Art::TitleBackdrop, 900, 500).At(Anchor::Center, 0, 120),
                Label("Loading", "ui_loading", Theme::Title, 900, 140).At(Anchor::Center, 0, -260),
            })
            .Build(parent);
    return root->AddComponent<UILoadingScreenPanel>();
}

} // namespace Vantrel
