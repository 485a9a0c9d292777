/*
 * Builds the intro scene as a single object that carries its start-up component.
 */
#include "app/IntroSceneInitializer.h"
#include "engine/core/GameObject.h"
#include "scenes/GameScenes.h"

namespace Vantrel::Scenes
{

void BuildIntroScene()
{
    Engine::GameObject::Create("IntroSceneInitializer")->AddComponent<IntroSceneInitializer>();
}

} // namespace Vantrel::Scenes
