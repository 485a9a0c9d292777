/*
 * Builds the pause panel's object tree in one nested expression, a dimmed screen with a window, a
 * ribbon and a column of buttons, and then attaches the component that drives it. Local handles
 * are passed into the parts that they name and are copied to the component after Build.
 */
#include "gameplay/UIGameplayPausePanel.h"

#include "ui/TemplateContext.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

using Theme::ButtonRole;

UIPanel* BuildUIGameplayPausePanel(Engine::Transform* parent, const TemplateContext&)
{
    Engine::Handle<Engine::Text> header;
    // Declared ahead of the tree because Bind takes them by name inside it; they are read only
    // once Build has returned.
    Engine::Handle<Engine::Button> resume, restart, quit;
    // Three buttons of 160 and two gaps of 44 take 568 of the column's 600, so another button
    // needs a taller box. Escape is tied to Resume.
    Engine::GameObject* root =
        Screen("UIGameplayPausePanel")
            .Sound(SoundType::PanelShow)
            .Children({
                Dim(),
                Window("Window", 860, 900)
                    .At(Anchor::Center, 0, 40)
                    .Children({
                        Ribbon(760, header),
                        Box("Choices")
                            .At(Anchor::Center, 0, -50)
                            .Size(560, 600)
                            .Column(44)
                            .Children({
                                TextButton("Resume", ButtonRole::Positive, "ui_pause_panel_resume")
                                    .Shortcut(Engine::Key::Escape)
                                    .Size(560, 160)
                                    .Bind(resume),
                                TextButton("Restart", ButtonRole::Neutral, "ui_pause_panel_restart")
                                    .Size(560, 160)
                                    .Bind(restart),
                                TextButton("Quit", ButtonRole::Negative, "ui_pause_panel_quit")
                                    .Size(560, 160)
                                    .Bind(quit),
                            }),
                    }),
            })
            .Build(parent);
    // The component starts with empty handles, so nothing may rely on its parts before the
    // assignments below.
    auto* panel = root->AddComponent<UIGameplayPausePanel>();
    panel->HeaderText = header;
    panel->ResumeButton = resume;
    panel->RestartButton = restart;
    panel->CloseButton = quit;
    return panel;
}

} // namespace Vantrel
