#pragma once

#include "logic/AbilityEnums.h"
#include "logic/BoardEvents.h"

#include <vector>

namespace Vantrel::Gameplay::Logic
{

class GameInstance;

struct IAbilityTrigger
{
    virtual ~IAbilityTrigger() = default;
};

// Two blocks combined by the player's swap.
struct IMatchedAbilityTrigger : virtual IAbilityTrigger
{
    virtual bool WillTrigger(const BlocksMatchedEvent& evt) = 0;
    virtual bool Trigger(const BlocksMatchedEvent& evt) = 0;
};

// A block whose removal is being applied.
struct IRemovedAbilityTrigger : virtual IAbilityTrigger
{
    virtual bool Trigger(const BlockRemovedEvent& evt) = 0;
};

// A block double-tapped by the player.
struct ITappedAbilityTrigger : virtual IAbilityTrigger
{
    virtual bool WillTrigger(Block* tapped) = 0;
    virtual bool Trigger(Block* tapped) = 0;
};

// Base of the abilities: they never remove anything themselves, they queue removals.
class AAbility : public virtual IAbilityTrigger
{
public:
    AAbility(GameInstance& game, EAbilityType type) : Game(game), Type(type) {}

    GameInstance& Game;
    const EAbilityType Type;

protected:
    bool RemoveAt(const Position& position, Block* removedBy, EAbilityTrigger trigger);
    bool Remove(Block* block, Block* removedBy, EAbilityTrigger trigger);
    // Chooses `count` random blocks of the Main layer (never `source`; repeats allowed) when the
    // layer holds more than count + 1 blocks; otherwise every block, last to first. With
    // `coloursOnly` only colour blocks are chosen: draws of other blocks are repeated, and
    // without any colour block but the source none is chosen at random.
    void ChooseBlocks(Block* source, int count, std::vector<Block*>& chosen, bool coloursOnly = false);
};

} // namespace Vantrel::Gameplay::Logic
