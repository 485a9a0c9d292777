/*
 * Checks the life of a Singleton component: the first one to awake becomes the instance and moves
 * to the scene that outlasts unloading, a second stays inert, and a destroyed one makes room for
 * the next. Registry counts its OnInstanceAwake calls, which shows whether a component was taken
 * as the instance.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/Singleton.h"

#include <gtest/gtest.h>

namespace
{
class Registry final : public Singleton<Registry>
{
public:
    int AwakeCalls = 0;

protected:
    void OnInstanceAwake() override { ++AwakeCalls; }
};

// Gets no component in these tests, so its null instance shows that each type keeps its own.
class Other final : public Singleton<Other>
{
};

class SingletonTest : public testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so each starts with a fresh world.
    Engine::World world;
};
} // namespace

TEST_F(SingletonTest, FirstComponentRegistersAndSurvivesSceneUnload)
{
    world.Scenes().Register("Core", [](Engine::Scene&)
                            { Engine::GameObject::Create("App")->AddComponent<Registry>(); });
    world.Scenes().LoadSceneAsync("Core");
    // Loading is asynchronous, so a step has to run before the instance is read.
    world.Step(0.016f);
    Registry* instance = Registry::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->AwakeCalls, 1);
    EXPECT_EQ(instance->GetGameObject()->GetScene()->Name(), Engine::SceneSystem::DONT_DESTROY_ON_LOAD_SCENE);

    world.Scenes().UnloadSceneAsync("Core");
    world.Step(0.016f);
    EXPECT_EQ(Registry::Instance(), instance);
    EXPECT_EQ(Other::Instance(), nullptr);
}

TEST_F(SingletonTest, SecondComponentStaysInertWhileFirstLives)
{
    auto* first = Engine::GameObject::Create("First")->AddComponent<Registry>();
    auto* second = Engine::GameObject::Create("Second")->AddComponent<Registry>();
    world.Step(0.016f);
    EXPECT_EQ(Registry::Instance(), first);
    EXPECT_EQ(first->AwakeCalls, 1);
    EXPECT_EQ(second->AwakeCalls, 0);
    // The second component is neither destroyed nor moved; it merely does not register.
    EXPECT_TRUE(Engine::IsAlive(second));
    EXPECT_NE(second->GetGameObject()->GetScene()->Name(), Engine::SceneSystem::DONT_DESTROY_ON_LOAD_SCENE);
}

TEST_F(SingletonTest, DestroyedInstanceReadsAbsentAndALaterOneRegisters)
{
    auto* first = Engine::GameObject::Create("First")->AddComponent<Registry>();
    Engine::GameObject::Destroy(first->GetGameObject());
    // The step lets the destruction finish before the instance is read.
    world.Step(0.016f);
    EXPECT_EQ(Registry::Instance(), nullptr);

    auto* later = Engine::GameObject::Create("Later")->AddComponent<Registry>();
    // No step is needed here: on an active object, AddComponent itself registers the instance.
    EXPECT_EQ(Registry::Instance(), later);
    EXPECT_EQ(later->AwakeCalls, 1);
}

TEST_F(SingletonTest, ComponentOnInactiveObjectRegistersWhenItAwakes)
{
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    holder->SetActive(false);
    // On an inactive object awaking is put off, and registration with it, until SetActive(true).
    auto* pending = holder->AddComponent<Registry>();
    EXPECT_EQ(Registry::Instance(), nullptr);
    holder->SetActive(true);
    EXPECT_EQ(Registry::Instance(), pending);
    EXPECT_EQ(pending->AwakeCalls, 1);
}
