// The main menu in the running game, through the pointer as a player uses it: the privacy gate,
// the way into a level and back, the settings (switches, languages, the reset), the advert of
// the level panel and the notice of a store that cannot be written. The shops, the wheel and the
// daily rewards of the menu have tests of their own.

#include "GameTestSupport.h"
#include "app/MainMenuGameState.h"
#include "audio/AudioManager.h"
#include "economy/DataManager.h"
#include "economy/InventoryManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/localization/LocalizationManager.h"
#include "gameplay/UIGameplayGoalInfoPanel.h"
#include "gameplay/UIWinPanel.h"
#include "menu/UIPlayerTopHud.h"
#include "menu/UISettingsPanel.h"
#include "tests/support/Unprivileged.h"
#include "ui/UIGenericDecisionPopupPanel.h"
#include "ui/UIGenericPopupPanel.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace GameTests;
using namespace Vantrel;

namespace
{

// A star target that one match cannot reach. In {1, 2, NEVER} the first match earns the first two
// stars and leaves the third dark.
constexpr int NEVER = 100000000;

// Each test gets its own temporary folder as the player's store and builds one or more runs of the
// game on it. Runs share the folder, the content and the clock, so whatever a later run knows of
// an earlier one has come through the store, apart from state held application-wide, such as the
// paths and the language.
struct MenuFlow : ::testing::Test
{
    // Both paths are application-wide, so they are set here, before a test builds its first
    // GameRun. The content is already loaded by then: members are initialised before this body,
    // and Content takes its folder directly.
    MenuFlow()
    {
        Engine::Application::SetDataPath(ContentFolder());
        Engine::Application::SetPersistentDataPath(Folder.Path());
    }
    // The run ends first, while the folder, clock and content it was built on still exist. English
    // is put back because the language belongs to a singleton that outlives the test, and other
    // tests compare English sentences literally.
    ~MenuFlow() override
    {
        Run.reset();
        Kestrum::LocalizationManager::Instance().SetLanguage(Kestrum::LanguageCodes::en_us);
    }

    // A new run of the game on the same store, up to the title screen.
    void Restart()
    {
        // Without this line make_unique would build the new run while the old one was still alive,
        // and both would meet in the same singletons and the same store. Pointers to panels of the
        // old run must not be used after this.
        Run.reset();
        Run = std::make_unique<GameRun>(*Content, Clock);
        Run->StartAtIntro();
    }

    // Needs the privacy notice on screen. A failed ASSERT leaves only this helper, so the calling
    // test carries on after it.
    void AcceptPrivacy()
    {
        ASSERT_TRUE(Run->Press(Panel<UIPrivacyPolicyPanel>()->Refs().AcceptButton.Get()));
    }

    // Opens the file a second time, beside the running game, so that a test sees what has been
    // written and not what the game holds in memory.
    std::unique_ptr<Engine::PreferenceStore> Store() const
    {
        return Engine::PreferenceStore::Open(Folder.Path() / Engine::PreferenceStore::FILE_NAME);
    }

    // Uses EXPECT because ASSERT can only stand in a function that returns void. The title screen
    // must be showing, since its button is pressed.
    UISettingsPanel* OpenSettings()
    {
        EXPECT_TRUE(Run->Press(Panel<UIMainMenuPanel>()->Refs().SettingsButton.Get()));
        return Panel<UISettingsPanel>();
    }

    // A tap on the left (off) or right (on) end of a switch.
    void Switch(Engine::Slider& slider, bool on)
    {
        // The point comes from the slider's bounds on screen at the time of the tap. With x = 100
        // and width = 200, on taps at 280 and off at 120, both at half height.
        const Engine::Rect bounds = slider.GetGameObject()->GetRectTransform()->ScreenBounds();
        const float x = on ? bounds.x + bounds.width * 0.9f : bounds.x + bounds.width * 0.1f;
        Run->Host->Click({x, bounds.y + bounds.height * 0.5f});
    }

