#include "gameplay/UIUseBoosterPanel.h"

#include "ui/TemplateContext.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

// A banner under the top bar, over the score bar (the board is kept clear of it below); nothing
// in it but its cancel button catches the pointer, so the board stays playable.
UIPanel* BuildUIUseBoosterPanel(Engine::Transform* parent, const TemplateContext& context)
{
    Engine::Handle<Engine::Text> text;
    Engine::Handle<Engine::Image> picture;
    Engine::Handle<Engine::Button> cancel;
    Engine::GameObject* root =
        Screen("UIUseBoosterPanel")
            .Children({
                Window("Banner", 0, 150)
                    .At(Anchor::FillTop)
                    .Margins(60, 0, 60, 352)
                    .PassThrough()
                    .Children({
                        Picture("Booster", "", 116, 116).At(Anchor::Left, 30, 0).Bind(picture),
                        Caption("Text", Theme::Body, 0, 120)
                            .At(Anchor::FillRow)
                            .Margins(170, 0, 170, 0)
                            .Bind(text),
                        IconButton("Cancel", Theme::ButtonRole::Negative, Icon("close"), 116)
                            .At(Anchor::Right, -30, 0)
                            .Bind(cancel),
                    }),
            })
            .Build(parent);
    auto* panel = root->AddComponent<UIUseBoosterPanel>();
    panel->UseBoosterText = text;
    panel->BoosterImage = picture;
    panel->CancelButton = cancel;
    panel->VisualData = context.Boosters;
    return panel;
}

} // namespace Vantrel
