/*
 * Turns chosen Main-layer blocks into the special kind swapped with the colour candy and queues
 * each, then queues the pair itself.
 */
#include "logic/Board.h"
#include "logic/GameInstance.h"
#include "logic/abilities/Abilities.h"
#include "logic/abilities/TypeOf.h"

#include <algorithm>

namespace Vantrel::Gameplay::Logic
{

bool RandomTransformAbility::WillTrigger(const BlocksMatchedEvent& evt)
{
    return IsType(evt.BlockA, EBlockType::ColorCandy) && evt.BlockB != nullptr &&
           std::find(m_ValidBlocks.begin(), m_ValidBlocks.end(), evt.BlockB->Definition()->BlockType) !=
               m_ValidBlocks.end();
}

bool RandomTransformAbility::Trigger(const BlocksMatchedEvent& evt)
{
    if (!WillTrigger(evt))
    {
        return false;
    }
    Block* candy = evt.BlockA;
    Block* special = evt.BlockB;
    // _chosen is a copy, so a change to the layer's own list during Transform would not disturb
    // the loop.
    ChooseBlocks(candy, TRANSFORM_COUNT, _chosen);
    for (Block* block : _chosen)
    {
        // Droppables are never turned into anything: they only leave through a drop point.
        if (EBlockTypeExt::IsDroppable(block->Definition()->BlockType))
        {
            continue;
        }
        // The transform comes first, so the queued block already has the special definition when
        // its removal is applied and can set off that kind's ability.
        Game.Board->Transform(block, special->Definition(), nullptr);
        Remove(block, special, EAbilityTrigger::Matched);
    }
    Remove(candy, special, EAbilityTrigger::Matched);
    Remove(special, nullptr, EAbilityTrigger::Matched);
    Game.Board->ClearImmuneBlocks();
    return true;
}

} // namespace Vantrel::Gameplay::Logic