    // The state is looked up on each call and not kept, so the fixture holds no pointer that a
    // restart could leave behind.
    static MainMenuGameState& Menu() { return *GameStateManager::Instance().GetState<MainMenuGameState>(); }
    static AudioManager& Audio() { return *AudioManager::Instance(); }
    // The volume of a mixer group, which is separate from the volume of a source: the blends
    // between screens show here, the player's switches on the sources. The group must exist, as
    // the result is used unchecked.
    static float Bed(const char* group) { return Audio().AudioMixer->FindGroup(group)->Volume(); }
    // The balance in memory. Comparing it with user_coins_amount from Store() tells whether a
    // change has been saved.
    int Coins() { return App().Services().Records.Wallet->GetCoins(); }

    // The order of these members matters: they are destroyed from the bottom up, so Run goes
    // before the content, clock and folder it depends on.
    Engine::ScopedLogCapture Log;
    TempFolder Folder;
    Engine::ManualClock Clock;
    std::unique_ptr<Scenes::GameContent> Content = Scenes::GameContent::Load(ContentFolder());
    std::unique_ptr<GameRun> Run;
};

} // namespace

// Declining says first that the game needs the consent; closing that message quits, or where the
// game may not quit itself, brings the notice back. Nothing is written to the player's folder.
TEST_F(MenuFlow, DecliningThePrivacyPolicySaysWhyThenQuitsAndStoresNothing)
{
    for (const bool canQuit : {true, false})
    {
        SCOPED_TRACE(canQuit ? "a platform that quits" : "a platform that may not quit");
        // Set before the run starts, so the whole run sees one kind of platform.
        Engine::Application::SetCanQuitItself(canQuit);
        Restart();
        UIPrivacyPolicyPanel* privacy = Panel<UIPrivacyPolicyPanel>();
        ASSERT_TRUE(privacy->IsVisible);
        ASSERT_TRUE(Run->Press(privacy->Refs().DeclineCloseButton.Get()));
        EXPECT_FALSE(privacy->IsVisible);
        // Declining alone must not quit; the decision falls only when the message is closed.
        EXPECT_FALSE(Engine::Application::QuitRequested());
        UIGenericPopupPanel* message = Panel<UIGenericPopupPanel>();
        ASSERT_TRUE(message->IsVisible);
        EXPECT_EQ(message->MessageText()->GetText(),
                  Kestrum::LocalizationManager::Instance().GetLocalizedValue(
                      MainMenuGameState::PRIVACY_DECLINED_KEY));
        ASSERT_TRUE(Run->Press(message->OkButton()));
        // With canQuit true a quit is requested and the notice stays hidden; with false there is
        // no request and the notice is back.
        EXPECT_EQ(Engine::Application::QuitRequested(), canQuit);
        EXPECT_EQ(privacy->IsVisible, !canQuit);
        // The notice that comes back must still be a question that can be answered, not the form
        // opened from the settings, which hides this button.
        EXPECT_TRUE(privacy->Refs().AcceptButton->GetGameObject()->ActiveSelf());
        // The run ends before the folder is looked at, so anything written while shutting down
        // would be caught as well.
        Run.reset();
        EXPECT_TRUE(std::filesystem::is_empty(Folder.Path()));
        // The request outlives the run. Left standing, it would fail the check in the second pass
        // that declining alone does not quit.
        Engine::Application::ClearQuitRequest();
    }
    // The flag is application-wide too, and the last pass left it false.
    Engine::Application::SetCanQuitItself(true);
}

