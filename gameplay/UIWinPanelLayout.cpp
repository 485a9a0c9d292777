/*
 * Builds the win screen as one nested description: a dimmed backdrop and a window holding a
 * ribbon, a column of results and a row of buttons. While the tree is described, Bind ties single
 * widgets to fields of refs, and the stars and goals rows report through parts. Only after Build
 * has produced the root object is the panel component added and given both, so control runs from
 * tree to component.
 */
#include "gameplay/UIWinPanel.h"

#include "gameplay/EndPanelParts.h"
#include "ui/TemplateContext.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

using Theme::ButtonRole;

UIPanel* BuildUIWinPanel(Engine::Transform* parent, const TemplateContext&)
{
    // Both are locals that the tree below refers to, so they must be declared before it and be
    // read only after Build has returned.
    UIWinPanel::References refs;
    EndPanelParts parts;
    // The sizes depend on each other. The three buttons take 160 + 160 + 440 and two gaps of 30,
    // exactly the 820 of their row, so a wider button needs a narrower neighbour. In the body the
    // fixed heights add up to 580 of 1070, which leaves 490 for stars, goals and gaps.
    Engine::GameObject* root =
        Screen("UIWinPanel")
            .Sound(SoundType::WinPanelShow)
            .Children({
                Dim(),
                Window("Window", 920, 1560)
                    .At(Anchor::Center, 0, 20)
                    .Children({
                        Ribbon(820, refs.HeaderText),
                        Box("Body")
                            .At(Anchor::Top, 0, -150)
                            .Size(820, 1070)
                            .Column(Theme::FlushGap, Align::Start)
                            .Children({
                                Caption("Level", Theme::Heading, 760, 80).Bind(refs.LevelText),
                                StarsRow(parts),
                                Caption("YourScore", Theme::Body, 760, 70).Bind(refs.ScorePreText),
                                Caption("Score", Theme::Number, 760, 120).Bind(refs.ScoreText),
                                Caption("Bonus", Theme::Body, 760, 50).Bind(refs.BonusText),
                                GoalsRow(parts),
                                TextButton("Advert", ButtonRole::Buy, "ui_win_panel_ad", Icon("ad"))
                                    .Size(540, 150)
                                    .Bind(refs.AdButton),
                                Box("Coins")
                                    .Size(600, 110)
                                    .Row(20)
                                    .Bind(refs.CoinsRow)
                                    .Children({
                                        Picture("Coin", Theme::Art::Coin, 100, 100),
                                        Caption("Amount",
                                                Theme::Aligned(Theme::Number, Engine::TextAnchor::MiddleLeft),
                                                260, 110, "+0")
                                            .Bind(refs.CoinsText),
                                    }),
                            }),
                        Box("Choices")
                            .At(Anchor::Bottom, 0, 60)
                            .Size(820, 170)
                            .Row(30)
                            .Children({
                                IconButton("Back", ButtonRole::Neutral, Icon("home"), 160)
                                    .Shortcut(Engine::Key::Escape)
                                    .Bind(refs.BackButton),
                                IconButton("Restart", ButtonRole::Neutral, Icon("restart"), 160)
                                    .Bind(refs.RestartButton),
                                TextButton("Next", ButtonRole::Positive, "ui_win_panel_next")
                                    .Shortcut(Engine::Key::Enter)
                                    .Size(440, 160)
                                    .Bind(refs.NextLevelButton),
                            }),
                    }),
            })
            .Build(parent);
    auto* panel = root->AddComponent<UIWinPanel>();
    panel->Summary = MakeSummary(parts);
    // A widget reaches the panel only through a field bound in the tree above; a field without a
    // Bind arrives as it was default-made.
    panel->SetReferences(refs);
    return panel;
}

} // namespace Vantrel
