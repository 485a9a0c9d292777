/*
 * Assembles the template of the level detail panel as one nested tree of UI parts and puts the
 * panel component on its root. While the tree is described, the parts the panel later needs are
 * bound to handles in one References struct, and the star row and the goal view leave theirs in
 * two helper structs. After Build those helpers are turned into components, and the panel gets a
 * copy of the finished struct.
 */
#include "menu/UIMapLevelPanel.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "ui/LevelConditionViewLayout.h"
#include "ui/LevelStarsLayout.h"
#include "ui/TemplateContext.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

using Theme::ButtonRole;

UIPanel* BuildUIMapLevelPanel(Engine::Transform* parent, const TemplateContext& context)
{
    UIMapLevelPanel::References refs;
    StarsRowParts stars;
    ConditionViewParts goal;
    // In the 750 high body the description and the goals take 250 each, which leaves 250 for the
    // star row and the two gaps of the column. The goal view is built inside Goals, the same box
    // that is bound as ConditionsTransform.
    Engine::GameObject* root =
        Screen("UIMapLevelPanel")
            .Sound(SoundType::PanelShow)
            .Children({
                Dim(),
                Window("Window", 920, 1400)
                    .At(Anchor::Center, 0, 0)
                    .Children({
                        Ribbon(820, refs.LevelHeaderText),
                        IconButton("Close", ButtonRole::Negative, Icon("close"), 120)
                            .Shortcut(Engine::Key::Escape)
                            .At(Anchor::TopRight, 30, 30)
                            .Bind(refs.CloseButton),
                        Box("Body")
                            .At(Anchor::Top, 0, -150)
                            .Size(780, 750)
                            .Column(Theme::StepGap, Align::Start)
                            .Children({
                                StarsRow(stars),
                                Caption("Description", Theme::Body, 780, 250).Bind(refs.DescriptionText),
                                Box("Goals")
                                    .Size(780, 250)
                                    .Bind(refs.ConditionsTransform)
                                    .With<Engine::HorizontalLayoutGroup>(
                                        [](Engine::HorizontalLayoutGroup& row) { row.Spacing = 20; })
                                    .Children({ConditionView(goal, false)}),
                            }),
                        TextButton("MoreCoins", ButtonRole::Buy, "ui_map_level_panel_ad", Icon("ad"))
                            .Size(580, 140)
                            .At(Anchor::Bottom, 0, 250)
                            .Bind(refs.MoreCoins),
                        CaptionButton("Play", ButtonRole::Positive, refs.PlayText, Icon("play"))
                            .Shortcut(Engine::Key::Enter)
                            .Size(560, 170)
                            .At(Anchor::Bottom, 0, 56)
                            .Bind(refs.PlayButton),
                    }),
            })
            .Build(parent);
    // These two complete refs and need the parts made by Build. They have to come before
    // SetReferences, which copies the struct: a handle set afterwards would not reach the panel.
    refs.StarsHandler = MakeStarsHandler(stars);
    refs.ConditionPrefab = MakeConditionView(goal);
    auto* panel = root->AddComponent<UIMapLevelPanel>();
    panel->SetProgressManager(context.Services.Records.Progress);
    panel->SetReferences(refs);
    return panel;
}

} // namespace Vantrel
