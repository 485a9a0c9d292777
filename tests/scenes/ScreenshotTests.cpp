// Screenshots of every screen at three window sizes (a 9:16 phone, a tall 9:20 one and a 16:9
// landscape window), in the five languages, saved under the build folder (screens/) for a person
// to look at. Each shot also checks that every text shown fits its box at a readable size.

#include "GameTestSupport.h"
#include "economy/InventoryItem.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Graphics.h"
#include "engine/services/RandomGenerator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"
#include "gameplay/UIGameplayGoalInfoPanel.h"
#include "gameplay/UIGameplayHudPanel.h"
#include "gameplay/UIGameplayPausePanel.h"
#include "gameplay/UILoosePanel.h"
#include "gameplay/UIWinPanel.h"
#include "menu/UIDailyRewardsPanel.h"
#include "menu/UILevelLockedPanel.h"
#include "menu/UIPlayerTopHud.h"
#include "menu/UISettingsPanel.h"
#include "menu/UISpinWheelPanel.h"
#include "shop/UIBoosterShopPanel.h"
#include "shop/UICoinShopPanel.h"
#include "shop/UIHeartShopPanel.h"
#include "shop/UIPurchaseConfirmationPanel.h"
#include "shop/UIShopTransactionResultPanel.h"
#include "ui/UIGenericPopupPanel.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

using namespace GameTests;
using namespace Vantrel;
using Vantrel::Gameplay::Logic::EBoosterType;

namespace
{

struct Shot
{
    const char* Language; // as stored under "user_lang"
    const char* Tag;
    int Width;
    int Height;
};

constexpr Shot SHOTS[] = {
    {"en_us", "en", 540, 960},  {"en_us", "en", 720, 1600}, {"de_de", "de", 540, 960},
    {"de_de", "de", 720, 1600}, {"pl_pl", "pl", 540, 960},  {"pl_pl", "pl", 720, 1600},
    {"fr_fr", "fr", 540, 960},  {"fr_fr", "fr", 720, 1600}, {"it_it", "it", 540, 960},
    {"it_it", "it", 720, 1600}, {"en_us", "en", 960, 540},  {"de_de", "de", 960, 540},
    {"pl_pl", "pl", 960, 540},  {"fr_fr", "fr", 960, 540},  {"it_it", "it", 960, 540},
};

// Every visible text is drawn at a readable size (at least 80% of its style's size: a text its
// box makes shrink further needs a shorter text or a larger box) and clear of its box's edges.
void ExpectTextsFit(const Engine::GameObject& root, const std::string& screen)
{
    std::vector<Engine::Text*> texts;
    root.GetComponentsInChildren(texts);
    for (const Engine::Text* text : texts)
    {
        if (!text->GetGameObject()->ActiveInHierarchy() || text->GetText().empty() ||
            text->EffectiveColor().a <= 0.0f || text->RenderedPixelSize() == 0)
        {
            continue;
        }
        const Engine::Canvas* canvas = text->GetComponentInParent<Engine::Canvas>();
        const float scale = canvas->ScaleFactor();
        const Engine::Vector2 box = text->GetRectTransform()->Size() * scale;
        const Engine::Vector2 drawn = text->RenderedSize();
        const std::string what = screen + ": \"" + text->GetText() + "\" (" +
                                 text->GetGameObject()->GetTransform()->Parent()->GetGameObject()->Name() +
                                 "/" + text->GetGameObject()->Name() + ")";
        // A wrapped text of several lines is as wide as its box; one line must keep clear of its sides.
        const bool oneLine = drawn.y < 2.0f * static_cast<float>(text->RenderedPixelSize());
        if (oneLine)
        {
            EXPECT_LT(text->RenderedLineWidth(), box.x - 1.0f) << what << " touches the sides of its box";
        }
        EXPECT_LE(drawn.y, box.y + 1.0f) << what << " is taller than its box";
        EXPECT_GE(static_cast<float>(text->RenderedPixelSize()), 0.8f * text->FontSize() * scale - 0.5f)
            << what << " is shrunk below 80% of its style's size";
    }
}

// Prices as drawn: each at its style's full size (none shrunk to fit a box too narrow for it).
class DrawnPrices
{
public:
    void Add(const Engine::Text* price, const std::string& screen)
    {
        ASSERT_NE(price, nullptr) << screen;
        const float scale = price->GetComponentInParent<Engine::Canvas>()->ScaleFactor();
        EXPECT_EQ(price->RenderedPixelSize(), std::lround(price->FontSize() * scale))
            << screen << ": the price \"" << price->GetText() << "\" is drawn smaller than its style";
        _sizes.insert(price->RenderedPixelSize());
    }
    // Every price of every shop at the same size.
    void ExpectOneSize() const { EXPECT_EQ(_sizes.size(), 1u); }

private:
    std::set<int> _sizes;
};

struct Screens : ::testing::TestWithParam<Shot>
{
    Screens()
    {
        Engine::Application::SetDataPath(ContentFolder());
        Engine::Application::SetPersistentDataPath(Folder.Path());
        std::filesystem::create_directories(OutputFolder());
        auto store = Engine::PreferenceStore::Open(Folder.Path() / Engine::PreferenceStore::FILE_NAME);
        store->SetString("user_lang", GetParam().Language);
        store->Flush();
    }
    ~Screens() override
    {
        Run.reset();
        Kestrum::LocalizationManager::Instance().SetLanguage(Kestrum::LanguageCodes::en_us);
    }
    static std::filesystem::path OutputFolder() { return std::filesystem::path(BB_BINARY_DIR) / "screens"; }

