// A level from its start to its end through the real panels: every choice is a pointer click on a
// panel's button; only the board's moves are given to the level directly.

#include "GameTestSupport.h"
#include "ads/AdRewards.h"
#include "ads/UIWaitForAdPanel.h"
#include "audio/AudioManager.h"
#include "economy/GameProgressManager.h"
#include "economy/InventoryItem.h"
#include "economy/WalletManager.h"
#include "framework/localization/LocalizedNumbers.h"
#include "gameplay/UIGameplayGoalInfoPanel.h"
#include "gameplay/UIGameplayHudPanel.h"
#include "gameplay/UIGameplayPausePanel.h"
#include "gameplay/UILoosePanel.h"
#include "gameplay/UIUseBoosterPanel.h"
#include "gameplay/UIWinPanel.h"
#include "logic/GameStatus.h"
#include "shop/UIBoosterShopPanel.h"
#include "shop/UIHeartShopPanel.h"
#include "ui/UIGenericDecisionPopupPanel.h"
#include "ui/UIGenericPopupPanel.h"
#include "view/BlockView.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

using namespace GameTests;
using namespace Vantrel;
using Vantrel::Gameplay::Logic::EBoosterType;
using Vantrel::Gameplay::Logic::StarsCondtions;

namespace
{

// A score out of reach for the games played here, used as a threshold for stars that must not be
// earned, and once as a stored record that meets every threshold of its level. It fits well inside
// an int.
constexpr int NEVER = 100000000;

// Fixture for whole levels. A test prepares level data, calls Start, dismisses the goal panel and
// then makes its move. Run is built from Content, so tests that load Content again reset Run
// beforehand.
struct LevelFlow : ::testing::Test
{
    LevelFlow()
    {
        Engine::Application::SetDataPath(ContentFolder());
        Engine::Application::SetPersistentDataPath(Folder.Path());
    }

    // Maps a flat index counted from 0 onto regions of three levels: 4 gives region 4 / 3 = 1 and
    // level 4 % 3 = 1. The game's own level numbers count from 1, so Level(1) is shown as "Level
    // 2". The index is not range-checked.
    GameLevelData& Level(int index)
    {
        return Content->Catalogue->Regions[static_cast<std::size_t>(index / 3)]
            .Levels[static_cast<std::size_t>(index % 3)];
    }

    // Level data has to be prepared before this call. As in the other helpers, a failed ASSERT
    // returns from the helper and marks the test as failed, but does not by itself stop the
    // calling test.
    void Start()
    {
        Run = std::make_unique<GameRun>(*Content, Clock);
        ASSERT_TRUE(Run->StartAtLevel());
        ASSERT_NE(Manager().GameInstance, nullptr);
    }

    void Click(Engine::Button* button)
    {
        ASSERT_NE(button, nullptr);
        // Catches a button whose panel is hidden and names it in the failure. Being active does
        // not mean being uncovered, so a panel lying on top is not noticed here.
        ASSERT_TRUE(button->GetGameObject()->ActiveInHierarchy()) << button->GetGameObject()->Name();
        Run->Host->Tap(*button->GetGameObject());
    }

    void ClickNamed(UIPanel* panel, const std::string& name)
    {
        ASSERT_NE(panel, nullptr);
        Engine::GameObject* object = Descendant(panel->GetGameObject(), name);
        ASSERT_NE(object, nullptr) << name;
        // An object without a Button component ends in Click's null check, so a wrong name and a
        // wrong kind of object both fail.
        Click(object->GetComponent<Engine::Button>());
    }

    // A level starts frozen under its goal panel, so this comes before any move. The half second
    // leaves time for the fade, since the panel stays visible while it fades.
    void DismissGoals()
    {
        Click(Panel<UIGameplayGoalInfoPanel>()->Refs().GlobalButton.Get());
        Run->Host->StepSeconds(0.5f);
        ASSERT_FALSE(Panel<UIGameplayGoalInfoPanel>()->IsVisible);
    }

    // Fetches the current instance on every call. Restart and next level replace it, so a
    // reference must not be kept across them.
    Gameplay::Logic::GameInstance& Game() { return *Manager().GameInstance; }
    UIGameplayHudPanel& Hud() { return *Panel<UIGameplayHudPanel>(); }

    // Needs the question to be open already; ClickNamed fails on a null panel.
    void Answer(bool yes) { ClickNamed(Panel<UIGenericDecisionPopupPanel>(), yes ? "Yes" : "No"); }

    int Coins() { return App().Services().Records.Wallet->GetCoins(); }
    int Hearts() { return App().Services().Records.Inventory->GetHearts(); }
    // An empty result means that the level has no record at all, which differs from a record with
    // score -1 for a level played but not won.
    std::optional<ProgressData> Stored(const GameLevelData& level)
    {
        return App().Services().Records.Progress->GetDataForLevel(level.LevelId());
    }

    Engine::ScopedLogCapture Log;
    TempFolder Folder;
    Engine::ManualClock Clock;
    std::unique_ptr<Scenes::GameContent> Content = Scenes::GameContent::Load(ContentFolder());
    // Last member, so it is destroyed before the Content, Clock and Folder it works with.
    std::unique_ptr<GameRun> Run;
};

} // namespace

// Runs one win for each number of stars from none to three. A threshold of 1 is met by the first
// match and NEVER is not, so {1, 1, NEVER} gives two stars and 20 coins. The first row shows that
// a win without a star pays nothing and keeps the next level locked.
TEST_F(LevelFlow, AWinPaysCoinsByStarsStoresTheScoreAndUnlocksTheNextLevelFromTheFirstStar)
{
    struct Case
    {
        StarsCondtions Stars;
        int Coins;
        bool Unlocks;
    } cases[] = {
        {{NEVER, NEVER, NEVER}, 0, false},
        {{1, NEVER, NEVER}, 10, true},
        {{1, 1, NEVER}, 20, true},
        {{1, 1, 1}, 30, true},
    };
    for (const Case& c : cases)
    {
        // Each case gets its own store. With a shared one, the unlocked level and the best score
        // of one case would still be there in the next.
        TempFolder store;
        Engine::Application::SetPersistentDataPath(store.Path());
        // Loading again discards the changes made to the level data for the case before.
        Content = Scenes::GameContent::Load(ContentFolder());
        WinWithFirstMatch(Level(0), c.Stars);
        Start();
        // Read after Start, because the wallet belongs to the running application; the check below
        // compares the difference and so does not depend on the starting balance.
        const int coins = Coins();
        DismissGoals();
        ASSERT_TRUE(MakeMove(*Run));
        Run->Host->Step();
        UIWinPanel* win = Panel<UIWinPanel>();
        ASSERT_NE(win, nullptr);
        EXPECT_TRUE(win->IsVisible);
        EXPECT_EQ(Coins() - coins, c.Coins);
        const int score = Game().Status->Score();
        ASSERT_TRUE(Stored(Level(0)));
        EXPECT_EQ(Stored(Level(0))->Score, score);
        EXPECT_EQ(App().Services().Records.Progress->IsLevelAvailable(Level(1)), c.Unlocks);
        // The panel counts the score up, so its text is compared after a second and not at once.
        Run->Host->StepSeconds(1.0f);
        EXPECT_EQ(win->Refs().ScoreText->GetText(), Kestrum::LocalizedNumber(score));
        EXPECT_FALSE(App().Store().HasPendingChanges());
        // Closes the game while its store folder still exists, as the folder goes at the end of
        // this iteration, and before the next iteration replaces Content.
        Run.reset();
    }
}

