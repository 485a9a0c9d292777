/*
 * Checks the component that starts scene loads and unloads and runs a callback when each
 * completes. Requests return at once, the work happens in a later world step, and the manager
 * holds an entry for each pending operation until then. Scene builders and callbacks write to one
 * shared journal, so a single comparison shows both what ran and in which order.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/SceneManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
class SceneManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A scene has to be registered before it can be loaded. The lambda copies only the pointer
        // to the name, which is enough because string literals live as long as the program.
        for (const char* name : {"Core", "MainMenu", "Gameplay"})
        {
            world.Scenes().Register(name, [this, name](Engine::Scene&)
                                    { journal.push_back(std::string("build ") + name); });
        }
        manager = Engine::GameObject::Create("SceneManager")->AddComponent<Kestrum::SceneManager>();
    }

    // Makes a callback that writes its text to the journal. The text is copied into the callback,
    // which runs in a later frame, long after the argument is gone.
    Kestrum::SceneManager::Callback Note(std::string text)
    {
        return [this, text] { journal.push_back(text); };
    }

    Engine::World world;
    Kestrum::SceneManager* manager = nullptr;
    std::vector<std::string> journal;
};
} // namespace

TEST_F(SceneManagerTest, LoadCompletesInALaterFrameThenRunsCallbackOnce)
{
    auto operation = manager->LoadSceneAsync("Core", Note("core loaded"));
    ASSERT_NE(operation, nullptr);
    EXPECT_EQ(manager->PendingLoadCount(), 1u);
    EXPECT_TRUE(journal.empty());

    world.Step(0.016f);
    EXPECT_EQ(journal, (std::vector<std::string>{"build Core", "core loaded"}));
    EXPECT_TRUE(world.Scenes().IsLoaded("Core"));
    EXPECT_EQ(manager->PendingLoadCount(), 0u);

    // A second step would add another entry if the callback ran again.
    world.Step(0.016f);
    EXPECT_EQ(journal.size(), 2u);
}

// The loads do not interleave: Core is built and its callback runs before MainMenu is built. A
// callback can therefore rely on its own scene, but not on one requested later.
TEST_F(SceneManagerTest, LoadsAreAdditiveAndCompleteInTheOrderAsked)
{
    manager->LoadSceneAsync("Core", Note("core loaded"));
    manager->LoadSceneAsync("MainMenu", Note("menu loaded"));
    world.Step(0.016f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"build Core", "core loaded", "build MainMenu", "menu loaded"}));
    EXPECT_TRUE(world.Scenes().IsLoaded("Core"));
    EXPECT_TRUE(world.Scenes().IsLoaded("MainMenu"));
}

TEST_F(SceneManagerTest, SwapUnloadsTheLeftSceneAndKeepsTheOthers)
{
    manager->LoadSceneAsync("Core", {});
    manager->LoadSceneAsync("MainMenu", {});
    world.Step(0.016f);
    // Drops the entries of the two preparing loads, so the journal holds the swap alone.
    journal.clear();

    manager->LoadSceneAsync("Gameplay", Note("gameplay loaded"));
    // Requested after the load, so the new scene is built and announced before the old one reports
    // its unload, both within one step.
    manager->UnloadScene("MainMenu", Note("menu unloaded"));
    EXPECT_EQ(manager->PendingUnloadCount(), 1u);
    world.Step(0.016f);
    EXPECT_EQ(journal, (std::vector<std::string>{"build Gameplay", "gameplay loaded", "menu unloaded"}));
    EXPECT_FALSE(world.Scenes().IsLoaded("MainMenu"));
    EXPECT_TRUE(world.Scenes().IsLoaded("Core"));
    EXPECT_TRUE(world.Scenes().IsLoaded("Gameplay"));
    EXPECT_EQ(manager->PendingUnloadCount(), 0u);
}

// An empty callback is skipped, yet its pending entry is still removed; otherwise the counts would
// stay at 1.
TEST_F(SceneManagerTest, EmptyCallbacksCompleteAndForgetTheirEntry)
{
    manager->LoadSceneAsync("Core", {});
    world.Step(0.016f);
    EXPECT_EQ(manager->PendingLoadCount(), 0u);
    manager->UnloadScene("Core", {});
    world.Step(0.016f);
    EXPECT_EQ(manager->PendingUnloadCount(), 0u);
    EXPECT_FALSE(world.Scenes().IsLoaded("Core"));
}

TEST_F(SceneManagerTest, CompletionOfAnUnknownOperationChangesNothing)
{
    manager->LoadSceneAsync("Core", Note("core loaded"));
    // Same kind and scene name as the pending load, but a different object. Operations are matched
    // by identity, so the pending entry and its callback stay untouched.
    Engine::AsyncOperation stranger(Engine::AsyncOperation::Kind::Load, "Core");
    manager->OnSceneLoadCompleted(&stranger);
    manager->OnSceneUnloadCompleted(&stranger);
    EXPECT_EQ(manager->PendingLoadCount(), 1u);
    EXPECT_TRUE(journal.empty());
}

// Two reasons for refusal: "Nowhere" was never registered, and "Gameplay" is registered but not
// loaded. Both return null, keep no entry and never run the callback.
TEST_F(SceneManagerTest, RefusedSceneNamesRecordNothing)
{
    EXPECT_EQ(manager->LoadSceneAsync("Nowhere", Note("never")), nullptr);
    EXPECT_EQ(manager->UnloadScene("Gameplay", Note("never")), nullptr);
    EXPECT_EQ(manager->PendingLoadCount(), 0u);
    EXPECT_EQ(manager->PendingUnloadCount(), 0u);
    world.Step(0.016f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SceneManagerTest, DestroyedManagerIsNotCalledBack)
{
    manager->LoadSceneAsync("Core", Note("core loaded"));
    Engine::GameObject::Destroy(manager->GetGameObject());
    // Carries out the destruction before the step that completes the load, so the manager is
    // already gone by then. The scene is still built, because the load belongs to the world; only
    // the callback is dropped.
    world.FlushDestroyed();
    world.Step(0.016f);
    world.Step(0.016f);
    EXPECT_EQ(journal, (std::vector<std::string>{"build Core"}));
}