    void Start()
    {
        Run = std::make_unique<GameRun>(*Content, Clock, GetParam().Width, GetParam().Height);
        Run->StartAtLevel();
    }

    void Save(const std::string& screen)
    {
        const Shot& shot = GetParam();
        const std::string name =
            screen + "_" + shot.Tag + "_" + std::to_string(shot.Width) + "x" + std::to_string(shot.Height);
        Run->Host->Step();
        // Pictures rasterised away from the frames (the map's landscapes) are waited for.
        Run->Host->Render();
        Run->Host->GetGraphics().FinishStreaming();
        Run->Host->Render();
        ASSERT_TRUE(Run->Host->SavePNG((OutputFolder() / (name + ".png")).string()));
        ExpectTextsFit(*UIManager::Instance()->GetGameObject(), name);
    }

    void Click(Engine::Button* button) { Run->Host->Tap(*button->GetGameObject()); }

    void DismissGoals()
    {
        Click(Panel<UIGameplayGoalInfoPanel>()->Refs().GlobalButton.Get());
        Run->Host->StepSeconds(0.5f);
    }

    GameLevelData& Level(int index)
    {
        return Content->Catalogue->Regions[0].Levels[static_cast<std::size_t>(index)];
    }

    Engine::ScopedLogCapture Log;
    TempFolder Folder;
    Engine::ManualClock Clock;
    std::unique_ptr<Scenes::GameContent> Content = Scenes::GameContent::Load(ContentFolder());
    std::unique_ptr<GameRun> Run;
};

} // namespace

TEST_P(Screens, GoalPanelHudAndPause)
{
    Start();
    Run->Host->StepSeconds(0.4f);
    Save("goal_panel");
    DismissGoals();
    App().InventoryManager->GetExistingInventoryBoosterItem(EBoosterType::Hammer)->ModifyAmount(3);
    App().InventoryManager->GetExistingInventoryBoosterItem(EBoosterType::BlockSwap)->ModifyAmount(12);
    for (int i = 0; i < 3; ++i)
    {
        MakeMove(*Run);
    }
    Run->Host->StepSeconds(1.0f);
    Save("hud");
    Click(Panel<UIGameplayHudPanel>()->Refs().PauseButton.Get());
    Save("pause");
    Click(Panel<UIGameplayPausePanel>()->CloseButton.Get());
    Save("quit_question");
}

