/*
 * Lays out the goal panel and attaches its component to the finished root. The Bind calls name the
 * handles in refs and goal that receive the built parts, so the code after Build can rely on them.
 */
#include "gameplay/UIGameplayGoalInfoPanel.h"

#include "engine/anim/Animator.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "ui/LevelConditionViewLayout.h"
#include "ui/TemplateContext.h"
#include "uikit/FadeAnimations.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

UIPanel* BuildUIGameplayGoalInfoPanel(Engine::Transform* parent, const TemplateContext&)
{
    UIGameplayGoalInfoPanel::References refs;
    ConditionViewParts goal;
    // The tap target is the Dim behind the window, bound as GlobalButton; the window itself is
    // marked PassThrough.
    Engine::GameObject* root =
        Screen("UIGameplayGoalInfoPanel")
            .Sound(SoundType::PanelShow)
            .With<Engine::Animator>([](Engine::Animator& animator)
                                    { animator.SetController(FadeInOutController()); })
            .Bind(refs.PanelAnimator)
            .Children({
                Dim().Clickable(Theme::ButtonRole::Positive).Bind(refs.GlobalButton),
                Window("Window", 900, 880)
                    .At(Anchor::Center, 0, 60)
                    .PassThrough()
                    .Children({
                        Ribbon(760, refs.MessageText),
                        Caption("Description", Theme::Body, 780, 240)
                            .At(Anchor::Top, 0, -150)
                            .Bind(refs.DescriptionText),
                        Box("Conditions")
                            .At(Anchor::Bottom, 0, 90)
                            .Size(600, 260)
                            .Bind(refs.ConditionContainer)
                            .With<Engine::HorizontalLayoutGroup>([](Engine::HorizontalLayoutGroup& row)
                                                                 { row.PaddingLeft = row.PaddingRight = 40; })
                            .Children({ConditionView(goal, false)}),
                    }),
            })
            .Build(parent);
    // The single goal view built inside Conditions serves as ConditionPrefab. It has to be stored
    // before SetReferences, which copies the struct: a handle written to refs afterwards would not
    // reach the panel.
    refs.ConditionPrefab = MakeConditionView(goal);
    auto* panel = root->AddComponent<UIGameplayGoalInfoPanel>();
    panel->TimeToClose = 3.0f;
    panel->SetReferences(refs);
    return panel;
}

} // namespace Vantrel
