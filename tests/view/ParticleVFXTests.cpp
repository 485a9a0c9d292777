/*
 * Checks that a particle effect queued on an animator is taken from its pool when the item starts,
 * keeps the level paused while it plays and goes back once it stops. The fixture builds an
 * inactive template, a pool that uses it and a block under an offset board; its tests queue
 * effects on a parallel animator, step the manager by hand and read the pool's counts and the
 * number of pauses. The fakes stop only when a test clears their flag, while the last test runs
 * the engine's own particle system in a headless host.
 */
#include "SequencerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessHost.h"
#include "framework/Pool.h"
#include "view/ParticleVFXPool.h"

namespace ViewTests
{
namespace
{
// Stand-ins for the engine's particle system and the effect component of the effects pools.
class FakeParticles final : public Engine::Component
{
public:
    void SetStartColor(Engine::Color color) { StartColor = color; }
    bool IsPlaying() const { return Playing; }

    Engine::Color StartColor = Engine::Color::Black();
    // Starts true, so an effect just taken counts as playing until a test clears the flag.
    bool Playing = true;
    std::optional<Engine::Rect> ClipArea;
};

class FakeEffect final : public Engine::Component
{
public:
    Engine::Handle<FakeParticles> ParticleSystem;

protected:
    // The handle copied from the template names the template's particles. Mapping it gives each
    // clone its own, so that stopping or tinting one effect leaves the others alone.
    void OnCloned(const Engine::CloneMap& map) override { ParticleSystem = map.Map(ParticleSystem); }
};

class FakeEffectPool final : public Kestrum::Pool<FakeEffect>
{
};

class ParticleVFXTest : public SequencerTest
{
protected:
    ParticleVFXTest()
    {
        Engine::GameObject* effectTemplate = Engine::GameObject::Create("Burst");
        auto* effect = effectTemplate->AddComponent<FakeEffect>();
        effect->ParticleSystem = effectTemplate->AddComponent<FakeParticles>();
        effectTemplate->SetActive(false);
        pool = Engine::GameObject::Create("Bursts")->AddComponent<FakeEffectPool>();
        pool->SetPoolObject(effect);

        // The board's offset makes the block's world position (12, -3) differ from its local (2,
        // -3), so an effect placed by local coordinates would fail the test.
        Engine::GameObject* board = Engine::GameObject::Create("Board");
        board->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
        block = Engine::GameObject::Create("Block", board->GetTransform());
        block->GetTransform()->SetLocalPosition({2.0f, -3.0f, 0.0f});
    }

