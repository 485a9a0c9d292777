// The level map of the main menu in the running game: markers numbered and placed from the
// catalogue, their looks from stored progress, the build over frames, the level and locked-level
// panels, and the unlock of the buyable level, all through the pointer as a player uses them.

#include "GameTestSupport.h"
#include "economy/InventoryManager.h"
#include "engine/ui/ScrollView.h"
#include "framework/localization/LocalizationManager.h"
#include "gameplay/UIGameplayGoalInfoPanel.h"
#include "gameplay/UILoosePanel.h"
#include "menu/UILevelLockedPanel.h"
#include "menu/UIPlayerTopHud.h"
#include "ui/LevelConditionView.h"
#include "ui/UIGenericPopupPanel.h"

#include <gtest/gtest.h>

using namespace GameTests;
using namespace Vantrel;

namespace
{

// Cuts a region to a chosen size. Levels and Slots are separate so that a test can give a region
// more levels than it has places for.
struct RegionShape
{
    int Levels;
    int Slots;
};

// Run is built from Content and Clock and declared after them, so it is destroyed first. Keep that
// order when adding members.
struct MapTest : ::testing::Test
{
    // The member initialisers have already run when this body starts, so Content is loaded from an
    // explicit folder and not through the data path set here. Saved data goes to the test's own
    // temporary folder, so progress doesn't carry over between tests.
    MapTest()
    {
        Engine::Application::SetDataPath(ContentFolder());
        Engine::Application::SetPersistentDataPath(Folder.Path());
    }

    // The catalogue made of regions of the given sizes, from the shipped levels and slots in order
    // (the first level opens by default, as in the game).
    void ShapeCatalogue(std::initializer_list<RegionShape> shapes)
    {
        // Copies are pooled first because the catalogue's own regions are replaced at the end.
        std::vector<GameLevelData> levels;
        std::vector<LevelSlot> slots;
        for (const GameRegionData& region : Content->Catalogue->Regions)
        {
            levels.insert(levels.end(), region.Levels.begin(), region.Levels.end());
            // Ten slots are taken from each region, so each must have at least ten.
            slots.insert(slots.end(), region.LevelSlots.begin(), region.LevelSlots.begin() + 10);
        }
        std::vector<GameRegionData> regions;
        std::size_t next = 0;
        for (const RegionShape& shape : shapes)
        {
            // The copy keeps the region's other fields; only its levels and slots are replaced
            // below. The index wraps after three, so a fourth shape would reuse the first region.
            GameRegionData region = Content->Catalogue->Regions[regions.size() % 3];
            // Levels are dealt out without repeats: sizes 5 and 4 take pool entries 0 to 4, then 5
            // to 8. The sizes together must not exceed the pool.
            region.Levels.assign(levels.begin() + static_cast<std::ptrdiff_t>(next),
                                 levels.begin() + static_cast<std::ptrdiff_t>(next + shape.Levels));
            // Slots, unlike levels, start again from the front of the pool for every region.
            region.LevelSlots.assign(slots.begin(), slots.begin() + shape.Slots);
            next += static_cast<std::size_t>(shape.Levels);
            regions.push_back(std::move(region));
        }
        // References from Level() and pointers to the old regions are dead after this, so shape
        // the catalogue before Start().
        Content->Catalogue->Regions = std::move(regions);
    }

    // The game up to the title screen (privacy accepted), with the map's build budget set.
    void Start(float buildBudget = UIMainMenuLevelsPanel::SPAWN_IN_FRAME_TIME)
    {
        Run = std::make_unique<GameRun>(*Content, Clock);
        Run->StartAtIntro();
        // The panel is pressed only when it shows, so Start() also works for a second run over the
        // same saved folder.
        if (UIPrivacyPolicyPanel* privacy = Panel<UIPrivacyPolicyPanel>(); privacy->IsVisible)
        {
            // A failed ASSERT leaves only this helper; the test that called it carries on.
            ASSERT_TRUE(Run->Press(privacy->Refs().AcceptButton.Get()));
        }
        // The panel belongs to the run just made, so the budget can only be set now, and it must
        // be set before OpenMap() begins the build.
        Map()->SpawnBudgetMilliseconds = buildBudget;
    }