// The moves left are score before the stars and the stored score are decided; the win panel
// counts that bonus up to the final score.
TEST_F(LevelFlow, AWinTurnsItsMovesLeftIntoScoreThatThePanelCountsUp)
{
    Level(0).LogicData.MovesLeftBonus = 40;
    // Taken before the game starts, as the bonus expected below is worked out from the level's
    // full number of moves.
    const int moves = Level(0).LogicData.Moves;
    WinWithFirstMatch(Level(0), {1, NEVER, NEVER});
    Start();
    DismissGoals();
    ASSERT_TRUE(MakeMove(*Run));
    Run->Host->Step();
    UIWinPanel* win = Panel<UIWinPanel>();
    ASSERT_NE(win, nullptr);
    // The winning move is spent, so a level of 25 moves would have 24 left and earn 40 * 24 = 960.
    const int bonus = 40 * (moves - 1);
    const int score = Game().Status->Score();
    // Makes sure that the match itself scored something, so that the bonus and the whole score are
    // different numbers in the checks below.
    ASSERT_GT(score, bonus);
    ASSERT_TRUE(Stored(Level(0)));
    EXPECT_EQ(Stored(Level(0))->Score, score) << "the stored score has the bonus";
    EXPECT_EQ(win->Refs().BonusText->GetText(),
              std::to_string(moves - 1) + " moves left: +" + Kestrum::LocalizedNumber(bonus));
    // The count starts from the score without the bonus. With a score of 1260 and a bonus of 960,
    // the panel would show at least 300 and still less than 1260 after this first frame.
    EXPECT_GE(win->ScoreShown(), score - bonus);
    EXPECT_LT(win->ScoreShown(), score);
    int shown = win->ScoreShown();
    // The frames must be enough for the whole count; each value is compared with the one before,
    // so a dip anywhere on the way fails even if the end is right.
    for (int frame = 0; frame < 60; ++frame)
    {
        Run->Host->Step();
        EXPECT_GE(win->ScoreShown(), shown) << "the count only goes up";
        shown = win->ScoreShown();
    }
    EXPECT_EQ(shown, score);
    EXPECT_EQ(win->Refs().ScoreText->GetText(), Kestrum::LocalizedNumber(score));
}

namespace
{
// Counts the flushes of the player's store that write something.
struct FlushCounter
{
    int Flushes = 0;
    void OnFlushing(const Engine::PreferenceStore&) { ++Flushes; }
};
} // namespace

// The end of a level (score, coins, unlock; or the heart) reaches the store in one flush, so
// that a crash never leaves the coins without the win or the heart without the defeat.
TEST_F(LevelFlow, TheEndOfALevelIsStoredInOneFlush)
{
    for (const bool win : {true, false})
    {
        SCOPED_TRACE(win ? "a win" : "a defeat");
        TempFolder store;
        Engine::Application::SetPersistentDataPath(store.Path());
        Content = Scenes::GameContent::Load(ContentFolder());
        if (win)
        {
            WinWithFirstMatch(Level(0), {1, 1, 1});
        }
        else
        {
            LoseAfterFirstMove(Level(0));
        }
        Start();
        DismissGoals();
        const int coins = Coins();
        const int hearts = Hearts();
        FlushCounter counter;
        // Attached right before the move, so that flushes from starting the level or closing the
        // goal panel are not counted.
        App().Store().OnFlushing.AddListener(&counter, &FlushCounter::OnFlushing);
        ASSERT_TRUE(MakeMove(*Run));
        Run->Host->Step();
        // The counter is a local of this iteration and the store lives on until Run is reset, so
        // the listener has to come off here.
        App().Store().OnFlushing.RemoveListener(&counter, &FlushCounter::OnFlushing);
        // The cast gives both branches of the conditional a common type; two unrelated panel
        // pointers would not compile.
        ASSERT_NE(win ? static_cast<UIPanel*>(Panel<UIWinPanel>()) : Panel<UILoosePanel>(), nullptr);
        EXPECT_EQ(counter.Flushes, 1);
        EXPECT_EQ(Coins() - coins, win ? 30 : 0);
        // Subtracted the other way round than the coins, so that a lost heart counts as 1.
        EXPECT_EQ(hearts - Hearts(), win ? 0 : 1);
        EXPECT_EQ(App().Services().Records.Progress->IsLevelAvailable(Level(1)), win);
        EXPECT_FALSE(App().Store().HasPendingChanges());
        Run.reset();
    }
}

namespace
{
// The level's board view on screen (the running level's, or the ended one's under its panel).
const Gameplay::View::GameInstanceView* BoardOnScreen()
{
    Engine::GameObject* root = Engine::GameObject::Find("GameView");
    // A view that exists but is switched off counts as not on screen and gives null, just like a
    // missing one.
    return root != nullptr && root->ActiveInHierarchy()
               ? root->GetComponent<Gameplay::View::GameInstanceView>()
               : nullptr;
}

// The block views of the board that are not standing in their cells: falling, sliding or
// spawned above the board.
int BlocksOutOfTheirCells(const Gameplay::View::GameInstanceView& view)
{
    int moving = 0;
    for (const auto& handle : view.Board->BlockViews)
    {
        const Gameplay::View::BlockView* block = handle.Get();
        // Skips handles whose view is gone and views without a block, as neither has a cell to
        // compare with.
        if (block == nullptr || block->Block() == nullptr)
        {
            continue;
        }
        // The cell comes from the block's position in the level and is compared with where its
        // view is drawn, so a view still on its way differs from it. The tolerance on each axis
        // absorbs rounding.
        const Engine::Vector3 cell = Gameplay::View::BoardView::CellPosition(block->Block()->Position());
        const Engine::Vector3 at = block->GetTransform()->LocalPosition();
        if (std::abs(at.x - cell.x) > 0.01f || std::abs(at.y - cell.y) > 0.01f)
        {
            ++moving;
        }
    }
    return moving;
}
} // namespace

