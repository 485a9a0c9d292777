/*
 * Runs position, scale and destroy items on a real engine transform through animators and compares
 * where the object ends up. The fixture places one block at a known spot, and each test queues
 * items, steps the manager and reads the transform back. Start values are taken when a tween
 * begins, not when it is queued, and end values are met exactly even if the easing overshoots.
 */
#include "SequencerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessHost.h"
#include "view/PositionCurveProvider.h"

namespace ViewTests
{
namespace
{
using Engine::Vector3;
using Vantrel::Tools::EMethod;
using Vantrel::Tools::ETween;

// Compares each axis with a few units of float rounding allowed, since interpolated values are
// seldom exact.
void ExpectAt(const Vector3& actual, const Vector3& expected)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

class TransformTweenTest : public SequencerTest
{
protected:
    TransformTweenTest()
    {
        // The host member is already constructed when this body runs, so the engine object is
        // created while a host exists.
        block = Engine::GameObject::Create("Block");
        transform = block->GetTransform();
        transform->SetLocalPosition({1.0f, -2.0f, 0.5f});
    }

    Engine::HeadlessHost host;
    Engine::GameObject* block = nullptr;
    Engine::Transform* transform = nullptr;
    // Lasts one second with linear easing, so progress equals the seconds elapsed.
    const AnimSettings linear{1.0f, ETween::Linear, EMethod::In};
};

TEST_F(TransformTweenTest, MovesFromWhereTheTransformIsWhenTheTweenStarts)
{
    auto animator = MakeLinear();
    animator->Wait(0.5f).Position(*transform, {5.0f, -2.0f, -0.1f}, linear);
    manager.Update(0.25f);
    transform->SetLocalPosition({3.0f, 0.0f, 0.5f}); // moved by someone else before the tween starts
    manager.Update(0.5f); // the wait ends after 0.25 s, the tween gets the other 0.25 s
    // A quarter of the way from the moved position: x = 3 + 0.25 * 2 and y = 0 - 0.25 * 2.
    // Starting from the position at queueing time would give x = 2.
    ExpectAt(transform->LocalPosition(), {3.5f, -0.5f, -0.1f}); // depth jumps to the target's at once
    manager.Update(0.5f);
    manager.Update(0.5f);
    ExpectAt(transform->LocalPosition(), {5.0f, -2.0f, -0.1f});
    // The tween had 0.25 s left to run in a frame of 0.5 s, so the animator finishes at once.
    EXPECT_EQ(Pauses(), 0);
}

TEST_F(TransformTweenTest, AnOvershootingMoveOvershootsAndLandsExactly)
{
    auto animator = MakeLinear();
    animator->Position(*transform, {1.0f, -3.0f, 0.5f}, AnimSettings{0.32f, ETween::Back, EMethod::Out});
    // Starts above the whole path, which runs from y = -2 to -3, so the minimum always comes from
    // the transform.
    float lowest = 0.0f;
    for (int frame = 0; frame < 30 && Pauses() > 0; ++frame)
    {
        manager.Update(1.0f / 60.0f);
        lowest = std::min(lowest, transform->LocalPosition().y);
    }
    // Back easing passes the target before it returns, so some frame must lie below -3.
    EXPECT_LT(lowest, -3.0f);
    ExpectAt(transform->LocalPosition(), {1.0f, -3.0f, 0.5f});
}

TEST_F(TransformTweenTest, ACurveProviderBendsThePathBetweenTheEnds)
{
    const PositionCurveProvider curve({{0.0f, 0.0f}, {0.5f, 0.25f}, {1.0f, 1.0f}},
                                      {{0.0f, 0.0f}, {0.5f, 0.75f}, {1.0f, 1.0f}});
    auto animator = MakeLinear();
    animator->Position(*transform, {5.0f, 2.0f, 0.0f}, linear, &curve);
    manager.Update(0.25f);
    // At progress 0.25, halfway to the first inner key, the x curve gives 0.125 and the y curve
    // 0.375, so the block stands at (1.5, -0.5) instead of the straight line's (2, -1).
    ExpectAt(transform->LocalPosition(), {1.0f + 4.0f * 0.125f, -2.0f + 4.0f * 0.375f, 0.0f});
    manager.Update(1.0f);
    ExpectAt(transform->LocalPosition(), {5.0f, 2.0f, 0.0f});
}

TEST(PositionCurveProvider, WeighsStartAndTargetPerAxis)
{
    const PositionCurveProvider curve(Engine::AnimationCurve::Constant(0.25f),
                                      Engine::AnimationCurve::Constant(1.5f));
    const Engine::Vector2 point = curve.Evaluate({0.0f, 0.0f}, {8.0f, 2.0f}, 0.5f);
    // Each curve value is the weight of the target on its axis: 8 * 0.25 = 2 and 2 * 1.5 = 3.
    // Weights above 1 go past the target, and the 0.5 has no influence on constant curves.
    EXPECT_FLOAT_EQ(point.x, 2.0f);
    EXPECT_FLOAT_EQ(point.y, 3.0f);
    const PositionCurveProvider straight; // no curves: the straight line
    EXPECT_FLOAT_EQ(straight.Evaluate({0.0f, 0.0f}, {8.0f, 2.0f}, 0.5f).x, 4.0f);
}

TEST_F(TransformTweenTest, ScalesAllThreeAxes)
{
    transform->SetLocalScale({0.0f, 0.0f, 0.0f});
    auto animator = MakeLinear();
    animator->Scale(*transform, {1.0f, 1.0f, 0.0f}, AnimSettings{0.12f, ETween::Cubic, EMethod::Out});
    manager.Update(0.06f);
    // Cubic easing out at half time gives 1 - 0.5^3 = 0.875.
    EXPECT_FLOAT_EQ(transform->LocalScale().x, 0.875f);
    EXPECT_FLOAT_EQ(transform->LocalScale().z, 0.0f);
    manager.Update(0.06f);
    ExpectAt(transform->LocalScale(), {1.0f, 1.0f, 0.0f});
}

TEST_F(TransformTweenTest, MergeGroupMovesAndShrinksTogether)
{
    const AnimSettings merge{0.32f, ETween::Back, EMethod::In};
    auto animator = MakeLinear();
    // Parallel returns the new group, so both tweens land in it and run side by side rather than
    // in turn.
    animator->Parallel().Position(*transform, {4.0f, -4.0f, 0.0f}, merge).Scale(*transform, {0, 0, 0}, merge);
    for (int frame = 0; frame < 40 && Pauses() > 0; ++frame)
    {
        manager.Update(1.0f / 60.0f);
    }
    EXPECT_EQ(Pauses(), 0);
    ExpectAt(transform->LocalPosition(), {4.0f, -4.0f, 0.0f});
    ExpectAt(transform->LocalScale(), {0.0f, 0.0f, 0.0f});
}

TEST_F(TransformTweenTest, ADestroyedTargetIsLeftAloneWhileTheTweenKeepsItsTime)
{
    auto animator = MakeLinear();
    animator->Position(*transform, {5.0f, 0.0f, 0.0f}, linear).Scale(*transform, {2, 2, 2}, linear);
    manager.Update(0.5f);
    // Destroyed halfway through the move, with the scale tween still waiting for the same
    // transform.
    Engine::GameObject::Destroy(block);
    manager.Update(0.5f);
    // The move ended exactly with this frame, and the scale tween still takes its full second, so
    // the pause stays.
    EXPECT_EQ(Pauses(), 1);
    manager.Update(1.0f);
    // A little extra time lets the animator notice that the scale tween ended with the previous
    // frame.
    manager.Update(0.1f);
    EXPECT_EQ(Pauses(), 0);
}

TEST_F(TransformTweenTest, DestroyRemovesTheObjectWhenReached)
{
    const Engine::Handle<Engine::GameObject> handle(block);
    auto animator = MakeLinear();
    animator->Wait(0.5f).Destroy(*block);
    manager.Update(0.25f);
    EXPECT_TRUE(handle);
    manager.Update(0.5f);
    // The wait ends 0.25 s into this frame and the destroy item runs in the rest of it; the handle
    // reads as empty before the host has stepped.
    EXPECT_FALSE(handle);
    host.Step(); // freed at the end of the frame
}
} // namespace
} // namespace ViewTests
