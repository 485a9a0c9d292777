#pragma once

#include "logic/BoardEvents.h"
#include "logic/GameplayConsts.h"

#include <cstddef>
#include <vector>

namespace Vantrel::Gameplay::Logic
{

class GameInstance;

// The removal queue: removals are queued, then applied together by Resolve, during which
// abilities may queue further removals into the same pass.
class DeathManager
{
public:
    explicit DeathManager(GameInstance& game) : Game(game)
    {
        _pending.reserve(3 * GameplayConsts::CELL_COUNT);
    }

    bool Remove(const Position& position, Block* removedBy, EAbilityTrigger trigger, EAbilityType type);
    bool Remove(Block* removed, Block* removedBy, EAbilityTrigger trigger, EAbilityType type);
    bool Resolve();
    bool HasPending() const { return _next < _pending.size(); }
    // Takes the queue of another level, whose board this level's board was copied from.
    void CopyFrom(const DeathManager& other);

    GameInstance& Game;

private:
    // The queue: entries from _next on wait; the storage is kept from one pass to the next.
    std::vector<BlockRemovedEvent> _pending;
    std::size_t _next = 0;
};

} // namespace Vantrel::Gameplay::Logic