// A level decided by its last move (its goal met by a match while the board still falls and
// refills, or its moves spent) shows its end panel over the settled board, which stays on
// screen, still, under the panel.
TEST_F(LevelFlow, TheEndPanelShowsOverTheSettledBoard)
{
    for (const bool win : {true, false})
    {
        SCOPED_TRACE(win ? "a win" : "a defeat");
        TempFolder store;
        Engine::Application::SetPersistentDataPath(store.Path());
        Content = Scenes::GameContent::Load(ContentFolder());
        if (win)
        {
            WinWithFirstMatch(Level(0), {1, NEVER, NEVER});
        }
        else
        {
            LoseAfterFirstMove(Level(0));
        }
        Start();
        DismissGoals();
        // The blocks must be at rest before the drag, which starts and ends at the screen points
        // of cells.
        ASSERT_TRUE(Settle(*Run));
        const Gameplay::Logic::SwapInteraction* swap = nullptr;
        for (const auto& interaction : Game().Board->PossibleInteractions)
        {
            // get_if gives null for any other kind of interaction, so swap holds a value after the
            // loop only if a swap was found.
            if ((swap = std::get_if<Gameplay::Logic::SwapInteraction>(&interaction)) != nullptr)
            {
                break;
            }
        }
        ASSERT_NE(swap, nullptr);
        // A drag on the screen starts the turn, so that the frames between the move and the end
        // panel can be watched one by one in the loop below.
        Run->Host->Drag(CellScreenPoint(swap->Source->Position()), CellScreenPoint(swap->Target->Position()));
        // Looks the panel up on each call, because it may not exist yet; a missing panel counts as
        // not shown.
        const auto panelUp = [win]
        {
            UIPanel* panel = win ? static_cast<UIPanel*>(Panel<UIWinPanel>()) : Panel<UILoosePanel>();
            return panel != nullptr && panel->IsVisible;
        };
        int framesFalling = 0;
        // The limit turns a panel that does not come into a failure below instead of an endless
        // loop. The board must be on screen in each frame until then.
        for (int frame = 0; frame < 600 && !panelUp(); ++frame)
        {
            const Gameplay::View::GameInstanceView* board = BoardOnScreen();
            ASSERT_NE(board, nullptr);
            // Counts frames with movement, not blocks: five blocks falling in one frame add 1.
            framesFalling += BlocksOutOfTheirCells(*board) > 0 ? 1 : 0;
            Run->Host->Step();
        }
        ASSERT_TRUE(panelUp());
        // Without this, a turn in which nothing moved would let the stillness check below pass
        // without proving anything.
        EXPECT_GT(framesFalling, 0) << "the turn moved blocks";
        for (int frame = 0; frame < 30; ++frame)
        {
            const Gameplay::View::GameInstanceView* board = BoardOnScreen();
            ASSERT_NE(board, nullptr) << "the board stays under the panel";
            EXPECT_EQ(BlocksOutOfTheirCells(*board), 0) << "frame " << frame << " of the panel";
            Run->Host->Step();
        }
        Run.reset();
    }
}

TEST_F(LevelFlow, ADefeatTakesAHeartAndShowsTheLosePanelWithoutLoweringTheStoredBest)
{
    LoseAfterFirstMove(Level(0));
    Start();
    // Stored after Start, since the records belong to the running application. The value is high
    // enough that a defeat overwriting it would show.
    App().Services().Records.Progress->SetDataForLevel(Level(0), 99999);
    const int hearts = Hearts();
    DismissGoals();
    ASSERT_TRUE(MakeMove(*Run));
    Run->Host->Step();
    UILoosePanel* lose = Panel<UILoosePanel>();
    ASSERT_NE(lose, nullptr);
    EXPECT_TRUE(lose->IsVisible);
    EXPECT_EQ(Hearts(), hearts - 1);
    EXPECT_EQ(Stored(Level(0))->Score, 99999);
    EXPECT_EQ(lose->Refs().ScoreText->GetText(), std::to_string(Game().Status->Score()));
    // The end of a level must bring up one result panel, not both.
    EXPECT_EQ(Panel<UIWinPanel>(), nullptr);
}

TEST_F(LevelFlow, ADefeatOfANewLevelRecordsItAsPlayedWithoutAResult)
{
    LoseAfterFirstMove(Level(0));
    Start();
    // Shows that the record checked below is made by the defeat and was not there from the start.
    ASSERT_FALSE(Stored(Level(0)));
    DismissGoals();
    ASSERT_TRUE(MakeMove(*Run));
    ASSERT_TRUE(Stored(Level(0)));
    // -1 marks a level that was played without a result, so it cannot be mistaken for a win with a
    // score of 0.
    EXPECT_EQ(Stored(Level(0))->Score, -1);
}

TEST_F(LevelFlow, AWinKeepsTheBetterOfTheStoredAndTheNewScore)
{
    // All three thresholds are within reach, so even a win with full stars must leave the higher
    // stored score in place.
    WinWithFirstMatch(Level(0), {1, 2, 3});
    Start();
    App().Services().Records.Progress->SetDataForLevel(Level(0), 99999);
    DismissGoals();
    ASSERT_TRUE(MakeMove(*Run));
    EXPECT_EQ(Stored(Level(0))->Score, 99999);
}

TEST_F(LevelFlow, QuittingFromThePausePanelCountsAsADefeatAndDecliningKeepsPlayFrozen)
{
    Start();
    DismissGoals();
    const int hearts = Hearts();
    Click(Hud().Refs().PauseButton.Get());
    UIGameplayPausePanel* pause = Panel<UIGameplayPausePanel>();
    ASSERT_TRUE(pause->IsVisible);
    // The pause panel freezes play, and the quit question opens on top of it. Declining takes away
    // the question alone, so the panel and the freeze both remain.
    EXPECT_TRUE(Manager().IsFrozen());

    Click(pause->CloseButton.Get());
    ASSERT_NE(Panel<UIGenericDecisionPopupPanel>(), nullptr);
    Answer(false);
    EXPECT_TRUE(pause->IsVisible);
    EXPECT_TRUE(Manager().IsFrozen());
    // An answered question is gone altogether and looks up as null, while the pause panel remains
    // as an object and is merely hidden. The checks use null or IsVisible accordingly.
    EXPECT_EQ(Panel<UIGenericDecisionPopupPanel>(), nullptr);

    Click(pause->CloseButton.Get());
    Answer(true);
    ASSERT_NE(Panel<UILoosePanel>(), nullptr);
    EXPECT_TRUE(Panel<UILoosePanel>()->IsVisible);
    EXPECT_EQ(Hearts(), hearts - 1);

    // Restarting from the lose panel closes the pause panel and plays again without a heart.
    Click(Panel<UILoosePanel>()->Refs().RestartButton.Get());
    Run->Host->Step();
    EXPECT_FALSE(pause->IsVisible);
    EXPECT_EQ(Panel<UILoosePanel>(), nullptr);
    // The heart was already taken when quitting counted as a defeat, so the restart must not take
    // another.
    EXPECT_EQ(Hearts(), hearts - 1);
    EXPECT_TRUE(Panel<UIGameplayGoalInfoPanel>()->IsVisible);
}

