/*
 * Plays one continuous session of the game by pointer and checks what the player sees and holds
 * after each step. Run calls the steps in a fixed order, and each leaves the game on the screen
 * the next one taps from, with the coins, hearts and hammers later steps count on. A step taps
 * with Tap, lets the world move on through Frames or WaitFor, and compares the wallet, inventory
 * and progress records with values read before the action. The player data path is set once for
 * the whole walk, so it outlives Stop. StartAgain relies on this when it compares a new start with
 * the holdings SwitchToGerman recorded last.
 */
#include "Walk.h"

#include "ReluctantPlayer.h"
#include "app/MainMenuGameState.h"
#include "app/SpinWheelGameState.h"
#include "cli/ABot.h"
#include "cli/BotPlayer.h"
#include "cli/GestureDriver.h"
#include "economy/InventoryManager.h"
#include "economy/SpinWheel.h"
#include "economy/WalletManager.h"
#include "framework/StateMachine.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizedNumbers.h"
#include "gameplay/UIGameplayGoalInfoPanel.h"
#include "gameplay/UIGameplayHudPanel.h"
#include "gameplay/UILoosePanel.h"
#include "gameplay/UIUseBoosterPanel.h"
#include "gameplay/UIWinPanel.h"
#include "menu/LanguageButton.h"
#include "menu/UIDailyRewardsPanel.h"
#include "menu/UIPlayerTopHud.h"
#include "menu/UISettingsPanel.h"
#include "menu/UISpinWheelPanel.h"
#include "shop/UIBoosterShopPanel.h"
#include "shop/UICoinShopPanel.h"
#include "shop/UIHeartShopPanel.h"
#include "shop/UIPurchaseConfirmationPanel.h"
#include "shop/UIShopTransactionResultPanel.h"
#include "ui/LevelStarsHandler.h"
#include "ui/UIGenericPopupPanel.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace EndToEnd
{

using namespace Vantrel;
using Gameplay::Logic::EBoosterType;
using GameTests::App;
using GameTests::Manager;
using GameTests::Panel;

namespace
{

// Both seeds are fixed so that boards and bot choices repeat from run to run; the expectation that
// the greedy bot wins level 1 rests on them.
constexpr std::uint64_t BOARD_SEED = 7;
constexpr std::uint64_t BOT_SEED = 11;
// A level played by a bot ends well within this (level 1 takes about 1700 frames).
constexpr int MAX_LEVEL_FRAMES = 20000;
// Time for a panel's entrance (a quarter second's fade) before its screenshot, and for the
// end of a level's panel to count up its stars.
constexpr int PANEL_SHOWN_FRAMES = 30;
constexpr int END_PANEL_SHOWN_FRAMES = 90;

// Null counts as not shown, so a WaitFor condition can ask for a panel before the scene that has
// it is there.
bool Shown(const UIPanel* panel)
{
    return panel != nullptr && panel->IsVisible;
}

// Levels are numbered from 1 while the list starts at 0, so number 2 reads Levels[1]. The number
// must lie between 1 and the size of the first region's list.
GameLevelData& MeadowLevel(Scenes::GameContent& content, int number)
{
    return content.Catalogue->Regions[0].Levels[static_cast<std::size_t>(number - 1)];
}

// The product of a shop's list with that id, or nullptr.
template <typename TShop> Shop::ShopProductView* Product(const TShop& shop, const std::string& id)
{
    for (const auto& view : shop.SpawnedProductViews())
    {
        // Empty entries and views without a definition are passed over, since the id can only be
        // read through the definition.
        if (view && view->Definition() != nullptr && view->Definition()->Id == id)
        {
            return view.Get();
        }
    }
    return nullptr;
}

// A hidden popup gives an empty string even if it still holds its last text, so callers can take a
// non-empty result as a message on the screen now.
std::string Message()
{
    const UIGenericPopupPanel* popup = Panel<UIGenericPopupPanel>();
    return popup != nullptr && popup->IsVisible ? popup->MessageText()->GetText() : std::string();
}

int Coins()
{
    return App().Services().Records.Wallet->GetCoins();
}

// Counts the stars lit on the map marker itself, so that callers can hold them against the number
// in the progress records.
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
    // Shots of an earlier run are removed because numbering begins again at 01 and old files would
    // mix with new ones. A failed removal is ignored through the error code, while a failed
    // creation throws, as no shot could be saved then.
    std::error_code ec;
    std::filesystem::remove_all(_shotFolder, ec);
    std::filesystem::create_directories(_shotFolder);
    // Both paths must be in place before Start. They are set here and not in Start, so that the
    // second start reads the player data the first one wrote.
    Engine::Application::SetDataPath(GameTests::ContentFolder());
    Engine::Application::SetPersistentDataPath(_playerData.Path());
}

// Runs even when a step failed halfway. Closing the screen here, in the body, means the scenes are
// gone before the members they were given, such as the clock, are destroyed.
Walk::~Walk()
{
    Stop();
    Kestrum::LocalizationManager::Instance().SetLanguage(Kestrum::LanguageCodes::en_us);
}

void Walk::Run()
{
    // The order is part of the test: the hammers must be bought before level 2 uses one, the
    // defeat must cost a heart before the hearts are refilled, and the language must be changed
    // before the restart checks it.
    for (void (Walk::*step)() : {&Walk::FirstStart, &Walk::WinLevelOne, &Walk::BuyCoinPack, &Walk::BuyHammers,
                                 &Walk::LoseLevelTwo, &Walk::RefillHearts, &Walk::ClaimDailyReward,
                                 &Walk::SpinTheWheel, &Walk::SwitchToGerman, &Walk::StartAgain})
    {
        (this->*step)();
        // A failed ASSERT only returns from the step it stands in, so the loop has to ask before
        // going on to a step that would start from the wrong screen. Failed EXPECTs do not stop
        // the walk.
        if (::testing::Test::HasFatalFailure())
        {
            return;
        }
    }
}

// A start of the game as the window opens it: the content read, the scene "Intro" loaded.
void Walk::Start()
{
    // The content is loaded first because the scenes are registered with a reference to it; it has
    // to live as long as the screen whose world holds them.
    _content = Scenes::GameContent::Load(GameTests::ContentFolder());
    _screen = _open();
    Scenes::RegisterGameScenes(_screen->Host().GetWorld(), *_content, {&_clock});
    // Set again at each start and before any level is opened, so that the boards do not depend on
    // what ran before.
    Manager().Seed = BOARD_SEED;
    _screen->Host().GetWorld().Scenes().LoadSceneAsync("Intro");
}

// The end of a run of the game: its world closed, and what a new process would not remember
// (the language held in memory) forgotten.
void Walk::Stop()
{
    // The screen goes before the content, the reverse of Start, because the scenes in its world
    // were registered with that content. Calling Stop twice does no harm, as resetting an empty
    // pointer does nothing.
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

// The walk advances the world only through here, which keeps the frame count complete. Screenshots
// draw without stepping and are not counted.
void Walk::Frame()
{
    _screen->Frame();
    ++_frames;
}

// The condition is asked before each frame and once more after the last, so one that already holds
// costs no frame and one that comes true on the final frame still counts. With maxFrames 600 that
// is up to 601 checks over 600 frames, ten seconds of game time at 1/60 s a frame.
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

// True only when the button's own click event fired. A missing or disabled button, one without a
// screen point, or a tap that something else takes gives false, so asserting on Tap also proves
// that the player could reach the button. A completed tap plays two frames.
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
    // The listener writes to a local of Tap, so it must not stay on a button that lives on after
    // Tap returns.
    struct Probe
    {
        bool* Clicked;
        void OnClick() { *Clicked = true; }
    } probe{&clicked};
    // The click may close a screen or load another scene and destroy the button. The handle tells
    // afterwards whether it still exists, which the raw pointer cannot.
    const Engine::Handle<Engine::Button> alive(button);
    button->OnClick.AddListener(&probe, &Probe::OnClick);
    Engine::IHost& host = _screen->Host();
    host.Press(*point);
    // A frame runs between press and release so that the world sees the pointer go down before it
    // goes up.
    Frame();
    host.Release();
    Frame();
    if (alive)
    {
        button->OnClick.RemoveListener(&probe, &Probe::OnClick);
    }
    return clicked;
}

// A visible panel is not enough: its markers may still be under construction or the loading
// overlay may cover them, and taps would then miss.
bool Walk::WaitForMap()
{
    return WaitFor(
        []
        {
            const auto* map = Panel<UIMainMenuLevelsPanel>();
            return Shown(map) && !map->IsBuilding() && !map->Refs().LoadingOverlay->ActiveSelf();
        });
}

// Turns the wheel one notch a frame until the marker stands within a quarter of the screen height
// from the middle. On a 960 high screen the middle is 480 and the accepted range is 240 to 720,
// ends excluded. False when there is no such marker, it has no screen point, or it cannot be
// brought into view within 2000 steps.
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
        // Asked again on each pass, since the marker moves with the map.
        const auto at = Engine::HeadlessHost::ScreenPointOf(*marker->GetGameObject());
        if (!at)
        {
            return false;
        }
        if (std::abs(at->y - middle.y) < height * 0.25f)
        {
            return true;
        }
        // The pointer rests in the middle of the screen so that the wheel acts on the map beneath
        // it.
        host.MoveTo(middle);
        // The sign depends on the side: a marker at y 100 on a 960 high screen is under 480 and
        // gets +1, one at 800 gets -1.
        host.Wheel(at->y < middle.y ? 1.0f : -1.0f);
        Frame();
        // A marker that has not moved after a notch means the map is at its end. Markers near the
        // ends can never reach the middle band, so being on the screen is enough for them. This
        // relies on the map moving in the same frame as the wheel.
        if (Engine::HeadlessHost::ScreenPointOf(*marker->GetGameObject())->y == at->y)
        {
            return at->y > 0.0f && at->y < height; // the map goes no further
        }
    }
    return false;
}

