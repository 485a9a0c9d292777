/*
 * Plays one level through the game's own gameplay screen, either stepped without a window for a
 * limited number of frames or in a window with hot reload. Run checks the options, locks the
 * player data, loads the content and picks the level, then hands over to RunHeadless or RunWindow.
 * Both call StartLevel, which passes the level and seed to the shared GameplayManager and requests
 * the scene; from then on they read the running game back from that manager. Content and chosen
 * level belong to Run, so they outlive the host that plays them. Content problems arrive at Run as
 * ContentException and give exit code 1.
 */
#include "cli/PlayCommand.h"

#include "app/LevelChoice.h"
#include "cli/Arguments.h"
#include "cli/ContentFolder.h"
#include "cli/EventLogWriter.h"
#include "cli/GestureDriver.h"
#include "cli/LevelReloader.h"
#include "cli/PlayerFolder.h"
#include "cli/UsageError.h"
#include "economy/GameData.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/platform/SdlHost.h"
#include "engine/render/ImageLibrary.h"
#include "engine/services/Application.h"
#include "engine/services/RandomGenerator.h"
#include "gameplay/GameplayManager.h"
#include "logic/Condition.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "logic/content/ContentError.h"
#include "logic/content/LevelFile.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"

#include <csignal>
#include <fmt/format.h>
#include <random>
#include <stdexcept>
#include <utility>