TEST_F(LevelFlow, TheBackgroundPausesTheLevelUnderItsPausePanelButNotAnEndedOne)
{
    Start();
    DismissGoals();
    // Sends the application to the background without pressing any button in the game.
    Run->Host->SetPaused(true);
    UIGameplayPausePanel* pause = Panel<UIGameplayPausePanel>();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->IsVisible);
    EXPECT_TRUE(Manager().IsFrozen());
    Run->Host->SetPaused(false);
    Run->Host->Step();
    EXPECT_TRUE(pause->IsVisible) << "coming back shows the pause panel; the player resumes";
    EXPECT_TRUE(Manager().IsFrozen());
    Click(pause->ResumeButton.Get());
    EXPECT_FALSE(pause->IsVisible);
    EXPECT_FALSE(Manager().IsFrozen());

    // Ends the first run before the second is made. Start alone would construct the new GameRun
    // while the old one still existed, because the assignment drops the old object last.
    Run.reset();
    // Winning without a star is enough here, as the test needs an ended level and not a reward.
    WinWithFirstMatch(Level(0), {NEVER, NEVER, NEVER});
    Start();
    DismissGoals();
    ASSERT_TRUE(MakeMove(*Run));
    ASSERT_TRUE(Panel<UIWinPanel>()->IsVisible);
    Run->Host->SetPaused(true);
    EXPECT_FALSE(Panel<UIGameplayPausePanel>()->IsVisible) << "an ended level has nothing to pause";
    Run->Host->SetPaused(false);
}

TEST_F(LevelFlow, ResumeAndRestartFromThePausePanelTakeNoHeart)
{
    Start();
    DismissGoals();
    const int hearts = Hearts();
    // Kept for comparing addresses and not dereferenced, because the restart replaces the instance
    // it points to.
    const auto* first = Manager().GameInstance.get();
    Click(Hud().Refs().PauseButton.Get());
    Click(Panel<UIGameplayPausePanel>()->ResumeButton.Get());
    EXPECT_FALSE(Panel<UIGameplayPausePanel>()->IsVisible);
    EXPECT_FALSE(Manager().IsFrozen());

    // The question says what the restart costs before it is answered, as the quit question does.
    Click(Hud().Refs().PauseButton.Get());
    Click(Panel<UIGameplayPausePanel>()->RestartButton.Get());
    EXPECT_EQ(Panel<UIGenericDecisionPopupPanel>()->MessageText()->GetText(),
              "Restart the level from the beginning? It costs no heart.");
    Answer(true);
    EXPECT_NE(Manager().GameInstance.get(), first);
    EXPECT_FALSE(Panel<UIGameplayPausePanel>()->IsVisible);
    // Resuming and restarting are checked together: the count is unchanged after both.
    EXPECT_EQ(Hearts(), hearts);
}

TEST_F(LevelFlow, QuittingFromTheHudAsksAndCountsAsADefeat)
{
    Start();
    DismissGoals();
    const int hearts = Hearts();
    Click(Hud().Refs().ExitButton.Get());
    // Here the question itself holds the freeze. No panel lies beneath it, so declining lets play
    // go on, unlike declining from the pause panel.
    EXPECT_TRUE(Manager().IsFrozen());
    Answer(false);
    EXPECT_FALSE(Manager().IsFrozen());
    EXPECT_EQ(Panel<UILoosePanel>(), nullptr);
    Click(Hud().Refs().ExitButton.Get());
    Answer(true);
    ASSERT_NE(Panel<UILoosePanel>(), nullptr);
    EXPECT_EQ(Hearts(), hearts - 1);
}

TEST_F(LevelFlow, AfterTheEndTheHudsPauseQuitAndBoosterButtonsDoNothing)
{
    WinWithFirstMatch(Level(0), {1, NEVER, NEVER});
    Start();
    DismissGoals();
    ASSERT_TRUE(MakeMove(*Run));
    Run->Host->Step();
    const int hearts = Hearts();
    InventoryItem* hammer =
        App().Services().Records.Inventory->GetExistingInventoryBoosterItem(EBoosterType::Hammer);
    // Guarantees hammers in stock, so that a press that got through would have something to spend
    // and would change the amount.
    hammer->ModifyAmount(2);
    const int amount = hammer->Amount;
    // Uncovered, the display's buttons are pressed for real.
    UIWinPanel* win = Panel<UIWinPanel>();
    // Hides the win panel for the three clicks, since it covers the display; it is shown again
    // before the checks.
    win->Hide();
    Click(Hud().Refs().ExitButton.Get());
    Click(Hud().Refs().PauseButton.Get());
    Click(Hud().Refs().InventoryWidget->GetBoosterVisuals(EBoosterType::Hammer)->Button.Get());
    win->Show();
    EXPECT_EQ(Panel<UIGenericDecisionPopupPanel>(), nullptr);
    EXPECT_FALSE(Panel<UIGameplayPausePanel>()->IsVisible);
    EXPECT_EQ(Panel<UILoosePanel>(), nullptr);
    // Neither pressing quit nor pressing pause may cost a heart or open a panel once the result is
    // decided.
    EXPECT_EQ(Hearts(), hearts);
    EXPECT_EQ(hammer->Amount, amount);
    EXPECT_TRUE(Panel<UIWinPanel>()->IsVisible);
}