bool Walk::TapMarker(int number)
{
    // Reveal returns false for a missing marker, so the second half only runs when there is one to
    // dereference.
    return Reveal(number) && Tap(GameTests::GameRun::Marker(number)->Refs().Button.Get());
}

// Plays until the win or the defeat panel is shown and returns true for either, so the caller must
// check which one it is. False means the level did not end within MAX_LEVEL_FRAMES. A level must
// be running on entry, because its definition is read at once.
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
        // The player acts before the frame so that its input is there when the host steps.
        beforeFrame();
        Frame();
    }
    return false;
}

// Refuses to tap while the board is moving, then waits up to 600 frames for it to settle. True
// means only that the board is at rest again; whether the tap had an effect is for the caller to
// check.
bool Walk::TapCell(int x, int y)
{
    if (!Cli::GestureDriver::IsAtRest())
    {
        return false;
    }
    Engine::IHost& host = _screen->Host();
    host.Press(Cli::GestureDriver::CellScreenPoint(x, y));
    Frame();
    host.Release();
    Frame();
    return WaitFor([] { return Cli::GestureDriver::IsAtRest(); }, 600);
}

void Walk::Shot(const std::string& name)
{
    // The number is the count of shots so far plus one, so the first becomes 01_privacy_notice.png
    // and the files sort in the order of the walk, across the restart too.
    const std::filesystem::path path = _shotFolder / fmt::format("{:02}_{}.png", _shots.size() + 1, name);
    EXPECT_TRUE(_screen->Shot(path.string())) << path;
    // Recorded even when saving failed, so that the numbers of later shots stay the same.
    _shots.push_back(path);
}

