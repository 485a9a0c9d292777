/*
 * Level text is turned into JSON, parsed into level data, and from that data come both a rules
 * instance and a tree of view objects tied to it. A test describes the level with LevelText, calls
 * Play, steps the host until the board rests, then sends pointer input or compares logic blocks
 * with their views. The host, level, game and view parts are shared by the fixture's methods, so
 * Play has to come before the helpers that read the board or the view. Teardown runs the other
 * way, views first and then the game they show.
 */
#pragma once

// A level played through its real game view on the headless host, frame by frame.
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/services/Application.h"
#include "engine/services/RandomGenerator.h"
#include "logic/Block.h"
#include "logic/Board.h"
#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "logic/PauseManager.h"
#include "logic/content/BlockLibrary.h"
#include "logic/content/LevelFile.h"
#include "logic/inputs/Player.h"
#include "logic/states/AGameState.h"
#include "logic/states/GameStateMachine.h"
#include "scenes/GameViewBuilder.h"
#include "view/BlockView.h"
#include "view/BlockViewPool.h"
#include "view/BoardCameraFit.h"
#include "view/BoardView.h"
#include "view/GameInstanceView.h"
#include "view/GoalMarker.h"
#include "view/PlayerInputHandler.h"
#include "view/VFXManager.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ViewTests
{

using namespace Vantrel::Gameplay;
using Logic::ELayerID;
using View::BlockView;

// A level in the content format. Grid characters: see Legend; '.' or ' ' no preset.
// The first possible swap of a level's board: its source cell and direction.
inline bool FirstSwapOf(const Logic::GameInstance& level, Logic::Position& from, Logic::EDirection& direction)
{
    for (const Logic::AnyInteraction& interaction : level.Board->PossibleInteractions)
    {
        if (const auto* swap = std::get_if<Logic::SwapInteraction>(&interaction))
        {
            // Both outputs are written only when a swap is found, so a caller must check the
            // result before reading them.
            from = swap->Source->Position();
            const Logic::Position to = swap->Target->Position();
            // Y grows downwards in cell positions: a swap from (3,4) to (3,5) gives Down, and one
            // to (2,4) gives Left. X is compared first.
            direction = to.X > from.X   ? Logic::EDirection::Right
                        : to.X < from.X ? Logic::EDirection::Left
                        : to.Y > from.Y ? Logic::EDirection::Down
                                        : Logic::EDirection::Up;
            return true;
        }
    }
    return false;
}

struct LevelText
{
    // Ten rows of ten characters. The X rim takes columns 0 and 9 and the last row, which leaves
    // dots in columns 1 to 8 of rows 1 to 8.
    std::vector<std::string> Cells = {"XSSSSSSSSX", "X........X", "X........X", "X........X", "X........X",
                                      "X........X", "X........X", "X........X", "X........X", "XXXXXXXXXX"};
    std::vector<std::string> Main;
    std::vector<std::string> Over;
    std::vector<std::string> Back;
    std::vector<std::string> Sheet = {"red", "blue", "green", "yellow"};
    int Moves = 20;
    // Each goal: the definitions it counts.
    std::vector<std::vector<std::string>> Goals = {{"red"}};
    // One value shared by all entries of Goals.
    int GoalValue = 50;

    std::string ToJson() const
    {
        const std::map<std::string, std::string> legend = {
            {"r", "red"},        {"b", "blue"},        {"g", "green"},       {"y", "yellow"},
            {"p", "purple"},     {"k", "pink"},        {"H", "red_hbomb"},   {"V", "red_vbomb"},
            {"B", "blue_hbomb"}, {"K", "color_candy"}, {"S", "spike_bomb"},  {"a", "acorn"},
            {"s", "stone"},      {"o", "bubble"},      {"c", "chocolate_1"}, {"d", "soil"}};
        nlohmann::json board = {{"Cells", Cells}, {"Legend", legend}};
        // An empty layer is left out of the JSON altogether instead of being written as an empty
        // array.
        if (!Main.empty())
        {
            board["Main"] = Main;
        }
        if (!Over.empty())
        {
            board["Over"] = Over;
        }
        if (!Back.empty())
        {
            board["Back"] = Back;
        }
        // Started as an explicit array so that an empty Sheet still gives [] and not null.
        nlohmann::json sheet = nlohmann::json::array();
        for (const std::string& block : Sheet)
        {
            // Equal weights, so no listed block is favoured over another.
            sheet.push_back({{"Block", block}, {"Weight", 10}});
        }
        nlohmann::json goals = nlohmann::json::array();
        for (const auto& definitions : Goals)
        {
            goals.push_back({{"Type", "Remove"}, {"Value", GoalValue}, {"Definitions", definitions}});
        }
        return nlohmann::json{
            {"LevelId", "test"},
            {"LogicData",
             {{"Moves", Moves},
              {"StarsConditions",
               {{"FirstStarScore", 100}, {"SecondStarScore", 200}, {"ThirdStarScore", 300}}},
              {"BlockSheet", sheet},
              {"VictoryConditions", goals},
              {"Board", board}}}}
            .dump();
    }
};

class GameViewTest : public ::testing::Test
{
protected:
    static constexpr float FRAME = Engine::HeadlessHost::DEFAULT_DELTA;

    static const Logic::BlockLibrary& Blocks()
    {
        // Loaded on first use and then shared by all tests of the process, so the file is read
        // once.
        static const std::unique_ptr<Logic::BlockLibrary> blocks =
            Logic::BlockLibrary::LoadFile(std::string(BB_SOURCE_DIR) + "/content/blocks.json");
        return *blocks;
    }

    // Without this the members would go in reverse order, and the game would be destroyed while
    // its view objects still stood in the host's world.
    ~GameViewTest() override { Stop(); }

    // Builds the view of the level and starts the level (the board is set up in later frames).
    void Play(const LevelText& text, std::uint64_t seed = 1, bool start = true)
    {
        // Lets a test call Play again: the old views and game go before the level data they were
        // built from is replaced below.
        Stop();
        // The shared generator and the game get the same seed, so a level repeats from run to run.
        Engine::RandomGenerator::Shared().Seed(seed);
        level =
            std::make_unique<Logic::LevelFile>(Logic::LevelFile::Parse(text.ToJson(), "test.json", Blocks()));
        game = std::make_unique<Logic::GameInstance>(level->LogicData, Blocks().Registry(), seed);
        parts = Vantrel::Scenes::GameViewBuilder::Build(level->LogicData, {});
        // The view is tied to the game before the start, so it is already in place when the level
        // begins.
        view().Initialize(*game);
        if (start)
        {
            game->Start();
        }
    }

    void Stop()
    {
        if (parts.Root != nullptr)
        {
            Engine::GameObject::Destroy(parts.Root);
            // Completes the destruction now, while the game still exists. Clearing the parts
            // afterwards makes a second Stop skip this block.
            host.GetWorld().FlushDestroyed();
            parts = {};
        }
        game.reset();
    }

    View::GameInstanceView& view() const { return *parts.GameView; }
    View::BoardView& board() const { return *parts.Board; }
    Logic::EGameStateID State() const { return game->StateMachine->CurrentStateID(); }

    // Steps until the board waits for the player with nothing animating; false after maxFrames.
    bool StepUntilRest(int maxFrames = 3000)
    {
        for (int i = 0; i < maxFrames; ++i)
        {
            if (view().IsAtRest())
            {
                return true;
            }
            host.Step();
        }
        // Looks once more after the last step, so a board that comes to rest on the final frame
        // still counts.
        return view().IsAtRest();
    }

    Logic::Block* BlockAt(int x, int y, ELayerID layer = ELayerID::Main) const
    {
        return game->Board->GetBlock({x, y, layer});
    }
    BlockView* ViewAt(int x, int y, ELayerID layer = ELayerID::Main) const
    {
        return board().GetBlockView(BlockAt(x, y, layer));
    }

    // The screen point of a board-space point, and of a cell's centre.
    Engine::Vector2 Screen(Engine::Vector2 boardPoint) const
    {
        const Engine::Vector2 world = board().GetTransform()->TransformPoint(boardPoint);
        return view().Camera->WorldToScreenPoint(world);
    }
    Engine::Vector2 Cell(int x, int y) const
    {
        // Board space has Y upwards while rows count downwards, hence the minus: cell (3,4) lies
        // at (3,-4).
        return Screen({static_cast<float>(x), -static_cast<float>(y)});
    }

    // The first possible swap of the board: its source cell and direction.
    bool FirstSwap(Logic::Position& from, Logic::EDirection& direction) const
    {
        return FirstSwapOf(*game, from, direction);
    }

    // Press on a cell, drag towards the neighbour in `frames` steps, release.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames = 6)
    {
        host.Press(from);
        // Gives the press a frame of its own before the pointer moves.
        host.Step();
        for (int i = 1; i <= frames; ++i)
        {
            // Starting at 1 makes the last step land exactly on the target: from 0 to 60 in 6
            // frames gives 10, 20, up to 60. With 0 frames the pointer is released where it was
            // pressed.
            host.MoveTo(Engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
            host.Step();
        }
        host.Release();
        // One frame for the release only; a test that needs the move played out calls
        // StepUntilRest next.
        host.Step();
    }

    // Declared first and so destroyed last, after the game and the level.
    Engine::HeadlessHost host;
    std::unique_ptr<Logic::LevelFile> level;
    std::unique_ptr<Logic::GameInstance> game;
    Vantrel::Scenes::GameViewParts parts;
};

} // namespace ViewTests
