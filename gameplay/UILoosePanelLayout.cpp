/*
 * Builds the lost-level panel: a ribbon, a body with stars, score, goals and the heart row, and
 * two buttons at the bottom. Two local structs collect the handles during the build, one for the
 * texts and buttons that the panel owns, the other for the stars and goals that its summary
 * handles. Both are handed over once the tree exists.
 */
#include "gameplay/UILoosePanel.h"

#include "gameplay/EndPanelParts.h"
#include "ui/TemplateContext.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

using Theme::ButtonRole;

UIPanel* BuildUILoosePanel(Engine::Transform* parent, const TemplateContext&)
{
    // Gathers the panel's own handles under the names the component uses, so they can be passed on
    // in one call.
    UILoosePanel::References refs;
    // Shared by StarsRow and GoalsRow, and turned into the summary after the build.
    EndPanelParts parts;
    // Sizes are chosen to fit their boxes. The two captions of 70 and 120 fill ScoreBlock's 190
    // exactly, so a gap between them would need more height. In the heart row 100, a gap of 20 and
    // 600 make 720 of 800; in the bottom row 160, a gap of 40 and 520 make 720 of 820. Escape goes
    // back and Enter restarts.
    Engine::GameObject* root =
        Screen("UILoosePanel")
            .Sound(SoundType::LoosePanelShow)
            .Children({
                Dim(),
                Window("Window", 920, 1400)
                    .At(Anchor::Center, 0, 20)
                    .Children({
                        Ribbon(820, refs.HeaderText),
                        Box("Body")
                            .At(Anchor::Top, 0, -160)
                            .Size(800, 840)
                            .Column(Theme::StepGap, Align::Start)
                            .Children({
                                StarsRow(parts),
                                Box("ScoreBlock")
                                    .Size(760, 190)
                                    .Column(Theme::FlushGap, Align::Start)
                                    .Children({
                                        Caption("YourScore", Theme::Body, 760, 70).Bind(refs.YourScoreText),
                                        Caption("Score", Theme::Number, 760, 120).Bind(refs.ScoreText),
                                    }),
                                GoalsRow(parts),
                                Box("HeartLost")
                                    .Size(800, 120)
                                    .Row(20)
                                    .Bind(refs.HeartLostRow)
                                    .Children({
                                        Picture("Heart", Theme::Art::HeartEmpty, 100, 100),
                                        Caption("Text",
                                                Theme::Aligned(Theme::Body, Engine::TextAnchor::MiddleLeft),
                                                600, 110)
                                            .Bind(refs.HeartLostText),
                                    }),
                            }),
                        Box("Choices")
                            .At(Anchor::Bottom, 0, 60)
                            .Size(820, 170)
                            .Row(40)
                            .Children({
                                IconButton("Back", ButtonRole::Neutral, Icon("home"), 160)
                                    .Shortcut(Engine::Key::Escape)
                                    .Bind(refs.BackButton),
                                TextButton("Retry", ButtonRole::Positive, "ui_loose_panel_retry")
                                    .Shortcut(Engine::Key::Enter)
                                    .Size(520, 160)
                                    .Bind(refs.RestartButton),
                            }),
                    }),
            })
            .Build(parent);
    auto* panel = root->AddComponent<UILoosePanel>();
    // Has to follow Build and the row calls above, since it reads the parts they were given.
    panel->Summary = MakeSummary(parts);
    panel->SetReferences(refs);
    return panel;
}

} // namespace Vantrel
