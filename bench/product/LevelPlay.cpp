/*
 * Plays one level in this process, times its frames, and turns the report into JSON and back so
 * that a parent process can read it. PlayLevel points the engine at a store of its own, loads the
 * content and seeds the random sources; then the bot's input alternates with a timed step and
 * render until shortly after the level ends. A frame's time goes to the entry of the latest
 * gesture, so a cascade's position in the list is its move number less one.
 */
#include "LevelPlay.h"

#include "app/LevelChoice.h"
#include "cli/BotPlayer.h"
#include "cli/GestureDriver.h"
#include "economy/GameData.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/services/Application.h"
#include "engine/services/RandomGenerator.h"
#include "gameplay/GameplayManager.h"
#include "logic/GameStatus.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unistd.h>

namespace Product
{

using Vantrel::Gameplay::Visuals::GameplayManager;

std::string LevelPlayReport::ToJson() const
{
    nlohmann::json cascades = nlohmann::json::array();
    for (const Cascade& cascade : Cascades)
    {
        // A cascade travels as a bare array in this order, for example [12, 30.5, 4.1]; FromJson
        // reads it back by position.
        cascades.push_back({cascade.Frames, cascade.TotalMs, cascade.WorstMs});
    }
    return nlohmann::json{{"level", Level},       {"outcome", Outcome},          {"frames", Frames},
                          {"cascades", cascades}, {"recorded", RecordedCascade}, {"recordedMs", RecordedMs}}
        .dump();
}

LevelPlayReport LevelPlayReport::FromJson(const std::string& text)
{
    // Text that isn't JSON, or lacks a key, throws here or at the lookups below. PeakResidentKb
    // isn't in the text and stays 0.
    const nlohmann::json json = nlohmann::json::parse(text);
    LevelPlayReport report;
    report.Level = json.at("level").get<std::string>();
    report.Outcome = json.at("outcome").get<std::string>();
    report.Frames = json.at("frames").get<int>();
    for (const nlohmann::json& cascade : json.at("cascades"))
    {
        report.Cascades.push_back(
            {cascade.at(0).get<int>(), cascade.at(1).get<double>(), cascade.at(2).get<double>()});
    }
    report.RecordedCascade = json.at("recorded").get<int>();
    report.RecordedMs = json.at("recordedMs").get<std::vector<double>>();
    return report;
}

LevelPlayReport PlayLevel(const std::filesystem::path& contentFolder, const std::string& levelId,
                          std::uint64_t seed, int recordCascade, int maxFrames)
{
    namespace fs = std::filesystem;
    // The process id keeps plays running at the same time out of each other's store.
    const fs::path store = fs::temp_directory_path() / ("bb-product-play-" + std::to_string(::getpid()));
    fs::remove_all(store);
    Engine::Application::SetPersistentDataPath(store);
    Engine::Application::SetDataPath(contentFolder);
    // Declared outside the host's block, so the content outlives the host and the scenes
    // registered with it.
    const std::unique_ptr<Vantrel::Scenes::GameContent> content =
        Vantrel::Scenes::GameContent::Load(contentFolder);
    Vantrel::GameLevelData* level = content->Catalogue->FindLevel(levelId);
    if (level == nullptr)
    {
        throw std::runtime_error("no level " + levelId + " in the catalogue");
    }

    LevelPlayReport report;
    report.Level = levelId;
    report.RecordedCascade = recordCascade;
    {
        Engine::HeadlessHost host(540, 960);
        Vantrel::Scenes::RegisterGameScenes(host.GetWorld(), *content);
        // The shared generator, the manager and the bot all get the same seed before play begins,
        // so that a move number means the same cascade in a later play.
        Engine::RandomGenerator::Shared().Seed(seed);
        GameplayManager& manager = GameplayManager::Instance();
        manager.Seed = seed;
        manager.SetGameplayData(content->Catalogue->FindRegionOf(*level), *level,
                                Vantrel::LevelNumber(*content->Catalogue, *level));
        host.GetWorld().Scenes().LoadSceneAsync("Gameplay");
        Vantrel::Cli::BotPlayer bot(host, Vantrel::Cli::EBotKind::Greedy, seed);

        int endedAt = -1;
        // Runs 30 frames counted from the one that saw the end: with endedAt 100, frame 129 is the
        // last.
        for (int frame = 0; frame < maxFrames && (endedAt < 0 || frame - endedAt < 30); ++frame)
        {
            bot.BeforeFrame();
            const auto start = std::chrono::steady_clock::now();
            host.Step();
            host.Render();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            ++report.Frames;
            const bool running = manager.IsLevelRunning();
            if (running && bot.Gestures() > 0 && !Vantrel::Cli::GestureDriver::IsAtRest())
            {
                // Grows the list to the gesture count; a gesture that had no moving frame keeps a
                // zero entry, so later moves don't shift.
                report.Cascades.resize(static_cast<std::size_t>(bot.Gestures()));
                LevelPlayReport::Cascade& cascade = report.Cascades.back();
                ++cascade.Frames;
                cascade.TotalMs += ms;
                cascade.WorstMs = std::max(cascade.WorstMs, ms);
                if (bot.Gestures() == recordCascade)
                {
                    report.RecordedMs.push_back(ms);
                }
            }
            // Before the level starts it isn't running either, hence the check that a game exists.
            if (!running && manager.GameInstance != nullptr && endedAt < 0)
            {
                endedAt = frame;
            }
        }
        const Vantrel::Gameplay::Logic::GameInstance* game = manager.GameInstance.get();
        report.Outcome = game == nullptr
                             ? "not started"
                             : std::string(Vantrel::Gameplay::Logic::ToString(game->Status->CurrentStatus()));
    }
    fs::remove_all(store);
    return report;
}

} // namespace Product
