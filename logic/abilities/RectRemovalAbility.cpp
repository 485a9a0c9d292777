/*
 * Clears square areas of the board when a rect or spike bomb is tapped or removed, or when certain
 * bombs are matched. Trigger tests its blocks first and returns false, leaving the board alone,
 * when they do not fit. Taps and removals go through GoOff, which clears around the bomb, removes
 * it and then raises the event; a match goes straight to ClearSquare with DOUBLE_RADIUS.
 */
#include "logic/Board.h"
#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"
#include "logic/abilities/Abilities.h"
#include "logic/abilities/TypeOf.h"

namespace Vantrel::Gameplay::Logic
{

bool RectRemovalAbility::Qualifies(const Block* block)
{
    return IsType(block, EBlockType::RectBomb) || IsType(block, EBlockType::SpikeBomb);
}

bool RectRemovalAbility::WillTrigger(const BlocksMatchedEvent& evt)
{
    return IsType(evt.BlockB, EBlockType::RectBomb) &&
           (IsType(evt.BlockA, EBlockType::CrossBomb) || IsType(evt.BlockA, EBlockType::RectBomb));
}

bool RectRemovalAbility::Trigger(const BlocksMatchedEvent& evt)
{
    if (!WillTrigger(evt))
    {
        return false;
    }
    ClearSquare(evt.BlockB, DOUBLE_RADIUS, EAbilityTrigger::Matched);
    return true;
}

bool RectRemovalAbility::Trigger(const BlockRemovedEvent& evt)
{
    if (!Qualifies(evt.Removed))
    {
        return false;
    }
    GoOff(evt.Removed, EAbilityTrigger::Removed);
    return true;
}

bool RectRemovalAbility::WillTrigger(Block* tapped)
{
    return Qualifies(tapped);
}

bool RectRemovalAbility::Trigger(Block* tapped)
{
    if (!Qualifies(tapped))
    {
        return false;
    }
    GoOff(tapped, EAbilityTrigger::Tapped);
    return true;
}

void RectRemovalAbility::GoOff(Block* block, EAbilityTrigger trigger)
{
    ClearSquare(block, RADIUS, trigger);
    Remove(block, nullptr, trigger);
    Game.Events->OnRectRemoval.Invoke(RectRemovalEvent{block, RADIUS});
}

void RectRemovalAbility::ClearSquare(Block* remover, int radius, EAbilityTrigger trigger)
{
    const Board& board = *Game.Board;
    const Position center = remover->Position();
    // Both bounds are inclusive, so a radius r spans 2r + 1 cells a side: radius 1 around (4, 4)
    // covers 3 to 5 both ways, nine cells.
    for (int x = center.X - radius; x <= center.X + radius; ++x)
    {
        for (int y = center.Y - radius; y <= center.Y + radius; ++y)
        {
            const Position position(x, y, center.Layer);
            // Near an edge the square reaches past the board; those positions are skipped.
            if (position.IsValid(board))
            {
                RemoveAt(position, remover, trigger);
            }
        }
    }
}

} // namespace Vantrel::Gameplay::Logic