    // Members are built before the constructor's body runs, so the host is there when the body
    // creates its game objects.
    Engine::HeadlessHost host;
    FakeEffectPool* pool = nullptr;
    Engine::GameObject* block = nullptr;
    CellLockList locks;
};

TEST_F(ParticleVFXTest, PlaysAtTheBlockTintedAndGoesBackWhenItStops)
{
    FakeBlockView view(&locks, block->GetTransform(), Logic::EBlockGroup::Blue);
    auto animator = MakeParallel();
    animator->ParticleVFX(view, pool, false);
    EXPECT_EQ(pool->InUseCount(), 0u); // taken when the item starts

    manager.Update(0.016f);
    ASSERT_EQ(pool->InUseCount(), 1u);
    FakeEffect* effect = pool->InUse(0);
    Engine::Transform* placed = effect->GetTransform();
    // Passing false leaves the effect without a parent, at the block's world position: 10 + 2 = 12
    // across.
    EXPECT_EQ(placed->Parent(), nullptr);
    EXPECT_FLOAT_EQ(placed->Position().x, 12.0f);
    EXPECT_FLOAT_EQ(placed->Position().y, -3.0f);
    EXPECT_EQ(effect->ParticleSystem->StartColor, (Engine::Color{0.2f, 0.2f, 0.8f, 1.0f}));
    EXPECT_EQ(Pauses(), 1); // the level waits while the effect plays

    manager.Update(0.016f);
    EXPECT_EQ(Pauses(), 1);
    // Clearing the flag changes nothing by itself; the next update notices it, ends the pause and
    // returns the effect.
    effect->ParticleSystem->Playing = false;
    manager.Update(0.016f);
    EXPECT_EQ(Pauses(), 0);
    EXPECT_EQ(pool->InUseCount(), 0u);
    EXPECT_EQ(pool->AvailableCount(), 1u);
    EXPECT_FALSE(effect->GetGameObject()->ActiveSelf());
}

TEST_F(ParticleVFXTest, CanBeAttachedToTheBlock)
{
    FakeBlockView view(&locks, block->GetTransform());
    auto animator = MakeParallel();
    animator->ParticleVFX(view, pool, true);
    manager.Update(0.016f);
    Engine::Transform* placed = pool->InUse(0)->GetTransform();
    EXPECT_EQ(placed->Parent(), block->GetTransform());
    EXPECT_EQ(placed->LocalPosition(), (Engine::Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(ParticleVFXTest, WithoutAPoolNothingIsQueued)
{
    FakeBlockView view(&locks, block->GetTransform());
    auto animator = MakeParallel();
    // The cast gives the null pointer a pool type, which a bare nullptr lacks.
    animator->ParticleVFX(view, static_cast<FakeEffectPool*>(nullptr), false);
    Engine::GameObject::Destroy(pool->GetGameObject());
    animator->ParticleVFX(view, pool, false);
    EXPECT_EQ(animator->Count(), 0u);
    EXPECT_EQ(Pauses(), 0);
}

TEST_F(ParticleVFXTest, AGoneBlockViewFinishesAtOnceWithoutAnEffect)
{
    FakeBlockView view(&locks, block->GetTransform());
    auto animator = MakeParallel();
    animator->ParticleVFX(view, pool, false);
    // The block goes after the item is queued but before it starts, so the first update has to
    // cope with the missing view.
    Engine::GameObject::Destroy(block);
    manager.Update(0.016f);
    EXPECT_EQ(pool->InUseCount(), 0u);
    EXPECT_EQ(Pauses(), 0);
}

TEST_F(ParticleVFXTest, EveryEffectOfAStepHoldsTheLevel)
{
    FakeBlockView first(&locks, block->GetTransform(), Logic::EBlockGroup::Red);
    FakeBlockView second(&locks, block->GetTransform(), Logic::EBlockGroup::Green);
    auto effects = MakeParallel(); // the effects manager's one animator
    effects->ParticleVFX(first, pool, false).ParticleVFX(second, pool, false);
    manager.Update(0.016f);
    ASSERT_EQ(pool->InUseCount(), 2u);
    pool->InUse(0)->ParticleSystem->Playing = false;
    manager.Update(0.016f);
    EXPECT_EQ(Pauses(), 1);
    // The finished effect has left the in-use list, so index 0 now names the one still playing.
    pool->InUse(0)->ParticleSystem->Playing = false;
    manager.Update(0.016f);
    EXPECT_EQ(Pauses(), 0);
}
} // namespace
} // namespace ViewTests

namespace ViewTests
{
namespace
{
TEST(ParticleVFXPool, AnEngineEffectPlaysOnceAndHoldsTheLevelUntilItDies)
{
    Engine::HeadlessHost host;
    Logic::GameLevelLogicDefinition level;
    Logic::BlockDefinitionRegistry registry;
    Logic::GameInstance game(level, registry, 1);
    AnimationManager manager(game);

    Engine::GameObject* effectTemplate = Engine::GameObject::Create("Burst");
    auto* particles = effectTemplate->AddComponent<Engine::ParticleSystem>();
    // Short times keep the test brief while still spanning several frames.
    particles->Duration = 0.1f;
    particles->LifetimeRange = {0.1f, 0.2f};
    auto* effect = effectTemplate->AddComponent<ParticleVFX>();
    effect->ParticleSystem = particles;
    effectTemplate->SetActive(false);
    auto* pool = Engine::GameObject::Create("Bursts")->AddComponent<ParticleVFXPool>();
    pool->SetPoolObject(effect);

    Engine::GameObject* block = Engine::GameObject::Create("Block");
    CellLockList locks;
    FakeBlockView view(&locks, block->GetTransform(), Logic::EBlockGroup::Yellow);
    auto animator = std::make_shared<ParallelAnimator>(manager, true, nullptr);
    animator->ParticleVFX(view, pool, false);

    manager.Update(host.FixedDelta());
    ASSERT_EQ(pool->InUseCount(), 1u);
    int frames = 0;
    // The cap ends the loop if the effect never dies; the level is then still paused and the check
    // below fails.
    while (game.PauseManager->IsPaused() && frames < 120)
    {
        // The engine's step comes first, so the manager's update sees the particles as they are
        // after this frame.
        host.Step();
        manager.Update(host.FixedDelta());
        ++frames;
    }
    EXPECT_GT(frames, 5); // it really played
    EXPECT_FALSE(game.PauseManager->IsPaused());
    EXPECT_EQ(pool->AvailableCount(), 1u);
}
} // namespace
} // namespace ViewTests