// A snapshot of what has to survive a restart, held apart from the running game so that it can be
// compared after Stop has closed it. The game must be started, since the records and the content
// are read here.
Walk::Holdings Walk::Held() const
{
    Holdings held;
    held.Coins = App().Services().Records.Wallet->GetCoins();
    held.Hearts = App().Services().Records.Inventory->GetHearts();
    for (const InventoryItem& item : App().Services().Records.Inventory->GetInventoryData()->Items())
    {
        held.Boosters[static_cast<int>(item.BoosterType)] = item.Amount;
    }
    held.DailyRewardClaimed = App().Services().Records.Inventory->GetLastClaimedIndex();
    held.LastWheelSpin = App().Services().Records.Inventory->GetLastWheelSpinDate();
    for (const GameRegionData& region : _content->Catalogue->Regions)
    {
        for (const GameLevelData& level : region.Levels)
        {
            // A level without data or with a negative score gets no entry, which keeps it apart
            // from a played level with 0 stars.
            if (const auto data = App().Services().Records.Progress->GetDataForLevel(level.LevelId());
                data && data->Score >= 0)
            {
                held.Stars[level.LevelId()] = App().Services().Records.Progress->GetStars(level);
            }
        }
    }
    return held;
}

// Needs player data that has never been used: the privacy notice, the starting coins, the full
// hearts and the locked level 2 are all expected of a new player.
void Walk::FirstStart()
{
    Start();
    ASSERT_TRUE(WaitFor([] { return Shown(Panel<UIPrivacyPolicyPanel>()); }))
        << "the privacy notice stands over the title at the first start";
    Frames(PANEL_SHOWN_FRAMES);
    Shot("privacy_notice");
    ASSERT_TRUE(Tap(Panel<UIPrivacyPolicyPanel>()->Refs().AcceptButton.Get()));
    // The notice has to be gone before the title can be checked, photographed and tapped.
    ASSERT_TRUE(WaitFor([] { return !Shown(Panel<UIPrivacyPolicyPanel>()); }));
    EXPECT_TRUE(App().Services().Records.Inventory->GetAcceptedPrivacyPolicy());
    ASSERT_TRUE(Shown(Panel<UIMainMenuPanel>()));
    Shot("title");

    ASSERT_TRUE(Tap(Panel<UIMainMenuPanel>()->Refs().LevelsButton.Get()));
    ASSERT_TRUE(WaitForMap());
    const UIPlayerTopHud& bar = *Panel<UIPlayerTopHud>();
    EXPECT_EQ(bar.Refs().CoinAmountText->GetText(), "100,000");
    EXPECT_EQ(App().Services().Records.Inventory->GetHearts(), InventoryData::HEARTS_MAX);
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

    // Read once the level is running, so that the comparisons below measure what the win alone
    // changes.
    const int coins = App().Services().Records.Wallet->GetCoins();
    const int hearts = App().Services().Records.Inventory->GetHearts();
    Cli::BotPlayer bot(_screen->Host(), Cli::BotOptions(Cli::EBotKind::Greedy), BOT_SEED);
    ASSERT_TRUE(PlayUntilEnd([&bot] { bot.BeforeFrame(); }, "level_1_playing"));
    ASSERT_TRUE(Shown(Panel<UIWinPanel>())) << "the greedy bot wins level 1";
    Frames(END_PANEL_SHOWN_FRAMES);
    Shot("level_1_won");

    const GameLevelData& level = MeadowLevel(*_content, 1);
    const int stars = App().Services().Records.Progress->GetStars(level);
    EXPECT_GE(stars, 1);
    // The payout follows the stars the records hold: with 2 stars, 20 coins are added to the
    // balance read before play.
    EXPECT_EQ(App().Services().Records.Wallet->GetCoins(), coins + 10 * stars)
        << "a win pays 10 coins a star";
    EXPECT_EQ(App().Services().Records.Inventory->GetHearts(), hearts) << "a win keeps the hearts";

    ASSERT_TRUE(Tap(Panel<UIWinPanel>()->Refs().BackButton.Get()));
    ASSERT_TRUE(WaitForMap());
    // The marker is scrolled into view so that the screenshot shows its stars and not another part
    // of the map.
    ASSERT_TRUE(Reveal(1));
    EXPECT_EQ(GoldStars(*GameTests::GameRun::Marker(1)), stars);
    EXPECT_TRUE(GameTests::GameRun::Marker(2)->IsAvailable()) << "level 2 opens with the win";
    EXPECT_EQ(Panel<UIPlayerTopHud>()->Refs().CoinAmountText->GetText(),
              Kestrum::LocalizedNumber(App().Services().Records.Wallet->GetCoins()));
    Shot("map_level_1_won");
}

