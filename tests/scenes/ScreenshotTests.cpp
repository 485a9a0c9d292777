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
#include <string_view>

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

// The code points of a UTF-8 text (an invalid byte stands for itself).
std::u32string CodePoints(const std::string& text)
{
    std::u32string points;
    for (std::size_t i = 0; i < text.size();)
    {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        char32_t point = length == 1 ? byte : byte & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k)
        {
            point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

// Marks that belong to the word before them: a line may not start with one.
bool ClosingMark(char32_t point)
{
    return std::u32string_view(U"!?:;,.)]}%»…’”").find(point) != std::u32string_view::npos;
}

// Where the text renderer may break a line: after a space, a tab or a line break (a no-break
// space holds its neighbours together).
bool BreaksAfter(char32_t point)
{
    return point == U' ' || point == U'\t' || point == U'\n';
}

// No text starts with a punctuation mark, and none that wraps has a break before one (the
// French space before "!", "?", ":" and ";" must be a no-break one).
void ExpectNoLineStartsWithAMark(const Engine::Text& text, const std::string& what)
{
    const std::u32string points = CodePoints(text.GetText());
    EXPECT_FALSE(!points.empty() && ClosingMark(points.front())) << what << " starts with a punctuation mark";
    if (!text.Wrap && text.GetText().find('\n') == std::string::npos)
    {
        return;
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
    {
        EXPECT_FALSE((text.Wrap ? BreaksAfter(points[i]) : points[i] == U'\n') && ClosingMark(points[i + 1]))
            << what << " may break a line before a punctuation mark";
    }
}

// Every visible text is drawn at a readable size (at least 80% of its style's size: a text its
// box makes shrink further needs a shorter text or a larger box) and clear of its box's edges,
// and no line of it starts with a punctuation mark.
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
        ExpectNoLineStartsWithAMark(*text, what);
    }
}

// The label of a button: its first visible text, or nullptr for a picture-only button.
const Engine::Text* ButtonLabel(const Engine::Button& button)
{
    std::vector<Engine::Text*> texts;
    button.GetGameObject()->GetComponentsInChildren(texts);
    for (const Engine::Text* text : texts)
    {
        if (text->GetGameObject()->ActiveInHierarchy() && !text->GetText().empty() &&
            text->EffectiveColor().a > 0.0f && text->RenderedPixelSize() > 0)
        {
            return text;
        }
    }
    return nullptr;
}

// Buttons with labels side by side in one panel (their centres on one line of the screen) are
// alike: one size of button and one size of label, whatever each label says.
void ExpectRowsOfButtonsAlike(const Engine::GameObject& root, const std::string& screen)
{
    struct Labelled
    {
        Engine::Rect Box;
        const Engine::Text* Label;
        const UIPanel* Panel;
    };
    std::vector<Engine::Button*> buttons;
    root.GetComponentsInChildren(buttons);
    std::vector<Labelled> labelled;
    for (const Engine::Button* button : buttons)
    {
        const Engine::Text* label = ButtonLabel(*button);
        if (button->GetGameObject()->ActiveInHierarchy() && label != nullptr)
        {
            labelled.push_back({button->GetGameObject()->GetRectTransform()->ScreenBounds(), label,
                                button->GetComponentInParent<UIPanel>()});
        }
    }
    for (std::size_t i = 0; i < labelled.size(); ++i)
    {
        for (std::size_t j = i + 1; j < labelled.size(); ++j)
        {
            const Labelled& a = labelled[i];
            const Labelled& b = labelled[j];
            const float dy = (a.Box.y + a.Box.height * 0.5f) - (b.Box.y + b.Box.height * 0.5f);
            if (a.Panel != b.Panel || std::abs(dy) > 1.0f)
            {
                continue;
            }
            const std::string what =
                screen + ": \"" + a.Label->GetText() + "\" and \"" + b.Label->GetText() + "\"";
            EXPECT_NEAR(a.Box.width, b.Box.width, 1.0f)
                << what << " are buttons of one row of different widths";
            EXPECT_NEAR(a.Box.height, b.Box.height, 1.0f)
                << what << " are buttons of one row of different heights";
            EXPECT_EQ(a.Label->RenderedPixelSize(), b.Label->RenderedPixelSize())
                << what << " are labels of one row of buttons at different sizes";
        }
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
        ExpectRowsOfButtonsAlike(*UIManager::Instance()->GetGameObject(), name);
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
    App()
        .Services()
        .Records.Inventory->GetExistingInventoryBoosterItem(EBoosterType::Hammer)
        ->ModifyAmount(3);
    App()
        .Services()
        .Records.Inventory->GetExistingInventoryBoosterItem(EBoosterType::BlockSwap)
        ->ModifyAmount(12);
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
    App().Services().Records.Inventory->ModifyHearts(1 - App().Services().Records.Inventory->GetHearts());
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
    GameProgressManager& progress = *App().Services().Records.Progress;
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
// hearts shop with a heart missing, the daily rewards on day 2, the wheel before, during and after a
// spin, and the result of a booster bought for coins.
TEST_P(Screens, MenuShopsDailyRewardsAndTheWheel)
{
    Run = std::make_unique<GameRun>(*Content, Clock, GetParam().Width, GetParam().Height);
    ASSERT_TRUE(Run->OpenMap());
    InventoryItem* hammer =
        App().Services().Records.Inventory->GetExistingInventoryBoosterItem(EBoosterType::Hammer);
    hammer->ModifyAmount(-hammer->Amount);
    App()
        .Services()
        .Records.Inventory->GetExistingInventoryBoosterItem(EBoosterType::BlockSwap)
        ->ModifyAmount(2);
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

    App().Services().Records.Inventory->ModifyHearts(2 - App().Services().Records.Inventory->GetHearts());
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
    ASSERT_TRUE(Run->Press(Panel<UISpinWheelPanel>()->Refs().CloseButton.Get()));

    // A booster bought for coins: the store's result.
    ASSERT_TRUE(Run->Press(map.Refs().BoosterShopButton.Get()));
    Run->Host->StepSeconds(0.3f);
    ASSERT_FALSE(Panel<Shop::UIBoosterShopPanel>()->SpawnedProductViews().empty());
    ASSERT_TRUE(
        Run->Press(Panel<Shop::UIBoosterShopPanel>()->SpawnedProductViews()[0]->PurchaseButton.Get()));
    Run->Host->StepSeconds(0.3f);
    Save("purchase_result");
}

INSTANTIATE_TEST_SUITE_P(Shots, Screens, ::testing::ValuesIn(SHOTS),
                         [](const ::testing::TestParamInfo<Shot>& test)
                         { return std::string(test.param.Tag) + "_" + std::to_string(test.param.Width); });