TEST_F(LevelFlow, RestartAndNextLevelBuildANewLevelInPlace)
{
    WinWithFirstMatch(Level(0), {1, NEVER, NEVER});
    // The second level is prepared before Start, although it is reached later through the
    // next-level button.
    WinWithFirstMatch(Level(1), {1, NEVER, NEVER});
    Start();
    DismissGoals();
    ASSERT_TRUE(MakeMove(*Run));
    // Compared by address after the restart to show that a new instance was built, while the level
    // data stays the same.
    const auto* first = Manager().GameInstance.get();
    Click(Panel<UIWinPanel>()->Refs().RestartButton.Get());
    EXPECT_EQ(Panel<UIWinPanel>(), nullptr);
    EXPECT_NE(Manager().GameInstance.get(), first);
    EXPECT_EQ(Manager().CurrentLevelData, &Level(0));
    EXPECT_TRUE(Manager().IsLevelRunning());

    // The restarted level shows its goal panel again, so it has to be dismissed again before a
    // move.
    DismissGoals();
    ASSERT_TRUE(MakeMove(*Run));
    Click(Panel<UIWinPanel>()->Refs().NextLevelButton.Get());
    EXPECT_EQ(Panel<UIWinPanel>(), nullptr);
    EXPECT_EQ(Manager().CurrentLevelData, &Level(1));
    // The index counts from 1 while Level() counts from 0, so Level(1) goes with index 2 and the
    // text "Level 2".
    EXPECT_EQ(Manager().CurrentLevelIndex, 2);
    EXPECT_EQ(Hud().Refs().LevelText->GetText(), "Level 2");
    EXPECT_TRUE(Panel<UIGameplayGoalInfoPanel>()->IsVisible);
}

TEST_F(LevelFlow, NextLevelReplaysTheLevelWhenItsSuccessorIsStillLocked)
{
    WinWithFirstMatch(Level(0), {NEVER, NEVER, NEVER});
    Start();
    DismissGoals();
    ASSERT_TRUE(MakeMove(*Run));
    // The win earned no star, so the next level is still locked; this precondition makes the
    // button fall back to the level just played.
    ASSERT_FALSE(App().Services().Records.Progress->IsLevelAvailable(Level(1)));
    Click(Panel<UIWinPanel>()->Refs().NextLevelButton.Get());
    EXPECT_EQ(Manager().CurrentLevelData, &Level(0));
    EXPECT_EQ(Manager().CurrentLevelIndex, 1);
}

// The win panel shows the stars this game earned, one after the other, and counts up the coins
// it paid; the lose panel shows the stored record's stars (none for a level never won) and says
// the heart is gone.
TEST_F(LevelFlow, TheEndPanelsSayWhatTheGameJustPlayedEarnedAndCost)
{
    // One match scores past 1 and 2 but not NEVER, so this game earns exactly two stars.
    WinWithFirstMatch(Level(0), {1, 2, NEVER});
    LoseAfterFirstMove(Level(1));
    // Set after the level was prepared for defeat, so that the losing move still scores past the
    // first star.
    Level(1).LogicData.StarsConditions.FirstStarScore = 1;
    Start();
    // The stored record meets all three thresholds, so a win panel that took its stars from the
    // record would show three instead of this game's two.
    App().Services().Records.Progress->SetDataForLevel(Level(0), NEVER);
    DismissGoals();
    const int coins = App().Services().Records.Wallet->GetCoins();
    ASSERT_TRUE(MakeMove(*Run));
    UIWinPanel& win = *Panel<UIWinPanel>();
    const auto& gold = win.Summary.StarHandler->GoldStars;
    EXPECT_EQ(App().Services().Records.Wallet->GetCoins(), coins + WalletManager::COINS_FOR_TWO_STARS);
    // Checked before any frame is stepped: the coins are already in the wallet, while the panel
    // has yet to count them and show its stars.
    EXPECT_EQ(win.StarsShown(), 0);
    EXPECT_EQ(win.Refs().CoinsText->GetText(), "+0");
    std::vector<int> starsOut;
    for (int frame = 0; frame < 300 && !win.IsRevealDone(); ++frame)
    {
        Run->Host->Step();
        // Notes the number of stars only when it changes. The expected 0, 1, 2 therefore means
        // that they came one by one, without a jump or a step back.
        if (starsOut.empty() || starsOut.back() != win.StarsShown())
        {
            starsOut.push_back(win.StarsShown());
        }
    }
    ASSERT_TRUE(win.IsRevealDone());
    EXPECT_EQ(starsOut, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(gold[0]->ActiveSelf());
    EXPECT_TRUE(gold[1]->ActiveSelf());
    EXPECT_FALSE(gold[2]->ActiveSelf());
    EXPECT_EQ(win.Refs().CoinsText->GetText(), "+" + std::to_string(WalletManager::COINS_FOR_TWO_STARS));

    // A defeat scoring past the first star on a level never won: no gold star, a heart lost.
    Click(win.Refs().NextLevelButton.Get());
    // Read after moving on to the next level, so that the difference below belongs to the defeat
    // alone.
    const int hearts = Hearts();
    DismissGoals();
    ASSERT_TRUE(MakeMove(*Run));
    UILoosePanel& lose = *Panel<UILoosePanel>();
    ASSERT_TRUE(lose.IsVisible);
    // Confirms that the defeat did score enough for a star, as otherwise the missing gold stars
    // below would prove nothing.
    ASSERT_GE(Manager().GameInstance->Status->Score(), Level(1).LogicData.StarsConditions.FirstStarScore);
    EXPECT_EQ(Hearts(), hearts - 1);
    for (const auto& star : lose.Summary.StarHandler->GoldStars)
    {
        EXPECT_FALSE(star->ActiveSelf());
    }
    EXPECT_TRUE(lose.Refs().HeartLostRow->ActiveInHierarchy());
    EXPECT_EQ(lose.Refs().HeartLostText->GetText(), "You lost a heart");
}

// The winning move sounds on the board of the gameplay scene; then each star of the win panel
// rings a step higher as it appears, and the coins tick as they count, a few times and not once
// a frame.
TEST_F(LevelFlow, TheWinningMoveAndTheWinPanelAskForTheirSounds)
{
    WinWithFirstMatch(Level(0), {1, 2, NEVER});
    Start();
    DismissGoals();
    struct Recorder
    {
        std::vector<BoardSound> Sounds;
        void Record(BoardSound sound) { Sounds.push_back(sound); }
        std::ptrdiff_t Count(BoardSound sound) const
        {
            return std::count(Sounds.begin(), Sounds.end(), sound);
        }
    } recorder;
    AudioManager& audio = *AudioManager::Instance();
    // Attached before the move, so that the swap and match sounds are recorded along with those of
    // the panel.
    audio.OnBoardSoundRequested.AddListener(&recorder, &Recorder::Record);
    ASSERT_TRUE(MakeMove(*Run));
    UIWinPanel& win = *Panel<UIWinPanel>();
    for (int frame = 0; frame < 300 && !win.IsRevealDone(); ++frame)
    {
        Run->Host->Step();
        // Compared in every frame, so a star that rings a frame early or late fails. The third
        // star is left out of the sum because this game does not earn it.
        EXPECT_EQ(recorder.Count(BoardSound::Star1) + recorder.Count(BoardSound::Star2), win.StarsShown());
    }
    // The recorder is a local, so it is detached before the function ends.
    audio.OnBoardSoundRequested.RemoveListener(&recorder, &Recorder::Record);
    ASSERT_TRUE(win.IsRevealDone());
    const auto& sounds = recorder.Sounds;
    const auto star = std::find(sounds.begin(), sounds.end(), BoardSound::Star1);
    ASSERT_NE(star, sounds.end());
    EXPECT_EQ(sounds.front(), BoardSound::Swap);
    // The search covers the sounds before the first star and returns star itself when it finds
    // nothing, so inequality means that a match came first.
    EXPECT_NE(std::find(sounds.begin(), star, BoardSound::Match1), star) << "the match before the panel";
    std::vector<BoardSound> panel;
    // Starts at the first star and keeps coin ticks and the sounds from Star1 upwards in the
    // enumeration, so that other sounds in between do not disturb the order checked below.
    std::copy_if(star, sounds.end(), std::back_inserter(panel),
                 [](BoardSound sound)
                 { return sound == BoardSound::CoinTick || sound >= BoardSound::Star1; });
    ASSERT_GE(panel.size(), 3u);
    EXPECT_EQ(panel[0], BoardSound::Star1);
    EXPECT_EQ(panel[1], BoardSound::Star2);
    EXPECT_EQ(recorder.Count(BoardSound::Star3), 0);
    const auto ticks = recorder.Count(BoardSound::CoinTick);
    // Apart from the two stars, everything kept must be a tick: with seven sounds there are five
    // ticks.
    EXPECT_EQ(ticks, static_cast<std::ptrdiff_t>(panel.size()) - 2);
    EXPECT_GE(ticks, 3);
    // The limit is the number of whole intervals in the count plus 2: a quotient of 6.5 is cut to
    // 6 and allows 8 ticks. One tick a frame would go over it.
    EXPECT_LE(ticks,
              static_cast<std::ptrdiff_t>(UIWinPanel::COIN_COUNT_DURATION / UIWinPanel::COIN_TICK_INTERVAL) +
                  2);
}

TEST_F(LevelFlow, ABoosterWithNoneLeftOpensTheBoosterShopAndFreezesPlayUntilItCloses)
{
    Start();
    DismissGoals();
    Settle(*Run);
    InventoryItem* hammer =
        App().Services().Records.Inventory->GetExistingInventoryBoosterItem(EBoosterType::Hammer);
    // Taking away the present amount leaves exactly zero, whatever the stock was.
    hammer->ModifyAmount(-hammer->Amount);
    GameplayBoosterElement* button = Hud().Refs().InventoryWidget->GetBoosterVisuals(EBoosterType::Hammer);
    EXPECT_TRUE(button->LockedPatchGo->ActiveSelf());
    Click(button->Button.Get());
    // With nothing in stock the press arms no booster; it opens the shop in its place.
    EXPECT_EQ(GameplayState()->ArmedBooster(), EBoosterType::None);
    EXPECT_FALSE(Hud().IsInBoosterUsage());
    Shop::UIBoosterShopPanel* shop = Panel<Shop::UIBoosterShopPanel>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsVisible);
    // The sub-state is checked by its type: the shop has a state of its own that holds the freeze,
    // and closing the panel must lead back to the default one.
    EXPECT_NE(dynamic_cast<BoosterShopGameState*>(GameplayState()->SubStateMachine()->CurrentState()),
              nullptr);
    EXPECT_TRUE(Manager().IsFrozen());
    Click(shop->Refs().CloseButton.Get());
    EXPECT_FALSE(shop->IsVisible);
    EXPECT_FALSE(Manager().IsFrozen());
    EXPECT_NE(dynamic_cast<GameplayGameDefaultSubState*>(GameplayState()->SubStateMachine()->CurrentState()),
              nullptr);
}