    // Needs Start() first, and returns once the map has been waited for, so markers can be looked
    // up straight afterwards.
    void OpenMap()
    {
        ASSERT_TRUE(Run->Press(Panel<UIMainMenuPanel>()->Refs().LevelsButton.Get()));
        ASSERT_TRUE(Run->WaitForMap());
    }

    // Counts levels from 1 across the regions in catalogue order. The result refers into Content,
    // so a test can edit a level before Start(). Zero, a negative number or one past the last
    // level throws.
    GameLevelData& Level(int number)
    {
        int n = 0;
        for (GameRegionData& region : Content->Catalogue->Regions)
        {
            for (GameLevelData& level : region.Levels)
            {
                if (++n == number)
                {
                    return level;
                }
            }
        }
        throw std::out_of_range("no such level");
    }

    static UIMainMenuLevelsPanel* Map() { return Panel<UIMainMenuLevelsPanel>(); }
    static int GoldStars(const MapLevelView& marker)
    {
        int gold = 0;
        for (const auto& star : marker.Refs().StarsHandler->GoldStars)
        {
            gold += star->ActiveSelf() ? 1 : 0;
        }
        return gold;
    }
    // One letter per marker, so a row of markers compares as a string. The first state that holds
    // wins, and a marker in none of them gives '?', which fails the comparison visibly.
    static char Look(const MapLevelView& marker)
    {
        return marker.IsAvailable() ? 'A' : marker.IsBuyable() ? 'B' : marker.IsLocked() ? 'L' : '?';
    }
    // Markers 1 to count must exist, as each is dereferenced without a check.
    std::string Looks(int count)
    {
        std::string looks;
        for (int number = 1; number <= count; ++number)
        {
            looks += Look(*GameRun::Marker(number));
        }
        return looks;
    }
    int Coins() { return App().Services().Records.Wallet->GetCoins(); }

    Engine::ScopedLogCapture Log;
    TempFolder Folder;
    Engine::ManualClock Clock;
    // Loaded anew for each test, so changes to the catalogue stay within it.
    std::unique_ptr<Scenes::GameContent> Content = Scenes::GameContent::Load(ContentFolder());
    // Null until Start().
    std::unique_ptr<GameRun> Run;
};

} // namespace

TEST_F(MapTest, MarkersCountUpTheMapAndRegionsAreAppendedLastFirst)
{
    const struct
    {
        std::initializer_list<RegionShape> Shapes;
        std::vector<std::vector<int>> Numbers; // per region, first level first
    } cases[] = {
        {{{4, 4}, {4, 4}, {4, 4}}, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}},
        // A level without a slot is not shown and not numbered (so the count starts one higher).
        {{{5, 4}, {4, 4}}, {{2, 3, 4, 5}, {6, 7, 8, 9}}},
    };
    for (const auto& c : cases)
    {
        // The previous case cut the catalogue down, so the shipped one is loaded again before
        // shaping.
        Content = Scenes::GameContent::Load(ContentFolder());
        ShapeCatalogue(c.Shapes);
        Start();
        OpenMap();
        const auto& spawned = Map()->SpawnedRegions();
        const auto& regions = Content->Catalogue->Regions;
        ASSERT_EQ(spawned.size(), regions.size());
        for (std::size_t i = 0; i < regions.size(); ++i)
        {
            // Regions are spawned last first, so the index is mirrored: with three regions,
            // catalogue region 0 is spawned[2].
            const MapRegionView& region = *spawned[regions.size() - 1 - i];
            // The view must point at the catalogue's own region, not at a copy.
            EXPECT_EQ(region.Model, &regions[i]);
            std::vector<int> numbers;
            // Markers are made from the region's last level to its first.
            for (auto it = region.Views().rbegin(); it != region.Views().rend(); ++it)
            {
                numbers.push_back((*it)->LevelIndex);
            }
            EXPECT_EQ(numbers, c.Numbers[i]) << "region " << i;
        }
        // The run ends before the next pass replaces the Content it was built from.
        Run.reset();
    }
}

