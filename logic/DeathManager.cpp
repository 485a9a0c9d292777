/*
 * Queues block removals and applies them in order of arrival. Remove only marks a block and
 * appends a record; the board changes when Resolve hands each record to Board::Apply, which may
 * call Remove again and lengthen the same pass.
 */
#include "logic/DeathManager.h"

#include "logic/Board.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "logic/abilities/AbilityManager.h"
#include "tools/SaturatingMath.h"

namespace Vantrel::Gameplay::Logic
{

bool DeathManager::Remove(const Position& position, Block* removedBy, EAbilityTrigger trigger,
                          EAbilityType type)
{
    if (!position.IsValid(*Game.Board))
    {
        return false;
    }
    Block* block = Game.Board->GetBlock(position);
    if (block == nullptr)
    {
        return false;
    }
    return Remove(block, removedBy, trigger, type);
}

bool DeathManager::Remove(Block* removed, Block* removedBy, EAbilityTrigger trigger, EAbilityType type)
{
    if (removed == nullptr || removed->IsRemoved())
    {
        return false;
    }
    // A cover on the Over layer takes the hit: it is queued with the covered block as its remover,
    // and the Main block stays. Only when the cover is refused does the Main block go itself.
    if (removed->Position().Layer == ELayerID::Main)
    {
        Block* cover = Game.Board->GetLayer(ELayerID::Over).GetBlock(removed->Position());
        if (cover != nullptr && Remove(cover, removed, trigger, type))
        {
            return true;
        }
    }
    removed->State = EBlockState::PendingRemoval;
    // The score is fixed here: a ScoreValue of 50 at multiplier 3 queues 150.
    _pending.emplace_back(
        removed, removedBy, trigger, type,
        Tools::SaturatingMultiply(removed->Definition()->ScoreValue, Game.Status->ComboMultiplier()));
    return true;
}

void DeathManager::CopyFrom(const DeathManager& other)
{
    // This level's board must be copied first, as Counterpart looks up the blocks in it.
    const Board& board = *Game.Board;
    _pending.clear();
    _next = 0;
    for (std::size_t i = other._next; i < other._pending.size(); ++i)
    {
        const BlockRemovedEvent& evt = other._pending[i];
        // A block queued twice may already be gone; its second entry would change nothing.
        if (Block* removed = board.Counterpart(evt.Removed))
        {
            _pending.emplace_back(removed, board.Counterpart(evt.RemovedBy), evt.AbilityTrigger,
                                  evt.AbilityType, evt.Score);
        }
    }
}

bool DeathManager::Resolve()
{
    if (!HasPending())
    {
        return false;
    }
    while (HasPending())
    {
        // A copy: applying it may queue more, which can move the queue's storage.
        const BlockRemovedEvent evt = _pending[_next++];
        Game.Board->Apply(evt);
    }
    _pending.clear();
    _next = 0;
    // Cleared only once the queue is empty, so these marks hold for the whole pass, including
    // removals queued during it.
    Game.Board->ClearImmuneBlocks();
    Game.Board->ClearStagedBlocks();
    Game.AbilityManager->ClearMatched();
    return true;
}

} // namespace Vantrel::Gameplay::Logic
