/*
 * Reports a finished level through OnEndGame, with the reason that matches the status. The status
 * must be Victory or Defeat before this state is entered, as anything else ends in a logic_error.
 */
#include "logic/states/ResultsGameState.h"

#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"

#include <stdexcept>

namespace Vantrel::Gameplay::Logic
{

void ResultsGameState::OnEnter()
{
    switch (Game.Status->CurrentStatus())
    {
    case EGameStatus::Victory:
        Game.Events->OnEndGame.Invoke(EEndGameReason::Victory);
        return;
    case EGameStatus::Defeat:
        Game.Events->OnEndGame.Invoke(EEndGameReason::Defeat);
        return;
    case EGameStatus::InProgress:
        break;
    }
    throw std::logic_error("The results state needs a finished level");
}

} // namespace Vantrel::Gameplay::Logic
