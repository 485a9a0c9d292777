/*
 * Prepares everything the windowed game needs, then runs its frames until a quit is requested. The
 * order matters: the player data path is set before the lock is taken, and the content is loaded
 * before the window opens. Locals are destroyed in reverse, so the host goes before the content
 * its scenes were given, and the lock goes last.
 */
#include "cli/GameCommand.h"

#include "cli/Arguments.h"
#include "cli/ContentFolder.h"
#include "cli/PlayerFolder.h"
#include "cli/PurchaseFailureOption.h"
#include "cli/StartTimings.h"
#include "engine/platform/SdlHost.h"
#include "engine/services/Application.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"

#include <stdexcept>

namespace Vantrel::Cli
{

// Returns 0 after a normal close and 1 when the lock or the window cannot be had.
int GameCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const
{
    const Arguments arguments =
        Arguments::Parse(args, {"content", "player-data", "fail-purchases"}, {"timings"}, 0);
    Scenes::SceneOptions options;
    if (const auto reason = arguments.Get("fail-purchases"))
    {
        options.Shop.FailPurchases = ParsePurchaseFailure(*reason);
    }
    const std::filesystem::path contentFolder = ContentFolder::Resolve(arguments.Get("content"));
    if (const auto playerData = arguments.Get("player-data"))
    {
        Engine::Application::SetPersistentDataPath(*playerData);
    }
    // One copy of the game on a player's data at a time, held until the game closes.
    const std::unique_ptr<Engine::PlayerDataLock> lock = PlayerFolder::LockForGame(err);
    if (lock == nullptr)
    {
        return 1;
    }
    Engine::Application::SetDataPath(contentFolder);
    const std::unique_ptr<Scenes::GameContent> content = Scenes::GameContent::Load(contentFolder);

    // Declared outside the try so that only opening the window is guarded: a runtime_error from a
    // later frame is not reported as a missing display.
    std::unique_ptr<Engine::SdlHost> host;
    try
    {
        host = std::make_unique<Engine::SdlHost>("Burrowburst");
    }
    catch (const std::runtime_error& e)
    {
        err << _program << ": no display to open the game window on (" << e.what()
            << "); without a window: match3 play LEVEL --headless --frames N --screenshot FILE\n";
        return 1;
    }
    Engine::World& world = host->GetWorld();
    Scenes::RegisterGameScenes(world, *content, options);
    world.Scenes().LoadSceneAsync("Intro");

    const bool timings = arguments.Has("timings");
    StartTimings moments(*host, out);
    while (!Engine::Application::QuitRequested())
    {
        host->RunFrame();
        if (timings)
        {
            moments.AfterFrame();
        }
        // Waits after the timings are taken, so the pause is not counted in the frame just
        // measured.
        host->WaitForNextFrame();
    }
    return 0;
}

} // namespace Vantrel::Cli
