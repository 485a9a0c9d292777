/*
 * Measures how much processor time the game uses, and how many frames it draws, while its window
 * sits idle on one screen. MeasureIdle loads the content, steps the host until the wanted screen
 * is up, lets it settle, and then takes the difference of the CPU and frame counters across a
 * timed run. RunFor drives the settling and the measured stretch alike, and ToJson and FromJson
 * carry the result as text.
 */
#include "IdleCost.h"

#include "cli/StartTimings.h"
#include "engine/platform/SdlHost.h"
#include "engine/services/Application.h"
#include "menu/UIMainMenuPanel.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "ui/UIManager.h"

#include <SDL.h>
#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>

namespace Product
{

namespace
{
using Clock = std::chrono::steady_clock;

// User plus system time of the whole process, all threads included, since it started; only the
// difference of two readings is meaningful.
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the window's frames as burrowburst does for a while, doing `each` after every frame.
template <typename Each> void RunFor(Engine::SdlHost& host, double seconds, Each each)
{
    // A timer event ends a wait in the background, where the host sleeps until an event.
    const SDL_TimerID timer = SDL_AddTimer(
        static_cast<Uint32>(seconds * 1000.0) + 1,
        [](Uint32, void*) -> Uint32
        {
            // SDL runs this callback on its timer thread, so it only pushes an event; returning 0
            // makes the timer fire once.
            SDL_Event event{};
            event.type = SDL_USEREVENT;
            SDL_PushEvent(&event);
            return 0;
        },
        nullptr);
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // The deadline is checked between frames, so a run can overshoot. The timer is set 1 ms longer
    // than the run (3.0 s gives 3001 ms), to wake a sleeping host once the deadline is due.
    while (Clock::now() < end && !Engine::Application::QuitRequested())
    {
        host.RunFrame();
        each();
        host.WaitForNextFrame();
    }
    // After an early quit the timer is still pending, and its event would otherwise land in a
    // later run.
    SDL_RemoveTimer(timer);
}

bool TitleShown()
{
    Vantrel::UIManager* ui = Vantrel::UIManager::Instance();
    const auto* title = ui != nullptr ? ui->CheckForInstantiated<Vantrel::UIMainMenuPanel>() : nullptr;
    return title != nullptr && title->IsVisible;
}
} // namespace

std::string IdleCost::ToJson() const
{
    return nlohmann::json{
        {"screen", Screen}, {"cpu", CpuPercent}, {"frames", FramesDrawn}, {"seconds", Seconds}}
        .dump();
}

IdleCost IdleCost::FromJson(const std::string& text)
{
    const nlohmann::json json = nlohmann::json::parse(text);
    // Values are matched to fields by position, so this order must follow the struct's; a missing
    // key throws.
    return {json.at("screen"), json.at("cpu"), json.at("frames"), json.at("seconds")};
}

IdleCost MeasureIdle(const std::filesystem::path& contentFolder, const std::filesystem::path& playerData,
                     const std::string& screen, double seconds)
{
    if (screen != "title" && screen != "map" && screen != "minimised")
    {
        throw std::invalid_argument("no idle screen " + screen);
    }
    SDL_InitSubSystem(SDL_INIT_TIMER);
    Engine::Application::SetPersistentDataPath(playerData);
    Engine::Application::SetDataPath(contentFolder);
    const std::unique_ptr<Vantrel::Scenes::GameContent> content =
        Vantrel::Scenes::GameContent::Load(contentFolder);
    Engine::SdlHost host("Burrowburst");
    Vantrel::Scenes::RegisterGameScenes(host.GetWorld(), *content, {});
    host.GetWorld().Scenes().LoadSceneAsync("Intro");

    std::ostringstream ignored;
    Vantrel::Cli::StartTimings start(host, ignored);
    bool ready = false;
    for (int frame = 0; frame < 100000 && !ready && !Engine::Application::QuitRequested(); ++frame)
    {
        host.RunFrame();
        if (screen == "map")
        {
            start.AfterFrame();
        }
        // "minimised" also waits for the title, and is minimised only after settling.
        ready = screen == "map" ? start.MapInteractive() : TitleShown();
        host.WaitForNextFrame();
    }
    if (!ready)
    {
        throw std::runtime_error("the " + screen + " screen did not come up");
    }
    // Settled: the screen's opening animations are over and the host has gone idle.
    RunFor(host, 3.0, [] {});
    if (screen == "minimised")
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_MINIMIZED;
        SDL_PushEvent(&event);
        RunFor(host, 0.5, [] {});
    }
    const std::uint64_t framesBefore = host.FramesDrawn();
    const double cpuBefore = CpuSeconds();
    const Clock::time_point from = Clock::now();
    RunFor(host, seconds, [] {});
    const double wall = std::chrono::duration<double>(Clock::now() - from).count();
    IdleCost cost;
    cost.Screen = screen;
    cost.Seconds = wall;
    // Divides by measured time, not requested time: 0.2 CPU seconds over 10 gives 2. Several busy
    // threads can exceed 100.
    cost.CpuPercent = 100.0 * (CpuSeconds() - cpuBefore) / wall;
    cost.FramesDrawn = static_cast<int>(host.FramesDrawn() - framesBefore);
    return cost;
}

} // namespace Product
