/*
 * Sets off the firecracker from a swap, a removal or a tap. A swap goes off at once and then
 * queues the firecracker, whose own removal sets off nothing more because OnMatch records the
 * pair. A tap only queues it, and the random removals follow from the removed trigger.
 */
#include "logic/abilities/Abilities.h"
#include "logic/abilities/TypeOf.h"

namespace Vantrel::Gameplay::Logic
{

bool RandomRemovalAbility::WillTrigger(const BlocksMatchedEvent& evt)
{
    return IsType(evt.BlockA, EBlockType::Firecracker);
}

bool RandomRemovalAbility::Trigger(const BlocksMatchedEvent& evt)
{
    if (!WillTrigger(evt))
    {
        return false;
    }
    GoOff(evt.BlockA, EAbilityTrigger::Matched);
    Remove(evt.BlockA, nullptr, EAbilityTrigger::Matched);
    return true;
}

bool RandomRemovalAbility::Trigger(const BlockRemovedEvent& evt)
{
    if (!IsType(evt.Removed, EBlockType::Firecracker))
    {
        return false;
    }
    GoOff(evt.Removed, EAbilityTrigger::Removed);
    return true;
}

bool RandomRemovalAbility::WillTrigger(Block* tapped)
{
    return IsType(tapped, EBlockType::Firecracker);
}

bool RandomRemovalAbility::Trigger(Block* tapped)
{
    if (!WillTrigger(tapped))
    {
        return false;
    }
    Remove(tapped, nullptr, EAbilityTrigger::Tapped);
    return true;
}

void RandomRemovalAbility::GoOff(Block* source, EAbilityTrigger trigger)
{
    // Remove must only queue: a nested GoOff would refill _chosen while the loop runs over it.
    ChooseBlocks(source, FIRECRACKER_COUNT, _chosen);
    for (Block* block : _chosen)
    {
        Remove(block, source, trigger);
    }
}

} // namespace Vantrel::Gameplay::Logic