namespace Vantrel::Cli
{

using namespace Gameplay;
using Visuals::GameplayManager;

namespace
{

// The level to play: one of the catalogue (with its region and number), or a level file read
// with the game's blocks (no region: "next level" replays it).
struct ChosenLevel
{
    // Points into the catalogue or at FromFile's level. That one is on the heap, so the pointer
    // stays valid when a ChosenLevel is moved.
    GameLevelData* Level = nullptr;
    GameRegionData* Region = nullptr;
    int Number = 1;
    // Owns the level when it was read from a file and is null for one of the catalogue.
    std::unique_ptr<GameLevelData> FromFile;
    // The file the level was read from, which hot reload watches.
    std::filesystem::path File;
};

// A slash or a dot makes the argument a path: "levels/a.json" is read as a file, while "level_01"
// is looked up as an id unless a regular file of that name exists, which then wins.
ChosenLevel Choose(Scenes::GameContent& content, const std::string& level)
{
    ChosenLevel chosen;
    const bool looksLikePath = level.find('/') != std::string::npos || level.find('.') != std::string::npos;
    // With an error code is_regular_file does not throw; a failed query counts as no file, and the
    // id lookup follows.
    std::error_code ec;
    if (looksLikePath || std::filesystem::is_regular_file(level, ec))
    {
        Logic::LevelFile file = Logic::LevelFile::LoadFile(level, *content.Blocks);
        chosen.FromFile = std::make_unique<GameLevelData>(file.LevelId);
        chosen.FromFile->IsUnlockedByDefault = file.IsUnlockedByDefault;
        chosen.FromFile->LogicData = std::move(file.LogicData);
        chosen.Level = chosen.FromFile.get();
        chosen.File = level;
        return chosen;
    }
    chosen.Level = content.Catalogue->FindLevel(level);
    if (chosen.Level == nullptr)
    {
        // Names the catalogue as the place of the error, since that is where the id was sought.
        throw Logic::ContentException({(content.Folder / GameData::CATALOGUE_FILE).string(), "",
                                       "no level with the id '" + level + "'"});
    }
    chosen.File = content.Folder / chosen.Level->SourceFile;
    chosen.Region = content.Catalogue->FindRegionOf(*chosen.Level);
    chosen.Number = LevelNumber(*content.Catalogue, *chosen.Level);
    return chosen;
}

// The world plays the level through the gameplay screen, from the scene "Gameplay".
void StartLevel(Engine::World& world, Scenes::GameContent& content, ChosenLevel& chosen, std::uint64_t seed)
{
    // A play-test shows no privacy notice; its end is stored as in the game.
    Scenes::SceneOptions options;
    options.StoreBeforeConsent = true;
    // The scenes are registered before one of them is requested by name below.
    Scenes::RegisterGameScenes(world, content, options);
    // The view's own chances (idle animations, throws, hints) follow the seed too.
    Engine::RandomGenerator::Shared().Seed(seed);
    // Seed and level are set before the scene is requested, so they are in place however soon it
    // loads.
    GameplayManager& manager = GameplayManager::Instance();
    manager.Seed = seed;
    manager.SetGameplayData(chosen.Region, *chosen.Level, chosen.Number);
    world.Scenes().LoadSceneAsync("Gameplay");
}

// Ctrl-C or a termination request ends a headless run as its last frame does: the world is closed
// in order, so the moment of closing is recorded for the heart clock (everything else is flushed
// as it happens).
volatile std::sig_atomic_t g_stopRequested = 0;

// Only sets a flag, which a signal handler may do with a volatile sig_atomic_t; RunHeadless looks
// at it between frames.
extern "C" void RequestStop(int)
{
    g_stopRequested = 1;
}

// Holds the two signal handlers for the length of a scope and puts the earlier ones back at its
// end.
class StopOnSignal
{
public:
    StopOnSignal()
    {
        // Cleared before the handlers are installed, so a signal that arrives right after that is
        // not lost.
        g_stopRequested = 0;
        _interrupt = std::signal(SIGINT, RequestStop);
        _terminate = std::signal(SIGTERM, RequestStop);
    }
    ~StopOnSignal()
    {
        std::signal(SIGINT, _interrupt);
        std::signal(SIGTERM, _terminate);
    }
    // A copy would restore the old handlers when it ends, while the other object still relies on
    // its own.
    StopOnSignal(const StopOnSignal&) = delete;
    StopOnSignal& operator=(const StopOnSignal&) = delete;
    bool Requested() const { return g_stopRequested != 0; }

private:
    void (*_interrupt)(int) = SIG_DFL;
    void (*_terminate)(int) = SIG_DFL;
};

// False while there is no game yet. It is also true of a level that was quit, whose status can
// still be InProgress.
bool LevelHasEnded()
{
    GameplayManager& manager = GameplayManager::Instance();
    return manager.GameInstance != nullptr && !manager.IsLevelRunning();
}

// "level_01 (seed 7): Victory, score 4520, 3 moves left, 2 stars" and a line per goal.
std::string Summary(const GameLevelData& level, std::uint64_t seed, const Logic::GameInstance& game)
{
    const Logic::GameStatus& status = *game.Status;
    // Stars follow from the score alone, whatever the outcome.
    const int stars = level.LogicData.StarsConditions.CountStars(status.Score());
    // A game still in progress is "quit" if the manager no longer runs it and "unfinished" if it
    // does.
    const std::string outcome = status.CurrentStatus() != Logic::EGameStatus::InProgress
                                    ? std::string(Logic::ToString(status.CurrentStatus()))
                                    : (LevelHasEnded() ? "quit" : "unfinished");
    std::string text =
        fmt::format("{0} (seed {1}): {2}, score {3}, {4} moves left, {5} star{6}", level.LevelId(), seed,
                    outcome, status.Score(), status.Moves(), stars, stars == 1 ? "" : "s");
    const auto& conditions = game.LevelDefinition.VictoryConditions.Conditions;
    for (std::size_t i = 0; i < conditions.size(); ++i)
    {
        const Logic::Condition& condition = conditions[i];
        std::string kinds;
        for (const Logic::BlockDefinition* definition : condition.Definitions)
        {
            kinds += (kinds.empty() ? "" : ", ") + definition->Name;
        }
        const int value = condition.GetStatus(game);
        // The meaning of the value depends on the goal: a percentage for FillBoard, otherwise what
        // is left. A status of 3 with a Value of 20 reads "3 left of 20".
        const std::string progress = condition.Type == Logic::EConditionType::FillBoard
                                         ? fmt::format("{0}% of the board filled", value)
                                     : condition.All ? fmt::format("{0} left of all", value)
                                                     : fmt::format("{0} left of {1}", value, condition.Value);
        text += fmt::format("\n  goal {0} ({1}): {2}{3}", i + 1, kinds, progress,
                            condition.IsFulfilled(game) ? ", done" : "");
    }
    return text;
}

int RunHeadless(Scenes::GameContent& content, ChosenLevel& chosen, const Arguments& arguments,
                std::uint64_t seed, std::ostream& out)
{
    // Run has already insisted on --frames, so the default of 0 does not come into play.
    const int frames = arguments.GetInt("frames", 0, 1);
    const std::optional<std::string> script = arguments.Get("script");
    std::vector<Gesture> gestures;
    if (script)
    {
        gestures = ReplayScript::LoadFile(*script);
    }
    // Declared before the host and so destroyed after it: a second signal while the world closes
    // still only sets the flag.
    const StopOnSignal stop;
    Engine::HeadlessHost host;
    StartLevel(host.GetWorld(), content, chosen, seed);
    GestureDriver driver(host, std::move(gestures));
    int ended = -1; // the frame the level ended in
    for (int frame = 0; frame < frames && !stop.Requested(); ++frame)
    {
        // The gesture's input is given before the step, so that this frame handles it.
        driver.BeforeFrame();
        host.Step();
        // Without a script every requested frame is played, even past the end of the level; only a
        // signal stops it earlier.
        if (!script)
        {
            continue;
        }
        if (LevelHasEnded())
        {
            // A few more frames, so that the end panel is up on the frame saved.
            ended = ended < 0 ? frame : ended;
            // A level that ends in frame 40 leaves the loop after frame 42 has been stepped,
            // unless --frames runs out first. Gestures still waiting are dropped.
            if (frame - ended >= 2)
            {
                break;
            }
        }
        else if (driver.Done() && GestureDriver::IsAtRest())
        {
            // The last gesture being played is not enough, because the board may still be moving
            // from it.
            break;
        }
    }
    if (const std::optional<std::string> screenshot = arguments.Get("screenshot"))
    {
        host.Render();
        if (!host.SavePNG(*screenshot))
        {
            throw Logic::ContentException({*screenshot, "", "the frame cannot be saved there"});
        }
    }
    // Null if the scene has not created the game within the frames played; a screenshot has been
    // saved by then all the same.
    const Logic::GameInstance* game = GameplayManager::Instance().GameInstance.get();
    if (game == nullptr)
    {
        throw Logic::ContentException({chosen.Level->LevelId(), "", "the level did not start"});
    }
    // A run stopped by a signal gets here too, so it still prints its final record and returns 0.
    out << EventLogWriter::FinalRecord(*game).dump() << '\n';
    return 0;
}

int RunWindow(Scenes::GameContent& content, ChosenLevel& chosen, std::uint64_t seed, std::ostream& out,
              std::ostream& err)
{
    // Held by pointer so that it can be created inside the try block and used after it.
    std::unique_ptr<Engine::SdlHost> host;
    try
    {
        host = std::make_unique<Engine::SdlHost>("Burrowburst");
    }
    catch (const std::runtime_error& e)
    {
        err << "match3 play: " << e.what() << " (--headless plays without a window)\n";
        return 1;
    }
    Engine::World& world = host->GetWorld();
    StartLevel(world, content, chosen, seed);
    out << "Playing " << chosen.Level->LevelId() << " (seed " << seed << ").\n"
        << "Drag a block onto a neighbour to swap, double-tap a special block to set it off.\n"
        << "Pause to restart or quit the level; Esc closes the window, F11 full screen.\n"
        << "Saving " << chosen.File.string() << " or blocks.json restarts the level with the same seed.\n"
        << std::flush;
    LevelReloader reloader(content.Folder, chosen.File, *chosen.Level, seed);
    // The game whose summary is already printed. The loop goes on while the end panel is up, and
    // this keeps the summary from appearing in each frame.
    const Logic::GameInstance* reported = nullptr;
    while (!Engine::Application::QuitRequested())
    {
        host->RunFrame();
        // A copy from before the poll: a problem is printed when its text changes, not again in
        // each frame while the file stays broken.
        const std::string problemBefore = reloader.Problem();
        if (reloader.Poll())
        {
            out << "Reloaded " << chosen.File.string() << ": the level restarts (seed " << seed << ").\n"
                << std::flush;
            // The restarted game may be given the address of the old one, which would then pass
            // for already reported.
            reported = nullptr;
        }
        else if (reloader.Problem() != problemBefore && !reloader.Problem().empty())
        {
            err << reloader.Problem() << '\n' << std::flush;
        }
        if (world.Keyboard().PressedThisFrame(Engine::Key::Escape))
        {
            Engine::Application::Quit();
            break;
        }
        host->WaitForNextFrame();
        // Fetched anew after the frame, which may have replaced the game.
        const Logic::GameInstance* game = GameplayManager::Instance().GameInstance.get();
        if (game != nullptr && game != reported && LevelHasEnded())
        {
            // Takes the manager's current level rather than the chosen one, because the player may
            // have gone on to the next.
            out << Summary(*GameplayManager::Instance().CurrentLevelData, seed, *game) << '\n' << std::flush;
            reported = game;
        }
    }
    // Covers a window closed in mid-level, including the Esc branch, which leaves the loop before
    // the check above. A finished level that was already reported is not repeated.
    const Logic::GameInstance* game = GameplayManager::Instance().GameInstance.get();
    if (game != nullptr && game != reported)
    {
        out << Summary(*GameplayManager::Instance().CurrentLevelData, seed, *game) << '\n';
    }
    return 0;
}

} // namespace

int PlayCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const
{
    const Arguments arguments = Arguments::Parse(
        args, {"content", "seed", "frames", "screenshot", "script", "player-data"}, {"headless"}, 1);
    if (arguments.Positionals().empty())
    {
        throw UsageError("play needs a LEVEL (a level id or a level file)");
    }
    const bool headless = arguments.Has("headless");
    // The frame count is the one limit that a run without a script is sure to have, so it must be
    // given.
    if (headless && !arguments.Has("frames"))
    {
        throw UsageError("play --headless needs --frames N");
    }
    // Only RunHeadless reads these, so with a window they are refused rather than silently
    // ignored.
    for (const char* option : {"frames", "screenshot", "script"})
    {
        if (!headless && arguments.Has(option))
        {
            throw UsageError(std::string("--") + option + " goes with --headless");
        }
    }
    // Headless runs default to seed 0 and so repeat themselves, while a window draws a new seed
    // each time. Both print or can be given the seed, so a level seen once can be asked for again.
    const std::uint64_t seed = arguments.GetUnsigned("seed", headless ? 0 : std::random_device{}());
    try
    {
        const std::filesystem::path contentFolder = ContentFolder::Resolve(arguments.Get("content"));
        if (const std::optional<std::string> playerData = arguments.Get("player-data"))
        {
            // Set before the lock is taken, so that the lock is for the folder this play-test
            // stores in.
            Engine::Application::SetPersistentDataPath(*playerData);
        }
        // The play-test's end is stored: it waits for a copy of the game on the same data.
        const std::unique_ptr<Engine::PlayerDataLock> lock = PlayerFolder::LockForPlay(err);
        // Declared before the content and the level, the lock is released after both are gone, and
        // after the host has closed.
        if (lock == nullptr)
        {
            return 1;
        }
        // The data path is set before the content is loaded and before any scene starts.
        Engine::Application::SetDataPath(contentFolder);
        Engine::ImageLibrary::Clear(); // pictures are read from this content folder
        const std::unique_ptr<Scenes::GameContent> content = Scenes::GameContent::Load(contentFolder);
        ChosenLevel chosen = Choose(*content, arguments.Positionals()[0]);
        return headless ? RunHeadless(*content, chosen, arguments, seed, out)
                        : RunWindow(*content, chosen, seed, out, err);
    }
    catch (const Logic::ContentException& e)
    {
        err << e.Error.ToString() << '\n';
        return 1;
    }
}

} // namespace Vantrel::Cli
