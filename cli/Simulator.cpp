/*
 * Plays many independent games of one level with a bot, on several threads, and reduces them to a
 * few figures. Play gives run indices to ForEachRun; each worker resets a game of its own, lets
 * PlayGame play it and adds the result to its own RunTotals. Those are summed after the threads
 * have joined, and Summarize derives rates, interval and percentiles from the sums. A run's seeds
 * depend only on the base seed and its index, so it does not matter which worker or process plays
 * it. The workers share the level, registry and bot options, which must stay unchanged meanwhile.
 */
#include "cli/Simulator.h"

#include "cli/GoalProgress.h"
#include "logic/Board.h"
#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "logic/inputs/Player.h"
#include "logic/states/AGameState.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <mutex>
#include <thread>
#include <time.h>
#include <vector>

namespace Vantrel::Cli
{

using namespace Gameplay::Logic;

namespace
{
// The SplitMix64 step. Unsigned overflow wraps as intended, and each operation can be undone, so
// different inputs never give the same output.
std::uint64_t Mix(std::uint64_t z)
{
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

// Games take the even numbers and bots the odd ones: run 3 uses 6 here and 7 in BotSeed. As Mix
// maps different inputs to different outputs, no two of these seeds coincide under one base seed.
std::uint64_t Simulator::GameSeed(std::uint64_t seed, int run)
{
    return Mix(Mix(seed) ^ (2 * static_cast<std::uint64_t>(run)));
}

std::uint64_t Simulator::BotSeed(std::uint64_t seed, int run)
{
    return Mix(Mix(seed) ^ (2 * static_cast<std::uint64_t>(run) + 1));
}

// Adds one finished game. Nothing but whole numbers is summed, so the order in which runs arrive
// cannot change the totals.
void RunTotals::Add(const RunResult& result)
{
    ++Runs;
    Wins += result.Won ? 1 : 0;
    Stuck += result.Stuck ? 1 : 0;
    Shuffles += result.Shuffles;
    Turns += result.Turns;
    Score += result.Score;
    MovesLeft += result.MovesLeft;
    // The clamp keeps the index inside the four counters.
    Stars[static_cast<std::size_t>(std::clamp(result.Stars, 0, 3))] += 1;
    OwnProgress += result.OwnProgress;
    CascadeProgress += result.CascadeProgress;
    if (result.Won)
    {
        MovesLeftOnWin += result.MovesLeft;
        WinsWithoutStar += result.Stars == 0 ? 1 : 0;
        // Each win adds exactly one here, so the counts in WinScores add up to Wins.
        ++WinScores[result.Score];
    }
}

// Joins the totals of two separate sets of runs. Totals without runs change nothing, which covers
// workers that got no job.
void RunTotals::Add(const RunTotals& other)
{
    Runs += other.Runs;
    Wins += other.Wins;
    Stuck += other.Stuck;
    Shuffles += other.Shuffles;
    Turns += other.Turns;
    Score += other.Score;
    MovesLeft += other.MovesLeft;
    MovesLeftOnWin += other.MovesLeftOnWin;
    for (std::size_t i = 0; i < Stars.size(); ++i)
    {
        Stars[i] += other.Stars[i];
    }
    WinsWithoutStar += other.WinsWithoutStar;
    OwnProgress += other.OwnProgress;
    CascadeProgress += other.CascadeProgress;
    for (const auto& [score, count] : other.WinScores)
    {
        // A score not seen before starts at zero, so both maps need not hold the same scores.
        WinScores[score] += count;
    }
}

// The Wilson score interval at 95%. Unlike the plain normal approximation it does not shrink to
// nothing at 0 or all wins. 5 wins in 10 runs give about 0.237 to 0.763.
std::array<double, 2> WilsonInterval(long long successes, long long trials)
{
    // Without trials nothing is known, so the answer is the full range; this also avoids dividing
    // by zero.
    if (trials <= 0)
    {
        return {0.0, 1.0};
    }
    constexpr double Z = 1.959963984540054;
    const double n = static_cast<double>(trials);
    const double p = static_cast<double>(successes) / n;
    const double denominator = 1 + Z * Z / n;
    const double centre = (p + Z * Z / (2 * n)) / denominator;
    const double half = Z * std::sqrt(p * (1 - p) / n + Z * Z / (4 * n * n)) / denominator;
    // The bounds are exact at the ends, where rounding would leave a trace of 1e-17.
    return {successes == 0 ? 0.0 : std::max(0.0, centre - half),
            successes == trials ? 1.0 : std::min(1.0, centre + half)};
}

// Plays a single run on a game built for it, where Play reuses one game per worker. `maxTurns`
// allows stopping early.
RunResult Simulator::PlayOne(std::uint64_t gameSeed, std::uint64_t botSeed, int maxTurns) const
{
    GameInstance game(_level, _registry, gameSeed);
    Workspace workspace;
    return PlayGame(game, workspace, botSeed, maxTurns);
}

// Expects a seeded game that has not been started and leaves it played, so the caller must reset
// it before using it again.
RunResult Simulator::PlayGame(GameInstance& game, Workspace& workspace, std::uint64_t botSeed,
                              int maxTurns) const
{
    const std::unique_ptr<ABot> bot = ABot::Create(_bot, botSeed);
    RunResult result;
    // Goal work left before a move, when its first cascade begins, and once the turn is over.
    std::vector<int>& before = workspace.Before;
    std::vector<int>& cascadeStart = workspace.CascadeStart;
    std::vector<int>& after = workspace.After;
    // cascadeStart belongs to the current turn only while this is true; otherwise it still holds
    // an earlier measurement.
    bool cascaded = false;
    struct Listener
    {
        const GameInstance& Game;
        int& Shuffles;
        std::vector<int>& CascadeStart;
        bool& Cascaded;
        void OnShuffled(const BoardShuffledEvent&) { ++Shuffles; }
        // The combo multiplier counts the resolution passes of a turn: the first is the move's own.
        void OnCombo(int newCombo, int)
        {
            // Testing for exactly 2 measures once, at the first cascade; the later passes of the
            // same turn must not overwrite it.
            if (newCombo == 2)
            {
                GoalProgress::Measure(Game, CascadeStart);
                Cascaded = true;
            }
        }
    } listener{game, result.Shuffles, cascadeStart, cascaded};
    // The level may be played again: its listeners for this game go with the game.
    struct Binding
    {
        GameInstance& Game;
        Listener& Target;
        Binding(GameInstance& game, Listener& target) : Game(game), Target(target)
        {
            Game.Events->OnBoardShuffled.AddListener(&Target, &Listener::OnShuffled);
            Game.Events->OnComboMultiplierChanged.AddListener(&Target, &Listener::OnCombo);
        }
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;
        // Runs on every way out, exceptions included. The game outlives this call, and a listener
        // left behind would point into a stack frame that is gone.
        ~Binding()
        {
            Game.Events->OnBoardShuffled.RemoveListener(&Target, &Listener::OnShuffled);
            Game.Events->OnComboMultiplierChanged.RemoveListener(&Target, &Listener::OnCombo);
        }
    } binding(game, listener);
    // The listeners are bound before this, so a shuffle during the start is counted too.
    game.Start();
    game.Update();

    // Counts picks in a row that did not change the number of moves; the bot is told it with each
    // choice.
    int attempt = 0;
    // Every listed interaction should end a turn; a bounded number of picks that do not is
    // taken as a stuck bot rather than looping for ever.
    constexpr int MAX_ATTEMPTS = 16;
    while (game.Status->CurrentStatus() == EGameStatus::InProgress && game.Player->HasInput() &&
           result.Turns < maxTurns)
    {
        // Has to come before the choice, as there is nothing to pick from an empty list.
        if (game.Board->PossibleInteractions.empty() || attempt >= MAX_ATTEMPTS)
        {
            result.Stuck = true;
            break;
        }
        const std::size_t choice = bot->Choose(game, attempt);
        // Copied out of the list, so that it stays usable if the board rebuilds its list while the
        // move is played.
        const AnyInteraction interaction = game.Board->PossibleInteractions[choice];
        const int movesBefore = game.Status->Moves();
        // The measurement and the reset must precede the move, because playing it can raise the
        // combo event that sets cascadeStart and `cascaded`.
        GoalProgress::Measure(game, before);
        cascaded = false;
        if (ABot::Play(game, interaction))
        {
            ++result.Turns;
        }
        game.Update();
        GoalProgress::Measure(game, after);
        const long long total = GoalProgress::Done(before, after);
        // Without a cascade the whole turn is the move's own. If 3 units of goal work are done
        // when the first cascade begins and 5 at the end, 3 are its own and 2 the cascades'.
        const long long own = cascaded ? GoalProgress::Done(before, cascadeStart) : total;
        result.OwnProgress += std::max(0LL, own);
        // The clamps keep negative progress out of the sums: own -1 with total 2 counts as 0 own
        // and 2 from cascades.
        result.CascadeProgress += std::max(0LL, total - std::max(0LL, own));
        // What counts is whether the number of moves changed, not the answer of ABot::Play.
        attempt = game.Status->Moves() == movesBefore ? attempt + 1 : 0;
    }
    // A stuck run is still in progress here, so it counts as not won.
    result.Won = game.Status->CurrentStatus() == EGameStatus::Victory;
    result.Score = game.Status->Score();
    result.Stars = result.Won ? _level.StarsConditions.CountStars(result.Score) : 0;
    result.MovesLeft = game.Status->Moves();
    return result;
}

// Calls `play` once for each job from 0 up, unless one throws. The second argument is the worker's
// index, used by one thread alone, so callers can keep data per worker without locking. Returns
// the number of workers.
int Simulator::ForEachRun(std::int64_t jobs, int threads, const std::function<void(std::int64_t, int)>& play)
{
    std::atomic<std::int64_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    const auto worker = [&](int index)
    {
        // The atomic increment gives each job to one worker. Faster workers simply take more,
        // which evens out games of different length.
        for (std::int64_t job = next++; job < jobs; job = next++)
        {
            try
            {
                play(job, index);
            }
            catch (...)
            {
                const std::lock_guard lock(failureMutex);
                // Only the first failure is kept, for the caller to receive.
                if (!failure)
                {
                    failure = std::current_exception();
                }
                // No further jobs are handed out after a failure, but games already being played
                // run to their end.
                next = jobs;
            }
        }
    };
    // More threads than jobs would only idle.
    const int count = static_cast<int>(
        std::clamp<std::int64_t>(std::min(threads, MAX_THREADS), 1, std::max<std::int64_t>(jobs, 1)));
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread is worker 0.
    for (int i = 1; i < count; ++i)
    {
        pool.emplace_back(worker, i);
    }
    worker(0);
    for (auto& thread : pool)
    {
        thread.join();
    }
    // Thrown only after the joins: destroying a thread that is still joinable would end the
    // program.
    if (failure)
    {
        std::rethrow_exception(failure);
    }
    return count;
}

RunTotals Simulator::Play(int first, int last, std::uint64_t seed, int threads, int* threadsUsed) const
{
    // An empty or reversed range becomes zero runs, which gives totals of zero.
    const int runs = std::max(last - first, 0);
    // Uses the same limits as ForEachRun, so a worker's index always lies inside both vectors.
    std::vector<RunTotals> perWorker(static_cast<std::size_t>(std::clamp(threads, 1, MAX_THREADS)));
    std::vector<Workspace> workspaces(perWorker.size());
    const int used =
        ForEachRun(runs, threads,
                   [&](std::int64_t job, int worker)
                   {
                       const int run = first + static_cast<int>(job);
                       Workspace& workspace = workspaces[static_cast<std::size_t>(worker)];
                       // Each worker builds its two games at its first job, so workers without one
                       // build none. Fresh is never played; it is the clean state to which Game
                       // returns.
                       if (!workspace.Game)
                       {
                           workspace.Fresh = std::make_unique<GameInstance>(_level, _registry, 0);
                           workspace.Game = std::make_unique<GameInstance>(_level, _registry, 0);
                       }
                       GameInstance& game = *workspace.Game;
                       game.CopyFrom(*workspace.Fresh);
                       // Seeding follows the copy, so nothing taken from Fresh can replace the
                       // seed of this run.
                       game.Random->Seed(GameSeed(seed, run));
                       perWorker[static_cast<std::size_t>(worker)].Add(
                           PlayGame(game, workspace, BotSeed(seed, run), std::numeric_limits<int>::max()));
                   });
    RunTotals totals;
    for (const RunTotals& part : perWorker)
    {
        totals.Add(part);
    }
    if (threadsUsed != nullptr)
    {
        *threadsUsed = used;
    }
    return totals;
}

// Adds up the time of all the process's threads, so it can exceed the wall-clock time: four busy
// threads use about 8 CPU-seconds in 2 s.
double Simulator::ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Plays all runs from 0 in this process and measures them, the summary included.
SimulationResult Simulator::Run(int runs, std::uint64_t seed, int threads) const
{
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    int used = 0;
    SimulationResult summary = Summarize(Play(0, runs, seed, threads, &used));
    summary.Threads = used;
    summary.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    summary.CpuSeconds = ProcessCpuSeconds() - cpuStart;
    return summary;
}

SimulationResult Simulator::Summarize(const std::vector<RunResult>& results)
{
    RunTotals totals;
    for (const RunResult& result : results)
    {
        totals.Add(result);
    }
    return Summarize(totals);
}

// Fields whose divisor would be zero keep their defaults: the means without runs, the cascade
// share without progress, and the win figures without wins.
SimulationResult Simulator::Summarize(const RunTotals& totals)
{
    SimulationResult summary;
    summary.Runs = static_cast<int>(totals.Runs);
    summary.Wins = static_cast<int>(totals.Wins);
    summary.Stuck = static_cast<int>(totals.Stuck);
    summary.Shuffles = totals.Shuffles;
    summary.Turns = totals.Turns;
    summary.WinsWithoutStar = static_cast<int>(totals.WinsWithoutStar);
    for (std::size_t i = 0; i < totals.Stars.size(); ++i)
    {
        summary.Stars[i] = static_cast<int>(totals.Stars[i]);
    }
    const std::array<double, 2> interval = WilsonInterval(totals.Wins, totals.Runs);
    summary.WinRateLow = interval[0];
    summary.WinRateHigh = interval[1];
    if (totals.Runs > 0)
    {
        const auto runs = static_cast<double>(totals.Runs);
        summary.WinRate = static_cast<double>(totals.Wins) / runs;
        summary.MeanScore = static_cast<double>(totals.Score) / runs;
        summary.MeanMovesLeft = static_cast<double>(totals.MovesLeft) / runs;
    }
    if (const long long progress = totals.OwnProgress + totals.CascadeProgress; progress > 0)
    {
        summary.CascadeShare = static_cast<double>(totals.CascadeProgress) / static_cast<double>(progress);
    }
    if (totals.Wins > 0)
    {
        // The mean number of tries up to the first win: 50 wins in 200 runs make 4.
        summary.ExpectedAttempts = static_cast<double>(totals.Runs) / static_cast<double>(totals.Wins);
        summary.MeanMovesLeftOnWin =
            static_cast<double>(totals.MovesLeftOnWin) / static_cast<double>(totals.Wins);
        // Adding 99 before dividing by 100 rounds up: for 7 wins and the 25th percentile, (175 +
        // 99) / 100 gives rank 2.
        for (std::size_t i = 0; i < PERCENTILES.size(); ++i)
        {
            // Nearest rank: the smallest score with at least p% of the wins at or below it.
            const long long rank =
                std::max<long long>((static_cast<long long>(PERCENTILES[i]) * totals.Wins + 99) / 100, 1);
            long long seen = 0;
            // Needs the scores in ascending order. With 1 win at 100, 4 at 300 and 2 at 500,
            // `seen` goes 1, 5, so rank 2 is reached at 300.
            for (const auto& [score, count] : totals.WinScores)
            {
                seen += count;
                if (seen >= rank)
                {
                    summary.WinScorePercentiles[i] = score;
                    break;
                }
            }
        }
    }
    return summary;
}

} // namespace Vantrel::Cli
