// The game in the browser: the player's data folder loaded from IndexedDB first, then the content
// (packed with the page's data) read, the window made on the page's canvas and the scene "Intro"
// loaded; every frame after that is one of the browser's animation frames.

#include "engine/platform/BrowserStorage.h"
#include "engine/platform/SdlHost.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "web/BrowserPage.h"
#ifdef BB_TEST_HOOKS
#include "web/TestHooks.h"
#endif

#include <emscripten.h>
#include <exception>
#include <memory>

namespace
{

constexpr const char* CONTENT_FOLDER = "/content";

struct Game
{
    std::unique_ptr<Vantrel::Scenes::GameContent> Content;
    std::unique_ptr<Engine::SdlHost> Host;
    bool Started = false;
};

Game& TheGame()
{
    static Game game;
    return game;
}

void Frame()
{
    Game& game = TheGame();
#ifdef BB_TEST_HOOKS
    Vantrel::Web::TestHooks::BeforeFrame();
#endif
    game.Host->RunFrame();
#ifdef BB_TEST_HOOKS
    Vantrel::Web::TestHooks::AfterFrame(*game.Host);
#endif
    if (!game.Started)
    {
        game.Started = true;
        Vantrel::Web::PageStarted();
    }
}

void Start(void*)
{
    Game& game = TheGame();
    try
    {
        game.Content = Vantrel::Scenes::GameContent::Load(CONTENT_FOLDER);
        int width = 0, height = 0;
        Vantrel::Web::CanvasSize(width, height);
        game.Host = std::make_unique<Engine::SdlHost>("Burrowburst", width, height);
    }
    catch (const std::exception& e)
    {
        Engine::Log::ErrorFormat("The game cannot start: {0}", e.what());
        Vantrel::Web::PageFailed(e.what());
        return;
    }
    Engine::World& world = game.Host->GetWorld();
    Vantrel::Scenes::SceneOptions options;
#ifdef BB_TEST_HOOKS
    Vantrel::Web::TestHooks::Prepare(options);
#endif
    Vantrel::Scenes::RegisterGameScenes(world, *game.Content, options);
    world.Scenes().LoadSceneAsync("Intro");
    emscripten_set_main_loop(Frame, 0, 0);
}

} // namespace

int main()
{
    Engine::Application::SetDataPath(CONTENT_FOLDER);
    Engine::Application::SetPersistentDataPath(Engine::BrowserStorage::FOLDER);
    // The store opens (with the first scene) only once IndexedDB has filled the folder.
    Engine::BrowserStorage::Mount(&Start, nullptr);
    return 0;
}
