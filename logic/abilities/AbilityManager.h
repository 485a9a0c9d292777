#pragma once

#include "logic/abilities/AAbility.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Vantrel::Gameplay::Logic
{

// Holds the level's abilities in three trigger lists and answers the board's swaps, taps
// and removals.
class AbilityManager
{
public:
    explicit AbilityManager(GameInstance& game);
    ~AbilityManager();

    // Appends the ability to every trigger list whose interface it implements (known from its
    // type, so making a level asks no run-time type question).
    template <typename T> void RegisterAbility(std::unique_ptr<T> ability)
    {
        if constexpr (std::is_base_of_v<IMatchedAbilityTrigger, T>)
        {
            _matchedTriggers.push_back(ability.get());
        }
        if constexpr (std::is_base_of_v<IRemovedAbilityTrigger, T>)
        {
            _removedTriggers.push_back(ability.get());
        }
        if constexpr (std::is_base_of_v<ITappedAbilityTrigger, T>)
        {
            _tappedTriggers.push_back(ability.get());
        }
        _abilities.push_back(std::move(ability));
    }
    bool OnMatch(Block* blockA, Block* blockB);
    bool OnRemove(const BlockRemovedEvent& evt);
    bool IsTapValid(Block* block) const;
    // Whether swapping blockA onto blockB would fire a combination (OnMatch, either way round).
    bool IsMatchValid(Block* blockA, Block* blockB) const;
    bool OnTap(Block* block);
    void ClearMatched() { _matched.clear(); }
    bool IsMatched(const Block* block) const;
    // Takes the matched blocks of another level, whose board this level's board was copied from.
    void CopyFrom(const AbilityManager& other);

    GameInstance& Game;

private:
    std::vector<std::unique_ptr<AAbility>> _abilities;
    std::vector<IMatchedAbilityTrigger*> _matchedTriggers;
    std::vector<IRemovedAbilityTrigger*> _removedTriggers;
    std::vector<ITappedAbilityTrigger*> _tappedTriggers;
    std::vector<Block*> _matched;
};

} // namespace Vantrel::Gameplay::Logic
