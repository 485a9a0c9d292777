/*
 * Turns the start of a scene component into a switch to MainMenuGameState.
 */
#include "app/MainMenuSceneInitializer.h"

#include "app/GameStateManager.h"
#include "app/MainMenuGameState.h"

namespace Vantrel
{

void MainMenuSceneInitializer::Start()
{
    GameStateManager::Instance().GoToState<MainMenuGameState>();
}

} // namespace Vantrel