void Walk::BuyCoinPack()
{
    ASSERT_TRUE(Tap(Panel<UIPlayerTopHud>()->Refs().CoinAddButton.Get()));
    // The panel pointer is kept over the whole purchase, because the dialogs open while the shop
    // stays up and its close button is tapped last.
    const Shop::UICoinShopPanel* shop = Panel<Shop::UICoinShopPanel>();
    ASSERT_TRUE(Shown(shop));
    Frames(PANEL_SHOWN_FRAMES);
    Shot("coin_shop");
    // A pack big enough that what is spent later leaves the balance above the floor every start
    // raises it to, so that the next start shows the balance as it was.
    Shop::ShopProductView* pack = Product(*shop, "coins_6000");
    ASSERT_NE(pack, nullptr);
    const int coins = Coins();
    ASSERT_TRUE(Tap(pack->PurchaseButton.Get()));
    // The sandbox store asks with its own dialog: nothing is paid before it is confirmed.
    ASSERT_TRUE(WaitFor([] { return Shown(Panel<Shop::UIPurchaseConfirmationPanel>()); }));
    EXPECT_EQ(Coins(), coins);
    Frames(PANEL_SHOWN_FRAMES);
    Shot("store_dialog");
    ASSERT_TRUE(Tap(Panel<Shop::UIPurchaseConfirmationPanel>()->Refs().ConfirmButton.Get()));
    ASSERT_TRUE(WaitFor([] { return Shown(Panel<Shop::UIShopTransactionResultPanel>()); }));
    Frames(PANEL_SHOWN_FRAMES);
    Shot("coin_pack_bought");
    EXPECT_EQ(Coins(), coins + 6000);
    EXPECT_EQ(Panel<UIPlayerTopHud>()->Refs().CoinAmountText->GetText(),
              Kestrum::LocalizedNumber(coins + 6000));
    ASSERT_TRUE(Tap(Panel<Shop::UIShopTransactionResultPanel>()->Refs().CloseButton.Get()));
    ASSERT_TRUE(Tap(shop->Refs().CloseButton.Get()));
    ASSERT_TRUE(WaitForMap());
    // The balance is read a second time after both panels are closed, which would show a payment
    // made again on closing.
    EXPECT_EQ(Coins(), coins + 6000) << "a pack is paid once";
}

