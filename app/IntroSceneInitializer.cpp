/*
 * Hands control to the intro state when the scene starts.
 */
#include "app/IntroSceneInitializer.h"

#include "app/GameStateManager.h"
#include "app/IntroGameState.h"

namespace Vantrel
{

void IntroSceneInitializer::Start()
{
    GameStateManager::Instance().GoToState<IntroGameState>();
}

} // namespace Vantrel
