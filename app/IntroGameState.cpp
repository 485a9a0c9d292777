/*
 * Shows the intro panel, waits for its finished event and then asks for the main menu scene. The
 * panel and the intro scene stay until the state is left, where both are given up. If no panel can
 * be fetched, nothing is subscribed or shown.
 */
#include "app/IntroGameState.h"

#include "framework/SceneManager.h"
#include "ui/UIManager.h"

namespace Vantrel
{

void IntroGameState::OnCoreSceneEnsured()
{
    UIManager* manager = UIManager::Instance();
    UIIntroPanel* panel =
        manager != nullptr ? manager->GetPanel<UIIntroPanel>(UICanvasType::MainCanvas) : nullptr;
    _introPanel = panel;
    if (panel == nullptr)
    {
        return;
    }
    panel->IntroFinished.AddListener(this, &IntroGameState::OnIntroFinished);
    panel->Show();
}

void IntroGameState::OnIntroFinished()
{
    if (UIIntroPanel* panel = _introPanel.Get())
    {
        // Hidden but not yet released; OnStateWillLeave still needs it to remove the listener.
        panel->Hide();
    }
    if (Kestrum::SceneManager* scenes = Kestrum::SceneManager::Instance())
    {
        scenes->LoadSceneAsync(MAIN_MENU_SCENE_NAME, {});
    }
}

void IntroGameState::OnStateWillLeave()
{
    BaseVantrelState::OnStateWillLeave();
    if (UIIntroPanel* panel = _introPanel.Get())
    {
        // The listener is removed before the release, while the panel is still reachable through
        // the handle.
        panel->IntroFinished.RemoveListener(this, &IntroGameState::OnIntroFinished);
        if (UIManager* manager = UIManager::Instance())
        {
            manager->ReleasePanel(panel);
        }
    }
    if (Kestrum::SceneManager* scenes = Kestrum::SceneManager::Instance())
    {
        scenes->UnloadScene(INTRO_SCENE_NAME, {});
    }
    _introPanel.Reset();
}

} // namespace Vantrel
