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
    if (removed->Position().Layer == ELayerID::Main)
    {
        Block* cover = Game.Board->GetLayer(ELayerID::Over).GetBlock(removed->Position());
        if (cover != nullptr && Remove(cover, removed, trigger, type))
        {
            return true;
        }
    }
    removed->State = EBlockState::PendingRemoval;
    _pending.emplace_back(
        removed, removedBy, trigger, type,
        Tools::SaturatingMultiply(removed->Definition()->ScoreValue, Game.Status->ComboMultiplier()));
    return true;
}

void DeathManager::CopyFrom(const DeathManager& other)
{
    const Board& board = *Game.Board;
    _pending.clear();
    for (const BlockRemovedEvent& evt : other._pending)
    {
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
    if (_pending.empty())
    {
        return false;
    }
    while (!_pending.empty())
    {
        const BlockRemovedEvent evt = _pending.front();
        _pending.pop_front();
        Game.Board->Apply(evt);
    }
    Game.Board->ClearImmuneBlocks();
    Game.AbilityManager->ClearMatched();
    return true;
}

} // namespace Vantrel::Gameplay::Logic