TEST_F(MenuFlow, AcceptingThePrivacyPolicyIsStoredAndNotAskedAgainAfterARestart)
{
    Restart();
    AcceptPrivacy();
    EXPECT_FALSE(Panel<UIPrivacyPolicyPanel>()->IsVisible);
    EXPECT_TRUE(Panel<UIMainMenuPanel>()->IsVisible);
    // The folder is the same, so the acceptance can only be known here if the first run stored it.
    Restart();
    EXPECT_TRUE(App().Services().Records.Inventory->GetAcceptedPrivacyPolicy());
    EXPECT_FALSE(Panel<UIPrivacyPolicyPanel>()->IsVisible);
    EXPECT_TRUE(Panel<UIMainMenuPanel>()->IsVisible);
    // Opened from the settings it only shows and closes.
    ASSERT_TRUE(Run->Press(OpenSettings()->Refs().PrivacyPolicyButton.Get()));
    UIPrivacyPolicyPanel* privacy = Panel<UIPrivacyPolicyPanel>();
    ASSERT_TRUE(privacy->IsVisible);
    // With the question already answered, neither answer is offered; the separate close button is
    // the way out, and using it must not count as declining.
    EXPECT_FALSE(privacy->Refs().AcceptButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(privacy->Refs().DeclineCloseButton->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(Run->Press(privacy->Refs().CloseButton.Get()));
    EXPECT_FALSE(privacy->IsVisible);
    EXPECT_FALSE(Engine::Application::QuitRequested());
}

TEST_F(MenuFlow, ThePrivacyLinksOpenTheAddressesOfTheSettings)
{
    std::vector<std::string> opened;
    // Takes the place of the real opener, so no browser starts. Returning true reports the address
    // as opened.
    Engine::Application::SetUrlOpener(
        [&opened](const std::string& url)
        {
            opened.push_back(url);
            return true;
        });
    Restart();
    const UIPrivacyPolicyPanel& privacy = *Panel<UIPrivacyPolicyPanel>();
    ASSERT_TRUE(Run->Press(privacy.Refs().PrivacyPolicyButton.Get()));
    ASSERT_TRUE(Run->Press(privacy.Refs().TermsOfServiceButton.Get()));
    // The opener holds a reference to the local vector, so it is removed before the vector goes
    // out of scope.
    Engine::Application::SetUrlOpener({});
    // Comparing whole vectors checks the order and the number of calls too: one address for each
    // press, the policy first.
    EXPECT_EQ(opened, (std::vector<std::string>{Content->Settings.PP_LINK, Content->Settings.TOS_LINK}));
    EXPECT_TRUE(privacy.IsVisible); // the links do not answer the question
}

TEST_F(MenuFlow, AWonLevelShowsItsStarsOnTheMapWhenThePlayerComesBack)
{
    // The level is changed in the loaded content before the run is built on it. One match then
    // wins with two stars of three.
    WinWithFirstMatch(Content->Catalogue->Regions[0].Levels[0], {1, 2, NEVER});
    Run = std::make_unique<GameRun>(*Content, Clock);
    ASSERT_TRUE(Run->StartAtLevel(1));
    // The goal panel is dismissed and given half a second before the move, so that the move
    // reaches the board.
    Run->Press(Panel<UIGameplayGoalInfoPanel>()->Refs().GlobalButton.Get());
    Run->Host->StepSeconds(0.5f);
    ASSERT_TRUE(MakeMove(*Run));
    UIWinPanel* win = Panel<UIWinPanel>();
    ASSERT_TRUE(win->IsVisible);
    ASSERT_TRUE(Run->Press(win->Refs().BackButton.Get()));
    ASSERT_TRUE(Run->WaitForMap());
    // Compares addresses: the current state must be the menu's own registered object.
    EXPECT_EQ(GameStateManager::Instance().CurrentState(), &Menu());
    EXPECT_FALSE(Run->Host->GetWorld().Scenes().IsLoaded("Gameplay"));
    EXPECT_TRUE(Panel<UIPlayerTopHud>()->IsVisible);
    // The way back from a level ends on the map, not on the title screen.
    EXPECT_FALSE(Panel<UIMainMenuPanel>()->IsVisible);
    const MapLevelView& first = *GameRun::Marker(1);
    int gold = 0;
    // GoldStars holds an object for each star whether earned or not, so the active ones are
    // counted.
    for (const auto& star : first.Refs().StarsHandler->GoldStars)
    {
        gold += star->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(gold, 2);
    // Winning level 1 opens level 2 for free, and the one after it can now be bought. On fresh
    // progress it is level 2 that is for sale.
    EXPECT_TRUE(GameRun::Marker(2)->IsAvailable());
    EXPECT_TRUE(GameRun::Marker(3)->IsBuyable());
}

TEST_F(MenuFlow, TheMenuEnteredFromALevelShowsTheMapEvenIfThePolicyWasNeverAccepted)
{
    // A level started straight away, as the designers' play command does.
    Run = std::make_unique<GameRun>(*Content, Clock);
    // StartAtIntro is skipped, so the privacy question never comes up. Region, level and number
    // must be set before the scene loads, because the level is started from them.
    GameRegionData& meadow = Content->Catalogue->Regions[0];
    Manager().SetGameplayData(&meadow, meadow.Levels[0], 1);
    Run->Host->GetWorld().Scenes().LoadSceneAsync("Gameplay");
    // The load is asynchronous and needs a few frames before the level runs.
    Run->Host->Step(4);
    ASSERT_TRUE(Manager().IsLevelRunning());
    GameplayState()->OnQuitGameplay();
    ASSERT_TRUE(Run->WaitForMap());
    // Still not accepted, which shows that the map appeared because of where the player came from
    // and not because of a stored answer.
    EXPECT_FALSE(App().Services().Records.Inventory->GetAcceptedPrivacyPolicy());
    EXPECT_FALSE(Panel<UIPrivacyPolicyPanel>()->IsVisible);
    EXPECT_FALSE(Panel<UIMainMenuPanel>()->IsVisible);
    EXPECT_TRUE(Panel<UIPlayerTopHud>()->IsVisible);
}

TEST_F(MenuFlow, TheMusicAndSoundSwitchesPersistAcrossARestartAndSilenceTheirSources)
{
    Restart();
    AcceptPrivacy();
    UISettingsPanel* settings = OpenSettings();
    Engine::Slider& music = *settings->Refs().MusicSlider;
    Switch(music, false);
    EXPECT_EQ(music.Value(), 0.0f);
    EXPECT_FALSE(App().Services().Records.Settings->GetMusic());
    // The switch must reach all three music sources, not just the one heard in the menu, and must
    // leave the effects alone.
    for (const auto* source : {Audio().MainMenuMusicSource.Get(), Audio().GameplayMusicSource.Get(),
                               Audio().ResultMusicSource.Get()})
    {
        EXPECT_EQ(source->Volume(), 0.0f);
    }
    EXPECT_EQ(Audio().SfxSource->Volume(), 1.0f);

    Restart();
    // Fetched again, since the panel and slider of the first run are gone with it.
    settings = OpenSettings();
    EXPECT_EQ(settings->Refs().MusicSlider->Value(), 0.0f);
    EXPECT_EQ(settings->Refs().SfxSlider->Value(), 1.0f);
    EXPECT_EQ(Audio().MainMenuMusicSource->Volume(), 0.0f);
    // Both switches are now turned the other way round. The third run then finds music on and
    // effects off, which it could not if the two shared one stored value or were only ever saved
    // as off.
    Switch(*settings->Refs().SfxSlider, false);
    Switch(*settings->Refs().MusicSlider, true);

    Restart();
    EXPECT_TRUE(App().Services().Records.Settings->GetMusic());
    EXPECT_FALSE(App().Services().Records.Settings->GetSfx());
    EXPECT_EQ(Audio().MainMenuMusicSource->Volume(), 1.0f);
    EXPECT_EQ(Audio().SfxSource->Volume(), 0.0f);
    for (const auto& voice : Audio().BoardVoices) // the board's sounds are effects too
    {
        EXPECT_EQ(voice->Volume(), 0.0f);
    }
}

TEST_F(MenuFlow, TheMusicBlendsToTheBedOfEachScreenInOneSecond)
{
    Run = std::make_unique<GameRun>(*Content, Clock);
    ASSERT_TRUE(Run->OpenMap());
    // A little more than the one second of the blend, so its end is surely reached.
    Run->Host->StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(Bed("MainMenuBed"), 1.0f);
    EXPECT_FLOAT_EQ(Bed("GameplayBed"), 0.0f);
    ASSERT_TRUE(Run->PlayFromMap(1));
    // Halfway through the blend the level must lie strictly between the ends; a hard cut would
    // fail here.
    Run->Host->StepSeconds(0.5f);
    EXPECT_GT(Bed("GameplayBed"), 0.0f);
    EXPECT_LT(Bed("GameplayBed"), 1.0f);
    // 0.5 + 0.6 = 1.1 seconds since the level opened, again just past the end of the blend.
    Run->Host->StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Bed("GameplayBed"), 1.0f);
    EXPECT_FLOAT_EQ(Bed("MainMenuBed"), 0.0f);
    EXPECT_TRUE(Audio().MainMenuMusicSource->IsPlaying()); // silenced, not stopped
    GameplayState()->OnQuitGameplay();
    ASSERT_TRUE(Run->WaitForMap());
    Run->Host->StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(Bed("MainMenuBed"), 1.0f);
    EXPECT_FLOAT_EQ(Bed("GameplayBed"), 0.0f);
}

TEST_F(MenuFlow, TheResetAsksFirstThenResetsEverythingAndTheGameHoldsTheFreshValues)
{
    Run = std::make_unique<GameRun>(*Content, Clock);
    ASSERT_TRUE(Run->OpenMap());
    // Level 2 bought, two hearts lost, the music off.
    MapLevelView* second = GameRun::Marker(2);
    // Buying level 2 both lowers the balance and leaves a progress record, so the reset has two
    // things to undo.
    ASSERT_TRUE(Run->Press(second->Refs().BuyableButton.Get()));
    ASSERT_TRUE(Run->Press(Panel<UILevelLockedPanel>()->Refs().UnlockButton.Get()));
    ASSERT_TRUE(second->IsAvailable());
    App().Services().Records.Inventory->LooseHeart();
    App().Services().Records.Inventory->LooseHeart();
    ASSERT_TRUE(Run->Press(Panel<UIMainMenuLevelsPanel>()->Refs().BackButton.Get()));
    UISettingsPanel* settings = OpenSettings();
    Switch(*settings->Refs().MusicSlider, false);
    // Taken after the purchase, to be compared again once the player has answered no.
    const int coins = Coins();
    // A precondition: if the balance were still the starting one, the check after the reset would
    // pass without any reset.
    ASSERT_LT(coins, WalletManager::MINIMUM_COINS_AT_START);

    // Asked, and no keeps everything.
    ASSERT_TRUE(Run->Press(settings->Refs().ResetProgress.Get()));
    UIGenericDecisionPopupPanel* question = Panel<UIGenericDecisionPopupPanel>();
    ASSERT_TRUE(question->IsVisible);
    EXPECT_EQ(question->MessageText()->GetText(), Kestrum::LocalizationManager::Instance().GetLocalizedValue(
                                                      UISettingsPanel::RESET_QUESTION_KEY));
    // The destructive answer is the red one, the safe one green.
    const auto picture = [question](const char* answer)
    { return Descendant(question->GetGameObject(), answer)->GetComponent<Engine::Image>()->Sprite(); };
    // The pictures are told apart by their sprite names, so renaming the button art breaks these
    // two lines.
    EXPECT_NE(picture("Yes").find("red"), std::string::npos);
    EXPECT_NE(picture("No").find("green"), std::string::npos);
    Run->Press(Descendant(question->GetGameObject(), "No")->GetComponent<Engine::Button>());
    // The popup is gone, not merely hidden, so the question has to be fetched again after the next
    // press.
    EXPECT_EQ(Panel<UIGenericDecisionPopupPanel>(), nullptr);
    EXPECT_EQ(Coins(), coins);
    // The bought level still has its record, so answering no kept the progress as well as the
    // coins.
    EXPECT_TRUE(App().Services().Records.Progress->GetDataForLevel(
        Content->Catalogue->Regions[0].Levels[1].LevelId()));

    // Yes resets, says so, and what the game holds is the fresh record at once.
    ASSERT_TRUE(Run->Press(settings->Refs().ResetProgress.Get()));
    question = Panel<UIGenericDecisionPopupPanel>();
    Run->Press(Descendant(question->GetGameObject(), "Yes")->GetComponent<Engine::Button>());
    const UIGenericPopupPanel* done = Panel<UIGenericPopupPanel>();
    ASSERT_NE(done, nullptr);
    ASSERT_TRUE(done->IsVisible);
    EXPECT_EQ(done->MessageText()->GetText(), "Your progress has been reset.");
    EXPECT_EQ(Coins(), WalletManager::MINIMUM_COINS_AT_START);
    // The counter groups thousands, and this literal has to change together with
    // MINIMUM_COINS_AT_START.
    EXPECT_EQ(Panel<UIPlayerTopHud>()->Refs().CoinAmountText->GetText(), "100,000");
    EXPECT_EQ(App().Services().Records.Inventory->GetHearts(), InventoryData::HEARTS_MAX);
    EXPECT_TRUE(App().Services().Records.Progress->GetProgressData().Data.empty());
    EXPECT_TRUE(App().Services().Records.Settings->GetMusic());
    // The settings panel has stayed open throughout, so its slider must be moved by the reset
    // itself and not by opening the panel anew.
    EXPECT_EQ(settings->Refs().MusicSlider->Value(), 1.0f);
    EXPECT_EQ(Audio().MainMenuMusicSource->Volume(), 1.0f);
    // The inventory record is a fresh one: the next start asks for the policy again.
    EXPECT_FALSE(App().Services().Records.Inventory->GetAcceptedPrivacyPolicy());
    Run->Press(done->OkButton());
    EXPECT_EQ(Panel<UIGenericPopupPanel>(), nullptr);

    // The map follows, and a later change starts from the fresh balance.
    ASSERT_TRUE(Run->Press(settings->Refs().CloseButton.Get()));
    ASSERT_TRUE(Run->Press(Panel<UIMainMenuPanel>()->Refs().LevelsButton.Get()));
    // Level 2 had been bought; being for sale again shows that the map was redrawn from the
    // emptied progress.
    EXPECT_TRUE(GameRun::Marker(2)->IsBuyable());
    App().Services().Records.Wallet->ModifyCoins(10);
    // Read from the file: the start balance plus 10. A wallet still counting from the old balance
    // would have written the lower sum plus 10.
    EXPECT_EQ(Store()->GetInt("user_coins_amount"), WalletManager::MINIMUM_COINS_AT_START + 10);
}

TEST_F(MenuFlow, EveryShippedLanguageCanBeChosenAndEveryPanelFollowsAtOnce)
{
    Restart();
    AcceptPrivacy();
    UISettingsPanel* settings = OpenSettings();
    const UIMainMenuLevelsPanel& map = *Panel<UIMainMenuLevelsPanel>();
    const UIPlayerTopHud& hud = *Panel<UIPlayerTopHud>();
    const Engine::Text& play =
        *Panel<UIMainMenuPanel>()->Refs().LevelsButton->GetComponentInChildren<Engine::Text>();
    const Engine::Text& privacyHeader = *Panel<UIPrivacyPolicyPanel>()->Refs().PrivacyPolicyHeaderText;
    // The exact number of shipped languages. Adding one means changing this line too, which keeps
    // a lost button from shortening the loop unnoticed.
    ASSERT_EQ(settings->Refs().LanguageButtons.size(), 5u);
    for (const auto& choice : settings->Refs().LanguageButtons)
    {
        const Kestrum::LanguageCodes code = choice->Language;
        // The expected texts are read straight from the language's own file, so the check does not
        // depend on the manager having switched.
        const auto texts = Kestrum::LocalizationManager::ReadLocalizationCsv(
            "Localization/" + Kestrum::LocalizationManager::GetLanguageCodeValue(code) + ".csv");
        // at() throws for an absent key, so a language file without one of these texts fails the
        // test instead of comparing empty strings.
        const auto text = [&texts](const char* key) { return texts.at(key); };
        ASSERT_TRUE(Run->Press(choice->Button.Get()));
        SCOPED_TRACE(Kestrum::ToString(code));
        // The store keeps the ToString name of the language, while the file above is found through
        // GetLanguageCodeValue; the two are separate spellings.
        EXPECT_EQ(Store()->GetString(DataManager::USER_LANGUAGE), Kestrum::ToString(code));
        EXPECT_EQ(settings->Refs().HeaderText->GetText(), text("ui_settings_panel_header"));
        EXPECT_EQ(settings->Refs().LanguageLabel->GetText(), text("ui_settings_panel_lang_label"));
        EXPECT_EQ(play.GetText(), text("ui_play_button_key"));
        EXPECT_EQ(map.Refs().DailySpinText1->GetText(), text("ui_main_menu_panel_daily_spin_1"));
        EXPECT_EQ(hud.Refs().HeartsTimerText->GetText(), text("ui_top_hud_hearts_full"));
        // This panel was closed by accepting, yet its header must already be in the new language.
        EXPECT_EQ(privacyHeader.GetText(), text("ui_privacy_policy_header"));
        for (const auto& other : settings->Refs().LanguageButtons)
        {
            // Over the whole inner loop exactly one mark may be lit: the chosen one is on and the
            // previous one has gone out.
            EXPECT_EQ(other->SelectedMark->ActiveSelf(), other.Get() == choice.Get());
        }
    }
    // The last one chosen starts the next run.
    const Kestrum::LanguageCodes last = settings->Refs().LanguageButtons.back()->Language;
    // The language was copied to a local first, because this restart destroys the settings panel
    // it came from.
    Restart();
    EXPECT_EQ(Kestrum::LocalizationManager::Instance().CurrentLanguage(), last);
}

TEST_F(MenuFlow, TheLevelPanelsAdvertPaysItsCoinsAndClosingItsMessageLetsThePopupGo)
{
    Run = std::make_unique<GameRun>(*Content, Clock);
    ASSERT_TRUE(Run->OpenMap());
    ASSERT_TRUE(Run->Press(GameRun::Marker(1)->Refs().Button.Get()));
    const int coins = Coins();
    ASSERT_TRUE(Run->Press(Panel<UIMapLevelPanel>()->Refs().MoreCoins.Get()));
    // Time for the advert to run its course; the reward is then checked without further input.
    Run->Host->StepSeconds(1.2f);
    // The sum paid must agree with the sum named in the message below, 10 in both.
    EXPECT_EQ(Coins(), coins + 10);
    const UIGenericPopupPanel* result = Panel<UIGenericPopupPanel>();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->IsVisible);
    EXPECT_EQ(result->MessageText()->GetText(), "You have been granted 10 coins");
    ASSERT_TRUE(Run->Press(result->OkButton()));
    // One frame after OK the popup must no longer exist at all, so it cannot linger over the map.
    Run->Host->Step();
    EXPECT_EQ(Panel<UIGenericPopupPanel>(), nullptr);
}

TEST_F(MenuFlow, AStoreThatCannotBeWrittenIsToldOnceOnTheMenu)
{
    Restart();
    AcceptPrivacy();
    // The store has to be closed before the permissions change, since a file already open for
    // writing stays writable to its holder.
    Run.reset();
    namespace fs = std::filesystem;
    const fs::path file = Folder.Path() / Engine::PreferenceStore::FILE_NAME;
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The folder is closed to writing as well, because SQLite creates its journal files beside the
    // database. The exec bits stay, as without them the file could not even be reached for
    // reading.
    fs::permissions(Folder.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    // A superuser is not bound by permission bits, so as root the writes would succeed and no
    // notice would come. An ASSERT failing inside the lambda leaves only the lambda, and the
    // permissions below are still put back.
    TestSupport::RunUnprivileged(
        [&]
        {
            Run = std::make_unique<GameRun>(*Content, Clock);
            Run->StartAtIntro();
            const UIGenericPopupPanel* notice = Panel<UIGenericPopupPanel>();
            ASSERT_NE(notice, nullptr);
            EXPECT_TRUE(notice->IsVisible);
            EXPECT_EQ(notice->MessageText()->GetText(),
                      Kestrum::LocalizationManager::Instance().GetLocalizedValue(
                          DataManager::PROGRESS_NOT_SAVED_KEY));
            Run->Press(notice->OkButton());
            EXPECT_FALSE(notice->IsVisible);
            // Later saves that fail say nothing more.
            App().Services().Records.Wallet->ModifyCoins(5);
            ASSERT_TRUE(Run->Press(Panel<UIMainMenuPanel>()->Refs().LevelsButton.Get()));
            // This notice is hidden and not destroyed when closed, so the same pointer can show
            // that the failed save did not bring it up again.
            EXPECT_FALSE(notice->IsVisible);
            // The run ends inside the call, so a last save on closing meets the same closed
            // folder.
            Run.reset();
        });
    // Adds to the bits already there. Removing a file needs write access to its folder, so without
    // this the temporary folder could not be emptied.
    fs::permissions(Folder.Path(), fs::perms::owner_all, fs::perm_options::add);
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
}

// A store that another program holds for a while is told once, like one that can never be
// written, and the notice promises no more than is true: what was kept in memory reaches the file
// once it is free, while the game goes on.
TEST_F(MenuFlow, AStoreHeldForAWhileIsToldOnceAndSavedOnceItIsFree)
{
    Restart();
    AcceptPrivacy();
    ASSERT_TRUE(Run->OpenMap());
    const std::filesystem::path file = Folder.Path() / Engine::PreferenceStore::FILE_NAME;
    // The handle goes out through a reference because ASSERT needs a function that returns void.
    const auto hold = [&file](sqlite3*& holder)
    {
        ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
        // BEGIN IMMEDIATE takes the write lock at once without changing anything. Other
        // connections can then be refused when they write.
        ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    };
    const auto release = [](sqlite3*& holder)
    {
        // Ends the transaction with nothing written and so frees the lock; closing then releases
        // the connection.
        sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(holder);
        holder = nullptr;
    };
    const UIGenericPopupPanel* notice = nullptr;
    // The first pass must show the notice; the second holds the file again in the same run and
    // must stay silent.
    for (int time = 1; time <= 2; ++time)
    {
        SCOPED_TRACE("held for the " + std::to_string(time) + ". time");
        sqlite3* holder = nullptr;
        hold(holder);
        App().Services().Records.Wallet->ModifyCoins(5);
        Run->Host->Step();
        // Looked up anew in each pass, as the popup of the first may no longer exist.
        notice = Panel<UIGenericPopupPanel>();
        if (time == 1)
        {
            ASSERT_NE(notice, nullptr);
            EXPECT_TRUE(notice->IsVisible);
            EXPECT_EQ(notice->MessageText()->GetText(),
                      Kestrum::LocalizationManager::Instance().GetLocalizedValue(
                          DataManager::PROGRESS_NOT_SAVED_KEY));
            Run->Press(notice->OkButton());
        }
        EXPECT_TRUE(notice == nullptr || !notice->IsVisible);
        // The wallet in memory is 5 ahead of the file, which proves that the lock really kept the
        // save out.
        EXPECT_NE(Store()->GetInt("user_coins_amount"), Coins());
        release(holder);
        // No coins change in this time, so the file can only catch up if the game itself tries the
        // save again.
        Run->Host->StepSeconds(1.1f);
        EXPECT_EQ(Store()->GetInt("user_coins_amount"), Coins());
        EXPECT_TRUE(App().Services().Data->IsPlayerDataDurable());
        // The late save is silent too: neither the lock nor its end brings up another message.
        EXPECT_TRUE(notice == nullptr || !notice->IsVisible);
    }
}
