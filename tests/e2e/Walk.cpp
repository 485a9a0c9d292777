#include "Walk.h"

#include "ReluctantPlayer.h"
#include "cli/ABot.h"
#include "cli/BotPlayer.h"
#include "cli/GestureDriver.h"
#include "economy/InventoryManager.h"
#include "economy/WalletManager.h"
#include "framework/localization/LocalizationManager.h"
#include "gameplay/UIGameplayGoalInfoPanel.h"
#include "gameplay/UILoosePanel.h"
#include "gameplay/UIWinPanel.h"
#include "ui/LanguageButton.h"
#include "ui/LevelStarsHandler.h"
#include "ui/UIPlayerTopHud.h"
#include "ui/UISettingsPanel.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace EndToEnd
{

using namespace Vantrel;
using GameTests::App;
using GameTests::Manager;
using GameTests::Panel;

namespace
{

constexpr std::uint64_t BOARD_SEED = 7;
constexpr std::uint64_t BOT_SEED = 11;
// A level played by a bot ends well within this (level 1 takes about 1700 frames).
constexpr int MAX_LEVEL_FRAMES = 20000;
// Time for a panel's entrance (its animation) before its screenshot.
constexpr int PANEL_SHOWN_FRAMES = 60;

bool Shown(const UIPanel* panel)
{
    return panel != nullptr && panel->IsVisible;
}

GameLevelData& MeadowLevel(Scenes::GameContent& content, int number)
{
    return content.Catalogue->Regions[0].Levels[static_cast<std::size_t>(number - 1)];
}

int GoldStars(const MapLevelView& marker)
{
    int gold = 0;
    for (const auto& star : marker.Refs().StarsHandler->GoldStars)
    {
        gold += star->ActiveSelf() ? 1 : 0;
    }
    return gold;
}

} // namespace

Walk::Walk(ScreenMaker open, std::filesystem::path shots)
    : _open(std::move(open)), _shotFolder(std::move(shots))
{
    std::error_code ec;
    std::filesystem::remove_all(_shotFolder, ec);
    std::filesystem::create_directories(_shotFolder);
    Engine::Application::SetDataPath(GameTests::ContentFolder());
    Engine::Application::SetPersistentDataPath(_playerData.Path());
}

Walk::~Walk()
{
    Stop();
    Kestrum::LocalizationManager::Instance().SetLanguage(Kestrum::LanguageCodes::en_us);
}

void Walk::Run()
{
    for (void (Walk::*step)() : {&Walk::FirstStart, &Walk::WinLevelOne, &Walk::LoseLevelTwo,
                                 &Walk::SwitchToGerman, &Walk::StartAgain})
    {
        (this->*step)();
        if (::testing::Test::HasFatalFailure())
        {
            return;
        }
    }
}

// A start of the game as the window opens it: the content read, the scene "Intro" loaded.
void Walk::Start()
{
    _content = Scenes::GameContent::Load(GameTests::ContentFolder());
    _screen = _open();
    Scenes::RegisterGameScenes(_screen->Host().GetWorld(), *_content, {&_clock});
    Manager().Seed = BOARD_SEED;
    _screen->Host().GetWorld().Scenes().LoadSceneAsync("Intro");
}

// The end of a run of the game: its world closed, and what a new process would not remember
// (the language held in memory) forgotten.
void Walk::Stop()
{
    _screen.reset();
    _content.reset();
    Kestrum::LocalizationManager::Instance().SetLanguage(Kestrum::LanguageCodes::en_us);
}

void Walk::Frames(int count)
{
    for (int i = 0; i < count; ++i)
    {
        Frame();
    }
}

void Walk::Frame()
{
    _screen->Frame();
    ++_frames;
}

bool Walk::WaitFor(const std::function<bool()>& condition, int maxFrames)
{
    for (int frame = 0; frame < maxFrames; ++frame)
    {
        if (condition())
        {
            return true;
        }
        Frame();
    }
    return condition();
}

bool Walk::Tap(Engine::Button* button)
{
    if (button == nullptr || !button->IsActiveAndEnabled())
    {
        return false;
    }
    const std::optional<Engine::Vector2> point =
        Engine::HeadlessHost::ScreenPointOf(*button->GetGameObject());
    if (!point)
    {
        return false;
    }
    // Only watched: the tap itself goes through the host's pointer.
    bool clicked = false;
    struct Probe
    {
        bool* Clicked;
        void OnClick() { *Clicked = true; }
    } probe{&clicked};
    const Engine::Handle<Engine::Button> alive(button);
    button->OnClick.AddListener(&probe, &Probe::OnClick);
    Engine::IHost& host = _screen->Host();
    host.Press(*point);
    Frame();
    host.Release();
    Frame();
    if (alive)
    {
        button->OnClick.RemoveListener(&probe, &Probe::OnClick);
    }
    return clicked;
}

bool Walk::WaitForMap()
{
    return WaitFor(
        []
        {
            const auto* map = Panel<UIMainMenuLevelsPanel>();
            return Shown(map) && !map->IsBuilding() && !map->Refs().LoadingOverlay->ActiveSelf();
        });
}

bool Walk::Reveal(int number)
{
    const MapLevelView* marker = GameTests::GameRun::Marker(number);
    if (marker == nullptr)
    {
        return false;
    }
    Engine::IHost& host = _screen->Host();
    const Engine::World& world = host.GetWorld();
    const float height = static_cast<float>(world.ScreenHeight());
    const Engine::Vector2 middle{static_cast<float>(world.ScreenWidth()) * 0.5f, height * 0.5f};
    for (int step = 0; step < 2000; ++step)
    {
        const auto at = Engine::HeadlessHost::ScreenPointOf(*marker->GetGameObject());
        if (!at)
        {
            return false;
        }
        if (std::abs(at->y - middle.y) < height * 0.25f)
        {
            return true;
        }
        host.MoveTo(middle);
        host.Wheel(at->y < middle.y ? 1.0f : -1.0f);
        Frame();
        if (Engine::HeadlessHost::ScreenPointOf(*marker->GetGameObject())->y == at->y)
        {
            return at->y > 0.0f && at->y < height; // the map goes no further
        }
    }
    return false;
}

bool Walk::TapMarker(int number)
{
    return Reveal(number) && Tap(GameTests::GameRun::Marker(number)->Refs().Button.Get());
}

bool Walk::PlayUntilEnd(const std::function<void()>& beforeFrame, const std::string& shotWhilePlaying)
{
    const int movesAtStart = Manager().GameInstance->LevelDefinition.Moves;
    bool shotTaken = false;
    for (int frame = 0; frame < MAX_LEVEL_FRAMES; ++frame)
    {
        if (Shown(Panel<UIWinPanel>()) || Shown(Panel<UILoosePanel>()))
        {
            return true;
        }
        // Once a few moves are made and the board is at rest, the level as it plays.
        if (!shotTaken && Manager().GameInstance &&
            Manager().GameInstance->Status->Moves() <= movesAtStart - 3 && Cli::GestureDriver::IsAtRest())
        {
            shotTaken = true;
            Shot(shotWhilePlaying);
        }
        beforeFrame();
        Frame();
    }
    return false;
}

void Walk::Shot(const std::string& name)
{
    const std::filesystem::path path = _shotFolder / fmt::format("{:02}_{}.png", _shots.size() + 1, name);
    EXPECT_TRUE(_screen->Shot(path.string())) << path;
    _shots.push_back(path);
}

Walk::Holdings Walk::Held() const
{
    Holdings held;
    held.Coins = App().EconomyManager->GetCoins();
    held.Hearts = App().InventoryManager->GetHearts();
    for (const InventoryItem& item : App().InventoryManager->GetInventoryData()->Items())
    {
        held.Boosters[static_cast<int>(item.BoosterType)] = item.Amount;
    }
    for (const GameRegionData& region : _content->Catalogue->Regions)
    {
        for (const GameLevelData& level : region.Levels)
        {
            if (const auto data = App().ProgressManager->GetDataForLevel(level.LevelId());
                data && data->Score >= 0)
            {
                held.Stars[level.LevelId()] = App().ProgressManager->GetStars(level);
            }
        }
    }
    return held;
}

void Walk::FirstStart()
{
    Start();
    ASSERT_TRUE(WaitFor([] { return Shown(Panel<UIPrivacyPolicyPanel>()); }))
        << "the privacy notice stands over the title at the first start";
    Frames(PANEL_SHOWN_FRAMES);
    Shot("privacy_notice");
    ASSERT_TRUE(Tap(Panel<UIPrivacyPolicyPanel>()->Refs().AcceptButton.Get()));
    ASSERT_TRUE(WaitFor([] { return !Shown(Panel<UIPrivacyPolicyPanel>()); }));
    EXPECT_TRUE(App().InventoryManager->GetAcceptedPrivacyPolicy());
    ASSERT_TRUE(Shown(Panel<UIMainMenuPanel>()));
    Shot("title");

    ASSERT_TRUE(Tap(Panel<UIMainMenuPanel>()->Refs().LevelsButton.Get()));
    ASSERT_TRUE(WaitForMap());
    const UIPlayerTopHud& bar = *Panel<UIPlayerTopHud>();
    EXPECT_EQ(bar.Refs().CoinAmountText->GetText(), std::to_string(WalletManager::MINIMUM_COINS_AT_START));
    EXPECT_EQ(App().InventoryManager->GetHearts(), InventoryData::HEARTS_MAX);
    EXPECT_TRUE(GameTests::GameRun::Marker(1)->IsAvailable());
    EXPECT_FALSE(GameTests::GameRun::Marker(2)->IsAvailable());
    Shot("map");
}

void Walk::WinLevelOne()
{
    ASSERT_TRUE(TapMarker(1));
    ASSERT_TRUE(Shown(Panel<UIMapLevelPanel>()));
    Frames(PANEL_SHOWN_FRAMES);
    Shot("level_1_panel");
    ASSERT_TRUE(Tap(Panel<UIMapLevelPanel>()->Refs().PlayButton.Get()));
    ASSERT_TRUE(
        WaitFor([] { return Manager().IsLevelRunning() && Shown(Panel<UIGameplayGoalInfoPanel>()); }));
    Frames(PANEL_SHOWN_FRAMES);
    Shot("level_1_goals");

    const int coins = App().EconomyManager->GetCoins();
    const int hearts = App().InventoryManager->GetHearts();
    Cli::BotPlayer bot(_screen->Host(), Cli::BotOptions(Cli::EBotKind::Greedy), BOT_SEED);
    ASSERT_TRUE(PlayUntilEnd([&bot] { bot.BeforeFrame(); }, "level_1_playing"));
    ASSERT_TRUE(Shown(Panel<UIWinPanel>())) << "the greedy bot wins level 1";
    Frames(PANEL_SHOWN_FRAMES * 2);
    Shot("level_1_won");

    const GameLevelData& level = MeadowLevel(*_content, 1);
    const int stars = App().ProgressManager->GetStars(level);
    EXPECT_GE(stars, 1);
    EXPECT_EQ(App().EconomyManager->GetCoins(), coins + 10 * stars) << "a win pays 10 coins a star";
    EXPECT_EQ(App().InventoryManager->GetHearts(), hearts) << "a win keeps the hearts";

    ASSERT_TRUE(Tap(Panel<UIWinPanel>()->Refs().BackButton.Get()));
    ASSERT_TRUE(WaitForMap());
    ASSERT_TRUE(Reveal(1));
    EXPECT_EQ(GoldStars(*GameTests::GameRun::Marker(1)), stars);
    EXPECT_TRUE(GameTests::GameRun::Marker(2)->IsAvailable()) << "level 2 opens with the win";
    EXPECT_EQ(Panel<UIPlayerTopHud>()->Refs().CoinAmountText->GetText(),
              std::to_string(App().EconomyManager->GetCoins()));
    Shot("map_level_1_won");
}

void Walk::LoseLevelTwo()
{
    ASSERT_TRUE(TapMarker(2));
    ASSERT_TRUE(Shown(Panel<UIMapLevelPanel>()));
    Frames(PANEL_SHOWN_FRAMES);
    Shot("level_2_panel");
    ASSERT_TRUE(Tap(Panel<UIMapLevelPanel>()->Refs().PlayButton.Get()));
    ASSERT_TRUE(WaitFor([] { return Manager().IsLevelRunning(); }));

    const int hearts = App().InventoryManager->GetHearts();
    ReluctantPlayer reluctant;
    Cli::GestureDriver driver(_screen->Host(), {}, [&reluctant] { return reluctant.Next(); });
    ASSERT_TRUE(PlayUntilEnd([&driver] { driver.BeforeFrame(); }, "level_2_playing"));
    ASSERT_TRUE(Shown(Panel<UILoosePanel>())) << "a player against the goals loses level 2";
    Frames(PANEL_SHOWN_FRAMES * 2);
    Shot("level_2_lost");
    EXPECT_EQ(App().InventoryManager->GetHearts(), hearts - 1) << "a defeat takes a heart";

    ASSERT_TRUE(Tap(Panel<UILoosePanel>()->Refs().BackButton.Get()));
    ASSERT_TRUE(WaitForMap());
    EXPECT_TRUE(GameTests::GameRun::Marker(2)->IsAvailable());
    EXPECT_EQ(GoldStars(*GameTests::GameRun::Marker(2)), 0);
    Shot("map_after_defeat");
}

void Walk::SwitchToGerman()
{
    ASSERT_TRUE(Tap(Panel<UIMainMenuLevelsPanel>()->Refs().BackButton.Get()));
    ASSERT_TRUE(WaitFor([] { return Shown(Panel<UIMainMenuPanel>()); }));
    ASSERT_TRUE(Tap(Panel<UIMainMenuPanel>()->Refs().SettingsButton.Get()));
    UISettingsPanel* settings = Panel<UISettingsPanel>();
    ASSERT_TRUE(Shown(settings));
    Frames(PANEL_SHOWN_FRAMES);
    Shot("settings");
    LanguageButton* german = nullptr;
    for (const auto& choice : settings->Refs().LanguageButtons)
    {
        if (choice->Language == Kestrum::LanguageCodes::de_de)
        {
            german = choice.Get();
        }
    }
    ASSERT_NE(german, nullptr);
    ASSERT_TRUE(Tap(german->Button.Get()));
    EXPECT_EQ(Kestrum::LocalizationManager::Instance().CurrentLanguage(), Kestrum::LanguageCodes::de_de);
    EXPECT_TRUE(german->SelectedMark->ActiveSelf());
    EXPECT_EQ(settings->Refs().HeaderText->GetText(),
              Kestrum::LocalizationManager::Instance().GetLocalizedValue("ui_settings_panel_header"));
    Frames(2);
    Shot("settings_german");
    ASSERT_TRUE(Tap(settings->Refs().CloseButton.Get()));
    ASSERT_TRUE(WaitFor([settings] { return !settings->IsVisible; }));
    Shot("title_german");
    _beforeRestart = Held();
}

void Walk::StartAgain()
{
    Stop();
    Start();
    ASSERT_TRUE(WaitFor([] { return Shown(Panel<UIMainMenuPanel>()); }));
    Frames(PANEL_SHOWN_FRAMES);
    EXPECT_FALSE(Shown(Panel<UIPrivacyPolicyPanel>())) << "the accepted notice is not asked again";
    EXPECT_TRUE(App().InventoryManager->GetAcceptedPrivacyPolicy());
    EXPECT_EQ(Kestrum::LocalizationManager::Instance().CurrentLanguage(), Kestrum::LanguageCodes::de_de);
    const Engine::Text& play =
        *Panel<UIMainMenuPanel>()->Refs().LevelsButton->GetComponentInChildren<Engine::Text>();
    EXPECT_EQ(play.GetText(),
              Kestrum::LocalizationManager::Instance().GetLocalizedValue("ui_play_button_key"));
    Shot("restart_title");

    const Holdings held = Held();
    EXPECT_EQ(held.Coins, _beforeRestart.Coins);
    EXPECT_EQ(held.Hearts, _beforeRestart.Hearts);
    EXPECT_EQ(held.Boosters, _beforeRestart.Boosters);
    EXPECT_EQ(held.Stars, _beforeRestart.Stars);

    ASSERT_TRUE(Tap(Panel<UIMainMenuPanel>()->Refs().LevelsButton.Get()));
    ASSERT_TRUE(WaitForMap());
    EXPECT_EQ(Panel<UIPlayerTopHud>()->Refs().CoinAmountText->GetText(), std::to_string(held.Coins));
    EXPECT_EQ(GoldStars(*GameTests::GameRun::Marker(1)), held.Stars.at(MeadowLevel(*_content, 1).LevelId()));
    EXPECT_TRUE(GameTests::GameRun::Marker(2)->IsAvailable());
    Shot("restart_map");
}

} // namespace EndToEnd