TEST_F(MapTest, AMarkerSitsAtItsSlotOfTheRegionPiece)
{
    Start();
    OpenMap();
    // The region spawned last is the first of the catalogue. Its numbering starts at 1, which is
    // why LevelIndex - 1 serves as the slot index below.
    const MapRegionView& first = *Map()->SpawnedRegions().back();
    const Engine::Vector2 size = first.GetGameObject()->GetRectTransform()->Size();
    for (std::size_t i = 0; i < first.Views().size(); ++i)
    {
        const MapLevelView& marker = *first.Views()[i];
        const std::size_t slot = static_cast<std::size_t>(marker.LevelIndex - 1);
        const LevelSlot& place = first.Model->LevelSlots[slot];
        const Engine::Vector2 at = marker.GetGameObject()->GetRectTransform()->AnchoredPosition();
        // Slots are fractions of the region measured from its top left, while positions are
        // measured from its centre with y upwards. On a piece 1000 wide and 2000 high, a slot at
        // (0.25, 0.25) lands at x = 250 - 500 = -250 and y = 1500 - 1000 = 500.
        EXPECT_FLOAT_EQ(at.x, place.X * size.x - size.x * 0.5f) << marker.LevelIndex;
        EXPECT_FLOAT_EQ(at.y, (1.0f - place.Y) * size.y - size.y * 0.5f) << marker.LevelIndex;
    }
}

TEST_F(MapTest, AFreshGameShowsTheFirstLevelOpenTheNextBuyableAndTheRestLocked)
{
    Start();
    OpenMap();
    EXPECT_EQ(Looks(6), "ABLLLL");
    EXPECT_EQ(GoldStars(*GameRun::Marker(1)), 0);
    EXPECT_TRUE(GameRun::Marker(1)->Refs().NextLevelRing->ActiveSelf());
    // The search starts at index 1, past the first marker, so no other of the thirty may be open.
    EXPECT_EQ(Looks(30).find('A', 1), std::string::npos);
}

TEST_F(MapTest, StoredProgressGivesEachMarkerItsLookAndStars)
{
    Start();
    // Stored before the map is first shown: the map reads it when it is built.
    GameProgressManager& progress = *App().Services().Records.Progress;
    const auto& stars = [this](int number) { return Level(number).LogicData.StarsConditions; };
    // Scores sit exactly on the thresholds, so reaching one is enough for its star.
    progress.SetDataForLevel(Level(1), stars(1).ThirdStarScore);
    progress.SetDataForLevel(Level(2), stars(2).SecondStarScore);
    progress.SetDataForLevel(Level(3), stars(3).FirstStarScore);
    // One point short of the first star: the level stays open but earns nothing.
    progress.SetDataForLevel(Level(4), stars(4).FirstStarScore - 1);
    // A record without a score set is enough to open a level.
    progress.CreateProgress(Level(5));
    progress.StoreData();
    OpenMap();
    // Five levels have records, so the sixth is the one for sale and those after it are locked.
    EXPECT_EQ(Looks(8), "AAAAABLL");
    const int gold[] = {3, 2, 1, 0, 0};
    for (int number = 1; number <= 5; ++number)
    {
        const MapLevelView& marker = *GameRun::Marker(number);
        EXPECT_EQ(GoldStars(marker), gold[number - 1]) << number;
        // Every grey star stays beneath the gold ones.
        for (const auto& gray : marker.Refs().StarsHandler->GrayStars)
        {
            EXPECT_TRUE(gray->ActiveSelf()) << number;
        }
        // The first star decides between the two looks: with it the marker is completed, without
        // it the ring shows, so the two never appear together here.
        EXPECT_EQ(marker.Refs().CompletedLook->ActiveSelf(), gold[number - 1] > 0) << number;
        EXPECT_EQ(marker.Refs().NextLevelRing->ActiveSelf(), gold[number - 1] == 0) << number;
    }
}

