// Speed and allocation figures of the board logic: chain detection, possible moves, one
// whole turn and a random-bot playthrough of a 20-move level from the bundled content.
#include "bench/AllocationCounter.h"
#include "cli/ABot.h"
#include "logic/Board.h"
#include "logic/DeathManager.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "logic/content/ContentSet.h"
#include "logic/inputs/Player.h"
#include "logic/states/GameStateMachine.h"
#include "logic/states/GravityGameState.h"

#include <array>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>
#include <stdexcept>

// Google Benchmark's `for (auto _ : state)` loop reads as a dead store to the analyzer.
// NOLINTBEGIN(clang-analyzer-deadcode.DeadStores)
namespace
{
using namespace Vantrel::Gameplay::Logic;

struct Content
{
    Content()
    {
        std::vector<ContentError> errors;
        Set = ContentSet::Load(std::string(BB_SOURCE_DIR) + "/content", errors);
        if (Set == nullptr || !errors.empty())
        {
            throw std::runtime_error("the bundled content does not load; run match3 validate");
        }
    }

    // A level that cannot be won: every turn of its budget is played.
    GameLevelLogicDefinition Endless(const std::string& id, int moves) const
    {
        GameLevelLogicDefinition level = Set->FindLevel(id)->Level.LogicData;
        level.Moves = moves;
        for (Condition& condition : level.VictoryConditions.Conditions)
        {
            condition.Type = EConditionType::Remove;
            condition.All = false;
            condition.Value = 1000000000;
        }
        return level;
    }

    // A full board (spawners on row 0, nine rows below) of four colours laid out in 2 x 2 tiles,
    // which hold no move: every game of it starts with a shuffle.
    GameLevelLogicDefinition DeadFullBoard() const
    {
        const std::array<const char*, 4> colours{"red", "blue", "green", "yellow"};
        GameLevelLogicDefinition level = Endless("level_01", 1000);
        for (int x = 0; x < GameplayConsts::WIDTH; ++x)
        {
            for (int y = 0; y < GameplayConsts::HEIGHT; ++y)
            {
                CellDefinition& cell = *level.Board.GetCell(x, y);
                cell.ClearDefinitions();
                cell.Type = y == 0 ? ECellType::Spawner : ECellType::Default;
                if (y > 0)
                {
                    cell.MainLayer =
                        Set->Blocks().Find(colours[static_cast<std::size_t>(2 * (y % 2) + x % 2)]);
                }
            }
        }
        return level;
    }

    std::unique_ptr<ContentSet> Set;
};

const Content& TheContent()
{
    static const Content content;
    return content;
}

EDirection DirectionBetween(const Position& from, const Position& to)
{
    if (to.X != from.X)
    {
        return to.X > from.X ? EDirection::Right : EDirection::Left;
    }
    return to.Y > from.Y ? EDirection::Down : EDirection::Up;
}

// One turn of a random player; false when the board offers nothing to play.
bool PlayRandomTurn(GameInstance& game, Random& bot)
{
    const auto& interactions = game.Board->PossibleInteractions;
    if (interactions.empty() || !game.Player->HasInput())
    {
        return false;
    }
    const AnyInteraction choice = interactions[static_cast<std::size_t>(
        bot.NextInclusive(0, static_cast<int>(interactions.size()) - 1))];
    if (const auto* swap = std::get_if<SwapInteraction>(&choice))
    {
        const Position from = swap->Source->Position();
        return game.Player->Input->Match(from, DirectionBetween(from, swap->Target->Position()));
    }
    return game.Player->Input->DoubleTap(std::get<TapInteraction>(choice).Target->Position());
}

// GetChain over every cell of a settled, full board: no cell yields a chain, so every
// allocation counted here would be one inside the detection itself.
void BM_GetChain_FullBoardNoChain(benchmark::State& state)
{
    const GameLevelLogicDefinition level = TheContent().Endless("level_01", 1000);
    GameInstance game(level, TheContent().Set->Blocks().Registry(), 1);
    game.Start();
    std::size_t calls = 0;
    const std::size_t before = g_allocations.load();
    for (auto _ : state)
    {
        for (int x = 0; x < GameplayConsts::WIDTH; ++x)
        {
            for (int y = 0; y < GameplayConsts::HEIGHT; ++y)
            {
                benchmark::DoNotOptimize(game.Board->GetChain(x, y));
                ++calls;
            }
        }
    }
    state.counters["allocs_per_call"] = static_cast<double>(g_allocations.load() - before) / calls;
    state.SetItemsProcessed(static_cast<std::int64_t>(calls));
}
BENCHMARK(BM_GetChain_FullBoardNoChain);

// GetChain where a chain exists (after a good swap): the only allocation is the result's list.
void BM_GetChain_FullBoardWithChain(benchmark::State& state)
{
    const GameLevelLogicDefinition level = TheContent().Endless("level_01", 1000);
    GameInstance game(level, TheContent().Set->Blocks().Registry(), 1);
    game.Start();
    const auto* swap = std::get_if<SwapInteraction>(&game.Board->PossibleInteractions.front());
    if (swap == nullptr)
    {
        state.SkipWithError("no swap on the board");
        return;
    }
    const Position a = swap->Source->Position();
    const Position b = swap->Target->Position();
    game.Board->Swap(a, b, true);
    std::size_t calls = 0;
    std::size_t allocations = 0;
    for (auto _ : state)
    {
        const std::size_t before = g_allocations.load(std::memory_order_relaxed);
        auto chain = game.Board->GetChain(a.X, a.Y);
        auto other = game.Board->GetChain(b.X, b.Y);
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(chain);
        benchmark::DoNotOptimize(other);
        calls += (chain ? 1 : 0) + (other ? 1 : 0);
    }
    game.Board->Swap(a, b, true);
    state.counters["allocs_per_chain"] = calls == 0 ? 0.0 : static_cast<double>(allocations) / calls;
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 2);
}
BENCHMARK(BM_GetChain_FullBoardWithChain);

