// The level map of the main menu without a window (540 x 960, software drawing), with the 30
// levels of the game and with 300 (the game's regions ten times over): the build, spread over
// frames behind its overlay, counted frame by frame (update and drawing; the slowest frame is
// the figure to keep under 16 ms), and a built map scrolled up and down with the mouse wheel
// (heap allocations per frame, which should be none).

#include "bench/AllocationCounter.h"
#include "economy/GameData.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/ImageLibrary.h"
#include "engine/services/Application.h"
#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "menu/UIMainMenuLevelsPanel.h"
#include "menu/UIMainMenuPanel.h"
#include "menu/UIPrivacyPolicyPanel.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace
{

using Clock = std::chrono::steady_clock;

std::filesystem::path StoreFolder()
{
    return std::filesystem::temp_directory_path() / ("bb_map_bench_" + std::to_string(::getpid()));
}

// The game's content with its regions repeated `times` times (levels renamed to stay unique).
std::unique_ptr<Vantrel::Scenes::GameContent> Content(int times)
{
    const std::filesystem::path folder = std::filesystem::path(BB_BINARY_DIR) / "cli" / "content";
    auto content = Vantrel::Scenes::GameContent::Load(folder);
    const std::vector<Vantrel::GameRegionData> shipped = content->Catalogue->Regions;
    content->Catalogue->Regions.clear();
    for (int copy = 0; copy < times; ++copy)
    {
        for (const Vantrel::GameRegionData& region : shipped)
        {
            Vantrel::GameRegionData& repeated = content->Catalogue->Regions.emplace_back(region);
            repeated.Levels.clear();
            for (const Vantrel::GameLevelData& level : region.Levels)
            {
                Vantrel::GameLevelData& renamed =
                    repeated.Levels.emplace_back(level.LevelId() + "_" + std::to_string(copy));
                renamed.IsUnlockedByDefault = level.IsUnlockedByDefault;
                renamed.DescriptionLocKey = level.DescriptionLocKey;
                renamed.LogicData = level.LogicData;
            }
        }
    }
    return content;
}

template <typename T> T* Panel()
{
    const Vantrel::UIManager* ui = Vantrel::UIManager::Instance();
    return ui != nullptr ? ui->CheckForInstantiated<T>() : nullptr;
}

// The game up to its title screen, the privacy notice accepted: the next tap opens the map.
std::unique_ptr<Engine::HeadlessHost> TitleScreen(Vantrel::Scenes::GameContent& content,
                                                  const Engine::IClock& clock)
{
    std::filesystem::remove_all(StoreFolder());
    Engine::Application::SetPersistentDataPath(StoreFolder());
    auto host = std::make_unique<Engine::HeadlessHost>();
    Vantrel::Scenes::RegisterGameScenes(host->GetWorld(), content, {&clock});
    host->GetWorld().Scenes().LoadSceneAsync("Intro");
    host->Step(4);
    host->Tap(*Panel<Vantrel::UIPrivacyPolicyPanel>()->Refs().AcceptButton->GetGameObject());
    // The title screen settles (its pictures drawn at their exact sizes).
    for (int frame = 0; frame < 40; ++frame)
    {
        host->Step();
        host->Render();
    }
    return host;
}

bool MapShown()
{
    const auto* map = Panel<Vantrel::UIMainMenuLevelsPanel>();
    return map != nullptr && !map->IsBuilding() && !map->Refs().LoadingOverlay->ActiveSelf();
}

void BM_MapBuild(benchmark::State& state)
{
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
    Engine::Application::SetDataPath(std::filesystem::path(BB_BINARY_DIR) / "cli" / "content");
    const auto content = Content(static_cast<int>(state.range(0)));
    Engine::ManualClock clock;
    double slowest = 0.0;
    double slowestUpdate = 0.0;
    int frames = 0;
    for (auto _ : state) // NOLINT(clang-analyzer-deadcode.DeadStores)
    {
        state.PauseTiming();
        auto host = TitleScreen(*content, clock);
        // The tap on play: press in one frame, release in the next, which shows the map.
        host->Press(*Engine::HeadlessHost::ScreenPointOf(
            *Panel<Vantrel::UIMainMenuPanel>()->Refs().LevelsButton->GetGameObject()));
        host->Step();
        host->Render();
        host->Release();
        state.ResumeTiming();
        frames = 0;
        int after = 0;
        // Until the map shows, and a second more (pictures settle at their drawn size).
        while (after < 60 && frames < 1000)
        {
            const Clock::time_point start = Clock::now();
            host->Step();
            const Clock::time_point updated = Clock::now();
            host->Render();
            slowest =
                std::max(slowest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            slowestUpdate =
                std::max(slowestUpdate, std::chrono::duration<double, std::milli>(updated - start).count());
            ++frames;
            after += MapShown() ? 1 : 0;
        }
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
    state.counters["levels"] = static_cast<double>(content->Catalogue->GetTotalLevelsCount());
    state.counters["frames"] = frames;
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["slowest_update_ms"] = slowestUpdate;
    std::filesystem::remove_all(StoreFolder());
}

void BM_MapScroll(benchmark::State& state)
{
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
    Engine::Application::SetDataPath(std::filesystem::path(BB_BINARY_DIR) / "cli" / "content");
    const auto content = Content(static_cast<int>(state.range(0)));
    Engine::ManualClock clock;
    auto host = TitleScreen(*content, clock);
    host->Tap(*Panel<Vantrel::UIMainMenuPanel>()->Refs().LevelsButton->GetGameObject());
    while (!MapShown())
    {
        host->Step();
        host->Render();
    }
    const Engine::Vector2 middle{270.0f, 480.0f};
    host->MoveTo(middle);
    // Up the map and back down a few times, so that every picture and text on the way has been
    // drawn, and drawn at its exact size once it stood still long enough.
    const auto scroll = [&host](int steps, float direction)
    {
        for (int i = 0; i < steps; ++i)
        {
            host->Wheel(direction);
            host->Step();
            host->Render();
        }
    };
    const int steps = 40;
    for (int pass = 0; pass < 3; ++pass)
    {
        scroll(steps, 1.0f);
        scroll(steps, -1.0f);
    }
    std::size_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) // NOLINT(clang-analyzer-deadcode.DeadStores)
    {
        const std::size_t before = g_allocations.load();
        scroll(steps, 1.0f);
        scroll(steps, -1.0f);
        allocations += g_allocations.load() - before;
        frames += static_cast<std::int64_t>(2 * steps);
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.SetItemsProcessed(frames);
    host.reset();
    std::filesystem::remove_all(StoreFolder());
}

} // namespace

BENCHMARK(BM_MapBuild)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MapScroll)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
