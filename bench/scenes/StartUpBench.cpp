// Start-up of the game without a window (540 x 960, software drawing): from a new world to the
// first frame drawn, and to the title screen drawn (the main menu with the privacy notice of a
// first start), over a fresh player store. The game's content is loaded once, as the process does
// before its first scene. `match3 --timings` measures the same in the window, from the start of
// the process.

#include "engine/platform/HeadlessHost.h"
#include "engine/render/ImageLibrary.h"
#include "engine/services/Application.h"
#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "menu/UIMainMenuPanel.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "ui/UIManager.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace
{

std::filesystem::path StoreFolder()
{
    return std::filesystem::temp_directory_path() / ("bb_startup_bench_" + std::to_string(::getpid()));
}

bool TitleScreenShown()
{
    const Vantrel::UIManager* ui = Vantrel::UIManager::Instance();
    const auto* title = ui != nullptr ? ui->CheckForInstantiated<Vantrel::UIMainMenuPanel>() : nullptr;
    return title != nullptr && title->IsVisible;
}

void StartUp(benchmark::State& state, bool toTitle)
{
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
    const std::filesystem::path content = std::filesystem::path(BB_BINARY_DIR) / "cli" / "content";
    Engine::Application::SetDataPath(content);
    const auto game = Vantrel::Scenes::GameContent::Load(content);
    Engine::ManualClock clock;
    for (auto _ : state) // NOLINT(clang-analyzer-deadcode.DeadStores)
    {
        state.PauseTiming();
        std::filesystem::remove_all(StoreFolder());
        Engine::Application::SetPersistentDataPath(StoreFolder());
        Engine::ImageLibrary::Clear(); // pictures are read anew, as by a new process
        state.ResumeTiming();

        auto host = std::make_unique<Engine::HeadlessHost>();
        Vantrel::Scenes::RegisterGameScenes(host->GetWorld(), *game, {&clock});
        host->GetWorld().Scenes().LoadSceneAsync("Intro");
        host->Step();
        host->Render();
        int frames = 1;
        while (toTitle && !TitleScreenShown() && frames < 10)
        {
            host->Step();
            host->Render();
            ++frames;
        }
        state.counters["frames"] = frames;

        state.PauseTiming(); // closing the world is not start-up
        host.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(StoreFolder());
}

void BM_FirstFrame(benchmark::State& state)
{
    StartUp(state, false);
}

void BM_TitleScreenShown(benchmark::State& state)
{
    StartUp(state, true);
}

} // namespace

BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TitleScreenShown)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
