#include "cli/Simulator.h"

#include "logic/Board.h"
#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "logic/inputs/Player.h"
#include "logic/states/AGameState.h"

#include <algorithm>
#include <atomic>
#include <chrono>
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
std::uint64_t Mix(std::uint64_t z)
{
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

std::uint64_t Simulator::GameSeed(std::uint64_t seed, int run)
{
    return Mix(Mix(seed) ^ (2 * static_cast<std::uint64_t>(run)));
}

std::uint64_t Simulator::BotSeed(std::uint64_t seed, int run)
{
    return Mix(Mix(seed) ^ (2 * static_cast<std::uint64_t>(run) + 1));
}

RunResult Simulator::PlayOne(std::uint64_t gameSeed, std::uint64_t botSeed, int maxTurns) const
{
    GameInstance game(_level, _registry, gameSeed);
    const std::unique_ptr<ABot> bot = ABot::Create(_bot, botSeed);
    RunResult result;
    struct ShuffleCounter
    {
        int& Count;
        void OnShuffled(const BoardShuffledEvent&) { ++Count; }
    } counter{result.Shuffles};
    game.Events->OnBoardShuffled.AddListener(&counter, &ShuffleCounter::OnShuffled);
    game.Start();
    game.Update();

    int attempt = 0;
    // Every listed interaction should end a turn; a bounded number of picks that do not is
    // taken as a stuck bot rather than looping for ever.
    constexpr int MAX_ATTEMPTS = 16;
    while (game.Status->CurrentStatus() == EGameStatus::InProgress && game.Player->HasInput() &&
           result.Turns < maxTurns)
    {
        if (game.Board->PossibleInteractions.empty() || attempt >= MAX_ATTEMPTS)
        {
            result.Stuck = true;
            break;
        }
        const std::size_t choice = bot->Choose(game, attempt);
        const AnyInteraction interaction = game.Board->PossibleInteractions[choice];
        const int movesBefore = game.Status->Moves();
        if (ABot::Play(game, interaction))
        {
            ++result.Turns;
        }
        game.Update();
        attempt = game.Status->Moves() == movesBefore ? attempt + 1 : 0;
    }
    result.Won = game.Status->CurrentStatus() == EGameStatus::Victory;
    result.Score = game.Status->Score();
    result.Stars = result.Won ? _level.StarsConditions.CountStars(result.Score) : 0;
    result.MovesLeft = game.Status->Moves();
    return result;
}

int Simulator::ForEachRun(int runs, int threads, const std::function<void(int)>& play)
{
    std::atomic<int> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    const auto worker = [&]
    {
        for (int run = next++; run < runs; run = next++)
        {
            try
            {
                play(run);
            }
            catch (...)
            {
                const std::lock_guard lock(failureMutex);
                if (!failure)
                {
                    failure = std::current_exception();
                }
                next = runs;
            }
        }
    };
    // More threads than runs would only idle.
    const int count = std::clamp(std::min(threads, MAX_THREADS), 1, std::max(runs, 1));
    std::vector<std::thread> pool;
    for (int i = 1; i < count; ++i)
    {
        pool.emplace_back(worker);
    }
    worker();
    for (auto& thread : pool)
    {
        thread.join();
    }
    if (failure)
    {
        std::rethrow_exception(failure);
    }
    return count;
}

double Simulator::ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

SimulationResult Simulator::Run(int runs, std::uint64_t seed, int threads) const
{
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    std::vector<RunResult> results(static_cast<std::size_t>(std::max(runs, 0)));
    const int used = ForEachRun(runs, threads,
                                [&](int run) {
                                    results[static_cast<std::size_t>(run)] =
                                        PlayOne(GameSeed(seed, run), BotSeed(seed, run));
                                });
    SimulationResult summary = Summarize(results);
    summary.Threads = used;
    summary.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    summary.CpuSeconds = ProcessCpuSeconds() - cpuStart;
    return summary;
}

SimulationResult Simulator::Summarize(const std::vector<RunResult>& results)
{
    const int runs = static_cast<int>(results.size());
    SimulationResult summary;
    summary.Runs = runs;
    long long score = 0;
    long long movesLeft = 0;
    long long movesLeftOnWin = 0;
    std::vector<int> winScores;
    for (const RunResult& result : results)
    {
        if (result.Won)
        {
            winScores.push_back(result.Score);
        }
        summary.Wins += result.Won ? 1 : 0;
        summary.Stuck += result.Stuck ? 1 : 0;
        summary.Shuffles += result.Shuffles;
        summary.Stars[static_cast<std::size_t>(std::clamp(result.Stars, 0, 3))] += 1;
        summary.Turns += result.Turns;
        score += result.Score;
        movesLeft += result.MovesLeft;
        movesLeftOnWin += result.Won ? result.MovesLeft : 0;
    }
    if (runs > 0)
    {
        summary.WinRate = static_cast<double>(summary.Wins) / runs;
        summary.MeanScore = static_cast<double>(score) / runs;
        summary.MeanMovesLeft = static_cast<double>(movesLeft) / runs;
    }
    if (summary.Wins > 0)
    {
        summary.MeanMovesLeftOnWin = static_cast<double>(movesLeftOnWin) / summary.Wins;
        std::sort(winScores.begin(), winScores.end());
        for (std::size_t i = 0; i < PERCENTILES.size(); ++i)
        {
            // Nearest rank: the smallest score with at least p% of the wins at or below it.
            const std::size_t rank = (static_cast<std::size_t>(PERCENTILES[i]) * winScores.size() + 99) / 100;
            summary.WinScorePercentiles[i] = winScores[std::max<std::size_t>(rank, 1) - 1];
        }
    }
    return summary;
}

} // namespace Vantrel::Cli
