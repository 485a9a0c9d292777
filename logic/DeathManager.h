#pragma once

#include "logic/BoardEvents.h"

#include <deque>

namespace Vantrel::Gameplay::Logic
{

class GameInstance;

// The removal queue: removals are queued, then applied together by Resolve, during which
// abilities may queue further removals into the same pass.
class DeathManager
{
public:
    explicit DeathManager(GameInstance& game) : Game(game) {}

    bool Remove(const Position& position, Block* removedBy, EAbilityTrigger trigger, EAbilityType type);
    bool Remove(Block* removed, Block* removedBy, EAbilityTrigger trigger, EAbilityType type);
    bool Resolve();
    bool HasPending() const { return !_pending.empty(); }
    // Takes the queue of another level, whose board this level's board was copied from.
    void CopyFrom(const DeathManager& other);

    GameInstance& Game;

private:
    std::deque<BlockRemovedEvent> _pending;
};

} // namespace Vantrel::Gameplay::Logic
