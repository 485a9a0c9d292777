/*
 * Answers the swap of two colour candies by queueing every block on the Main layer.
 */
#include "logic/Board.h"
#include "logic/GameInstance.h"
#include "logic/abilities/Abilities.h"
#include "logic/abilities/TypeOf.h"

namespace Vantrel::Gameplay::Logic
{

bool GlobalRemovalAbility::WillTrigger(const BlocksMatchedEvent& evt)
{
    return IsType(evt.BlockA, EBlockType::ColorCandy) && IsType(evt.BlockB, EBlockType::ColorCandy);
}

bool GlobalRemovalAbility::Trigger(const BlocksMatchedEvent& evt)
{
    if (!WillTrigger(evt))
    {
        return false;
    }
    const Board& board = *Game.Board;
    const Layer& main = board.GetLayer(ELayerID::Main);
    for (int x = 0; x < board.Width; ++x)
    {
        for (int y = 0; y < board.Height; ++y)
        {
            // Empty cells give null and are skipped; each block found, BlockA included if it lies
            // here, names BlockA as its remover.
            if (Block* block = main.GetBlock(x, y))
            {
                Remove(block, evt.BlockA, EAbilityTrigger::Matched);
            }
        }
    }
    return true;
}

} // namespace Vantrel::Gameplay::Logic
