/*
 * Drives the gameplay manager through the life of a level without a display: choose a level,
 * initialize, start, uninitialize and end. The fixture loads the block library and game data from
 * the content folder, creates a headless host and then fetches the manager instance. Listeners
 * count the three lifecycle events, so tests can check that each is raised at the right step and
 * not again later. Other tests cover boosters, freezing by several holders and replacing a level
 * that still has listeners.
 */
#include "economy/GameData.h"
#include "engine/platform/HeadlessHost.h"
#include "gameplay/GameplayManager.h"
#include "logic/EventsHolder.h"
#include "logic/content/BlockLibrary.h"
#include "logic/inputs/Player.h"
#include "logic/states/GameStateMachine.h"

#include <gtest/gtest.h>

using namespace Vantrel;
using Vantrel::Gameplay::Visuals::GameplayManager;

namespace
{
struct Calls
{
    int Initialized = 0;
    int Activated = 0;
    int Uninitialized = 0;
    void OnInitialized() { ++Initialized; }
    void OnActivated() { ++Activated; }
    void OnUninitialized() { ++Uninitialized; }
};

// A free function has one fixed address, so two callbacks made from it separately compare equal
// and the second can remove the first.
void IgnoreMoves(int, int) {}

struct ManagerFixture : ::testing::Test
{
    // Runs after all members are built, so the address of calls is usable here although calls is
    // declared last.
    ManagerFixture()
    {
        manager.OnGameInitialized.AddListener(&calls, &Calls::OnInitialized);
        manager.OnGameplayActivated.AddListener(&calls, &Calls::OnActivated);
        manager.OnGameUninitialized.AddListener(&calls, &Calls::OnUninitialized);
        // A fixed seed keeps the levels the same from run to run.
        manager.Seed = 3;
    }
    // Takes a zero-based index but passes a one-based level number: Choose(1) selects Levels[1]
    // and hands over 2.
    void Choose(int index)
    {
        GameRegionData& region = catalogue->Regions[0];
        manager.SetGameplayData(&region, region.Levels[static_cast<std::size_t>(index)], index + 1);
        manager.SetBlockDefinitionRegistry(blocks->Registry());
    }

    std::unique_ptr<Gameplay::Logic::BlockLibrary> blocks = Gameplay::Logic::BlockLibrary::LoadFile(
        std::filesystem::path(BB_SOURCE_DIR) / "content" / "blocks.json");
    // Must outlive the level made from it, because the game instance refers to the level data in
    // here instead of copying it.
    std::unique_ptr<GameData> catalogue = GameData::Load(std::filesystem::path(BB_SOURCE_DIR) / "content");
    // Declared before manager so that the host exists when Instance() is called.
    Engine::HeadlessHost host;
    GameplayManager& manager = GameplayManager::Instance();
    Calls calls;
};
} // namespace

TEST_F(ManagerFixture, OneInstancePerWorldMadeOnFirstUse)
{
    EXPECT_EQ(&GameplayManager::Instance(), &manager);
    EXPECT_EQ(manager.GameInstance, nullptr);
    EXPECT_FALSE(manager.IsLevelRunning());
}

TEST_F(ManagerFixture, ALevelIsMadeFromTheChosenLevelAndStaysReadableAfterItsEnd)
{
    // No level has been chosen yet, and that is an error rather than an empty game.
    EXPECT_THROW(manager.InitializeGameInstance(), std::logic_error);
    Choose(1);
    manager.InitializeGameInstance();
    EXPECT_EQ(calls.Initialized, 1);
    ASSERT_NE(manager.GameInstance, nullptr);
    // Compares addresses, not contents: the instance must use the very entry of the catalogue that
    // was chosen.
    EXPECT_EQ(&manager.GameInstance->LevelDefinition, &catalogue->Regions[0].Levels[1].LogicData);
    EXPECT_TRUE(manager.IsLevelRunning());
    EXPECT_EQ(calls.Activated, 0); // the camera zoom waits for the goal panel
    manager.OnLevelGoalPanelDismissed();
    EXPECT_EQ(calls.Activated, 1);

    manager.UninitializeGameInstance();
    EXPECT_EQ(calls.Uninitialized, 1);
    EXPECT_FALSE(manager.IsLevelRunning());
    // Uninitializing ends play but keeps the instance, so results can still be read;
    // EndGameInstance is what lets go of it.
    EXPECT_NE(manager.GameInstance, nullptr);
    manager.EndGameInstance();
    EXPECT_EQ(manager.GameInstance, nullptr);
    // Still 1: ending an already uninitialized level does not raise the event a second time.
    EXPECT_EQ(calls.Uninitialized, 1);
}

