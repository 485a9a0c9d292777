#pragma once

// Builds block kinds and small levels in code for the logic tests.
#include "logic/Board.h"
#include "logic/DeathManager.h"
#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "logic/MetricsManager.h"
#include "logic/PauseManager.h"
#include "logic/abilities/AbilityManager.h"
#include "logic/inputs/Player.h"
#include "logic/states/GameStateMachine.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TestSupport
{
using namespace Vantrel::Gameplay::Logic;

// The block kinds of the tests, one character each:
// r g b y p w colours; H red horizontal bomb, V red vertical bomb, C red cross bomb, R red rect bomb,
// F firecracker, K colour candy, S spike bomb, D droppable, # static blocker, m multi;
// over layer: o bubble, c chocolate (one stage), 2 chocolate with two stages.
struct Kinds
{
    std::deque<BlockDefinition> Store;
    std::map<char, const BlockDefinition*> ByChar;
    BlockDefinitionRegistry Registry;

    Kinds();
    const BlockDefinition* operator[](char c) const { return ByChar.at(c); }

private:
    BlockDefinition* Add(char c, std::string name, EBlockGroup group, EBlockType type,
                         ELayerID layer = ELayerID::Main);
};

const Kinds& TheKinds();

// Cells: '.' Default, 'X' Unused, 'S' Spawner, 'E' Empty, 'D' DropPoint. Rows from the top.
struct LevelLayout
{
    std::vector<std::string> Cells;
    std::vector<std::string> Main;
    std::vector<std::string> Over;
    std::string Sheet = "rgby";
    int Moves = 20;
};

std::unique_ptr<GameLevelLogicDefinition> MakeLevel(const LevelLayout& layout);

// Cells for a Main grid: every preset cell Default, a blank an Empty cell.
std::vector<std::string> CellsFor(const std::vector<std::string>& main);

// The drag direction from a cell to its neighbour.
EDirection DirectionTo(const Position& from, const Position& to);

// Plays a possible interaction as the player would (double tap or drag); answers whether it was taken.
bool Play(GameInstance& game, const AnyInteraction& interaction);

// A running level and its definition, with a log of every event.
struct TestGame
{
    explicit TestGame(const LevelLayout& layout, std::uint64_t seed = 1);
    ~TestGame();
    // A copy of the original's level as it stands (GameInstance::Clone), with a log of its own.
    static std::unique_ptr<TestGame> CopyOf(const TestGame& original);

    Block* At(int x, int y, ELayerID layer = ELayerID::Main) const
    {
        return Game->Board->GetLayer(layer).GetBlock(x, y);
    }
    std::string Row(int y) const; // Main layer row as characters ('.' for none)
    int Count(const std::string& prefix) const;
    void ClearLog() { Log.clear(); }

    std::shared_ptr<GameLevelLogicDefinition> Level;
    std::unique_ptr<GameInstance> Game;
    std::vector<std::string> Log;

private:
    TestGame(std::shared_ptr<GameLevelLogicDefinition> level, std::unique_ptr<GameInstance> game);
    void Listen();

    struct Recorder;
    std::unique_ptr<Recorder> _recorder;
};

} // namespace TestSupport
