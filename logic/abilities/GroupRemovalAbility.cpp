/*
 * Picks a block group and queues each block of it on the candy's layer. A swap takes the group of
 * BlockB; a removal takes that of the remover or draws a random colour. Both paths end in
 * ClearGroup.
 */
#include "logic/Board.h"
#include "logic/GameInstance.h"
#include "logic/abilities/Abilities.h"
#include "logic/abilities/TypeOf.h"

namespace Vantrel::Gameplay::Logic
{

bool GroupRemovalAbility::WillTrigger(const BlocksMatchedEvent& evt)
{
    // The candy must be BlockA, and BlockB is checked for null before its definition is read.
    return IsType(evt.BlockA, EBlockType::ColorCandy) && evt.BlockB != nullptr &&
           EBlockGroupExt::IsColor(evt.BlockB->Definition()->BlockGroup);
}

bool GroupRemovalAbility::Trigger(const BlocksMatchedEvent& evt)
{
    if (!WillTrigger(evt))
    {
        return false;
    }
    ClearGroup(evt.BlockB->Definition()->BlockGroup, evt.BlockA, EAbilityTrigger::Matched);
    return true;
}

bool GroupRemovalAbility::Trigger(const BlockRemovedEvent& evt)
{
    if (!IsType(evt.Removed, EBlockType::ColorCandy))
    {
        return false;
    }
    EBlockGroup group;
    // A removal without a remover, or with one whose group value is above 9, falls back to a
    // random colour.
    if (evt.RemovedBy != nullptr && static_cast<int>(evt.RemovedBy->Definition()->BlockGroup) <= 9)
    {
        group = evt.RemovedBy->Definition()->BlockGroup;
    }
    else
    {
        group = EBlockGroupExt::GetRandomColor(*Game.Random);
    }
    ClearGroup(group, evt.Removed, EAbilityTrigger::Removed);
    return true;
}

void GroupRemovalAbility::ClearGroup(EBlockGroup group, Block* remover, EAbilityTrigger trigger)
{
    const Board& board = *Game.Board;
    const Layer& layer = board.GetLayer(remover->Position().Layer);
    for (int x = 0; x < board.Width; ++x)
    {
        for (int y = 0; y < board.Height; ++y)
        {
            Block* block = layer.GetBlock(x, y);
            // The remover is left out by ID and queued once after the loop, without a remover of
            // its own.
            if (block != nullptr && block->Definition()->BlockGroup == group && block->ID != remover->ID)
            {
                Remove(block, remover, trigger);
            }
        }
    }
    Remove(remover, nullptr, trigger);
}

} // namespace Vantrel::Gameplay::Logic
