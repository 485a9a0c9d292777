/*
 * Fills the level's board on entry, placed blocks first so they already stand when random cells
 * are drawn, then hands over to Gravity.
 */
#include "logic/states/BoardSetupGameState.h"

#include "logic/Board.h"
#include "logic/GameInstance.h"

namespace Vantrel::Gameplay::Logic
{

void BoardSetupGameState::OnEnter()
{
    Board& board = *Game.Board;
    for (const Board::PlacedBlock& placed : board.PlacedBlocks())
    {
        board.SpawnBlock(placed.At, placed.Preset);
    }
    for (const Position& cell : board.RandomStartCells())
    {
        board.SpawnRandomBlock(cell, true);
    }
    // Asked for even when both lists are empty.
    SetState(EGameStateID::Gravity);
}

} // namespace Vantrel::Gameplay::Logic