TEST_F(LevelFlow, ABoosterIsPaidWhenArmedSpentOnceAndGivenBackWhenNotUsed)
{
    Start();
    DismissGoals();
    Settle(*Run);
    InventoryItem* hammer =
        App().Services().Records.Inventory->GetExistingInventoryBoosterItem(EBoosterType::Hammer);
    // Brings the stock to 3, so that the amounts can be followed through the whole test.
    hammer->ModifyAmount(3 - hammer->Amount);
    GameplayBoosterElement* button = Hud().Refs().InventoryWidget->GetBoosterVisuals(EBoosterType::Hammer);
    EXPECT_EQ(button->AmountText->GetText(), "x3");

    // Armed: the button shows the armed look, and a second press, or the banner's cancel, puts
    // it back; another booster's button takes no press meanwhile.
    GameplayBoosterElement* other = Hud().Refs().InventoryWidget->GetBoosterVisuals(EBoosterType::BlockSwap);
    // Both ways of cancelling run through the same checks, starting and ending with 3 hammers.
    for (const bool byBanner : {false, true})
    {
        SCOPED_TRACE(byBanner ? "the banner's cancel" : "the booster's button");
        Click(button->Button.Get());
        // Paid on arming, before it is used: 3 becomes 2, and cancelling below makes it 3 again.
        EXPECT_EQ(hammer->Amount, 2);
        EXPECT_EQ(button->AmountText->GetText(), "x2");
        EXPECT_EQ(GameplayState()->ArmedBooster(), EBoosterType::Hammer);
        EXPECT_TRUE(Panel<UIUseBoosterPanel>()->IsVisible);
        EXPECT_TRUE(button->ArmedPatchGo->ActiveSelf());
        EXPECT_FALSE(button->TextPatchGo->ActiveSelf());
        EXPECT_FALSE(button->LockedPatchGo->ActiveSelf());
        Click(other->Button.Get());
        // The press on the other booster is ignored and neither swaps the armed one nor cancels
        // it.
        EXPECT_EQ(GameplayState()->ArmedBooster(), EBoosterType::Hammer);
        Click(byBanner ? Panel<UIUseBoosterPanel>()->CancelButton.Get() : button->Button.Get());
        EXPECT_EQ(hammer->Amount, 3);
        EXPECT_EQ(GameplayState()->ArmedBooster(), EBoosterType::None);
        EXPECT_FALSE(Panel<UIUseBoosterPanel>()->IsVisible);
        EXPECT_FALSE(Hud().IsInBoosterUsage());
        EXPECT_FALSE(button->ArmedPatchGo->ActiveSelf());
        EXPECT_TRUE(button->TextPatchGo->ActiveSelf());
        EXPECT_EQ(button->AmountText->GetText(), "x3");
    }
    // Put back, the player's next gesture is a move again.
    for (const EBoosterType booster : {EBoosterType::Hammer, EBoosterType::BlockSwap})
    {
        // Input points to whatever handles the next gesture. When it is neither of these boosters'
        // handlers, a cancelled booster has not stayed behind.
        EXPECT_NE(Game().Player->Input, Game().Player->GetBooster(booster));
    }
    Click(button->Button.Get());
    // Arming replaces the gesture handler with the hammer's own, which is how the next tap becomes
    // a hammer blow.
    EXPECT_EQ(Game().Player->Input, Game().Player->GetBooster(EBoosterType::Hammer));
    EXPECT_EQ(hammer->Amount, 2);

    // The last one armed shows the booster, not the empty look.
    hammer->ModifyAmount(-1);
    EXPECT_TRUE(button->ArmedPatchGo->ActiveSelf());
    EXPECT_FALSE(button->LockedPatchGo->ActiveSelf());
    hammer->ModifyAmount(1);

    // Used on the board: spent once, the banner goes.
    const auto& block = *Game().Board->ActiveBlocks().front();
    TapCell(*Run, block.Position());
    // Still 2, since the hammer was paid for when it was armed; using it takes nothing more.
    EXPECT_EQ(hammer->Amount, 2);
    EXPECT_EQ(GameplayState()->ArmedBooster(), EBoosterType::None);
    EXPECT_FALSE(Panel<UIUseBoosterPanel>()->IsVisible);
    EXPECT_FALSE(Hud().IsInBoosterUsage());

    // Armed and not used before a restart: given back, and the next level starts unarmed.
    Click(button->Button.Get());
    // Armed again, 2 becomes 1, and the restart below has to bring it back to 2.
    EXPECT_EQ(hammer->Amount, 1);
    Click(Hud().Refs().PauseButton.Get());
    Click(Panel<UIGameplayPausePanel>()->RestartButton.Get());
    Answer(true);
    EXPECT_EQ(hammer->Amount, 2);
    EXPECT_EQ(GameplayState()->ArmedBooster(), EBoosterType::None);
    EXPECT_FALSE(Panel<UIUseBoosterPanel>()->IsVisible);
    DismissGoals();
    Settle(*Run);
    // The same button element serves the restarted level, so the pointer taken at the top is still
    // used.
    Click(button->Button.Get());
    EXPECT_EQ(GameplayState()->ArmedBooster(), EBoosterType::Hammer);

    // Armed and the level quit: given back too.
    Click(Hud().Refs().ExitButton.Get());
    Answer(true);
    // Arming took the stock from 2 to 1, and ending the level returned that hammer.
    EXPECT_EQ(hammer->Amount, 2);
}