TEST_F(MapTest, TheMapIsBuiltARegionAFrameBehindItsOverlayAndOnlyWhileShown)
{
    Start(0.0f); // no time given: one region a frame
    UIMainMenuLevelsPanel& map = *Map();
    Engine::ScrollView& scroll = *map.Refs().ScrollRect;
    ASSERT_TRUE(Run->Press(Panel<UIMainMenuPanel>()->Refs().LevelsButton.Get()));
    // The tap's second frame showed the map and built its first region.
    EXPECT_EQ(map.SpawnedRegions().size(), 1u);
    EXPECT_TRUE(map.Refs().LoadingOverlay->ActiveSelf());
    map.Hide();
    // Five frames would be enough to finish the build if a hidden map kept working.
    Run->Host->Step(5);
    EXPECT_EQ(map.SpawnedRegions().size(), 1u);
    map.Show();
    Run->Host->Step();
    // The build resumes with the second region; the one already made is kept.
    EXPECT_EQ(map.SpawnedRegions().size(), 2u);
    Run->Host->Step();
    EXPECT_EQ(map.SpawnedRegions().size(), 3u);
    // Every region made: the next frame shows the bottom of the map and takes the overlay away.
    EXPECT_TRUE(map.Refs().LoadingOverlay->ActiveSelf());
    // Moved to the top first, so that ending at 0 proves the build itself scrolled to the bottom.
    scroll.SetVerticalNormalizedPosition(1.0f);
    Run->Host->Step();
    EXPECT_FALSE(map.IsBuilding());
    EXPECT_FALSE(map.Refs().LoadingOverlay->ActiveSelf());
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.0f);
    // Only once per build.
    scroll.SetVerticalNormalizedPosition(0.5f);
    // A position chosen after the build must survive later frames.
    Run->Host->Step(3);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.5f);
}

TEST_F(MapTest, TheBuyableLevelIsBoughtThroughItsPanelAndTheNextOneTurnsBuyable)
{
    Start();
    OpenMap();
    // Both pointers are kept to show later that the purchase didn't rebuild the markers.
    MapLevelView* second = GameRun::Marker(2);
    const MapLevelView* third = GameRun::Marker(3);
    const int coins = Coins();
    // The press goes through the pointer, so the marker has to be brought into view first.
    ASSERT_TRUE(Run->RevealOnMap(*second));
    ASSERT_TRUE(Run->Press(second->Refs().BuyableButton.Get()));
    UILevelLockedPanel* locked = Panel<UILevelLockedPanel>();
    ASSERT_TRUE(locked->IsVisible);
    EXPECT_EQ(locked->Refs().PriceText->GetText(), "1,150");
    EXPECT_EQ(locked->Refs().LevelText->GetText(), "Level 2");
    ASSERT_TRUE(Run->Press(locked->Refs().UnlockButton.Get()));
    EXPECT_FALSE(locked->IsVisible);
    EXPECT_EQ(Coins(), coins - WalletManager::LEVEL_UNLOCK_PRICE_TO_MOVE_SOMEWHERE);
    ASSERT_TRUE(App().Services().Records.Progress->GetDataForLevel(Level(2).LevelId()));
    // A bought level gets a record with score -1, which opens it before it has been played.
    EXPECT_EQ(App().Services().Records.Progress->GetDataForLevel(Level(2).LevelId())->Score, -1);
    // The same markers, re-evaluated in place.
    EXPECT_EQ(GameRun::Marker(2), second);
    EXPECT_EQ(GameRun::Marker(3), third);
    EXPECT_EQ(Looks(4), "AABL");
    EXPECT_EQ(GoldStars(*second), 0);
}

TEST_F(MapTest, TooFewCoinsForTheUnlockSaysSoAndChangesNothingAndExactlyThePriceIsEnough)
{
    Start();
    OpenMap();
    WalletManager& wallet = *App().Services().Records.Wallet;
    // The wallet takes a change, not a balance. With a price of 100 and 250 coins the change is 99
    // - 250 = -151, leaving 99, one short.
    wallet.ModifyCoins(WalletManager::LEVEL_UNLOCK_PRICE_TO_MOVE_SOMEWHERE - 1 - wallet.GetCoins());
    MapLevelView* second = GameRun::Marker(2);
    ASSERT_TRUE(Run->RevealOnMap(*second));
    ASSERT_TRUE(Run->Press(second->Refs().BuyableButton.Get()));
    UILevelLockedPanel* locked = Panel<UILevelLockedPanel>();
    ASSERT_TRUE(Run->Press(locked->Refs().UnlockButton.Get()));
    UIGenericPopupPanel* message = Panel<UIGenericPopupPanel>();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->IsVisible);
    EXPECT_EQ(message->MessageText()->GetText(), "Not enough coins!");
    EXPECT_EQ(wallet.GetCoins(), WalletManager::LEVEL_UNLOCK_PRICE_TO_MOVE_SOMEWHERE - 1);
    EXPECT_FALSE(App().Services().Records.Progress->GetDataForLevel(Level(2).LevelId()));
    EXPECT_TRUE(second->IsBuyable());
    // The locked panel stays open beneath the message, so the second attempt below presses the
    // same button without reopening it.
    EXPECT_TRUE(locked->IsVisible);
    // The message has to be closed before the unlock button is pressed again.
    ASSERT_TRUE(Run->Press(message->OkButton()));
    EXPECT_FALSE(message->IsVisible);

    wallet.ModifyCoins(1);
    ASSERT_TRUE(Run->Press(locked->Refs().UnlockButton.Get()));
    EXPECT_EQ(wallet.GetCoins(), 0);
    EXPECT_TRUE(second->IsAvailable());
    EXPECT_FALSE(locked->IsVisible);
}

