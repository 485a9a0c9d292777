#pragma once

#include "cli/ABot.h"
#include "logic/Block.h"
#include "logic/Random.h"

#include <vector>

namespace Vantrel::Cli
{

// Plays the possible interaction that scores best by a cheap look-ahead of one swap: the size
// of the chains it makes, the special blocks they form and the goal blocks they hit. Ties are
// broken by its own generator.
class GreedyBot final : public ABot
{
public:
    explicit GreedyBot(std::uint64_t seed) : _random(seed) {}

    std::size_t Choose(Gameplay::Logic::GameInstance& game, int attempt) override;

    static constexpr int CHAIN_BLOCK = 10;
    static constexpr int SPECIAL_MADE = 35;
    static constexpr int GOAL_HIT = 25;
    static constexpr int SPECIAL_TAPPED = 45;

private:
    int RateSwap(Gameplay::Logic::GameInstance& game, Gameplay::Logic::Block& source,
                 Gameplay::Logic::Block& target) const;
    int RateChainAt(Gameplay::Logic::GameInstance& game, int x, int y) const;
    int GoalHits(Gameplay::Logic::GameInstance& game, const Gameplay::Logic::Block& block) const;

    Gameplay::Logic::Random _random;
    std::vector<std::size_t> _best;
};

} // namespace Vantrel::Cli
