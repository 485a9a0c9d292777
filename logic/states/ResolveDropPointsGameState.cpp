/*
 * Finds the drop point cells once, in the constructor, so the game's Board must exist before this
 * state does. OnEnter hands the droppable blocks on them to the DeathManager and moves on to
 * ResolveChains, even when it found none.
 */
#include "logic/states/ResolveDropPointsGameState.h"

#include "logic/Board.h"
#include "logic/DeathManager.h"
#include "logic/GameInstance.h"

namespace Vantrel::Gameplay::Logic
{

ResolveDropPointsGameState::ResolveDropPointsGameState(GameInstance& game)
    : AGameState(game, EGameStateID::ResolveDropPoints)
{
    const Board& board = *game.Board;
    for (int x = 0; x < board.Width; ++x)
    {
        for (int y = 0; y < board.Height; ++y)
        {
            // Cell types are read only here, so a later change of the layout would go unnoticed.
            if (ECellTypExt::IsDropPoint(board.GetCellType(x, y)))
            {
                _dropPoints.emplace_back(x, y, ELayerID::Main);
            }
        }
    }
}

void ResolveDropPointsGameState::OnEnter()
{
    const Layer& main = Game.Board->GetLayer(ELayerID::Main);
    for (const Position& cell : _dropPoints)
    {
        Block* block = main.GetBlock(cell);
        if (block != nullptr && EBlockTypeExt::IsDroppable(block->Definition()->BlockType))
        {
            Game.DeathManager->Remove(block, nullptr, EAbilityTrigger::None, EAbilityType::None);
        }
    }
    SetState(EGameStateID::ResolveChains);
}

} // namespace Vantrel::Gameplay::Logic