TEST_F(ManagerFixture, BoostersAreAcceptedOnlyWhileTheLevelWaitsForThePlayer)
{
    Choose(0);
    manager.InitializeGameInstance();
    EXPECT_FALSE(manager.CanUseBooster(Gameplay::Logic::EBoosterType::Hammer)); // not started
    manager.StartGameInstance();
    // A generous number of updates for the start of the level to finish; the assertion after the
    // loop confirms that it now waits for the player.
    for (int i = 0; i < 100; ++i)
    {
        manager.GameInstance->Update();
    }
    ASSERT_TRUE(manager.GameInstance->Player->HasInput());
    EXPECT_TRUE(manager.CanUseBooster(Gameplay::Logic::EBoosterType::Hammer));
    manager.RequestBoosterUsage(Gameplay::Logic::EBoosterType::Hammer);
    // Requesting a booster does not use it at once: it replaces the player's current input with
    // that booster's input, which then waits for a target.
    EXPECT_EQ(manager.GameInstance->Player->Input,
              manager.GameInstance->Player->GetBooster(Gameplay::Logic::EBoosterType::Hammer));
    manager.UninitializeGameInstance();
    EXPECT_FALSE(manager.CanUseBooster(Gameplay::Logic::EBoosterType::Hammer)); // ended
}

TEST_F(ManagerFixture, FreezingIsCountedByHolder)
{
    // The two integers serve only as distinct addresses to identify holders; their values are
    // never read.
    int goalPanel = 0;
    int pausePanel = 0;
    manager.Freeze(&goalPanel);
    manager.Freeze(&pausePanel);
    manager.Freeze(&pausePanel); // the same holder twice counts once
    manager.Unfreeze(&goalPanel);
    EXPECT_TRUE(manager.IsFrozen());
    // One plain counter would fail here: three freezes and two releases would still balance
    // wrongly, while a set of holders leaves exactly pausePanel.
    EXPECT_TRUE(manager.IsFrozenBy(&pausePanel));
    manager.Unfreeze(&goalPanel); // letting go twice changes nothing
    EXPECT_TRUE(manager.IsFrozen());
    manager.Unfreeze(&pausePanel);
    EXPECT_FALSE(manager.IsFrozen());

    manager.Freeze(&goalPanel);
    manager.Freeze(&pausePanel);
    manager.ReleaseAllFreezes();
    EXPECT_FALSE(manager.IsFrozen());
}

TEST_F(ManagerFixture, AReplacedLevelOutlivesTheNextOneBeingMade)
{
    Choose(0);
    manager.InitializeGameInstance();
    // A raw pointer on purpose, so the test itself does not keep the first level alive; its use
    // after the replacement relies on the manager doing so.
    Gameplay::Logic::GameInstance* first = manager.GameInstance.get();
    first->Events->OnMovesChanged.AddListener(Tools::Callback<int, int>(&IgnoreMoves));
    // Its listeners (a view destroyed at the end of the frame, a display re-targeted after the new
    // level is made) can still let go of its events.
    manager.InitializeGameInstance();
    EXPECT_NE(manager.GameInstance.get(), first);
    // True means the listener was found and removed, so the old level's events are still intact
    // and not merely reachable.
    EXPECT_TRUE(first->Events->OnMovesChanged.RemoveListener(Tools::Callback<int, int>(&IgnoreMoves)));
}
