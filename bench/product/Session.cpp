/*
 * Plays many levels in one window and one process, and reports how memory develops, as JSON that a
 * parent can read back. PlaySession lists the catalogue's levels and opens the host once; for each
 * turn it gives the manager a level, lets PlayToTheEnd drive bot and host, then reads the
 * process's memory figures from /proc. The manager is a singleton shared by these steps, so a
 * level must be set on it before the scene is loaded or restarted.
 */
#include "Session.h"

#include "app/GameApp.h"
#include "app/GameStateManager.h"
#include "app/GameplayGameState.h"
#include "app/LevelChoice.h"
#include "cli/BotPlayer.h"
#include "economy/GameData.h"
#include "economy/InventoryManager.h"
#include "engine/platform/SdlHost.h"
#include "engine/services/Application.h"
#include "engine/services/RandomGenerator.h"
#include "gameplay/GameplayManager.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unistd.h>

namespace Product
{

namespace
{
using Vantrel::Gameplay::Visuals::GameplayManager;

// A figure of /proc/self/status in kB: VmHWM, the peak resident memory so far, or VmRSS.
long StatusKb(const char* field)
{
    // Yields 0 if the file can't be read or the field isn't there, so callers must not divide by
    // the result unchecked.
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(field) + ":";
    for (std::string line; std::getline(status, line);)
    {
        // Matches at the start of the line, colon included, so a field whose name merely begins
        // the same doesn't count.
        if (line.rfind(prefix, 0) == 0)
        {
            // From "VmHWM:    51234 kB" this takes 51234: stol skips the leading blanks and stops
            // at the unit.
            return std::stol(line.substr(prefix.size()));
        }
    }
    return 0;
}

long PeakResidentKb()
{
    return StatusKb("VmHWM");
}

// Plays the level on screen until it has ended and its end panel had time to come up.
void PlayToTheEnd(Engine::SdlHost& host, Vantrel::Cli::BotPlayer& bot, int maxFrames)
{
    GameplayManager& manager = GameplayManager::Instance();
    int endedAt = -1;
    for (int frame = 0; frame < maxFrames && (endedAt < 0 || frame - endedAt < 60); ++frame)
    {
        bot.BeforeFrame();
        host.RunFrame();
        // After a restart the manager may still show the previous level, already ended, so the
        // first frames (0 to 10) can't count as the end of this one.
        if (endedAt < 0 && manager.GameInstance != nullptr && frame > 10 && !manager.IsLevelRunning())
        {
            endedAt = frame;
        }
    }
}
} // namespace

std::string SessionReport::ToJson() const
{
    return nlohmann::json{{"width", Width},
                          {"height", Height},
                          {"levels", Levels},
                          {"resizes", Resizes},
                          {"first", PeakAfterFirstKb},
                          {"peak", PeakKb},
                          {"perLevel", PeakPerLevelKb},
                          {"residentPerLevel", ResidentPerLevelKb}}
        .dump();
}

SessionReport SessionReport::FromJson(const std::string& text)
{
    // The keys must match those of ToJson; a missing one throws instead of leaving a zero in the
    // report.
    const nlohmann::json json = nlohmann::json::parse(text);
    SessionReport report;
    report.Width = json.at("width");
    report.Height = json.at("height");
    report.Levels = json.at("levels");
    report.Resizes = json.at("resizes");
    report.PeakAfterFirstKb = json.at("first");
    report.PeakKb = json.at("peak");
    report.PeakPerLevelKb = json.at("perLevel").get<std::vector<long>>();
    report.ResidentPerLevelKb = json.at("residentPerLevel").get<std::vector<long>>();
    return report;
}

SessionReport PlaySession(const std::filesystem::path& contentFolder, int width, int height, int levels,
                          int resizes, std::uint64_t seed)
{
    namespace fs = std::filesystem;
    // One store per process, emptied first, so that nothing a former process with the same id left
    // behind is played on.
    const fs::path store = fs::temp_directory_path() / ("bb-product-session-" + std::to_string(::getpid()));
    fs::remove_all(store);
    Engine::Application::SetPersistentDataPath(store);
    Engine::Application::SetDataPath(contentFolder);
    const std::unique_ptr<Vantrel::Scenes::GameContent> content =
        Vantrel::Scenes::GameContent::Load(contentFolder);
    // Holds pointers into the catalogue's own lists, so these lists must not change while the
    // session runs.
    std::vector<std::pair<Vantrel::GameRegionData*, Vantrel::GameLevelData*>> played;
    for (Vantrel::GameRegionData& region : content->Catalogue->Regions)
    {
        for (Vantrel::GameLevelData& level : region.Levels)
        {
            played.emplace_back(&region, &level);
        }
    }
    if (played.empty())
    {
        throw std::runtime_error("the catalogue has no level");
    }

    SessionReport report;
    report.Width = width;
    report.Height = height;
    {
        Engine::SdlHost host("Burrowburst", width, height);
        host.SetFixedStep(1.0f / 60.0f); // every frame drawn, none waited for
        Vantrel::Scenes::RegisterGameScenes(host.GetWorld(), *content);
        Engine::RandomGenerator::Shared().Seed(seed);
        GameplayManager& manager = GameplayManager::Instance();
        manager.Seed = seed;
        Vantrel::Cli::BotPlayer bot(host, Vantrel::Cli::BotOptions{}, seed);
        // Sizes around the session's own, each a window's size a player may drag to.
        const float scales[] = {0.8f, 1.0f, 0.9f, 0.75f, 1.0f};
        for (int index = 0; index < levels; ++index)
        {
            // Starts again from the first level when the session is longer than the catalogue:
            // with 8 levels, index 8 is level 0 again.
            auto [region, level] = played[static_cast<std::size_t>(index) % played.size()];
            manager.SetGameplayData(region, *level, Vantrel::LevelNumber(*content->Catalogue, *level));
            if (index == 0)
            {
                host.GetWorld().Scenes().LoadSceneAsync("Gameplay");
            }
            else
            {
                // The scene stays loaded after the first level, so later ones begin by a restart
                // request, which comes after the hearts are changed and the new level is set.
                Vantrel::GameApp::Instance()->Services().Records.Inventory->ModifyHearts(5);
                Vantrel::GameStateManager::Instance()
                    .GetState<Vantrel::GameplayGameState>()
                    ->OnRestartRequested();
            }
            PlayToTheEnd(host, bot, 12000);
            // The peak covers the process's whole life and so doesn't fall from level to level;
            // the resident figure beside it can.
            report.PeakPerLevelKb.push_back(PeakResidentKb());
            report.ResidentPerLevelKb.push_back(StatusKb("VmRSS"));
            if (index == 0)
            {
                report.PeakAfterFirstKb = report.PeakPerLevelKb.back();
            }
            // Five resizes spread over the session.
            if (report.Resizes < resizes && (index + 1) % std::max(1, levels / resizes) == 0)
            {
                // Scales apply to the session's original size, not the current one, so they don't
                // compound: 1080 x 1920 at 0.75 gives 810 x 1440.
                const float scale = scales[report.Resizes % 5];
                host.SetWindowSize(static_cast<int>(static_cast<float>(width) * scale),
                                   static_cast<int>(static_cast<float>(height) * scale));
                ++report.Resizes;
            }
            ++report.Levels;
        }
    }
    report.PeakKb = PeakResidentKb();
    fs::remove_all(store);
    return report;
}

} // namespace Product
