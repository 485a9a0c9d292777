// Hot reload of match3 play: a saved level restarts with the same seed; a save that does not load
// shows its problem while the level goes on.
#include "CliFixture.h"
#include "cli/LevelReloader.h"
#include "economy/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/ImageLibrary.h"
#include "engine/services/Application.h"
#include "engine/services/RandomGenerator.h"
#include "engine/ui/Text.h"
#include "gameplay/GameplayManager.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"

namespace
{
using Vantrel::Cli::LevelReloader;
using Vantrel::Gameplay::Visuals::GameplayManager;

// The test plays one level in a headless host and drives the reloader through a clock value it
// moves by hand. The fixture adds a reader for the scratch copy of the level file, whose text the
// test edits and writes back. Whether play restarted or went on is judged by the address of the
// manager's GameInstance: a different one after a good save, the same one after a bad save.
class LevelReloaderTest : public CliFixture
{
protected:
    std::string ReadLevel() const
    {
        std::ifstream in(_scratch / "content/levels/level_01.json");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(LevelReloaderTest, ASavedLevelRestartsWithTheSameSeedAndABrokenSaveIsShown)
{
    // The test overwrites a level file, so it works on a copy and leaves the source content
    // untouched.
    std::filesystem::copy(Content(), _scratch / "content", std::filesystem::copy_options::recursive);
    const std::filesystem::path folder = _scratch / "content";
    const std::filesystem::path file = folder / "levels/level_01.json";
    Engine::Application::SetPersistentDataPath((_scratch / "player").string());
    Engine::Application::SetDataPath(folder);
    Engine::ImageLibrary::Clear();
    const auto content = Vantrel::Scenes::GameContent::Load(folder);
    Vantrel::GameLevelData& level = *content->Catalogue->FindLevel("level_01");
    constexpr std::uint64_t SEED = 5;

    Engine::HeadlessHost host;
    Vantrel::Scenes::SceneOptions options;
    options.StoreBeforeConsent = true;
    Vantrel::Scenes::RegisterGameScenes(host.GetWorld(), *content, options);
    Engine::RandomGenerator::Shared().Seed(SEED);
    GameplayManager& manager = GameplayManager::Instance();
    manager.Seed = SEED;
    // Seed and level are handed over before the scene that plays them is loaded.
    manager.SetGameplayData(content->Catalogue->FindRegionOf(level), level, 1);
    host.GetWorld().Scenes().LoadSceneAsync("Gameplay");
    for (int frame = 0; frame < 30; ++frame)
    {
        host.Step();
    }
    ASSERT_NE(manager.GameInstance, nullptr);
    // Kept only to compare addresses later; it is not dereferenced once a reload may have replaced
    // the instance.
    const Vantrel::Gameplay::Logic::GameInstance* first = manager.GameInstance.get();
    const int moves = manager.GameInstance->Status->Moves();

    LevelReloader reloader(folder, file, level, SEED);
    auto now = LevelReloader::Clock::now();
    EXPECT_FALSE(reloader.Poll(now)); // nothing saved yet

    // A valid save: fewer moves; the level restarts at once with them.
    std::string text = ReadLevel();
    // Built from the loaded value so that it matches the file's own text; the assertion below
    // matters because replace() throws when given npos.
    const std::string movesField = "\"Moves\": " + std::to_string(level.LogicData.Moves);
    ASSERT_NE(text.find(movesField), std::string::npos);
    text.replace(text.find(movesField), movesField.size(), "\"Moves\": 7");
    std::ofstream(file) << text;
    // Moving the time on by one POLL interval stands in for waiting, so the test never sleeps.
    now += LevelReloader::POLL;
    EXPECT_TRUE(reloader.Poll(now));
    EXPECT_TRUE(reloader.Problem().empty()) << reloader.Problem();
    host.Step();
    ASSERT_NE(manager.GameInstance, nullptr);
    EXPECT_NE(manager.GameInstance.get(), first);
    EXPECT_EQ(manager.GameInstance->Status->Moves(), 7);
    // Had the level started with 7 moves, the check above would prove nothing.
    EXPECT_NE(moves, 7);
    EXPECT_EQ(manager.Seed, SEED);

    // A broken save: the level goes on as it was, the problem is on screen with its place.
    const Vantrel::Gameplay::Logic::GameInstance* second = manager.GameInstance.get();
    std::ofstream(file) << "{\n  \"LevelId\": \"level_01\",\n  \"LogicData\": {,}\n}\n";
    now += LevelReloader::POLL;
    EXPECT_FALSE(reloader.Poll(now));
    // The third line reads `  "LogicData": {,}`: the brace is column 16 and the stray comma column
    // 17. rfind from position 0 makes this a prefix check.
    EXPECT_EQ(reloader.Problem().rfind(file.string() + ":3:17: JSON syntax error", 0), 0u)
        << reloader.Problem();
    host.Step();
    EXPECT_EQ(manager.GameInstance.get(), second);
    // Returns the first label in any loaded scene that holds the phrase, or an empty string when
    // none does.
    const auto shownText = [&]
    {
        std::vector<Engine::Text*> texts;
        for (Engine::Scene* scene : host.GetWorld().Scenes().AllScenes())
        {
            for (std::size_t i = 0; i < scene->RootCount(); ++i)
            {
                scene->Root(i)->GetComponentsInChildren(texts);
            }
        }
        for (const Engine::Text* label : texts)
        {
            if (label->GetText().find("cannot be played") != std::string::npos)
            {
                return label->GetText();
            }
        }
        return std::string();
    };
    EXPECT_NE(shownText().find("JSON syntax error"), std::string::npos);

    // Fixed again: the problem goes, the level restarts.
    std::ofstream(file) << text;
    now += LevelReloader::POLL;
    EXPECT_TRUE(reloader.Poll(now));
    EXPECT_TRUE(reloader.Problem().empty());
    // No frame is stepped after the poll, so the message has to be gone by the time Poll returns.
    EXPECT_TRUE(shownText().empty());
}

} // namespace
