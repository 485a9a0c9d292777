/*
 * Creates the level's abilities and passes each swap, tap and removal to the trigger list for it.
 * An ability answers whether it fired, and the manager combines the answers. The blocks of a swap
 * that fired are remembered in _matched until ClearMatched, and OnRemove consults that list so
 * that they do not set off their removal abilities as well.
 */
#include "logic/abilities/AbilityManager.h"

#include "logic/Board.h"
#include "logic/GameInstance.h"
#include "logic/abilities/Abilities.h"

#include <algorithm>

namespace Vantrel::Gameplay::Logic
{

AbilityManager::AbilityManager(GameInstance& game) : Game(game)
{
    // Room for the eight abilities in every list at once.
    constexpr std::size_t ABILITY_COUNT = 8;
    _abilities.reserve(ABILITY_COUNT);
    _matchedTriggers.reserve(ABILITY_COUNT);
    _removedTriggers.reserve(ABILITY_COUNT);
    _tappedTriggers.reserve(ABILITY_COUNT);
    // The order of registration is the order in which the triggers of a list are asked.
    RegisterAbility(std::make_unique<RandomTransformAbility>(game));
    RegisterAbility(std::make_unique<GlobalRemovalAbility>(game));
    RegisterAbility(std::make_unique<NeighborRemovalAbility>(game));
    RegisterAbility(std::make_unique<LayerRemovalAbility>(game));
    RegisterAbility(std::make_unique<GroupRemovalAbility>(game));
    RegisterAbility(std::make_unique<LineRemovalAbility>(game));
    RegisterAbility(std::make_unique<RectRemovalAbility>(game));
    RegisterAbility(std::make_unique<RandomRemovalAbility>(game));
    _matched.reserve(8);
}

AbilityManager::~AbilityManager() = default;

bool AbilityManager::OnMatch(Block* blockA, Block* blockB)
{
    const BlocksMatchedEvent evt(blockA, blockB);
    bool fired = false;
    for (IMatchedAbilityTrigger* trigger : _matchedTriggers)
    {
        // The trigger stands left of the || so that it runs even when an earlier one has fired;
        // the other way round, the first success would silence the rest.
        fired = trigger->Trigger(evt) || fired;
    }
    if (fired)
    {
        _matched.push_back(blockA);
        _matched.push_back(blockB);
    }
    // The event goes out whether or not anything fired, and after the blocks are recorded, so that
    // a listener asking IsMatched gets the final answer.
    evt.Invoke(*Game.Board);
    return fired;
}

bool AbilityManager::IsMatched(const Block* block) const
{
    return std::find(_matched.begin(), _matched.end(), block) != _matched.end();
}

// The board must be copied before this runs, because each block is looked up through its
// counterpart there; a block without one is dropped.
void AbilityManager::CopyFrom(const AbilityManager& other)
{
    _matched.clear();
    for (const Block* block : other._matched)
    {
        if (Block* counterpart = Game.Board->Counterpart(block))
        {
            _matched.push_back(counterpart);
        }
    }
}

bool AbilityManager::OnRemove(const BlockRemovedEvent& evt)
{
    if (IsMatched(evt.Removed))
    {
        return false;
    }
    bool fired = false;
    for (IRemovedAbilityTrigger* trigger : _removedTriggers)
    {
        fired = trigger->Trigger(evt) || fired;
    }
    return fired;
}

bool AbilityManager::IsTapValid(Block* block) const
{
    return std::any_of(_tappedTriggers.begin(), _tappedTriggers.end(),
                       [block](ITappedAbilityTrigger* trigger) { return trigger->WillTrigger(block); });
}

// Both orders are tried because a trigger may accept only one of them, as RandomTransformAbility
// wants its candy first. OnMatch tries just the order it is given.
bool AbilityManager::IsMatchValid(Block* blockA, Block* blockB) const
{
    const BlocksMatchedEvent forward(blockA, blockB);
    const BlocksMatchedEvent backward(blockB, blockA);
    return std::any_of(_matchedTriggers.begin(), _matchedTriggers.end(),
                       [&](IMatchedAbilityTrigger* trigger)
                       { return trigger->WillTrigger(forward) || trigger->WillTrigger(backward); });
}

bool AbilityManager::OnTap(Block* block)
{
    bool fired = false;
    for (ITappedAbilityTrigger* trigger : _tappedTriggers)
    {
        fired = trigger->Trigger(block) || fired;
    }
    return fired;
}

} // namespace Vantrel::Gameplay::Logic