// Two hammers from the booster shop of the map, paid in coins.
void Walk::BuyHammers()
{
    ASSERT_TRUE(Tap(Panel<UIMainMenuLevelsPanel>()->Refs().BoosterShopButton.Get()));
    const Shop::UIBoosterShopPanel* shop = Panel<Shop::UIBoosterShopPanel>();
    ASSERT_TRUE(Shown(shop));
    Frames(PANEL_SHOWN_FRAMES);
    Shot("booster_shop");
    Shop::ShopProductView* hammer = Product(*shop, "booster_hammer");
    ASSERT_NE(hammer, nullptr);
    // The price is taken from the label, so the check below compares what is paid with what the
    // player was shown. The label must be plain digits: stoi stops at the first other character
    // and would read "1,200" as 1.
    const int price = std::stoi(hammer->PriceText->GetText());
    const int coins = Coins();
    const int held =
        App().Services().Records.Inventory->GetExistingInventoryBoosterItem(EBoosterType::Hammer)->Amount;
    // Two separate purchases, each with its result panel closed before the next tap, because that
    // panel stands over the shop. At a price of 500 the balance must fall by 1000 in all.
    for (int bought = 1; bought <= 2; ++bought)
    {
        ASSERT_TRUE(Tap(hammer->PurchaseButton.Get()));
        ASSERT_TRUE(WaitFor([] { return Shown(Panel<Shop::UIShopTransactionResultPanel>()); }));
        if (bought == 2)
        {
            Frames(PANEL_SHOWN_FRAMES);
            Shot("hammers_bought");
        }
        ASSERT_TRUE(Tap(Panel<Shop::UIShopTransactionResultPanel>()->Refs().CloseButton.Get()));
    }
    EXPECT_EQ(Coins(), coins - 2 * price);
    EXPECT_EQ(
        App().Services().Records.Inventory->GetExistingInventoryBoosterItem(EBoosterType::Hammer)->Amount,
        held + 2);
    EXPECT_EQ(hammer->CurrentAmountText->GetText(), "x" + std::to_string(held + 2));
    ASSERT_TRUE(Tap(shop->Refs().CloseButton.Get()));
    ASSERT_TRUE(WaitForMap());
}