TEST_F(LevelFlow, WithNoHeartLeftRestartOpensTheHeartsShopInstead)
{
    LoseAfterFirstMove(Level(0));
    Start();
    // Leaves exactly one heart for the defeat to take: with 5 hearts the difference is 1 - 5 = -4.
    App().Services().Records.Inventory->ModifyHearts(1 - Hearts());
    DismissGoals();
    ASSERT_TRUE(MakeMove(*Run));
    ASSERT_EQ(Hearts(), 0);
    const auto* lost = Manager().GameInstance.get();
    Click(Panel<UILoosePanel>()->Refs().RestartButton.Get());
    // The same instance and a lose panel still on show mean that the restart was refused, not
    // merely delayed behind the shop.
    EXPECT_EQ(Manager().GameInstance.get(), lost);
    EXPECT_TRUE(Panel<UILoosePanel>()->IsVisible);
    Shop::UIHeartShopPanel* shop = Panel<Shop::UIHeartShopPanel>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsVisible);
    // The heart clock runs from the defeat on.
    Run->Host->StepSeconds(1.1f);
    // The subtraction treats the value of GetTimeToHeartRestoration as the time already elapsed,
    // so the difference is what remains, cut to whole seconds.
    const int wait = static_cast<int>(InventoryManager::HEART_RESTORATION_TIME -
                                      App().Services().Records.Inventory->GetTimeToHeartRestoration());
    // Minutes and two-digit seconds: 298 gives "4:58", and 245 gives "4:05" with the zero added.
    EXPECT_EQ(shop->Refs().MoreLifesInText->GetText(),
              std::to_string(wait / 60) + ":" + (wait % 60 < 10 ? "0" : "") + std::to_string(wait % 60));
    // Little time may have passed, which shows that the clock began with the defeat and not at an
    // earlier moment.
    EXPECT_GT(wait, 290);

    // Closed: the level panel is back; with a heart bought, restart plays.
    Click(shop->Refs().CloseButton.Get());
    // Accepts a closed panel that is either gone or merely hidden.
    EXPECT_FALSE(Panel<Shop::UIHeartShopPanel>() != nullptr && Panel<Shop::UIHeartShopPanel>()->IsVisible);
    App().Services().Records.Inventory->ModifyHearts(1);
    Click(Panel<UILoosePanel>()->Refs().RestartButton.Get());
    EXPECT_NE(Manager().GameInstance.get(), lost);
}

TEST_F(LevelFlow, TheGoalPanelClosesByItselfAfterItsTimeEachTimeItIsShown)
{
    Start();
    UIGameplayGoalInfoPanel* goals = Panel<UIGameplayGoalInfoPanel>();
    EXPECT_TRUE(goals->IsVisible);
    // The extra half second covers the fade that follows the panel's own time.
    Run->Host->StepSeconds(goals->TimeToClose + 0.5f);
    EXPECT_FALSE(goals->IsVisible);
    EXPECT_FALSE(Manager().IsFrozen());

    Click(Hud().Refs().PauseButton.Get());
    Click(Panel<UIGameplayPausePanel>()->RestartButton.Get());
    Answer(true);
    EXPECT_TRUE(goals->IsVisible);
    // The same panel is shown a second time, so it has to count its full time again from the
    // start.
    Run->Host->StepSeconds(goals->TimeToClose + 0.5f);
    EXPECT_FALSE(goals->IsVisible);
}

