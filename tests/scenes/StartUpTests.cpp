#include "GameTestSupport.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/localization/LocalizationManager.h"
#include "gameplay/UIGameplayGoalInfoPanel.h"
#include "gameplay/UIGameplayHudPanel.h"

#include <gtest/gtest.h>

using namespace GameTests;
using namespace Vantrel;

namespace
{
struct StartUp : ::testing::Test
{
    StartUp()
    {
        Engine::Application::SetDataPath(ContentFolder());
        Engine::Application::SetPersistentDataPath(Folder.Path());
    }
    Engine::ScopedLogCapture Log;
    TempFolder Folder;
    Engine::ManualClock Clock;
    std::unique_ptr<Scenes::GameContent> Content = Scenes::GameContent::Load(ContentFolder());
};
} // namespace

TEST_F(StartUp, TheIntroLeadsToTheFirstUnlockedLevelWithItsGoals)
{
    GameRun run(*Content, Clock);
    run.StartAtIntro();
    EXPECT_EQ(GameStateManager::Instance().CurrentState(), GameplayState());
    ASSERT_NE(Manager().CurrentLevelData, nullptr);
    EXPECT_EQ(Manager().CurrentLevelData->LevelId(), "level_01");
    EXPECT_EQ(Manager().CurrentLevelIndex, 1);
    ASSERT_NE(Manager().GameInstance, nullptr);
    ASSERT_NE(Panel<UIGameplayHudPanel>(), nullptr);
    EXPECT_TRUE(Panel<UIGameplayHudPanel>()->IsVisible);
    ASSERT_NE(Panel<UIGameplayGoalInfoPanel>(), nullptr);
    EXPECT_TRUE(Panel<UIGameplayGoalInfoPanel>()->IsVisible);
    EXPECT_TRUE(Manager().IsFrozen());
    EXPECT_FALSE(run.Host->GetWorld().Scenes().IsLoaded("Intro"));
    EXPECT_TRUE(run.Host->GetWorld().Scenes().IsLoaded("Core"));
    EXPECT_TRUE(run.Host->GetWorld().Scenes().IsLoaded("Gameplay"));
    // No warning or error, apart from a machine without a sound device.
    for (const auto& line : Log.Lines())
    {
        if (line.Level != Engine::LogLevel::Message &&
            line.Text.find("[Audio] No audio device") == std::string::npos)
        {
            ADD_FAILURE() << line.Text;
        }
    }
}

TEST_F(StartUp, TheStoredLanguageIsUsedAndAnythingElseMeansEnglish)
{
    const struct
    {
        const char* Stored;
        const char* MovesCaption;
    } cases[] = {
        {"de_de", "Züge"}, {"pl_pl", "Ruchy"}, {"de-de", "Moves"}, {"klingon", "Moves"}, {"", "Moves"}};
    for (const auto& c : cases)
    {
        TempFolder folder;
        Engine::Application::SetPersistentDataPath(folder.Path());
        {
            auto store = Engine::PreferenceStore::Open(folder.Path() / Engine::PreferenceStore::FILE_NAME);
            store->SetString("user_lang", c.Stored);
        }
        GameRun run(*Content, Clock);
        run.StartAtIntro();
        EXPECT_EQ(Panel<UIGameplayHudPanel>()->Refs().MovesCaption->GetText(), c.MovesCaption) << c.Stored;
    }
    Kestrum::LocalizationManager::Instance().SetLanguage(Kestrum::LanguageCodes::en_us);
}
