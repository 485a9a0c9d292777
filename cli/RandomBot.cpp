/*
 * Picks an index into the game's possible interactions: with 5 listed it draws 0 to 4. The list
 * must not be empty, and `attempt` plays no part.
 */
#include "cli/RandomBot.h"

#include "logic/Board.h"
#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "logic/inputs/Player.h"
#include "logic/states/AGameState.h"

namespace Vantrel::Cli
{

std::size_t RandomBot::Choose(Gameplay::Logic::GameInstance& game, int /*attempt*/)
{
    const auto count = static_cast<int>(game.Board->PossibleInteractions.size());
    return static_cast<std::size_t>(_random.NextInclusive(0, count - 1));
}

} // namespace Vantrel::Cli
