/*
 * Opens a turn by releasing removed blocks, giving the player its default input and rebuilding the
 * possible moves. If there are none, the shuffler changes the board and OnBoardShuffled reports
 * the result. OnEnter sets no next state itself.
 */
#include "logic/states/PlayerInputGameState.h"

#include "logic/Board.h"
#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "logic/inputs/Player.h"

namespace Vantrel::Gameplay::Logic
{

PlayerInputGameState::PlayerInputGameState(GameInstance& game)
    : AGameState(game, EGameStateID::PlayerInput), _shuffler(*game.Board)
{
}

void PlayerInputGameState::OnEnter()
{
    Game.Board->ReleaseRemovedBlocks();
    Game.Player->SetDefaultInput();
    // ResolveChainsGameState adds one on each entry, so the first pass of a turn runs at 1.
    Game.Status->SetCombo(0);
    Board& board = *Game.Board;
    board.RefreshPossibleInteractions();
    if (board.PossibleInteractions.empty())
    {
        // The shuffler leaves the possible moves rebuilt for the board it leaves.
        if (_shuffler.Shuffle(_shuffled))
        {
            Game.Events->OnBoardShuffled.Invoke(_shuffled);
        }
    }
}

} // namespace Vantrel::Gameplay::Logic
