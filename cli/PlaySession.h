#pragma once

#include "logic/content/LevelFile.h"
#include "scenes/GameViewBuilder.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Engine
{
struct Vector2;
}

namespace Vantrel::Gameplay::Logic
{
class BlockLibrary;
class GameInstance;
} // namespace Vantrel::Gameplay::Logic

namespace Vantrel::Cli
{

// One level played through its game view, in whatever world is current (a window or a headless
// host): the running level, its view, and a restart with another seed. The level file and the
// blocks must outlive the session, and the session the world.
class PlaySession
{
public:
    PlaySession(const Gameplay::Logic::LevelFile& level, const Gameplay::Logic::BlockLibrary& blocks,
                Scenes::GameViewBuilder::Settings settings);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // Drops the running level and its view (outside a frame) and starts the level anew.
    void Start(std::uint64_t seed);

    Gameplay::Logic::GameInstance& Game() const { return *_game; }
    const Scenes::GameViewParts& View() const { return _view; }
    std::uint64_t Seed() const { return _seed; }
    // The level waits for the player and nothing is animating.
    bool IsAtRest() const;
    // The level has ended (victory or defeat).
    bool HasEnded() const;
    // Nothing is animating any more.
    bool IsStill() const;
    // Where a cell's centre is on the screen, in pixels.
    Engine::Vector2 CellScreenPoint(int x, int y) const;

    // "level_01 (seed 7)".
    std::string Name() const;
    // "level_01 (seed 7): Victory, score 4520, 3 moves left, 2 stars" and a line per goal.
    std::string Summary() const;
    // "level_01 · 12 moves · 1500 points".
    std::string Title() const;

private:
    void Stop();

    const Gameplay::Logic::LevelFile& _level;
    const Gameplay::Logic::BlockLibrary& _blocks;
    Scenes::GameViewBuilder::Settings _settings;
    std::unique_ptr<Gameplay::Logic::GameInstance> _game;
    Scenes::GameViewParts _view;
    std::uint64_t _seed = 0;
};

} // namespace Vantrel::Cli