void Walk::LoseLevelTwo()
{
    ASSERT_TRUE(TapMarker(2));
    ASSERT_TRUE(Shown(Panel<UIMapLevelPanel>()));
    Frames(PANEL_SHOWN_FRAMES);
    Shot("level_2_panel");
    ASSERT_TRUE(Tap(Panel<UIMapLevelPanel>()->Refs().PlayButton.Get()));
    ASSERT_TRUE(WaitFor([] { return Manager().IsLevelRunning(); }));

    // Read after the level has begun, so that the heart missing at the end is the one the defeat
    // took.
    const int hearts = App().Services().Records.Inventory->GetHearts();

    // The goals dismissed with a tap, then a hammer bought in the shop used on the board.
    ASSERT_TRUE(WaitFor([] { return Shown(Panel<UIGameplayGoalInfoPanel>()); }));
    ASSERT_TRUE(Tap(Panel<UIGameplayGoalInfoPanel>()->Refs().GlobalButton.Get()));
    // The board must be at rest as well, since TapCell refuses to tap a moving one.
    ASSERT_TRUE(
        WaitFor([] { return !Shown(Panel<UIGameplayGoalInfoPanel>()) && Cli::GestureDriver::IsAtRest(); }));
    // A reference and not a copy, so that the amount read after the tap is the current one.
    InventoryItem& hammers =
        *App().Services().Records.Inventory->GetExistingInventoryBoosterItem(EBoosterType::Hammer);
    const int hammersHeld = hammers.Amount;
    // This tap only arms the hammer. It is spent when a cell is tapped, which is why the amount is
    // compared after TapCell.
    ASSERT_TRUE(Tap(Panel<UIGameplayHudPanel>()
                        ->Refs()
                        .InventoryWidget->GetBoosterVisuals(EBoosterType::Hammer)
                        ->Button.Get()));
    ASSERT_EQ(GameTests::GameplayState()->ArmedBooster(), EBoosterType::Hammer);
    ASSERT_TRUE(WaitFor([] { return Shown(Panel<UIUseBoosterPanel>()); }));
    Frames(PANEL_SHOWN_FRAMES / 2);
    Shot("hammer_armed");
    const int score = Manager().GameInstance->Status->Score();
    ASSERT_TRUE(TapCell(4, 4));
    EXPECT_EQ(GameTests::GameplayState()->ArmedBooster(), EBoosterType::None) << "the hammer is used";
    EXPECT_EQ(hammers.Amount, hammersHeld - 1);
    EXPECT_GT(Manager().GameInstance->Status->Score(), score) << "the hammer breaks a block";
    EXPECT_FALSE(Shown(Panel<UIUseBoosterPanel>()));

    // Declared before the driver, whose gesture source holds a reference to it and calls it while
    // the level is played.
    ReluctantPlayer reluctant;
    Cli::GestureDriver driver(_screen->Host(), {}, [&reluctant] { return reluctant.Next(); });
    ASSERT_TRUE(PlayUntilEnd([&driver] { driver.BeforeFrame(); }, "level_2_playing"));
    ASSERT_TRUE(Shown(Panel<UILoosePanel>())) << "a player against the goals loses level 2";
    Frames(END_PANEL_SHOWN_FRAMES);
    Shot("level_2_lost");
    EXPECT_EQ(App().Services().Records.Inventory->GetHearts(), hearts - 1) << "a defeat takes a heart";

    ASSERT_TRUE(Tap(Panel<UILoosePanel>()->Refs().BackButton.Get()));
    ASSERT_TRUE(WaitForMap());
    // The defeat must leave level 2 open for another try and give it no stars.
    EXPECT_TRUE(GameTests::GameRun::Marker(2)->IsAvailable());
    EXPECT_EQ(GoldStars(*GameTests::GameRun::Marker(2)), 0);
    Shot("map_after_defeat");
}

// The hearts shop from the top bar: the hearts refilled for coins.
void Walk::RefillHearts()
{
    // Depends on the heart lost in LoseLevelTwo; with full hearts the refill would have nothing to
    // show.
    ASSERT_LT(App().Services().Records.Inventory->GetHearts(), InventoryData::HEARTS_MAX);
    ASSERT_TRUE(Tap(Panel<UIPlayerTopHud>()->Refs().HeartsAddButton.Get()));
    const Shop::UIHeartShopPanel* shop = Panel<Shop::UIHeartShopPanel>();
    ASSERT_TRUE(Shown(shop));
    Frames(PANEL_SHOWN_FRAMES);
    Shot("hearts_shop");
    const int coins = Coins();
    ASSERT_TRUE(Tap(shop->Refs().BuyHeartsPack.Get()));
    // No waiting is needed: the popup has to be up by the end of the two frames the tap plays.
    ASSERT_FALSE(Message().empty());
    EXPECT_EQ(App().Services().Records.Inventory->GetHearts(), InventoryData::HEARTS_MAX);
    EXPECT_EQ(Coins(), coins - InventoryManager::HACK_HeartPackPrice);
    Frames(PANEL_SHOWN_FRAMES);
    Shot("hearts_refilled");
    ASSERT_TRUE(Tap(Panel<UIGenericPopupPanel>()->OkButton()));
    ASSERT_TRUE(Tap(shop->Refs().CloseButton.Get()));
    ASSERT_TRUE(WaitForMap());
}