TEST_P(Screens, WinAndLosePanels)
{
    WinWithFirstMatch(Level(0), {1, 2, 1000000});
    LoseAfterFirstMove(Level(1));
    Start();
    DismissGoals();
    MakeMove(*Run);
    // The stars and the coins counted out.
    Run->Host->StepSeconds(2.0f);
    Save("win");
    Click(Panel<UIWinPanel>()->Refs().NextLevelButton.Get());
    App().InventoryManager->ModifyHearts(1 - App().InventoryManager->GetHearts());
    DismissGoals();
    MakeMove(*Run);
    Save("lose");
    // No heart left: restarting opens the hearts shop.
    Click(Panel<UILoosePanel>()->Refs().RestartButton.Get());
    Run->Host->StepSeconds(0.3f);
    Save("hearts_shop_from_level");
}

// The menu: the privacy notice of a first start over the title screen, the title screen, the map
// as it opens (the first region, with played, open, buyable and locked levels), scrolled to the
// second region and to its top, the level panel, the locked-level panel, the settings and the
// privacy panel opened from them.
TEST_P(Screens, MenuScreens)
{
    Run = std::make_unique<GameRun>(*Content, Clock, GetParam().Width, GetParam().Height);
    Run->StartAtIntro();
    // Levels 1 to 3 won with three, two and one star; level 4 open.
    GameProgressManager& progress = *App().ProgressManager;
    progress.SetDataForLevel(Level(0), Level(0).LogicData.StarsConditions.ThirdStarScore);
    progress.SetDataForLevel(Level(1), Level(1).LogicData.StarsConditions.SecondStarScore);
    progress.SetDataForLevel(Level(2), Level(2).LogicData.StarsConditions.FirstStarScore);
    progress.CreateProgress(Level(3));
    progress.StoreData();
    Save("privacy_first_start");
    ASSERT_TRUE(Run->Press(Panel<UIPrivacyPolicyPanel>()->Refs().AcceptButton.Get()));
    Run->Host->StepSeconds(2.0f);
    Save("title");
    ASSERT_TRUE(Run->Press(Panel<UIMainMenuPanel>()->Refs().LevelsButton.Get()));
    ASSERT_TRUE(Run->WaitForMap());
    Save("map");
    ASSERT_TRUE(Run->Press(GameRun::Marker(1)->Refs().Button.Get()));
    Save("level_panel");
    Run->Press(Panel<UIMapLevelPanel>()->Refs().CloseButton.Get());
    ASSERT_TRUE(Run->RevealOnMap(*GameRun::Marker(5)));
    ASSERT_TRUE(Run->Press(GameRun::Marker(5)->Refs().BuyableButton.Get()));
    Save("locked_panel");
    Run->Press(Panel<UILevelLockedPanel>()->Refs().CloseButton.Get());
    ASSERT_TRUE(Run->RevealOnMap(*GameRun::Marker(15)));
    Save("map_forest");
    ASSERT_TRUE(Run->RevealOnMap(*GameRun::Marker(30)));
    Save("map_top");
    ASSERT_TRUE(Run->Press(Panel<UIMainMenuLevelsPanel>()->Refs().BackButton.Get()));
    ASSERT_TRUE(Run->Press(Panel<UIMainMenuPanel>()->Refs().SettingsButton.Get()));
    Save("settings");
    ASSERT_TRUE(Run->Press(Panel<UISettingsPanel>()->Refs().PrivacyPolicyButton.Get()));
    Save("privacy");
}

