#pragma once

#include "cli/ABot.h"
#include "logic/Random.h"

#include <memory>
#include <vector>

namespace Vantrel::Cli
{

// Stands for a skilled player. For every possible move (a swap listed from both of its sides is
// one move) it plays `rollouts` continuations on a copy of the running level: the move, then up
// to `depth` uniformly random moves, stopping when the level ends. Each continuation draws the
// refills from a generator of its own, so the bot knows no more of what falls in than a player;
// the k-th continuation of every move uses the same draws, so the moves meet the same luck. The
// move whose continuations come furthest with the goals wins (GoalProgress, a win counting most
// and sooner wins more), then the one that scores most; exact ties are broken by its own
// generator. Everything is drawn from the bot's seed, so a run does not depend on threads.
class LookaheadBot final : public ABot
{
public:
    LookaheadBot(std::uint64_t seed, int depth, int rollouts);

    std::size_t Choose(Gameplay::Logic::GameInstance& game, int attempt) override;

    // What the continuations of one move reached, summed over them.
    struct Outcome
    {
        long long Goals = 0;
        long long Score = 0;

        bool operator==(const Outcome&) const = default;
        bool IsBetterThan(const Outcome& other) const
        {
            return Goals != other.Goals ? Goals > other.Goals : Score > other.Score;
        }
    };

    // Plays the possible interaction `index` of `game` and `depth` random moves after it on a copy
    // whose refills are drawn from `seed`; `game` is left as it is.
    Outcome Explore(const Gameplay::Logic::GameInstance& game, std::size_t index, std::uint64_t seed);

    // A won continuation counts as one more goal met, and each move it leaves as a share of one.
    static constexpr int WIN_BONUS = 1000;
    static constexpr int MOVE_LEFT_BONUS = 100;

private:
    // Explore, with the goals' work left in `game` measured into _workBefore.
    Outcome ExploreMeasured(const Gameplay::Logic::GameInstance& game, std::size_t index, std::uint64_t seed);
    // The moves to compare: each listed interaction but the second listing of a swap.
    void ListCandidates(const Gameplay::Logic::GameInstance& game);

    Gameplay::Logic::Random _random;
    std::uint64_t _seed;
    int _depth;
    int _rollouts;
    std::uint64_t _decisions = 0;
    std::unique_ptr<Gameplay::Logic::GameInstance> _scratch;
    std::vector<std::size_t> _candidates;
    std::vector<Outcome> _outcomes;
    std::vector<std::size_t> _best;
    std::vector<int> _workBefore;
    std::vector<int> _workAfter;
};

} // namespace Vantrel::Cli
