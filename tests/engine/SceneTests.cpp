/*
 * Checks that scene loads and unloads happen in the right frame and order, on a host that needs no
 * window. The fixture registers two builder callbacks whose objects write their lifecycle calls to
 * a shared journal, and a listener writes completion notices to the same journal, so one list
 * shows how the two interleave. A request only queues work: its effect appears once the host is
 * stepped.
 */
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/services/Log.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
// Shared by the components and the listener. It outlives a single test, so SetUp has to empty it.
std::vector<std::string> g_journal;

class Marker : public Component
{
public:
    explicit Marker(std::string tag) : Tag(std::move(tag)) {}
    std::string Tag;

protected:
    void Awake() override { g_journal.push_back(Tag + ".Awake"); }
    void Start() override { g_journal.push_back(Tag + ".Start"); }
    void OnDestroy() override { g_journal.push_back(Tag + ".OnDestroy"); }
};

class Listener
{
public:
    void OnDone(AsyncOperation* op)
    {
        g_journal.push_back(
            std::string(op->GetKind() == AsyncOperation::Kind::Load ? "loaded " : "unloaded ") +
            op->SceneName());
        // Does not own the operation; the test compares the pointer while its own op still holds
        // it.
        Last = op;
    }
    AsyncOperation* Last = nullptr;
};

class Scenes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_journal.clear();
        auto& scenes = host.GetWorld().Scenes();
        // The builder runs during the load, and the root it creates ends up in the scene being
        // loaded.
        scenes.Register("Menu", [](Scene&) { GameObject::Create("MenuRoot")->AddComponent<Marker>("menu"); });
        scenes.Register("Core",
                        [this](Scene&)
                        {
                            GameObject* core = GameObject::Create("CoreRoot");
                            core->AddComponent<Marker>("core");
                            // Moves the root out of "Core", which leaves that scene with nothing
                            // to destroy when it is unloaded.
                            host.GetWorld().Scenes().DontDestroyOnLoad(core);
                        });
    }
    HeadlessHost host;
    Listener listener;
};
} // namespace

TEST_F(Scenes, LoadCompletesInALaterFrameWithNotification)
{
    auto& scenes = host.GetWorld().Scenes();
    auto op = scenes.LoadSceneAsync("Menu");
    ASSERT_NE(op, nullptr);
    // Added before the step, because the load completes and notifies inside it.
    op->Completed.AddListener(&listener, &Listener::OnDone);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FALSE(scenes.IsLoaded("Menu"));
    EXPECT_TRUE(g_journal.empty());

    host.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(scenes.IsLoaded("Menu"));
    EXPECT_EQ(listener.Last, op.get());
    // Awake runs while the scene is built, the notice follows the finished build, and Start comes
    // last, still within the same frame.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"menu.Awake", "loaded Menu", "menu.Start"}));
    EXPECT_EQ(scenes.GetScene("Menu")->RootCount(), 1u);
}

TEST_F(Scenes, UnloadDestroysTheSceneButNotKeptObjects)
{
    auto& scenes = host.GetWorld().Scenes();
    scenes.LoadSceneAsync("Core");
    scenes.LoadSceneAsync("Menu");
    host.Step();
    EXPECT_EQ(scenes.LoadedCount(), 2u);
    g_journal.clear();

    auto unloadCore = scenes.UnloadSceneAsync("Core");
    auto unloadMenu = scenes.UnloadSceneAsync("Menu");
    unloadCore->Completed.AddListener(&listener, &Listener::OnDone);
    unloadMenu->Completed.AddListener(&listener, &Listener::OnDone);
    host.Step();
    // Operations finish in the order requested. There is no "core.OnDestroy", since that object
    // had moved away, and Menu's objects are destroyed before its notice goes out.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"unloaded Core", "menu.OnDestroy", "unloaded Menu"}));
    EXPECT_FALSE(scenes.IsLoaded("Menu"));
    EXPECT_FALSE(scenes.IsLoaded("Core"));
    // The kept object survives.
    ASSERT_NE(scenes.GetScene(SceneSystem::DONT_DESTROY_ON_LOAD_SCENE), nullptr);
    EXPECT_EQ(scenes.GetScene(SceneSystem::DONT_DESTROY_ON_LOAD_SCENE)->Root(0)->Name(), "CoreRoot");
}

TEST_F(Scenes, RefusalsAreLogged)
{
    ScopedLogCapture log;
    auto& scenes = host.GetWorld().Scenes();
    EXPECT_EQ(scenes.LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(scenes.UnloadSceneAsync("Menu"), nullptr);
    // One refusal is for a name that was not registered, the other for a scene that is not loaded.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);

    // Unload then load in one frame reloads; a second load of a loaded scene builds nothing.
    scenes.LoadSceneAsync("Menu");
    host.Step();
    scenes.UnloadSceneAsync("Menu");
    scenes.LoadSceneAsync("Menu");
    host.Step();
    EXPECT_TRUE(scenes.IsLoaded("Menu"));
    g_journal.clear();
    // A repeated load is not refused: it returns an operation that completes, while the empty
    // journal shows that the builder did not run again.
    auto again = scenes.LoadSceneAsync("Menu");
    host.Step();
    EXPECT_TRUE(again->IsDone());
    EXPECT_TRUE(g_journal.empty());
    EXPECT_TRUE(log.Contains("already loaded"));
}

TEST_F(Scenes, ObjectsCreatedAtRunTimeJoinTheActiveScene)
{
    auto& scenes = host.GetWorld().Scenes();
    scenes.LoadSceneAsync("Menu");
    host.Step();
    GameObject* later = GameObject::Create("Later");
    EXPECT_EQ(later->GetScene(), scenes.GetScene("Menu"));
    // The handle turns false once the object is destroyed, whereas the raw pointer must not be
    // used after the unload.
    Handle<GameObject> handle = later;
    scenes.UnloadSceneAsync("Menu");
    host.Step();
    EXPECT_FALSE(handle);
}
