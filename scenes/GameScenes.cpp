/*
 * Ties each scene name to its build function through a callback; where needed, the callback holds
 * the content by reference and its own copy of the options.
 */
#include "scenes/GameScenes.h"

namespace Vantrel::Scenes
{

void RegisterGameScenes(Engine::World& world, GameContent& content, const SceneOptions& options)
{
    Engine::SceneSystem& scenes = world.Scenes();
    scenes.Register("Intro", [](Engine::Scene&) { BuildIntroScene(); });
    scenes.Register("Core", [&content, options](Engine::Scene&) { BuildCoreScene(content, options); });
    scenes.Register("MainMenu", [](Engine::Scene&) { BuildMainMenuScene(); });
    scenes.Register("Gameplay", [&content](Engine::Scene&) { BuildGameplayScene(content); });
}

} // namespace Vantrel::Scenes
