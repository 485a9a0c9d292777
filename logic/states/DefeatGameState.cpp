/*
 * Forfeits the level on entry, which leads on to the Results state.
 */
#include "logic/states/DefeatGameState.h"

#include "logic/GameInstance.h"
#include "logic/inputs/Player.h"

namespace Vantrel::Gameplay::Logic
{

void DefeatGameState::OnEnter()
{
    Game.Player->Forfeit();
}

} // namespace Vantrel::Gameplay::Logic
