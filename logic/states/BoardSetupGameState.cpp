/*
 * Fills the board at the start of a level and then hands over to Gravity. The presets of all
 * layers are placed in a first pass over the cells, and the random blocks in a second.
 */
#include "logic/states/BoardSetupGameState.h"

#include "logic/Board.h"
#include "logic/GameInstance.h"

namespace Vantrel::Gameplay::Logic
{

void BoardSetupGameState::OnEnter()
{
    Board& board = *Game.Board;
    const BoardDefinition& definition = board.Definition;
    for (int x = 0; x < board.Width; ++x)
    {
        for (int y = 0; y < board.Height; ++y)
        {
            const CellDefinition* cell = definition.GetCell(x, y);
            if (cell == nullptr || !ECellTypExt::CanSpawnOn(cell->Type))
            {
                continue;
            }
            for (ELayerID layer : {ELayerID::Main, ELayerID::Back, ELayerID::Over})
            {
                if (const BlockDefinition* preset = cell->GetDefinition(layer))
                {
                    board.SpawnBlock(Position(x, y, layer), preset);
                }
            }
        }
    }
    // A separate pass, so that the random blocks are drawn with every preset already on the board,
    // including those in columns further right.
    for (int x = 0; x < board.Width; ++x)
    {
        for (int y = 0; y < board.Height; ++y)
        {
            const CellDefinition* cell = definition.GetCell(x, y);
            // Cells with a Main preset are left out, so none is filled twice.
            if (cell != nullptr && cell->Type == ECellType::Default && cell->MainLayer == nullptr)
            {
                board.SpawnRandomBlock(Position(x, y, ELayerID::Main), true);
            }
        }
    }
    SetState(EGameStateID::Gravity);
}

} // namespace Vantrel::Gameplay::Logic
