/*
 * Starts the whole game over the shipped content and checks what the player meets first: the
 * intro's hand-over to the title screen, the way through the map into a level, and the effect of a
 * stored language and coin balance. Each test drives a GameRun on a manual clock, then reads the
 * result from panels, loaded scenes and the managers reached through global instances. Where a
 * test needs earlier player data, it writes a preference store to disk before the run starts, so
 * the value goes through the same loading as a real start.
 */
#include "GameTestSupport.h"
#include "app/MainMenuGameState.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/localization/LocalizationManager.h"
#include "gameplay/UIGameplayGoalInfoPanel.h"
#include "gameplay/UIGameplayHudPanel.h"
#include "menu/UIPlayerTopHud.h"

#include <gtest/gtest.h>

using namespace GameTests;
using namespace Vantrel;

namespace
{
// GoogleTest builds a new fixture for each test, so a test may change Content without affecting
// the next. The members are built before the constructor body runs, so Content gets its folder as
// an argument and doesn't depend on SetDataPath.
struct StartUp : ::testing::Test
{
    StartUp()
    {
        Engine::Application::SetDataPath(ContentFolder());
        Engine::Application::SetPersistentDataPath(Folder.Path());
    }
    // Declared first so that the capture is already in place when Content loads below; it is also
    // destroyed last.
    Engine::ScopedLogCapture Log;
    TempFolder Folder;
    Engine::ManualClock Clock;
    std::unique_ptr<Scenes::GameContent> Content = Scenes::GameContent::Load(ContentFolder());
};
} // namespace

