#pragma once

#include "cli/ABot.h"
#include "logic/BlockDefinition.h"
#include "logic/GameLevelLogicDefinition.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace Vantrel::Cli
{

// The outcome of one bot playthrough.
struct RunResult
{
    bool Won = false;
    // The run could not end: the board offered no possible interaction (not even after its
    // shuffle), or the listed interactions, tried in turn, never spent a move.
    bool Stuck = false;
    // Boards without a possible move that were shuffled.
    int Shuffles = 0;
    int Score = 0;
    int Stars = 0;
    int MovesLeft = 0;
    int Turns = 0;
    // Goal progress (GoalProgress::Done, thousandths of a goal) made by the bot's own moves (the
    // first resolution pass of a turn) and by the cascades after them.
    long long OwnProgress = 0;
    long long CascadeProgress = 0;
};

// The sums of many runs: whole numbers only, so that totals added in any order (threads, shards)
// are the same.
struct RunTotals
{
    long long Runs = 0;
    long long Wins = 0;
    long long Stuck = 0;
    long long Shuffles = 0;
    long long Turns = 0;
    long long Score = 0;
    long long MovesLeft = 0;
    long long MovesLeftOnWin = 0;
    // Runs that ended with 0, 1, 2 and 3 stars; a lost run has none.
    std::array<long long, 4> Stars{};
    // Won runs whose score reached no star.
    long long WinsWithoutStar = 0;
    long long OwnProgress = 0;
    long long CascadeProgress = 0;
    // How many won runs ended with each score: the percentiles' source, as small as the range of
    // scores whatever the number of runs.
    std::map<int, long long> WinScores;

    void Add(const RunResult& result);
    void Add(const RunTotals& other);
    bool operator==(const RunTotals&) const = default;
};

struct SimulationResult
{
    int Runs = 0;
    int Wins = 0;
    int Stuck = 0;
    long long Shuffles = 0;
    double WinRate = 0;
    // The 95% Wilson score interval of the win rate.
    double WinRateLow = 0;
    double WinRateHigh = 0;
    // Attempts a player of the bot's strength needs on average (1 / win rate); 0 without a win.
    double ExpectedAttempts = 0;
    // The share of all goal progress made by cascades rather than by the bot's own moves.
    double CascadeShare = 0;
    double MeanScore = 0;
    // Scores of the won runs at the 10th, 25th, 50th, 75th and 90th percentile (nearest rank);
    // what star thresholds are tuned against. All zero without a win.
    std::array<int, 5> WinScorePercentiles{};
    // Runs that ended with 0, 1, 2 and 3 stars; a lost run has none.
    std::array<int, 4> Stars{};
    int WinsWithoutStar = 0;
    double MeanMovesLeft = 0;
    double MeanMovesLeftOnWin = 0;
    long long Turns = 0;
    // Wall-clock time, and the CPU time of all threads: on a shared machine the first can be
    // twice the second, so both rates are told.
    double Seconds = 0;
    double CpuSeconds = 0;
    // The threads that played: at most one per run, and never more than MAX_THREADS.
    int Threads = 0;
};

// The 95% Wilson score interval of `successes` in `trials` (0 to 1; [0, 1] without a trial).
std::array<double, 2> WilsonInterval(long long successes, long long trials);

// Plays a level many times with a bot. Run i uses a game seed and a bot seed derived from the
// simulation seed and i alone, and the results are added as whole numbers, so the totals do not
// depend on the number of threads nor on how the runs are shared out.
class Simulator
{
public:
    Simulator(const Gameplay::Logic::GameLevelLogicDefinition& level,
              const Gameplay::Logic::BlockDefinitionRegistry& registry, const BotOptions& bot)
        : _level(level), _registry(registry), _bot(bot)
    {
    }

    static std::uint64_t GameSeed(std::uint64_t seed, int run);
    static std::uint64_t BotSeed(std::uint64_t seed, int run);

    // One playthrough, ended early (in progress, not stuck) after `maxTurns` turns.
    RunResult PlayOne(std::uint64_t gameSeed, std::uint64_t botSeed,
                      int maxTurns = std::numeric_limits<int>::max()) const;
    // Runs [first, last) of the seed.
    RunTotals Play(int first, int last, std::uint64_t seed, int threads, int* threadsUsed = nullptr) const;
    SimulationResult Run(int runs, std::uint64_t seed, int threads) const;

    // Calls play(job, worker) for every job from 0 to jobs - 1, spread over up to `threads`
    // threads (the caller's one of them, worker 0); the first failure stops the others and is
    // thrown again. Answers the threads used.
    static int ForEachRun(std::int64_t jobs, int threads, const std::function<void(std::int64_t, int)>& play);
    // The CPU time the process has used so far, all threads together.
    static double ProcessCpuSeconds();
    // The figures of totals (threads and time are the caller's to fill).
    static SimulationResult Summarize(const RunTotals& totals);
    static SimulationResult Summarize(const std::vector<RunResult>& results);

    static constexpr std::array<int, 5> PERCENTILES{10, 25, 50, 75, 90};
    // More threads than any machine has cores would only idle.
    static constexpr int MAX_THREADS = 256;
    // Upper bounds of the command-line options: a day of one core's work at most.
    static constexpr int MAX_RUNS = 10'000'000;

private:
    // A worker's levels, kept from game to game: a fresh one never started and the one played,
    // which each game copies from the fresh one instead of building and tearing down a level.
    struct Workspace
    {
        std::unique_ptr<Gameplay::Logic::GameInstance> Fresh;
        std::unique_ptr<Gameplay::Logic::GameInstance> Game;
        // The goal work left, measured around each move.
        std::vector<int> Before;
        std::vector<int> CascadeStart;
        std::vector<int> After;
    };
    RunResult PlayGame(Gameplay::Logic::GameInstance& game, Workspace& workspace, std::uint64_t botSeed,
                       int maxTurns) const;

    const Gameplay::Logic::GameLevelLogicDefinition& _level;
    const Gameplay::Logic::BlockDefinitionRegistry& _registry;
    BotOptions _bot;
};

} // namespace Vantrel::Cli