void BM_RefreshPossibleInteractions(benchmark::State& state)
{
    const GameLevelLogicDefinition level = TheContent().Endless("level_03", 1000);
    GameInstance game(level, TheContent().Set->Blocks().Registry(), 1);
    game.Start();
    game.Board->RefreshPossibleInteractions();
    const std::size_t before = g_allocations.load();
    for (auto _ : state)
    {
        game.Board->RefreshPossibleInteractions();
        benchmark::DoNotOptimize(game.Board->PossibleInteractions.data());
    }
    state.counters["allocs_per_call"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["moves_found"] = static_cast<double>(game.Board->PossibleInteractions.size());
}
BENCHMARK(BM_RefreshPossibleInteractions);

// One gesture to rest: swap, chains, specials, gravity, refill and cascades.
void BM_WholeTurn(benchmark::State& state)
{
    const GameLevelLogicDefinition level = TheContent().Endless("level_05", 1 << 30);
    auto game = std::make_unique<GameInstance>(level, TheContent().Set->Blocks().Registry(), 1);
    game->Start();
    Random bot(2);
    std::uint64_t seed = 1;
    std::int64_t turns = 0;
    std::size_t allocations = 0;
    for (auto _ : state)
    {
        const std::size_t before = g_allocations.load(std::memory_order_relaxed);
        const bool played = PlayRandomTurn(*game, bot);
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        if (!played)
        {
            state.PauseTiming();
            game = std::make_unique<GameInstance>(level, TheContent().Set->Blocks().Registry(), ++seed);
            game->Start();
            state.ResumeTiming();
            continue;
        }
        ++turns;
    }
    state.SetItemsProcessed(turns);
    state.counters["allocs_per_turn"] = turns == 0 ? 0.0 : static_cast<double>(allocations) / turns;
}
BENCHMARK(BM_WholeTurn);

// The gravity state settling a board whose three lowest rows were cleared (level_01): about
// thirty blocks fall, slide and are refilled, step by step as the turn does it. The copy and the
// removals before each settling are not timed.
void BM_GravitySettle(benchmark::State& state)
{
    const GameLevelLogicDefinition level = TheContent().Endless("level_01", 1000);
    GameInstance game(level, TheContent().Set->Blocks().Registry(), 1);
    game.Start();
    const std::unique_ptr<GameInstance> scratch = game.Clone();
    auto& gravity = scratch->StateMachine->FindState<GravityGameState>(EGameStateID::Gravity);
    std::int64_t settles = 0;
    std::size_t allocations = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        scratch->CopyFrom(game);
        for (int x = 0; x < GameplayConsts::WIDTH; ++x)
        {
            for (int y = GameplayConsts::HEIGHT - 3; y < GameplayConsts::HEIGHT; ++y)
            {
                scratch->DeathManager->Remove(Position(x, y, ELayerID::Main), nullptr, EAbilityTrigger::None,
                                              EAbilityType::None);
            }
        }
        scratch->DeathManager->Resolve();
        state.ResumeTiming();
        const std::size_t before = g_allocations.load(std::memory_order_relaxed);
        do
        {
            gravity.DetectSliding();
        } while (gravity.Gravity());
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        ++settles;
    }
    state.SetItemsProcessed(settles);
    state.counters["allocs_per_settle"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GravitySettle);

// Copying a running level over another of the same level, as the lookahead bot does before
// every continuation it plays: to be cheaper than a turn, and free of allocations.
void BM_CopyLevel(benchmark::State& state)
{
    const GameLevelLogicDefinition level = TheContent().Endless("level_01", 1000);
    GameInstance game(level, TheContent().Set->Blocks().Registry(), 1);
    game.Start();
    Random bot(3);
    for (int turn = 0; turn < 5; ++turn)
    {
        PlayRandomTurn(game, bot);
    }
    const std::unique_ptr<GameInstance> scratch = game.Clone();
    const std::size_t before = g_allocations.load();
    for (auto _ : state)
    {
        scratch->CopyFrom(game);
        benchmark::DoNotOptimize(scratch->Board->ActiveBlocks().data());
    }
    state.counters["allocs_per_copy"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["blocks"] = static_cast<double>(game.Board->ActiveBlocks().size());
}
BENCHMARK(BM_CopyLevel);

// A new level made as a copy of a running one (GameInstance::Clone).
void BM_CloneLevel(benchmark::State& state)
{
    const GameLevelLogicDefinition level = TheContent().Endless("level_01", 1000);
    GameInstance game(level, TheContent().Set->Blocks().Registry(), 1);
    game.Start();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(game.Clone());
    }
}
BENCHMARK(BM_CloneLevel);

// A whole random-bot game of a 20-move level: set-up and all 20 turns.
// Making a level and settling its board, the fixed cost of every playthrough.
void BM_LevelSetUp(benchmark::State& state)
{
    const GameLevelLogicDefinition level = TheContent().Endless("level_01", 20);
    std::uint64_t seed = 0;
    for (auto _ : state)
    {
        GameInstance game(level, TheContent().Set->Blocks().Registry(), ++seed);
        game.Start();
        benchmark::DoNotOptimize(game.Board->PossibleInteractions.size());
    }
}
BENCHMARK(BM_LevelSetUp);

// Setting up a board that holds no move, and shuffling it into one that does.
void BM_DeadFullBoardShuffle(benchmark::State& state)
{
    const GameLevelLogicDefinition level = TheContent().DeadFullBoard();
    std::uint64_t seed = 0;
    std::int64_t shuffled = 0;
    for (auto _ : state)
    {
        GameInstance game(level, TheContent().Set->Blocks().Registry(), ++seed);
        game.Start();
        shuffled += game.Board->PossibleInteractions.empty() ? 0 : 1;
    }
    state.counters["playable"] = static_cast<double>(shuffled) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DeadFullBoardShuffle);

void BM_RandomBotPlaythrough(benchmark::State& state)
{
    const GameLevelLogicDefinition level = TheContent().Endless("level_01", 20);
    std::uint64_t seed = 0;
    std::int64_t turns = 0;
    for (auto _ : state)
    {
        ++seed;
        GameInstance game(level, TheContent().Set->Blocks().Registry(), seed);
        Random bot(seed * 7919);
        game.Start();
        while (game.Status->CurrentStatus() == EGameStatus::InProgress && PlayRandomTurn(game, bot))
        {
            ++turns;
        }
    }
    state.SetItemsProcessed(turns);
    state.counters["turns_per_game"] = static_cast<double>(turns) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RandomBotPlaythrough);

// The lookahead bot with its default depth and rollouts on one core: moves chosen per second.
void BM_LookaheadBotPlaythrough(benchmark::State& state)
{
    const GameLevelLogicDefinition level = TheContent().Endless("level_01", 20);
    const Vantrel::Cli::BotOptions options(Vantrel::Cli::EBotKind::Lookahead);
    std::uint64_t seed = 0;
    std::int64_t moves = 0;
    for (auto _ : state)
    {
        ++seed;
        GameInstance game(level, TheContent().Set->Blocks().Registry(), seed);
        const auto bot = Vantrel::Cli::ABot::Create(options, seed * 7919);
        game.Start();
        while (game.Status->CurrentStatus() == EGameStatus::InProgress && game.Player->HasInput() &&
               !game.Board->PossibleInteractions.empty())
        {
            const AnyInteraction choice = game.Board->PossibleInteractions[bot->Choose(game, 0)];
            Vantrel::Cli::ABot::Play(game, choice);
            game.Update();
            ++moves;
        }
    }
    state.SetItemsProcessed(moves);
    state.counters["depth"] = options.Depth;
    state.counters["rollouts"] = options.Rollouts;
}
BENCHMARK(BM_LookaheadBotPlaythrough)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
// NOLINTEND(clang-analyzer-deadcode.DeadStores)
