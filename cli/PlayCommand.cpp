#include "cli/PlayCommand.h"

#include "cli/Arguments.h"
#include "cli/EventLogWriter.h"
#include "cli/GestureDriver.h"
#include "cli/LevelLocator.h"
#include "cli/PlaySession.h"
#include "cli/UsageError.h"
#include "economy/GameData.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/platform/SdlHost.h"
#include "engine/render/ImageLibrary.h"
#include "engine/services/Application.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "logic/content/ContentError.h"

#include <random>
#include <stdexcept>
#include <utility>

namespace Vantrel::Cli
{

using namespace Gameplay;

namespace
{
// The region pictures of the level from catalogue.json, when the catalogue lists it.
Scenes::GameViewBuilder::Settings RegionArt(const LevelLocator& locator)
{
    Scenes::GameViewBuilder::Settings settings;
    std::vector<Logic::ContentError> errors;
    const std::unique_ptr<GameData> catalogue =
        GameData::Load(locator.Content().Folder(), locator.Content().Blocks(), errors);
    if (catalogue == nullptr)
    {
        return settings;
    }
    for (const GameRegionData& region : catalogue->Regions)
    {
        for (const GameLevelData& level : region.Levels)
        {
            if (level.LevelId() == locator.Level().LevelId)
            {
                settings.Backdrop = region.LevelsBackground;
                settings.Surface = region.LevelsSurface;
                return settings;
            }
        }
    }
    return settings;
}

int RunHeadless(const LevelLocator& locator, const Arguments& arguments, std::uint64_t seed,
                std::ostream& out)
{
    const int frames = arguments.GetInt("frames", 0, 1);
    const std::optional<std::string> script = arguments.Get("script");
    std::vector<Gesture> gestures;
    if (script)
    {
        gestures = ReplayScript::LoadFile(*script);
    }
    Engine::HeadlessHost host;
    PlaySession session(locator.Level(), locator.Content().Blocks(), RegionArt(locator));
    session.Start(seed);
    GestureDriver driver(host, session, std::move(gestures));
    for (int frame = 0; frame < frames; ++frame)
    {
        driver.BeforeFrame();
        host.Step();
        if (script && ((driver.Done() && session.IsAtRest()) || (session.HasEnded() && session.IsStill())))
        {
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
    out << EventLogWriter::FinalRecord(session.Game()).dump() << '\n';
    return 0;
}

int RunWindow(const LevelLocator& locator, std::uint64_t seed, std::ostream& out, std::ostream& err)
{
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
    std::random_device entropy;
    PlaySession session(locator.Level(), locator.Content().Blocks(), RegionArt(locator));
    session.Start(seed);
    out << "Playing " << session.Name() << ".\n"
        << "Drag a block onto a neighbour to swap, double-tap a special block to set it off.\n"
        << "R: restart with a new seed, Esc: quit, F11: full screen.\n"
        << std::flush;
    bool reported = false;
    std::pair<int, int> shown{-1, -1}; // moves and score in the title
    Engine::World& world = host->GetWorld();
    while (!Engine::Application::QuitRequested())
    {
        host->RunFrame();
        const Engine::KeyboardInput& keys = world.Keyboard();
        if (keys.PressedThisFrame(Engine::Key::Escape))
        {
            Engine::Application::Quit();
            break;
        }
        if (keys.PressedThisFrame(Engine::Key::R))
        {
            if (!reported)
            {
                out << session.Summary() << '\n';
            }
            session.Start(entropy());
            out << "Restarted with seed " << session.Seed() << ".\n" << std::flush;
            reported = false;
        }
        if (!reported && session.HasEnded() && session.IsStill())
        {
            out << session.Summary() << '\n' << std::flush;
            reported = true;
        }
        const Logic::GameStatus& status = *session.Game().Status;
        if (const std::pair now{status.Moves(), status.Score()}; now != shown)
        {
            shown = now;
            host->SetTitle(session.Title());
        }
    }
    if (!reported)
    {
        out << session.Summary() << '\n';
    }
    return 0;
}
} // namespace

int PlayCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const
{
    const Arguments arguments =
        Arguments::Parse(args, {"content", "seed", "frames", "screenshot", "script"}, {"headless"}, 1);
    if (arguments.Positionals().empty())
    {
        throw UsageError("play needs a LEVEL (a level id or a level file)");
    }
    const bool headless = arguments.Has("headless");
    if (headless && !arguments.Has("frames"))
    {
        throw UsageError("play --headless needs --frames N");
    }
    for (const char* option : {"frames", "screenshot", "script"})
    {
        if (!headless && arguments.Has(option))
        {
            throw UsageError(std::string("--") + option + " goes with --headless");
        }
    }
    const std::uint64_t seed = arguments.GetUnsigned("seed", headless ? 0 : std::random_device{}());
    try
    {
        const std::string content = arguments.GetString("content", "content");
        const LevelLocator locator(content, arguments.Positionals()[0]);
        Engine::Application::SetDataPath(content);
        Engine::ImageLibrary::Clear(); // pictures are read from this content folder

        return headless ? RunHeadless(locator, arguments, seed, out) : RunWindow(locator, seed, out, err);
    }
    catch (const Logic::ContentException& e)
    {
        err << e.Error.ToString() << '\n';
        return 1;
    }
}

} // namespace Vantrel::Cli
