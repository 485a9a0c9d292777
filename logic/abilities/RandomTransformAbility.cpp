/*
 * Handles a colour candy swapped with one of the accepted block types: random colour blocks are
 * turned into copies of that partner and queued for removal, followed by the two swapped blocks.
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
    // The candy must be BlockA; the reverse order is refused here.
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
    // Only colour blocks are turned: a blocker stays a blocker, a droppable only leaves
    // through a drop point.
    ChooseBlocks(candy, TRANSFORM_COUNT, _chosen, true);
    // The loop runs over the ability's own list, so Transform may change the layer meanwhile. A
    // block drawn twice is handled twice.
    for (Block* block : _chosen)
    {
        Game.Board->Transform(block, special->Definition(), nullptr);
        Remove(block, special, EAbilityTrigger::Matched);
    }
    Remove(candy, special, EAbilityTrigger::Matched);
    Remove(special, nullptr, EAbilityTrigger::Matched);
    Game.Board->ClearImmuneBlocks();
    return true;
}

} // namespace Vantrel::Gameplay::Logic
