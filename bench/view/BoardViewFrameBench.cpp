// A frame of the game view while a cascade plays: a full board (90 animals under 10 spawners
// and 10 over-layer blockers, 100 blocks) with the shipped art, each cascade set off by a colour
// candy (every block of a colour removed, effects, flights, falls and refills). Measured for the
// update alone and for the update plus drawing into the 540 x 960 software surface; frames at
// rest between cascades are not counted. Goals: update under 0.2 ms, drawn under 3 ms, no
// allocation per frame once the pools are warm.

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"
#include "logic/Board.h"
#include "logic/GameInstance.h"
#include "logic/content/BlockLibrary.h"
#include "logic/content/LevelFile.h"
#include "logic/inputs/Player.h"
#include "scenes/GameViewBuilder.h"
#include "view/GameInstanceView.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

using namespace Vantrel::Gameplay;

namespace
{
const char* LEVEL = R"({"LevelId": "bench", "LogicData": {"Moves": 1000000,
  "StarsConditions": {"FirstStarScore": 1, "SecondStarScore": 2, "ThirdStarScore": 3},
  "BlockSheet": [{"Block": "red", "Weight": 10}, {"Block": "blue", "Weight": 10},
                 {"Block": "green", "Weight": 10}, {"Block": "yellow", "Weight": 10},
                 {"Block": "purple", "Weight": 10}],
  "VictoryConditions": [{"Type": "Remove", "Value": 100000000, "Definitions": ["red"]}],
  "Board": {"Cells": ["SSSSSSSSSS", "..........", "..........", "..........", "..........",
                      "..........", "..........", "..........", "..........", ".........."],
            "Legend": {"o": "bubble", "c": "chocolate_1"},
            "Over": ["..........", "..........", "o........o", "...c..c...", "..........",
                     "..o....o..", "..........", "....cc....", "..........", "o........o"]}}})";

// The game view of the bench level with the shipped art, a cascade at a time.
class Cascades
{
public:
    Cascades()
    {
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
        const std::string content = std::string(BB_SOURCE_DIR) + "/content";
        Engine::Application::SetDataPath(content);
        _blocks = Logic::BlockLibrary::LoadFile(content + "/blocks.json");
        _level = std::make_unique<Logic::LevelFile>(Logic::LevelFile::Parse(LEVEL, "bench.json", *_blocks));
        _host = std::make_unique<Engine::HeadlessHost>(540, 960);
        _game = std::make_unique<Logic::GameInstance>(_level->LogicData, _blocks->Registry(), 7);
        Vantrel::Scenes::GameViewBuilder::Settings settings;
        settings.Backdrop = "art/regions/meadow_board_background.svg";
        settings.Surface = "art/regions/meadow_board_surface.svg";
        _view = Vantrel::Scenes::GameViewBuilder::Build(_level->LogicData, settings);
        _view.GameView->Initialize(*_game);
        _game->Start();
        // Warm up: pools, textures and animation memory reach what a cascade needs.
        for (int i = 0; i < 6; ++i)
        {
            Next(true);
            while (Animating())
            {
                Frame(true);
            }
        }
    }

    ~Cascades()
    {
        Engine::GameObject::Destroy(_view.Root);
        _host->GetWorld().FlushDestroyed();
    }

    bool Animating() const { return !_view.GameView->IsAtRest(); }

    // Waits for rest (not measured) and sets off the next cascade: a colour candy made in the
    // middle of the board and swapped with the block below it.
    void Next(bool drawn)
    {
        for (int i = 0; i < 1000 && Animating(); ++i)
        {
            Frame(drawn);
        }
        Logic::Player& player = *_game->Player;
        const Logic::Position at{4 + (_count % 2), 5, Logic::ELayerID::Main};
        ++_count;
        player.SetBooster(Logic::EBoosterType::BlockColor);
        player.Input->Tap(at);
        player.Input->Match(at, Logic::EDirection::Down);
    }

    void Frame(bool drawn)
    {
        _host->Step();
        if (drawn)
        {
            _host->Render();
        }
    }

private:
    std::unique_ptr<Logic::BlockLibrary> _blocks;
    std::unique_ptr<Logic::LevelFile> _level;
    std::unique_ptr<Engine::HeadlessHost> _host;
    std::unique_ptr<Logic::GameInstance> _game;
    Vantrel::Scenes::GameViewParts _view;
    int _count = 0;
};

void CascadeFrame(benchmark::State& state, bool drawn)
{
    Cascades cascades;
    std::size_t allocations = 0;
    std::size_t worst = 0;
    int started = 0;
    for (auto _ : state)
    {
        if (!cascades.Animating())
        {
            state.PauseTiming();
            cascades.Next(drawn);
            ++started;
            state.ResumeTiming();
        }
        const std::size_t before = g_allocations.load(std::memory_order_relaxed);
        cascades.Frame(drawn);
        const std::size_t made = g_allocations.load(std::memory_order_relaxed) - before;
        allocations += made;
        worst = std::max(worst, made);
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["most_allocs_in_a_frame"] = static_cast<double>(worst);
    state.counters["frames_per_cascade"] =
        static_cast<double>(state.iterations()) / static_cast<double>(std::max(1, started));
}

void BM_CascadeFrameUpdate(benchmark::State& state)
{
    CascadeFrame(state, false);
}
BENCHMARK(BM_CascadeFrameUpdate)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_CascadeFrameDrawn(benchmark::State& state)
{
    CascadeFrame(state, true);
}
BENCHMARK(BM_CascadeFrameDrawn)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
} // namespace