TEST_F(LevelFlow, ANewRunOnTheSameStoreShowsTheSameCoinsHeartsAndProgress)
{
    WinWithFirstMatch(Level(0), {1, 1, NEVER});
    LoseAfterFirstMove(Level(1));
    Start();
    DismissGoals();
    ASSERT_TRUE(MakeMove(*Run));
    Click(Panel<UIWinPanel>()->Refs().NextLevelButton.Get());
    DismissGoals();
    ASSERT_TRUE(MakeMove(*Run));
    ASSERT_TRUE(Panel<UILoosePanel>()->IsVisible);
    const int coins = Coins();
    const int hearts = Hearts();
    // A copy, not a reference, because the records go away with the run that is reset next.
    const auto progress = App().Services().Records.Progress->GetProgressData().Data;
    Run.reset();

    // The prepared win and defeat are gone with the old Content, so whatever matches below must
    // have come from the store.
    Content = Scenes::GameContent::Load(ContentFolder());
    Run = std::make_unique<GameRun>(*Content, Clock);
    ASSERT_TRUE(Run->OpenMap());
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Hearts(), hearts);
    const auto& again = App().Services().Records.Progress->GetProgressData().Data;
    // Equal sizes come first, as the loop uses the same index into both lists; the order of the
    // entries must match too.
    ASSERT_EQ(again.size(), progress.size());
    for (std::size_t i = 0; i < again.size(); ++i)
    {
        EXPECT_EQ(again[i].Id, progress[i].Id);
        EXPECT_EQ(again[i].Score, progress[i].Score);
    }
    // The map shows both levels played; the one just lost opens from it.
    EXPECT_TRUE(GameRun::Marker(2)->IsAvailable());
    ASSERT_TRUE(Run->PlayFromMap(2));
    EXPECT_EQ(Manager().CurrentLevelData->LevelId(), Level(1).LevelId());
    EXPECT_EQ(Hud().Refs().LevelText->GetText(), "Level 2");
}

TEST_F(LevelFlow, ClosingDuringALevelKeepsWhatWasFlushedAndRecordsTheHeartClock)
{
    LoseAfterFirstMove(Level(0));
    Start();
    DismissGoals();
    ASSERT_TRUE(MakeMove(*Run));
    Click(Panel<UILoosePanel>()->Refs().RestartButton.Get());
    const int hearts = Hearts();
    // Makes sure that a heart is missing, so that there is one for the clock to restore.
    ASSERT_LT(hearts, 5);
    // The window is sent away, then closed in the middle of the level.
    Run->Host->SetPaused(true);
    // Going to the background records the moment, in the form ToOADate gives, from the manual
    // clock and not from the real time.
    EXPECT_DOUBLE_EQ(App().Services().Records.Inventory->GetInventoryData()->LastAppPauseMoment,
                     Engine::ToOADate(Clock.UtcNow()));
    // Time passes between leaving and closing, and the run is then destroyed without returning to
    // the foreground.
    Clock.Advance(Engine::TimeSpan(10.0));
    Run.reset();

    // One full restoration time passes with the game closed. Together with the 10 before, that is
    // enough for one heart but not for two.
    Clock.Advance(Engine::TimeSpan(InventoryManager::HEART_RESTORATION_TIME));
    Content = Scenes::GameContent::Load(ContentFolder());
    Start();
    EXPECT_EQ(Hearts(), hearts + 1);
    ASSERT_TRUE(Stored(Level(0)));
    // The defeat before the restart was already flushed, so its record survives closing in the
    // middle of the next attempt.
    EXPECT_EQ(Stored(Level(0))->Score, -1);
}

TEST_F(LevelFlow, TheAdvertAfterAWinPaysItsCoinsOnceAndSaysSo)
{
    // The win earns no star and so no coins of its own; the balance read below is from after the
    // win in any case.
    WinWithFirstMatch(Level(0), {NEVER, NEVER, NEVER});
    Start();
    DismissGoals();
    ASSERT_TRUE(MakeMove(*Run));
    const int coins = Coins();
    UIWinPanel* win = Panel<UIWinPanel>();
    Click(win->Refs().AdButton.Get());
    // The button disappears at once, so the reward cannot be asked for twice.
    EXPECT_FALSE(win->Refs().AdButton->GetGameObject()->ActiveSelf());
    // The wait panel covers the screen while the advert is under way.
    ASSERT_NE(Panel<Ads::UIWaitForAdPanel>(), nullptr);
    EXPECT_TRUE(Panel<Ads::UIWaitForAdPanel>()->IsVisible);
    EXPECT_EQ(Panel<Ads::UIWaitForAdPanel>()->Text()->GetText(), "Loading the video, please wait...");
    Run->Host->StepSeconds(1.2f);
    EXPECT_FALSE(Panel<Ads::UIWaitForAdPanel>()->IsVisible);
    EXPECT_EQ(Coins(), coins + Ads::AdRewards::LEVEL_AFTER_WIN_REWARD.Amount);
    UIGenericPopupPanel* message = Panel<UIGenericPopupPanel>();
    ASSERT_TRUE(message->IsVisible);
    // The text has the amount written out, while the check above uses the constant, so changing
    // the reward means changing this line as well.
    EXPECT_EQ(message->MessageText()->GetText(), "You have been granted 10 coins");
    ClickNamed(message, "Ok");
    EXPECT_FALSE(message->IsVisible);
}

TEST_F(LevelFlow, RestartAndNextLevelBringTheGameplayMusicBackAfterTheResult)
{
    WinWithFirstMatch(Level(0), {1, NEVER, NEVER});
    WinWithFirstMatch(Level(1), {1, NEVER, NEVER});
    Start();
    // Reads the present volume of a mixer group by its name, so each call shows how far a
    // crossfade has come.
    const auto bed = [](const char* group)
    { return AudioManager::Instance()->AudioMixer->FindGroup(group)->Volume(); };
    // Long enough for a crossfade to finish, and so repeated after each change before the volumes
    // are compared.
    Run->Host->StepSeconds(1.2f);
    EXPECT_NEAR(bed("GameplayBed"), 1.0f, 0.01f);
    DismissGoals();
    ASSERT_TRUE(MakeMove(*Run));
    Run->Host->StepSeconds(1.2f);
    EXPECT_NEAR(bed("ResultBed"), 1.0f, 0.01f);
    // Both groups are checked, since the result music rising is not enough if the gameplay music
    // keeps playing beneath it.
    EXPECT_NEAR(bed("GameplayBed"), 0.0f, 0.01f);

    Click(Panel<UIWinPanel>()->Refs().RestartButton.Get());
    Run->Host->StepSeconds(1.2f);
    EXPECT_NEAR(bed("GameplayBed"), 1.0f, 0.01f);
    EXPECT_NEAR(bed("ResultBed"), 0.0f, 0.01f);

    DismissGoals();
    ASSERT_TRUE(MakeMove(*Run));
    Run->Host->StepSeconds(1.2f);
    // The second win must have brought the result music back, as otherwise the return to the
    // gameplay music after the next-level button would not be tested.
    ASSERT_NEAR(bed("ResultBed"), 1.0f, 0.01f);
    Click(Panel<UIWinPanel>()->Refs().NextLevelButton.Get());
    Run->Host->StepSeconds(1.2f);
    EXPECT_NEAR(bed("GameplayBed"), 1.0f, 0.01f);
}
