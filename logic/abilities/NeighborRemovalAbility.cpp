/*
 * When an ordinary Main block is removed, queues the removal of chocolate covers on the four cells
 * beside it. A quick test on the board's column bit masks ends most calls before any neighbour is
 * looked up.
 */
#include "logic/Board.h"
#include "logic/GameInstance.h"
#include "logic/abilities/Abilities.h"

namespace Vantrel::Gameplay::Logic
{

bool NeighborRemovalAbility::Trigger(const BlockRemovedEvent& evt)
{
    Block* removed = evt.Removed;
    const BlockDefinition& definition = *removed->Definition();
    if (definition.BlockGroup == EBlockGroup::Special || definition.LayerID != ELayerID::Main ||
        EBlockTypeExt::IsChocolate(definition.BlockType))
    {
        return false;
    }
    const Board& board = *Game.Board;
    // Most removals have no cover beside them at all.
    const Position& at = removed->Position();
    const auto coveredRows = [&](int x) { return x >= 0 && x < board.Width ? board.OverCells(x) : 0u; };
    // Bit y of a column's mask stands for row y. For Y = 3 this gives 16 | 4, rows 4 and 2; for Y
    // = 0 there is no row above, and only bit 1 is set.
    const unsigned aboveAndBelow = (2u << at.Y) | (at.Y > 0 ? 1u << (at.Y - 1) : 0u);
    if ((coveredRows(at.X) & aboveAndBelow) == 0 &&
        ((coveredRows(at.X - 1) | coveredRows(at.X + 1)) >> at.Y & 1u) == 0)
    {
        return false;
    }
    for (EDirection direction : {EDirection::Up, EDirection::Right, EDirection::Down, EDirection::Left})
    {
        const Position neighbour = removed->Position().Translate(direction, 1);
        // Must come before GetBlock, which indexes the grid without a range check.
        if (!neighbour.IsValid(board))
        {
            continue;
        }
        Block* cover = board.GetLayer(ELayerID::Over).GetBlock(neighbour);
        if (cover != nullptr && EBlockTypeExt::IsChocolate(cover->Definition()->BlockType))
        {
            Remove(cover, removed, EAbilityTrigger::Removed);
        }
    }
    // The result is false even when covers were queued, so OnRemove does not report them as a
    // fired ability.
    return false;
}

} // namespace Vantrel::Gameplay::Logic
