#include "app/IntroGameState.h"

#include "app/GameApp.h"
#include "app/LevelChoice.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "framework/SceneManager.h"
#include "gameplay/GameplayManager.h"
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
        panel->Hide();
    }
    Kestrum::SceneManager* scenes = Kestrum::SceneManager::Instance();
    if (scenes == nullptr)
    {
        return;
    }
    if (Engine::World::Current().Scenes().IsRegistered(MAIN_MENU_SCENE_NAME))
    {
        scenes->LoadSceneAsync(MAIN_MENU_SCENE_NAME, {});
        return;
    }
    // No main menu yet: straight to the first unlocked level.
    GameApp* app = GameApp::Instance();
    const LevelInRegion level = FirstUnlockedLevel(*app->Catalogue, *app->ProgressManager);
    if (!level)
    {
        Engine::Log::Error("The catalogue holds no level to play");
        return;
    }
    Gameplay::Visuals::GameplayManager::Instance().SetGameplayData(
        level.Region, *level.Level, LevelNumber(*app->Catalogue, *level.Level));
    scenes->LoadSceneAsync(GAMEPLAY_SCENE_NAME, {});
}

void IntroGameState::OnStateWillLeave()
{
    BaseVantrelState::OnStateWillLeave();
    if (UIIntroPanel* panel = _introPanel.Get())
    {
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
