/*
 * Chooses a move by trying each candidate on a copy of the game, playing random moves after it,
 * and adding up the results over several rollouts. Choose lists the candidates, measures the
 * goals' work once, and calls ExploreMeasured for each candidate and rollout; the best sums win
 * and ties are drawn at random. The real game is only read. The scratch copy and the work lists
 * are reused between calls, so one bot must not be used from two threads at once.
 */
#include "cli/LookaheadBot.h"

#include "cli/GoalProgress.h"
#include "logic/Board.h"
#include "logic/GameStatus.h"
#include "logic/inputs/Player.h"

namespace Vantrel::Cli
{

using namespace Gameplay::Logic;

namespace
{
// One step of SplitMix64: inputs that differ by 1, such as successive rollout numbers, come out as
// widely different seeds.
std::uint64_t Mix(std::uint64_t z)
{
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Plays one move and lets the level run to rest; whether it spent a move.
bool PlayMove(GameInstance& game, AnyInteraction interaction)
{
    // Read before playing, since the comparison below tells a spent move from an idle one.
    const int moves = game.Status->Moves();
    ABot::Play(game, interaction);
    game.Update();
    return game.Status->Moves() != moves;
}
} // namespace

LookaheadBot::LookaheadBot(std::uint64_t seed, int depth, int rollouts)
    : _random(seed), _seed(seed), _depth(depth), _rollouts(rollouts)
{
}

// Keeps one of each pair of mirrored swaps, as A with B and B with A exchange the same blocks and
// would double the work. The entries are indices into PossibleInteractions, so they hold only
// until that list changes.
void LookaheadBot::ListCandidates(const GameInstance& game)
{
    const auto& interactions = game.Board->PossibleInteractions;
    _candidates.clear();
    for (std::size_t i = 0; i < interactions.size(); ++i)
    {
        const auto* swap = std::get_if<SwapInteraction>(&interactions[i]);
        bool listed = false;
        for (std::size_t j = 0; swap != nullptr && j < _candidates.size() && !listed; ++j)
        {
            const auto* other = std::get_if<SwapInteraction>(&interactions[_candidates[j]]);
            listed = other != nullptr && other->Source == swap->Target && other->Target == swap->Source;
        }
        if (!listed)
        {
            _candidates.push_back(i);
        }
    }
}

std::size_t LookaheadBot::Choose(GameInstance& game, int attempt)
{
    const auto count = static_cast<int>(game.Board->PossibleInteractions.size());
    if (attempt > 0)
    {
        return static_cast<std::size_t>(_random.NextInclusive(0, count - 1));
    }
    ListCandidates(game);
    // Counted even when there is a single candidate, so the seeds depend on how many first
    // attempts came before. Retries do not count.
    const std::uint64_t decision = _decisions++;
    if (_candidates.size() == 1)
    {
        return _candidates.front();
    }
    _outcomes.assign(_candidates.size(), Outcome());
    // ExploreMeasured reads this list, so it must be filled from the undisturbed game before the
    // first rollout.
    GoalProgress::Measure(game, _workBefore);
    for (int rollout = 0; rollout < _rollouts; ++rollout)
    {
        // All candidates of a rollout share one seed, so they start with the same luck and compare
        // more fairly. With 8 rollouts, decision 2 and rollout 3 mix the number 19, which no other
        // pair gives.
        const std::uint64_t seed = Mix(_seed ^ Mix(decision * static_cast<std::uint64_t>(_rollouts) +
                                                   static_cast<std::uint64_t>(rollout)));
        for (std::size_t i = 0; i < _candidates.size(); ++i)
        {
            const Outcome outcome = ExploreMeasured(game, _candidates[i], seed);
            _outcomes[i].Goals += outcome.Goals;
            _outcomes[i].Score += outcome.Score;
        }
    }
    _best.clear();
    for (std::size_t i = 0; i < _candidates.size(); ++i)
    {
        // The entries of _best are all equal, so comparing with the first is enough.
        if (!_best.empty() && _outcomes[i].IsBetterThan(_outcomes[_best.front()]))
        {
            _best.clear();
        }
        if (_best.empty() || _outcomes[i] == _outcomes[_best.front()])
        {
            _best.push_back(i);
        }
    }
    const int pick = _random.NextInclusive(0, static_cast<int>(_best.size()) - 1);
    // Two steps back: _best holds positions in _candidates, which in turn holds the interaction
    // indices the caller expects.
    return _candidates[_best[static_cast<std::size_t>(pick)]];
}

// Rates a single interaction from outside Choose, so it has to measure the starting work itself.
LookaheadBot::Outcome LookaheadBot::Explore(const GameInstance& game, std::size_t index, std::uint64_t seed)
{
    GoalProgress::Measure(game, _workBefore);
    return ExploreMeasured(game, index, seed);
}

LookaheadBot::Outcome LookaheadBot::ExploreMeasured(const GameInstance& game, std::size_t index,
                                                    std::uint64_t seed)
{
    // The clone is made again only for another level definition, compared by address; otherwise
    // CopyFrom refreshes the existing one.
    if (_scratch == nullptr || &_scratch->LevelDefinition != &game.LevelDefinition)
    {
        _scratch = game.Clone();
    }
    GameInstance& copy = *_scratch;
    copy.CopyFrom(game);
    // Seeding follows the copy, so the rollout starts from this seed whatever state the copy
    // brought along.
    copy.Random->Seed(seed);
    // The random moves have a generator of their own, so choosing them does not use up the numbers
    // of the game's generator.
    Random policy(Mix(seed));

    PlayMove(copy, copy.Board->PossibleInteractions[index]);
    // A listed move that spends no move is played again by the simulator; here it only ends early.
    constexpr int MAX_IDLE = 4;
    // The candidate itself is not counted: a depth of 3 allows up to four spent moves. Idle moves
    // count only in a row, and four of them end the rollout, which could otherwise go on without
    // end.
    for (int played = 0, idle = 0; played < _depth && idle < MAX_IDLE;)
    {
        const auto& interactions = copy.Board->PossibleInteractions;
        if (copy.Status->CurrentStatus() != EGameStatus::InProgress || !copy.Player->HasInput() ||
            interactions.empty())
        {
            break;
        }
        const auto choice =
            static_cast<std::size_t>(policy.NextInclusive(0, static_cast<int>(interactions.size()) - 1));
        if (PlayMove(copy, interactions[choice]))
        {
            ++played;
            idle = 0;
        }
        else
        {
            ++idle;
        }
    }

    GoalProgress::Measure(copy, _workAfter);
    Outcome outcome;
    outcome.Goals = GoalProgress::Done(_workBefore, _workAfter);
    if (copy.Status->CurrentStatus() == EGameStatus::Victory)
    {
        // Added on top of the goals' share, so among wins the one with more moves left rates
        // higher.
        outcome.Goals += WIN_BONUS + MOVE_LEFT_BONUS * static_cast<long long>(copy.Status->Moves());
    }
    // Only the points gained since the real position count.
    outcome.Score = copy.Status->Score() - game.Status->Score();
    return outcome;
}

} // namespace Vantrel::Cli