void Walk::ClaimDailyReward()
{
    ASSERT_TRUE(Tap(Panel<UIMainMenuLevelsPanel>()->Refs().DailyRewardButton.Get()));
    const UIDailyRewardsPanel* daily = Panel<UIDailyRewardsPanel>();
    ASSERT_TRUE(Shown(daily));
    Frames(PANEL_SHOWN_FRAMES);
    Shot("daily_rewards");
    ASSERT_FALSE(daily->RewardViews().empty());
    // The same view is looked at again after the claim, to see that its button is gone.
    const UIDailyRewardView& first = *daily->RewardViews().front();
    const int coins = Coins();
    ASSERT_TRUE(Tap(first.ClaimButton.Get()));
    EXPECT_GT(Coins(), coins) << "the first day pays coins";
    // Days are indexed from 0, so the first day claimed is recorded as 0.
    EXPECT_EQ(App().Services().Records.Inventory->GetLastClaimedIndex(), 0);
    EXPECT_FALSE(Message().empty());
    Frames(PANEL_SHOWN_FRAMES);
    Shot("daily_reward_claimed");
    ASSERT_TRUE(Tap(Panel<UIGenericPopupPanel>()->OkButton()));
    EXPECT_FALSE(first.ClaimButton->GetGameObject()->ActiveSelf()) << "a day is claimed once";
    ASSERT_TRUE(Tap(daily->Refs().CloseButton.Get()));
    ASSERT_TRUE(WaitForMap());
}

// The day's free spin: the prize drawn is what the player gets, announced when the wheel stops.
void Walk::SpinTheWheel()
{
    ASSERT_TRUE(Tap(Panel<UIMainMenuLevelsPanel>()->Refs().DailySpinButton.Get()));
    const UISpinWheelPanel* wheel = Panel<UISpinWheelPanel>();
    ASSERT_TRUE(Shown(wheel));
    Frames(PANEL_SHOWN_FRAMES);
    Shot("wheel");
    // Taken before the wheel turns, as the base from which the expected holdings are worked out.
    const Holdings before = Held();
    ASSERT_TRUE(Tap(wheel->Refs().SpinButton.Get()));
    ASSERT_TRUE(wheel->IsSpinning());
    // One second into the spin at 1/60 s a frame, so that the shot catches the wheel turning.
    Frames(60);
    Shot("wheel_spinning");
    // Both are waited for, the wheel at rest and the message up, within 1200 frames or 20 seconds
    // of game time.
    ASSERT_TRUE(WaitFor([wheel] { return !wheel->IsSpinning() && !Message().empty(); }, 1200));
    // The wheel runs as a sub-state of the main menu. The cast gives null if another state is
    // current, and the assertion below then ends the step before the state is used.
    const auto* state = dynamic_cast<SpinWheelGameState*>(
        GameStateManager::Instance().GetState<MainMenuGameState>()->SubStateMachine()->CurrentState());
    ASSERT_NE(state, nullptr);
    // The prize is looked up from the index the wheel chose, so the test follows whatever was
    // drawn instead of expecting a particular slice.
    const SpinWheelSlice& prize =
        App().Wheel->Slices.at(static_cast<std::size_t>(state->Wheel()->GetChosenIndex()));
    EXPECT_EQ(Message(), SpinWheel::GetPrizeMessage(prize));
    // The expected result is the earlier holdings plus the prize. A coin prize adds its Amount, so
    // 300 coins and a prize of 50 make 350; a booster prize adds exactly one, and an empty slice
    // changes nothing.
    Holdings expected = before;
    const auto booster = [&expected](EBoosterType type) { ++expected.Boosters[static_cast<int>(type)]; };
    switch (prize.Prize)
    {
    case SpinWheelRewardType::None:
        break;
    case SpinWheelRewardType::Coins:
        expected.Coins += prize.Amount;
        break;
    case SpinWheelRewardType::Hammer:
        booster(EBoosterType::Hammer);
        break;
    case SpinWheelRewardType::BlockSwap:
        booster(EBoosterType::BlockSwap);
        break;
    case SpinWheelRewardType::SpikeBomb:
        booster(EBoosterType::SpikeBomb);
        break;
    case SpinWheelRewardType::BlockColor:
        booster(EBoosterType::BlockColor);
        break;
    }
    Holdings after = Held();
    EXPECT_NE(after.LastWheelSpin, before.LastWheelSpin) << "the spin is recorded";
    after.LastWheelSpin = before.LastWheelSpin;
    EXPECT_EQ(after.Coins, expected.Coins);
    EXPECT_EQ(after.Boosters, expected.Boosters);
    Shot("wheel_prize");
    ASSERT_TRUE(Tap(Panel<UIGenericPopupPanel>()->OkButton()));
    EXPECT_FALSE(wheel->Refs().SpinButton->GetGameObject()->ActiveInHierarchy()) << "one free spin a day";
    ASSERT_TRUE(Tap(wheel->Refs().CloseButton.Get()));
    ASSERT_TRUE(WaitForMap());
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
    // Stays null if the settings offer no German, which the assertion after the loop reports.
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
    // The header is compared with the text of the language now current, so an open panel must have
    // changed its texts without being opened again.
    EXPECT_EQ(settings->Refs().HeaderText->GetText(),
              Kestrum::LocalizationManager::Instance().GetLocalizedValue("ui_settings_panel_header"));
    Frames(2);
    Shot("settings_german");
    ASSERT_TRUE(Tap(settings->Refs().CloseButton.Get()));
    ASSERT_TRUE(WaitFor([settings] { return !settings->IsVisible; }));
    Shot("title_german");
    // Recorded after the last purchase and prize, so that nothing changes the holdings between
    // here and the restart.
    _beforeRestart = Held();
    // A start raises a lower balance to this minimum, so only a balance above it can show that the
    // coins were kept as they were.
    ASSERT_GT(_beforeRestart.Coins, WalletManager::MINIMUM_COINS_AT_START);
}

