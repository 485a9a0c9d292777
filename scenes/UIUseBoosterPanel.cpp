/*
 * Builds the banner shown while a booster is in use, binding its picture and text to the panel and
 * passing on the booster visuals.
 */
#include "gameplay/UIUseBoosterPanel.h"

#include "scenes/PanelTemplates.h"
#include "scenes/UiParts.h"

namespace Vantrel::Scenes
{

// A banner over the booster bar; nothing in it catches the pointer, so the board stays playable.
UIPanel* BuildUIUseBoosterPanel(Engine::Transform* parent, const TemplateContext& context)
{
    Engine::Handle<Engine::Text> text;
    Engine::Handle<Engine::Image> picture;
    // The lower margin of 300 lifts the banner above the display's booster bar, which ends at 270.
    // The text starts at 190, clear of the picture that ends at 36 + 130 = 166.
    Engine::GameObject* root =
        Screen("UIUseBoosterPanel")
            .Children({
                Window("Banner", 0, 170)
                    .At(Anchor::FillBottom)
                    .Margins(60, 300, 60, 0)
                    .PassThrough()
                    .Children({
                        Picture("Booster", "", 130, 130).At(Anchor::Left, 36, 0).Bind(picture),
                        Caption("Text", Theme::Body, 0, 130)
                            .At(Anchor::FillRow)
                            .Margins(190, 0, 40, 0)
                            .Bind(text),
                    }),
            })
            .Build(parent);
    auto* panel = root->AddComponent<UIUseBoosterPanel>();
    panel->UseBoosterText = text;
    panel->BoosterImage = picture;
    panel->VisualData = context.Boosters;
    return panel;
}

} // namespace Vantrel::Scenes
