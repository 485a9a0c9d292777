#pragma once

#include "economy/GameLevelData.h"
#include "engine/core/Handle.h"
#include "logic/content/BlockLibrary.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class GameObject;
class Text;
class World;
} // namespace Engine

namespace Vantrel::Cli
{

// Hot reload of `match3 play`: watches the level's file and blocks.json; when one of them changes
// and both still load, the level (its data replaced in place) restarts with the same seed; when
// they do not, the problem is shown over the level, which goes on, until a save that loads.
class LevelReloader
{
public:
    using Clock = std::chrono::steady_clock;

    LevelReloader(std::filesystem::path contentFolder, std::filesystem::path levelFile, GameLevelData& level,
                  std::uint64_t seed);
    ~LevelReloader();
    LevelReloader(const LevelReloader&) = delete;
    LevelReloader& operator=(const LevelReloader&) = delete;

    // Looks at the files at most every POLL (call it every frame); answers whether the level was
    // restarted from a changed save.
    bool Poll(Clock::time_point now = Clock::now());
    // The problem of the last save, "" while the files load.
    const std::string& Problem() const { return _problem; }

    static constexpr std::chrono::milliseconds POLL{250};

private:
    struct Stamp
    {
        std::filesystem::file_time_type Time{};
        std::uintmax_t Size = 0;
        bool Exists = false;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp StampOf(const std::filesystem::path& file);
    void Reload();
    void ShowProblem();

    std::filesystem::path _folder;
    std::filesystem::path _levelFile;
    GameLevelData& _level;
    std::uint64_t _seed;
    Stamp _levelStamp;
    Stamp _blocksStamp;
    Clock::time_point _nextPoll{};
    std::string _problem;
    // Every library that a level was loaded with: the old level's blocks and views may still
    // point into one until they are gone.
    std::vector<std::unique_ptr<Gameplay::Logic::BlockLibrary>> _libraries;
    Engine::Handle<Engine::GameObject> _overlay;
    Engine::Handle<Engine::Text> _text;
};

} // namespace Vantrel::Cli
