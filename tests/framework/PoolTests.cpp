/*
 * Checks how a pool hands out copies of a template component and takes them back, and that a view
 * keeps the model it is given. The fixture builds a world with an inactive template and a pool,
 * and the tests follow elements from GetPooledItem through Return or ReturnAll and out again. They
 * watch the two counts, the active state, the parent and the pose. Destroyed objects are examined
 * only after a world step.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "framework/Pool.h"
#include "framework/View.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// The pooled component. Its number lets Take label elements in the order they are handed out.
class Marker final : public Engine::Component
{
public:
    int Serial = 0;
};

// An empty subclass turns the Pool template into a component type that AddComponent can create.
class MarkerPool final : public Kestrum::Pool<Marker>
{
};

class PoolTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Engine::GameObject* templateObject = Engine::GameObject::Create("MarkerTemplate");
        templateObject->SetActive(false);
        prototype = templateObject->AddComponent<Marker>();
        Engine::GameObject* poolObject = Engine::GameObject::Create("Pool");
        // Away from the origin on purpose: an element that merely took over the pool's position
        // would show (5, 7) and fail the origin check.
        poolObject->GetTransform()->SetPosition({5.0f, 7.0f, 0.0f});
        pool = poolObject->AddComponent<MarkerPool>();
        pool->SetPoolObject(prototype);
    }

    // Hands out an element and numbers it 1, 2, 3 and so on. It uses the result at once, so a
    // template must be set.
    Marker* Take()
    {
        Marker* marker = pool->GetPooledItem();
        marker->Serial = ++serial;
        return marker;
    }

    // Constructed before SetUp creates objects. The pointers below do not own what they point to.
    Engine::World world;
    Marker* prototype = nullptr;
    MarkerPool* pool = nullptr;
    int serial = 0;
};
} // namespace

TEST_F(PoolTest, EmptyPoolMakesExactlyOneActiveDetachedElementAtTheOrigin)
{
    // Counted before the request, with the template and the pool already in the scene. One more
    // root afterwards shows that a single object was made and that it has no parent.
    const std::size_t roots = pool->GetGameObject()->GetScene()->RootCount();
    Marker* marker = pool->GetPooledItem();
    ASSERT_NE(marker, nullptr);
    EXPECT_NE(marker, prototype);
    EXPECT_EQ(pool->InUseCount(), 1u);
    EXPECT_EQ(pool->AvailableCount(), 0u);
    EXPECT_TRUE(marker->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(marker->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(marker->GetGameObject()->GetScene()->RootCount(), roots + 1);
    const Engine::Vector3 position = marker->GetTransform()->Position();
    EXPECT_FLOAT_EQ(position.x, 0.0f);
    EXPECT_FLOAT_EQ(position.y, 0.0f);
    EXPECT_FLOAT_EQ(marker->GetTransform()->Rotation(), 0.0f);
}

// The pose is reset on handing out, not on return: a still reads x = 3 while it waits under a pool
// at x = 5, and reads 0 once taken again. a was returned first, so it comes out before b.
TEST_F(PoolTest, ReturnedElementsWaitInactiveUnderThePoolAndComeBackFirstInFirstOut)
{
    Marker* a = Take();
    Marker* b = Take();
    a->GetTransform()->SetPosition({3.0f, 4.0f, 0.0f});
    a->GetTransform()->SetRotation(90.0f);
    pool->Return(a);
    pool->Return(b);
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
    EXPECT_EQ(a->GetTransform()->Parent(), pool->GetTransform());
    EXPECT_FLOAT_EQ(a->GetTransform()->Position().x, 3.0f);
    EXPECT_EQ(pool->AvailableCount(), 2u);
    EXPECT_EQ(pool->InUseCount(), 0u);

    Marker* again = pool->GetPooledItem();
    EXPECT_EQ(again, a);
    EXPECT_FLOAT_EQ(again->GetTransform()->Position().x, 0.0f);
    EXPECT_FLOAT_EQ(again->GetTransform()->Rotation(), 0.0f);
    EXPECT_EQ(pool->GetPooledItem(), b);
    EXPECT_EQ(pool->AvailableCount(), 0u);
}

// Waiting elements leave in the order they were returned, so c coming out first means that
// ReturnAll put it back before the other two.
TEST_F(PoolTest, ReturnAllPutsTheLastHandedOutFirst)
{
    Take();
    Take();
    Marker* c = Take();
    pool->ReturnAll();
    EXPECT_EQ(pool->InUseCount(), 0u);
    EXPECT_EQ(pool->AvailableCount(), 3u);
    EXPECT_EQ(pool->GetPooledItem(), c);
}

TEST_F(PoolTest, ReuseCreatesNothingOnceThePoolHoldsEnough)
{
    Marker* a = Take();
    Marker* b = Take();
    pool->ReturnAll();
    // Waiting elements are children of the pool, so an unchanged child count after the rounds
    // shows that nothing was created or lost.
    const std::size_t children = pool->GetTransform()->ChildCount();
    for (int round = 0; round < 5; ++round)
    {
        Marker* x = pool->GetPooledItem();
        Marker* y = pool->GetPooledItem();
        // Either order is accepted, because reuse is the point here. After ReturnAll, b is at the
        // front.
        EXPECT_TRUE((x == a && y == b) || (x == b && y == a));
        pool->Return(x);
        pool->Return(y);
    }
    EXPECT_EQ(pool->GetTransform()->ChildCount(), children);
    EXPECT_EQ(pool->AvailableCount(), 2u);
}

TEST_F(PoolTest, ClearAvailablePoolDestroysOnlyWaitingElements)
{
    Marker* inUse = Take();
    Marker* waiting = Take();
    pool->Return(waiting);
    // The handle turns false when its object is destroyed, which a raw pointer could not show.
    Engine::Handle<Marker> waitingHandle = waiting;
    pool->ClearAvailablePool();
    world.Step(0.016f);
    EXPECT_FALSE(waitingHandle);
    EXPECT_TRUE(Engine::IsAlive(inUse));
    EXPECT_EQ(pool->AvailableCount(), 0u);
    EXPECT_EQ(pool->InUseCount(), 1u);
    Marker* fresh = pool->GetPooledItem();
    EXPECT_NE(fresh, inUse);
}

// a is destroyed while it waits at the front of the queue. The pool must pass over the dead entry
// and hand out b.
TEST_F(PoolTest, ElementDestroyedElsewhereIsSkipped)
{
    Marker* a = Take();
    Marker* b = Take();
    pool->Return(a);
    pool->Return(b);
    Engine::GameObject::Destroy(a->GetGameObject());
    world.Step(0.016f);
    EXPECT_EQ(pool->GetPooledItem(), b);
}

// Without a template the request returns null, logs one error that names the element type, and
// does not count the null as in use.
TEST_F(PoolTest, WithoutTemplateNothingIsHandedOut)
{
    pool->SetPoolObject(nullptr);
    Engine::ScopedLogCapture log;
    EXPECT_EQ(pool->GetPooledItem(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Marker"));
    EXPECT_EQ(pool->InUseCount(), 0u);
}

namespace
{
struct LevelModel
{
    int Number = 0;
};

class LevelMarker final : public Kestrum::View<const LevelModel*>
{
public:
    int Initialized = 0;
    void Initialize(const LevelModel* model) override
    {
        // The base version stores the model, so an override has to call it or Model stays null.
        View::Initialize(model);
        ++Initialized;
    }
};
} // namespace

// The view keeps the pointer and does not copy the model, so the addresses are compared.
TEST(ViewTest, InitializeStoresTheModel)
{
    Engine::World world;
    const LevelModel model{7};
    auto* view = Engine::GameObject::Create("Level")->AddComponent<LevelMarker>();
    EXPECT_EQ(view->Model, nullptr);
    view->Initialize(&model);
    EXPECT_EQ(view->Model, &model);
    EXPECT_EQ(view->Initialized, 1);
}