void Walk::StartAgain()
{
    // Stop puts the language held in memory back to English, so the German expected below can only
    // come from the saved player data.
    Stop();
    Start();
    ASSERT_TRUE(WaitFor([] { return Shown(Panel<UIMainMenuPanel>()); }));
    Frames(PANEL_SHOWN_FRAMES);
    EXPECT_FALSE(Shown(Panel<UIPrivacyPolicyPanel>())) << "the accepted notice is not asked again";
    EXPECT_TRUE(App().Services().Records.Inventory->GetAcceptedPrivacyPolicy());
    EXPECT_EQ(Kestrum::LocalizationManager::Instance().CurrentLanguage(), Kestrum::LanguageCodes::de_de);
    const Engine::Text& play =
        *Panel<UIMainMenuPanel>()->Refs().LevelsButton->GetComponentInChildren<Engine::Text>();
    EXPECT_EQ(play.GetText(),
              Kestrum::LocalizationManager::Instance().GetLocalizedValue("ui_play_button_key"));
    Shot("restart_title");

    // Compared field by field with the record made before the restart, so that a failure names the
    // holding that was lost.
    const Holdings held = Held();
    EXPECT_EQ(held.Coins, _beforeRestart.Coins);
    EXPECT_EQ(held.Hearts, _beforeRestart.Hearts);
    EXPECT_EQ(held.Boosters, _beforeRestart.Boosters);
    EXPECT_EQ(held.Stars, _beforeRestart.Stars);
    EXPECT_EQ(held.DailyRewardClaimed, _beforeRestart.DailyRewardClaimed);
    EXPECT_EQ(held.LastWheelSpin, _beforeRestart.LastWheelSpin);
    // Equality alone would also hold if both sides had no hammers. Two were bought and one was
    // used, so at least one must remain.
    EXPECT_GT(held.Boosters.at(static_cast<int>(EBoosterType::Hammer)), 0) << "a hammer bought is kept";

    ASSERT_TRUE(Tap(Panel<UIMainMenuPanel>()->Refs().LevelsButton.Get()));
    ASSERT_TRUE(WaitForMap());
    EXPECT_EQ(Panel<UIPlayerTopHud>()->Refs().CoinAmountText->GetText(),
              Kestrum::LocalizedNumber(held.Coins));
    // The marker has to be rebuilt from the saved progress, and is checked against the stars held
    // for level 1.
    EXPECT_EQ(GoldStars(*GameTests::GameRun::Marker(1)), held.Stars.at(MeadowLevel(*_content, 1).LevelId()));
    EXPECT_TRUE(GameTests::GameRun::Marker(2)->IsAvailable());
    Shot("restart_map");
}

} // namespace EndToEnd
