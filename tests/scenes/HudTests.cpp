// The heads-up display and the goal panel of a level, as the player sees them.

#include "GameTestSupport.h"
#include "economy/InventoryItem.h"
#include "gameplay/UIGameplayGoalInfoPanel.h"
#include "gameplay/UIGameplayHudPanel.h"
#include "logic/EventsHolder.h"
#include "logic/GameStatus.h"

#include <gtest/gtest.h>

using namespace GameTests;
using namespace Vantrel;
using Vantrel::Gameplay::Logic::Condition;
using Vantrel::Gameplay::Logic::EBoosterType;
using Vantrel::Gameplay::Logic::EConditionType;

namespace
{

// Fixture that loads the content afresh for each test, so a test can edit the first level's data
// and then call Start to play it. The members are initialised before the constructor body runs,
// which is why Content gets its folder as an argument and does not rely on the data path set
// there.
struct Hud : ::testing::Test
{
    Hud()
    {
        Engine::Application::SetDataPath(ContentFolder());
        // Both paths are in place before Start creates the GameRun, and the persistent one is the
        // test's own folder.
        Engine::Application::SetPersistentDataPath(Folder.Path());
    }

    // Gives the catalogue's own entry and no copy, so changes made through it before Start reach
    // the game that Start launches.
    GameLevelData& First() { return Content->Catalogue->Regions[0].Levels[0]; }
    const Gameplay::Logic::BlockDefinition* Block(const char* name) { return Content->Blocks->Find(name); }

    // Call it after the edits to First() and before Display() or Game(), which dereference the
    // panel and the manager's game without a check.
    void Start()
    {
        Run = std::make_unique<GameRun>(*Content, Clock);
        Run->StartAtLevel();
    }
    UIGameplayHudPanel& Display() { return *Panel<UIGameplayHudPanel>(); }
    Gameplay::Logic::GameInstance& Game() { return *Manager().GameInstance; }

    Engine::ScopedLogCapture Log;
    TempFolder Folder;
    Engine::ManualClock Clock;
    std::unique_ptr<Scenes::GameContent> Content = Scenes::GameContent::Load(ContentFolder());
    // Declared last and so destroyed first, while the Content and Clock it was built from still
    // exist.
    std::unique_ptr<GameRun> Run;
};

} // namespace

// Covers three ways to show a goal: a removal count rising from 0 towards "/20", a remove-all goal
// showing what is still on the board with no target, and a fill goal showing its status as a
// percentage.
TEST_F(Hud, GoalsShowTheirProgressAndTargetByKind)
{
    Condition twenty;
    twenty.Type = EConditionType::Remove;
    twenty.Value = 20;
    twenty.Definitions = {Block("red")};
    twenty.Icon = "art/blocks/red.svg";
    // The copy keeps the Value of 20, so the empty target text checked below shows that the All
    // flag takes precedence over the number.
    Condition all = twenty;
    all.All = true;
    Condition fill;
    fill.Type = EConditionType::FillBoard;
    fill.Definitions = {Block("red")};
    fill.Icon = "art/blocks/red.svg";
    First().LogicData.VictoryConditions.Conditions = {twenty, all, fill};
    First().LogicData.Moves = 25;
    Start();

    // The widgets are looked up with the conditions held by the running game, not with the local
    // ones above; the indices follow the order of assignment.
    const auto& conditions = Game().LevelDefinition.VictoryConditions.Conditions;
    GameplayConditionWidget* removeTwenty = Display().GetConditionWidget(conditions[0]);
    GameplayConditionWidget* removeAll = Display().GetConditionWidget(conditions[1]);
    GameplayConditionWidget* fillBoard = Display().GetConditionWidget(conditions[2]);
    ASSERT_NE(removeTwenty, nullptr);
    EXPECT_EQ(removeTwenty->CurrentValue->GetText(), "0");
    EXPECT_EQ(removeTwenty->TargetValue->GetText(), "/20");
    EXPECT_EQ(removeAll->CurrentValue->GetText(),
              std::to_string(Game().Board->CountDefinition(Block("red"))));
    EXPECT_EQ(removeAll->TargetValue->GetText(), "");
    EXPECT_EQ(fillBoard->CurrentValue->GetText(), std::to_string(conditions[2].GetStatus(Game())));
    EXPECT_EQ(fillBoard->TargetValue->GetText(), "%");
    EXPECT_EQ(Display().Refs().MovesLeftText->GetText(), "25");
    // No frame is stepped between the change and the check, so the text has to follow the status
    // at once.
    Game().Status->SetMoves(24);
    EXPECT_EQ(Display().Refs().MovesLeftText->GetText(), "24");

    // The goal panel is as wide as its three goal views and 80 more.
    UIGameplayGoalInfoPanel* goals = Panel<UIGameplayGoalInfoPanel>();
    // The width is read from the prefab, so the test survives a redesign of the view: a view 200
    // wide would need a container of 3 * 200 + 80 = 680.
    const float view = goals->Refs().ConditionPrefab->GetGameObject()->GetRectTransform()->SizeDelta().x;
    EXPECT_FLOAT_EQ(goals->Refs().ConditionContainer->SizeDelta().x, 3 * view + 80);
    EXPECT_EQ(goals->ConditionViews().Copies().size(), 3u);
}

TEST_F(Hud, TheLevelNumberIsTheLocalizedWordAndTheIndex)
{
    Start();
    // The first level is being played, so the 7 in the text can come from the index passed here
    // and not from the level's place in the catalogue.
    Display().SetupGame(Game(), 7);
    EXPECT_EQ(Display().Refs().LevelText->GetText(), "Level 7");
}

