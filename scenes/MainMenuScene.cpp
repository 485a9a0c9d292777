/*
 * Builds the menu scene as one object with its start-up component, creating no panels itself.
 */
#include "app/MainMenuSceneInitializer.h"
#include "engine/core/GameObject.h"
#include "scenes/GameScenes.h"

namespace Vantrel::Scenes
{

void BuildMainMenuScene()
{
    Engine::GameObject::Create("MainMenuSceneInitializer")->AddComponent<MainMenuSceneInitializer>();
}

} // namespace Vantrel::Scenes
