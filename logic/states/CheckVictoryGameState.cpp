/*
 * Recalculates the level's status and chooses the next state from it: back to player input, or on
 * to the results, where a victory first earns the moves-left bonus.
 */
#include "logic/states/CheckVictoryGameState.h"

#include "logic/GameInstance.h"
#include "logic/GameStatus.h"

#include <stdexcept>

namespace Vantrel::Gameplay::Logic
{

void CheckVictoryGameState::OnEnter()
{
    Game.Status->RecalculateStatus();
    switch (Game.Status->CurrentStatus())
    {
    case EGameStatus::InProgress:
        SetState(EGameStateID::PlayerInput);
        return;
    case EGameStatus::Victory:
        Game.Status->AwardMovesLeftBonus();
        SetState(EGameStateID::Results);
        return;
    case EGameStatus::Defeat:
        SetState(EGameStateID::Results);
        return;
    }
    // Reached only by a status outside the three cases.
    throw std::logic_error("Unhandled game status");
}

} // namespace Vantrel::Gameplay::Logic