TEST_F(Hud, TheScoreBarClampsAtFullAndItsStarsLightHalfASecondAfterTheChange)
{
    Start();
    GameplayStarsWidget& stars = *Display().Refs().StarsWidget;
    const auto& thresholds = Game().LevelDefinition.StarsConditions;
    // Twice the highest threshold would carry an unclamped bar beyond its full position. The steps
    // below then look at 0.4 s, 0.6 s and 0.8 s after this change.
    Game().Status->SetScore(thresholds.ThirdStarScore * 2);
    Run->Host->StepSeconds(0.4f);
    EXPECT_FALSE(stars.ThirdStar->ActiveSelf());
    Run->Host->StepSeconds(0.2f);
    EXPECT_TRUE(stars.FirstStar->ActiveSelf());
    EXPECT_TRUE(stars.SecondStar->ActiveSelf());
    EXPECT_TRUE(stars.ThirdStar->ActiveSelf());
    Run->Host->StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(stars.ProgressBarTransform->AnchoredPosition().x,
                    static_cast<float>(stars.ProgressBarFullPosition));
    // A new level starts with an empty bar and no star.
    Display().SetupGame(Game(), 1);
    // The test does not lower the score first, so the reset has to come from SetupGame itself.
    EXPECT_FALSE(stars.FirstStar->ActiveSelf());
    EXPECT_FLOAT_EQ(stars.ProgressBarTransform->AnchoredPosition().x,
                    static_cast<float>(stars.ProgressBarZeroPosition));
}

TEST_F(Hud, ABoosterButtonCountsItsBoostersAndLocksAtNone)
{
    Start();
    InventoryItem* swap =
        App().Services().Records.Inventory->GetExistingInventoryBoosterItem(EBoosterType::BlockSwap);
    // ModifyAmount takes a difference, so this sets the stock to 3 whatever it was: from 1 it adds
    // 2, from 5 it takes 2 away.
    swap->ModifyAmount(3 - swap->Amount);
    GameplayBoosterElement* button =
        Display().Refs().InventoryWidget->GetBoosterVisuals(EBoosterType::BlockSwap);
    EXPECT_EQ(button->AmountText->GetText(), "x3");
    EXPECT_FALSE(button->LockedPatchGo->ActiveSelf());
    for (int i = 0; i < 3; ++i)
    {
        App().Services().Records.Inventory->UseBooster(EBoosterType::BlockSwap);
    }
    // At zero the text loses its "x" prefix, and the lock patch replaces the text patch.
    EXPECT_EQ(button->AmountText->GetText(), "0");
    EXPECT_TRUE(button->LockedPatchGo->ActiveSelf());
    EXPECT_FALSE(button->TextPatchGo->ActiveSelf());
    // The buttons come in the inventory's order.
    const auto& buttons = Display().Refs().InventoryWidget->SpawnedVisuals();
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(buttons[0]->BoosterType, EBoosterType::Hammer);
    EXPECT_EQ(buttons[1]->BoosterType, EBoosterType::SpikeBomb);
    EXPECT_EQ(buttons[2]->BoosterType, EBoosterType::BlockSwap);
    EXPECT_EQ(buttons[3]->BoosterType, EBoosterType::BlockColor);
}

TEST_F(Hud, TheGoalPanelFadesOutWhenTappedAndOnlyThenAsksToClose)
{
    Start();
    UIGameplayGoalInfoPanel* goals = Panel<UIGameplayGoalInfoPanel>();
    // The tap just starts the fade. The panel stays visible and play stays frozen until the fade
    // is over, which the later checks expect within 0.4 s.
    Run->Host->Tap(*goals->Refs().GlobalButton->GetGameObject());
    EXPECT_TRUE(goals->IsVisible); // fading
    EXPECT_TRUE(Manager().IsFrozen());
    Run->Host->StepSeconds(0.4f);
    EXPECT_FALSE(goals->IsVisible);
    EXPECT_FALSE(Manager().IsFrozen());
}

// A block counted for a goal flies to its widget; the count shown changes when it arrives.
TEST_F(Hud, AGoalCountShowsABlockWhenItArrivesNotWhenItLeavesTheBoard)
{
    Condition twenty;
    twenty.Type = EConditionType::Remove;
    twenty.Value = 20;
    twenty.Definitions = {Block("red")};
    twenty.Icon = "art/blocks/red.svg";
    First().LogicData.VictoryConditions.Conditions = {twenty};
    Start();
    Run->Press(Panel<UIGameplayGoalInfoPanel>()->Refs().GlobalButton.Get());
    Run->Host->StepSeconds(0.5f);
    ASSERT_TRUE(Settle(*Run));
    GameplayConditionWidget& goal =
        *Display().GetConditionWidget(Game().LevelDefinition.VictoryConditions.Conditions[0]);
    const Gameplay::Logic::Block* red = nullptr;
    for (const auto& block : Game().Board->ActiveBlocks())
    {
        // Keeps the first red block found; once red is set, the condition is false for the rest of
        // the loop.
        red = red == nullptr && block->Definition() == Block("red") ? block : red;
    }
    ASSERT_NE(red, nullptr);
    // The hammer is set on the player directly, bypassing the inventory, so that one tap removes
    // exactly the chosen block.
    Game().Player->SetBooster(Gameplay::Logic::EBoosterType::Hammer);
    ASSERT_TRUE(Game().Player->Input->Tap(red->Position()));
    Run->Host->StepSeconds(0.5f);
    EXPECT_EQ(goal.CurrentValue->GetText(), "0") << "counted before the block arrived";
    // Two seconds after the tap in total, by which time the block must have reached the widget.
    Run->Host->StepSeconds(1.5f);
    EXPECT_EQ(goal.CurrentValue->GetText(), "1");
}