TEST_F(StartUp, TheIntroLeadsToTheTitleScreenWithThePrivacyPanelOverItOnAFirstStart)
{
    GameRun run(*Content, Clock);
    run.StartAtIntro();
    EXPECT_EQ(GameStateManager::Instance().CurrentState(),
              GameStateManager::Instance().GetState<MainMenuGameState>());
    ASSERT_NE(Panel<UIMainMenuPanel>(), nullptr);
    EXPECT_TRUE(Panel<UIMainMenuPanel>()->IsVisible);
    const UIPrivacyPolicyPanel* privacy = Panel<UIPrivacyPolicyPanel>();
    ASSERT_NE(privacy, nullptr);
    EXPECT_TRUE(privacy->IsVisible);
    // A first start has to ask for an answer, so accept and decline are offered and the plain
    // close button is hidden.
    EXPECT_TRUE(privacy->Refs().AcceptButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(privacy->Refs().DeclineCloseButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(privacy->Refs().CloseButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(run.Host->GetWorld().Scenes().IsLoaded("Intro"));
    EXPECT_TRUE(run.Host->GetWorld().Scenes().IsLoaded("Core"));
    EXPECT_TRUE(run.Host->GetWorld().Scenes().IsLoaded("MainMenu"));
    EXPECT_FALSE(run.Host->GetWorld().Scenes().IsLoaded("Gameplay"));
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

TEST_F(StartUp, ThePlayerReachesTheFirstLevelThroughTheMapWithItsGoals)
{
    GameRun run(*Content, Clock);
    ASSERT_TRUE(run.OpenMap());
    ASSERT_TRUE(run.PlayFromMap(1));
    run.Host->Step(2);
    EXPECT_EQ(GameStateManager::Instance().CurrentState(), GameplayState());
    ASSERT_NE(Manager().CurrentLevelData, nullptr);
    EXPECT_EQ(Manager().CurrentLevelData->LevelId(), "level_01");
    // The index counts from 1: PlayFromMap(1) gives index 1 and "level_01".
    EXPECT_EQ(Manager().CurrentLevelIndex, 1);
    ASSERT_NE(Manager().GameInstance, nullptr);
    ASSERT_NE(Panel<UIGameplayHudPanel>(), nullptr);
    EXPECT_TRUE(Panel<UIGameplayHudPanel>()->IsVisible);
    ASSERT_NE(Panel<UIGameplayGoalInfoPanel>(), nullptr);
    EXPECT_TRUE(Panel<UIGameplayGoalInfoPanel>()->IsVisible);
    // Under its header the goal panel says what the level introduces.
    EXPECT_EQ(Panel<UIGameplayGoalInfoPanel>()->Refs().DescriptionText->GetText(),
              Kestrum::LocalizationManager::Instance().GetLocalizedValue("ui_level_01_description"));
    // Play is still held while the goal panel is showing.
    EXPECT_TRUE(Manager().IsFrozen());
    EXPECT_FALSE(run.Host->GetWorld().Scenes().IsLoaded("MainMenu"));
    EXPECT_TRUE(run.Host->GetWorld().Scenes().IsLoaded("Gameplay"));
    // The menu's own panels are released, the kept ones hidden.
    EXPECT_EQ(Panel<UIMainMenuPanel>(), nullptr);
    EXPECT_EQ(Panel<UIMainMenuLevelsPanel>(), nullptr);
    EXPECT_FALSE(Panel<UIPlayerTopHud>()->IsVisible);
}

TEST_F(StartUp, TheStoredLanguageIsUsedAndAnythingElseMeansEnglish)
{
    const struct
    {
        const char* Stored;
        const char* PlayLabel;
    } cases[] = {
        {"de_de", "Spielen"}, {"pl_pl", "Graj"}, {"de-de", "Play"}, {"klingon", "Play"}, {"", "Play"}};
    for (const auto& c : cases)
    {
        // Declared before the run, so it is destroyed after it and the folder outlives the game
        // using it. A folder per case keeps one case's store from reaching the next.
        TempFolder folder;
        Engine::Application::SetPersistentDataPath(folder.Path());
        {
            auto store = Engine::PreferenceStore::Open(folder.Path() / Engine::PreferenceStore::FILE_NAME);
            store->SetString("user_lang", c.Stored);
        }
        GameRun run(*Content, Clock);
        run.StartAtIntro();
        const Engine::Button* play = Panel<UIMainMenuPanel>()->Refs().LevelsButton.Get();
        EXPECT_EQ(play->GetComponentInChildren<Engine::Text>()->GetText(), c.PlayLabel) << c.Stored;
    }
    // The localization manager outlives each run, so the language is put back for tests that
    // follow in this process.
    Kestrum::LocalizationManager::Instance().SetLanguage(Kestrum::LanguageCodes::en_us);
}

// The coin floor is the product's setting: the shipped one raises a small balance at every start,
// a build with it switched off starts from what the store holds.
TEST_F(StartUp, TheCoinFloorOfTheProductsSettingsIsAppliedAtStart)
{
    // Checked before the loop overwrites the shipped value.
    EXPECT_EQ(Content->Settings.MINIMUM_COINS_AT_START, WalletManager::MINIMUM_COINS_AT_START);
    const struct
    {
        int Floor;
        int Expected;
    } cases[] = {{WalletManager::MINIMUM_COINS_AT_START, WalletManager::MINIMUM_COINS_AT_START}, {0, 250}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Floor);
        // Must be set before the run starts, because the floor is applied during start-up.
        Content->Settings.MINIMUM_COINS_AT_START = c.Floor;
        TempFolder folder;
        Engine::Application::SetPersistentDataPath(folder.Path());
        {
            auto store = Engine::PreferenceStore::Open(folder.Path() / Engine::PreferenceStore::FILE_NAME);
            store->SetInt("user_coins_amount", 250);
        }
        GameRun run(*Content, Clock);
        run.StartAtIntro();
        EXPECT_EQ(GameApp::Instance()->Services().Records.Wallet->GetCoins(), c.Expected);
        // The raised balance must be in the store as well as in the wallet.
        EXPECT_EQ(GameApp::Instance()->Store().GetInt("user_coins_amount"), c.Expected);
    }
}
