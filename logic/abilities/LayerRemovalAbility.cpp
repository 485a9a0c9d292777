/*
 * Queues the bubble in the Over layer when the Main-layer block in the same cell is removed.
 */
#include "logic/Board.h"
#include "logic/GameInstance.h"
#include "logic/abilities/Abilities.h"
#include "logic/abilities/TypeOf.h"

namespace Vantrel::Gameplay::Logic
{

bool LayerRemovalAbility::Trigger(const BlockRemovedEvent& evt)
{
    Block* removed = evt.Removed;
    // Without this test a bubble's own removal would look up its own cell in the Over layer.
    if (removed->Position().Layer != ELayerID::Main)
    {
        return false;
    }
    Block* cover = Game.Board->GetLayer(ELayerID::Over).GetBlock(removed->Position());
    if (IsType(cover, EBlockType::Bubble))
    {
        Remove(cover, removed, EAbilityTrigger::Removed);
    }
    return true;
}

} // namespace Vantrel::Gameplay::Logic
