/*
 * Clears straight lines of cells outwards from a bomb. A removed bomb fires by its block type,
 * while a swap of a cross bomb with another cross or a rectangle bomb fires from BlockB. Both
 * choose a direction mask for FireLines, which queues the cells and then announces the lines.
 */
#include "logic/Board.h"
#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"
#include "logic/abilities/Abilities.h"
#include "logic/abilities/TypeOf.h"

namespace Vantrel::Gameplay::Logic
{

bool LineRemovalAbility::WillTrigger(const BlocksMatchedEvent& evt)
{
    return IsType(evt.BlockA, EBlockType::CrossBomb) &&
           (IsType(evt.BlockB, EBlockType::CrossBomb) || IsType(evt.BlockB, EBlockType::RectBomb));
}

bool LineRemovalAbility::Trigger(const BlocksMatchedEvent& evt)
{
    if (!WillTrigger(evt))
    {
        return false;
    }
    // A rectangle bomb gives a plain cross; two cross bombs add the diagonals.
    const EDirection mask = IsType(evt.BlockB, EBlockType::RectBomb)
                                ? (EDirection::Vertical | EDirection::Horizontal)
                                : EDirection::All;
    FireLines(evt.BlockB, mask);
    // FireLines starts one step away from its owner, so BlockB has to be queued here.
    Remove(evt.BlockB, nullptr, EAbilityTrigger::Matched);
    return true;
}

bool LineRemovalAbility::Trigger(const BlockRemovedEvent& evt)
{
    switch (evt.Removed->Definition()->BlockType)
    {
    case EBlockType::VerticalBomb:
        FireLines(evt.Removed, EDirection::Vertical);
        return true;
    case EBlockType::HorizontalBomb:
        FireLines(evt.Removed, EDirection::Horizontal);
        return true;
    case EBlockType::CrossBomb:
    case EBlockType::SpikeBomb:
        FireLines(evt.Removed, EDirection::Vertical | EDirection::Horizontal);
        return true;
    default:
        return false;
    }
}

void LineRemovalAbility::FireLines(Block* owner, EDirection mask)
{
    const Board& board = *Game.Board;
    for (EDirection direction :
         {EDirection::Up, EDirection::Down, EDirection::Left, EDirection::Right, EDirection::UpLeft,
          EDirection::UpRight, EDirection::DownLeft, EDirection::DownRight})
    {
        if (!EDirectionExt::Contains(mask, direction))
        {
            continue;
        }
        // The sweep ends at the first cell that is not valid, so an Unused cell cuts the line even
        // if the board goes on behind it. On a board 5 wide without such cells, an owner at X 2
        // firing right hits 3 and 4.
        for (Position position = owner->Position().Translate(direction, 1); position.IsValid(board);
             position = position.Translate(direction, 1))
        {
            RemoveAt(position, owner, EAbilityTrigger::Removed);
        }
    }
    Game.Events->OnLineRemoval.Invoke(LineRemovalEvent{owner, mask});
}

} // namespace Vantrel::Gameplay::Logic