TEST_F(MapTest, TheLevelPanelShowsNumberStarsDescriptionAndGoalsAndOneAdvertPerOpening)
{
    Start();
    GameProgressManager& progress = *App().Services().Records.Progress;
    // Records for levels 2 to 7 open the seventh without buying the ones before it.
    for (int number = 2; number <= 7; ++number)
    {
        progress.CreateProgress(Level(number));
    }
    progress.SetDataForLevel(Level(7), Level(7).LogicData.StarsConditions.SecondStarScore);
    progress.StoreData();
    OpenMap();
    MapLevelView* seventh = GameRun::Marker(7);
    ASSERT_TRUE(Run->RevealOnMap(*seventh));
    ASSERT_TRUE(Run->Press(seventh->Refs().Button.Get()));
    UIMapLevelPanel* panel = Panel<UIMapLevelPanel>();
    ASSERT_TRUE(panel->IsVisible);
    EXPECT_EQ(panel->Refs().LevelHeaderText->GetText(), "Level 7");
    EXPECT_EQ(panel->Refs().PlayText->GetText(), "Play");
    EXPECT_EQ(panel->Refs().DescriptionText->GetText(),
              Kestrum::LocalizationManager::Instance().GetLocalizedValue(Level(7).DescriptionLocKey));
    int gold = 0;
    for (const auto& star : panel->Refs().StarsHandler->GoldStars)
    {
        gold += star->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(gold, 2);
    const std::size_t goals = Level(7).LogicData.VictoryConditions.Conditions.size();
    // Counts active views only, because views left over from a level with more goals are hidden
    // and kept.
    const auto shownGoals = [panel]
    {
        std::size_t shown = 0;
        for (const auto& view : panel->ConditionViews().Copies())
        {
            shown += view->GetGameObject()->ActiveSelf() ? 1 : 0;
        }
        return shown;
    };
    EXPECT_EQ(shownGoals(), goals);
    // The advert for coins is offered once per opening.
    // The wait panel covers the screen until the advert's answer.
    ASSERT_TRUE(Run->Press(panel->Refs().MoreCoins.Get()));
    EXPECT_FALSE(panel->Refs().MoreCoins->GetGameObject()->ActiveSelf());
    // The press is expected to fail: the close button can't be reached while the wait panel is up.
    EXPECT_FALSE(Run->Press(panel->Refs().CloseButton.Get()));
    // Gives the advert time to answer, which brings up the result message.
    Run->Host->StepSeconds(1.5f);
    UIGenericPopupPanel* result = Panel<UIGenericPopupPanel>();
    ASSERT_TRUE(result != nullptr && result->IsVisible);
    Run->Press(result->OkButton());
    ASSERT_TRUE(Run->Press(panel->Refs().CloseButton.Get()));
    EXPECT_FALSE(panel->IsVisible);

    // Another level reuses the goal views and shows as many as it has.
    MapLevelView* first = GameRun::Marker(1);
    ASSERT_TRUE(Run->RevealOnMap(*first));
    ASSERT_TRUE(Run->Press(first->Refs().Button.Get()));
    EXPECT_EQ(panel->Refs().LevelHeaderText->GetText(), "Level 1");
    // Opening the panel again brings the offer back.
    EXPECT_TRUE(panel->Refs().MoreCoins->GetGameObject()->ActiveSelf());
    EXPECT_EQ(shownGoals(), Level(1).LogicData.VictoryConditions.Conditions.size());
    // Views are added when needed and not removed: if level 7 had three goals and level 1 had one,
    // three copies would remain with one active.
    EXPECT_EQ(panel->ConditionViews().Copies().size(),
              std::max(goals, Level(1).LogicData.VictoryConditions.Conditions.size()));
}

TEST_F(MapTest, TheTopBarFollowsTheCoinsAndTheHeartsWithTheTimeToTheNextHeart)
{
    Start();
    OpenMap();
    const UIPlayerTopHud& hud = *Panel<UIPlayerTopHud>();
    ASSERT_TRUE(hud.IsVisible);
    EXPECT_EQ(hud.Refs().CoinAmountText->GetText(), EnglishNumber(Coins()));
    App().Services().Records.Wallet->ModifyCoins(-321);
    // No frame is stepped in between, so the bar must react to the change itself.
    EXPECT_EQ(hud.Refs().CoinAmountText->GetText(), EnglishNumber(Coins()));
    EXPECT_EQ(hud.Refs().HeartsTimerText->GetText(), "Full");
    // The case with no hearts comes last, so hearts are still missing when the timer is checked.
    const struct
    {
        int Hearts;
        std::vector<bool> Shown;
    } cases[] = {{3, {true, true, true, false, false}}, {0, {false, false, false, false, false}}};
    for (const auto& c : cases)
    {
        InventoryManager& inventory = *App().Services().Records.Inventory;
        inventory.ModifyHearts(c.Hearts - inventory.GetHearts());
        std::vector<bool> shown;
        for (const auto& heart : hud.Refs().Hearts->Hearts)
        {
            shown.push_back(heart->ActiveSelf());
        }
        EXPECT_EQ(shown, c.Shown) << c.Hearts;
    }
    // The clock runs from the first heart missing (half seconds keep clear of a second's edge).
    Run->Host->StepSeconds(1.5f);
    // The readings fit a five-minute wait rounded down to whole seconds: 300 - 1.5 = 298.5 gives
    // 4:58, and a minute later 238.5 gives 3:58.
    EXPECT_EQ(hud.Refs().HeartsTimerText->GetText(), "4:58");
    Run->Host->StepSeconds(60.0f);
    EXPECT_EQ(hud.Refs().HeartsTimerText->GetText(), "3:58");
}

// A goal to fill the board reads as a share of the board: 100% to reach in the level panel, and
// how far it got when the level ends.
TEST_F(MapTest, AFillBoardGoalReadsAsAPercentage)
{
    GameLevelData& fill = Level(17);
    // Stops the test if level 17 no longer leads with a goal of this type, since everything below
    // depends on it.
    ASSERT_EQ(fill.LogicData.VictoryConditions.Conditions.front().Type,
              Gameplay::Logic::EConditionType::FillBoard);
    // The level is changed before the run starts, so that the single move made below ends it in a
    // loss.
    LoseAfterFirstMove(fill);
    Start();
    // A record of its own opens level 17 even though the levels before it have none.
    App().Services().Records.Progress->CreateProgress(fill);
    App().Services().Records.Progress->StoreData();
    OpenMap();
    MapLevelView* marker = GameRun::Marker(17);
    ASSERT_TRUE(Run->RevealOnMap(*marker));
    ASSERT_TRUE(Run->Press(marker->Refs().Button.Get()));
    const UIMapLevelPanel& panel = *Panel<UIMapLevelPanel>();
    EXPECT_EQ(panel.ConditionViews().Copies().front()->TargetValue->GetText(), "100%");

    ASSERT_TRUE(Run->Press(panel.Refs().PlayButton.Get()));
    Run->Host->Step(4);
    Run->Press(Panel<UIGameplayGoalInfoPanel>()->Refs().GlobalButton.Get());
    Run->Host->StepSeconds(0.5f);
    ASSERT_TRUE(MakeMove(*Run));
    const UILoosePanel* lose = Panel<UILoosePanel>();
    ASSERT_TRUE(lose != nullptr && lose->IsVisible);
    const LevelConditionView& goal = *lose->Summary.ConditionViews().Copies().front();
    // At the end the caption reads the share reached of the whole: "37% / 100%".
    const std::string reached = goal.CollectedAmountText->GetText();
    const std::string whole = "% / 100%";
    // Without this check a shorter caption would make the subtraction below wrap around and substr
    // throw.
    ASSERT_GT(reached.size(), whole.size());
    EXPECT_EQ(reached.substr(reached.size() - whole.size()), whole);
    // stoi stops at the first character that isn't part of the number, so "37% / 100%" yields 37.
    const int share = std::stoi(reached);
    EXPECT_GE(share, 0);
    // The level was lost, so the board can't have been filled.
    EXPECT_LT(share, 100);
}