// The shops, the daily rewards and the wheel as the map and its top bar open them: the booster
// shop and the coin shop from it, the store's confirmation and the shop again after a cancelled purchase, the
// hearts shop with a heart missing, the daily rewards on day 2, and the wheel before, during and after a
// spin.
TEST_P(Screens, MenuShopsDailyRewardsAndTheWheel)
{
    Run = std::make_unique<GameRun>(*Content, Clock, GetParam().Width, GetParam().Height);
    ASSERT_TRUE(Run->OpenMap());
    InventoryItem* hammer = App().InventoryManager->GetExistingInventoryBoosterItem(EBoosterType::Hammer);
    hammer->ModifyAmount(-hammer->Amount);
    App().InventoryManager->GetExistingInventoryBoosterItem(EBoosterType::BlockSwap)->ModifyAmount(2);
    const UIMainMenuLevelsPanel& map = *Panel<UIMainMenuLevelsPanel>();
    const UIPlayerTopHud& topBar = *Panel<UIPlayerTopHud>();

    ASSERT_TRUE(Run->Press(map.Refs().BoosterShopButton.Get()));
    Run->Host->StepSeconds(0.3f);
    Save("booster_shop");
    DrawnPrices prices;
    for (const auto& view : Panel<Shop::UIBoosterShopPanel>()->SpawnedProductViews())
    {
        prices.Add(view->PriceText.Get(), "booster_shop");
    }
    ASSERT_TRUE(Run->Press(Panel<Shop::UIBoosterShopPanel>()->MoreCoinsButton.Get()));
    Run->Host->StepSeconds(0.3f);
    Save("coin_shop");
    Shop::UICoinShopPanel* coins = Panel<Shop::UICoinShopPanel>();
    for (const auto& view : coins->SpawnedProductViews())
    {
        prices.Add(view->PriceText.Get(), "coin_shop");
    }
    ASSERT_GT(coins->SpawnedProductViews().size(), 1U);
    ASSERT_TRUE(Run->Press(coins->SpawnedProductViews()[1]->PurchaseButton.Get()));
    Run->Host->Step(3);
    Save("store_confirmation");
    ASSERT_TRUE(Run->Press(Panel<Shop::UIPurchaseConfirmationPanel>()->Refs().CancelButton.Get()));
    Run->Host->Step(3);
    Save("purchase_cancelled");
    ASSERT_TRUE(Run->Press(coins->Refs().CloseButton.Get()));
    ASSERT_TRUE(Run->Press(Panel<Shop::UIBoosterShopPanel>()->Refs().CloseButton.Get()));

    App().InventoryManager->ModifyHearts(2 - App().InventoryManager->GetHearts());
    ASSERT_TRUE(Run->Press(topBar.Refs().HeartsAddButton.Get()));
    Run->Host->StepSeconds(2.3f);
    Save("heart_shop");
    prices.Add(Panel<Shop::UIHeartShopPanel>()->Refs().BuyHeartsPack->GetComponentInChildren<Engine::Text>(),
               "heart_shop");
    prices.ExpectOneSize();
    ASSERT_TRUE(Run->Press(Panel<Shop::UIHeartShopPanel>()->Refs().CloseButton.Get()));

    // Day 1 claimed yesterday: day 2 is offered.
    ASSERT_TRUE(Run->Press(map.Refs().DailyRewardButton.Get()));
    UIDailyRewardsPanel* daily = Panel<UIDailyRewardsPanel>();
    Run->Host->Step();
    ASSERT_TRUE(Run->Press(daily->RewardViews()[0]->ClaimButton.Get()));
    Save("daily_reward_claimed");
    ASSERT_TRUE(Run->Press(Panel<UIGenericPopupPanel>()->OkButton()));
    Run->Host->StepSeconds(1.1f);
    Save("daily_rewards_countdown");
    Clock.Advance(Engine::TimeSpan(25 * 3600.0));
    Run->Host->StepSeconds(1.1f);
    Save("daily_rewards");
    ASSERT_TRUE(Run->Press(daily->Refs().CloseButton.Get()));

    // The same slice in every shot.
    Engine::RandomGenerator::Shared().Seed(3);
    ASSERT_TRUE(Run->Press(map.Refs().DailySpinButton.Get()));
    Run->Host->StepSeconds(0.3f);
    Save("wheel");
    ASSERT_TRUE(Run->Press(Panel<UISpinWheelPanel>()->Refs().SpinButton.Get()));
    Run->Host->StepSeconds(1.0f);
    Save("wheel_spinning");
    Run->Host->StepSeconds(4.0f);
    Save("wheel_prize");
    ASSERT_TRUE(Run->Press(Panel<UIGenericPopupPanel>()->OkButton()));
    Save("wheel_out_of_spins");
}

INSTANTIATE_TEST_SUITE_P(Shots, Screens, ::testing::ValuesIn(SHOTS),
                         [](const ::testing::TestParamInfo<Shot>& test)
                         { return std::string(test.param.Tag) + "_" + std::to_string(test.param.Width); });
