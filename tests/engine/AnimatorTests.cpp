/*
 * Drives an animator state machine and checks what reaches the object: parameters pick
 * transitions, the current clip poses the transform, and clip events and exit callbacks fire on
 * the way. A fixture builds one controller with three states and attaches it to one object. Tests
 * set parameters and then step a headless host at 0.05 s per frame, since state changes show after
 * a step and not at the setter. The curve test at the end needs no host.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/services/Log.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
// Sets "Type" back to 0 when its state ends, as a block's one-shot animations do.
class ResetTypeOnExit : public StateMachineBehaviour
{
public:
    std::vector<std::string>* Journal = nullptr;
    void OnStateExit(Animator& animator, const AnimatorState& state) override
    {
        // Leaving Type at 1 would keep half of the condition for re-entering the bounce satisfied,
        // so the next trigger alone would start it again.
        animator.SetInteger("Type", 0);
        if (Journal != nullptr)
        {
            Journal->push_back("exit " + state.Name);
        }
    }
};

struct EventSink
{
    int Hits = 0;
    void OnHit() { ++Hits; }
};

std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, bool loop = false)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = name;
    clip->Length = length;
    clip->Loop = loop;
    return clip;
}

class AnimatorFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto none = Clip("None", 1.0f, true);
        auto bounce = Clip("Bounce", 0.5f);
        bounce->Scale = AnimationCurve({{0.0f, 1.0f}, {0.25f, 1.5f}, {0.5f, 1.0f}});
        bounce->Rotation = AnimationCurve({{0.0f, 0.0f}, {0.5f, 90.0f}});
        bounce->Events.push_back({0.25f, "Hit"});
        auto fade = Clip("Fade", 1.0f);
        fade->Alpha = AnimationCurve({{0.0f, 1.0f}, {1.0f, 0.0f}});
        // The offset is added to the rest position: a quarter of the way in it is 0.5, so an
        // object resting at y = 1 sits at 1.5.
        fade->OffsetY = AnimationCurve({{0.0f, 0.0f}, {1.0f, 2.0f}});

        controller = std::make_shared<AnimatorController>();
        controller->AddInteger("Type");
        controller->AddTrigger("StartTrigger");
        const int idle = controller->AddState("None", none);
        const int bounceState = controller->AddState("Bounce", bounce);
        const int fadeState = controller->AddState("Fade", fade);
        auto reset = std::make_shared<ResetTypeOnExit>();
        reset->Journal = &journal;
        controller->AddBehaviour(bounceState, reset);
        // Both conditions must hold together; the trigger is used up when the transition is taken.
        controller->AddTransition(
            idle, bounceState,
            {{AnimatorCondition::Mode::Equals, "Type", 1}, {AnimatorCondition::Mode::If, "StartTrigger"}});
        // No conditions: the last two arguments make this wait for the clip to finish, 0.5 s after
        // entry.
        controller->AddTransition(bounceState, idle, {}, true, 1.0f);
        controller->AddAnyStateTransition(fadeState, {{AnimatorCondition::Mode::Equals, "Type", 9}});
        controller->AddTransition(fadeState, idle, {{AnimatorCondition::Mode::Equals, "Type", 0}});

        object = GameObject::Create("Visual");
        object->GetTransform()->SetLocalPosition({1, 1, 0});
        animator = object->AddComponent<Animator>();
        animator->SetController(controller);
        animator->BindEvent("Hit", Vantrel::Tools::Callback<>(&sink, &EventSink::OnHit));
    }

    HeadlessHost host{540, 960, 0.05f};
    std::shared_ptr<AnimatorController> controller;
    GameObject* object = nullptr;
    Animator* animator = nullptr;
    EventSink sink;
    std::vector<std::string> journal;
};
} // namespace

TEST_F(AnimatorFixture, TriggerAndIntegerStartAClipThatPosesAndReturns)
{
    host.Step();
    EXPECT_TRUE(animator->IsInState("None"));
    // The trigger alone is not enough; it waits, set, for the integer.
    animator->SetTrigger("StartTrigger");
    host.Step();
    EXPECT_TRUE(animator->IsInState("None"));
    animator->SetInteger(Animator::StringToHash("Type"), 1);
    host.Step();
    EXPECT_TRUE(animator->IsInState("Bounce"));
    EXPECT_EQ(animator->GetInteger("StartTrigger"), 0); // consumed

    // Entering Bounce does not use up clip time, so five frames of 0.05 s land on the 0.25 s key:
    // scale at its peak of 1.5, rotation at half of 90, and the event just reached.
    host.Step(5); // 0.25 s into the clip
    EXPECT_NEAR(object->GetTransform()->LocalScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(object->GetTransform()->LocalRotation(), 45.0f, 1e-3f);
    EXPECT_EQ(sink.Hits, 1);
    host.Step(5); // clip ends: exit callback resets Type, back to None at rest pose
    EXPECT_TRUE(animator->IsInState("None"));
    EXPECT_EQ(animator->GetInteger("Type"), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"exit Bounce"}));
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalRotation(), 0.0f);
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_EQ(sink.Hits, 1);
}

TEST_F(AnimatorFixture, SpeedStopAndAnyStateTransitions)
{
    animator->Speed = 0.5f;
    animator->SetInteger("Type", 9);
    host.Step(); // enters None, then the any-state transition
    EXPECT_TRUE(animator->IsInState("Fade"));
    host.Step(10); // 10 frames x 0.05 s x 0.5 = 0.25 s
    EXPECT_NEAR(object->GetTransform()->LocalAlpha(), 0.75f, 1e-4f);
    EXPECT_NEAR(object->GetTransform()->LocalPosition().y, 1.5f, 1e-4f);

    animator->Stop();
    // Running on, these ten frames would take alpha down to 0.5; a stopped animator holds its pose
    // instead of returning to rest.
    host.Step(10);
    EXPECT_NEAR(object->GetTransform()->LocalAlpha(), 0.75f, 1e-4f);
    animator->Play();
    animator->SetInteger("Type", 0);
    // None has no curves, so what Fade changed has to go back to the rest values, alpha 1 and y 1.
    host.Step();
    EXPECT_TRUE(animator->IsInState("None"));
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().y, 1.0f);

    ScopedLogCapture log;
    animator->SetInteger("Nope", 3);
    animator->SetInteger("Nope", 4);
    EXPECT_EQ(animator->GetInteger("Nope"), 0);
    // Two writes and a read of an undeclared name share one warning, and the read yields 0.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_THROW(controller->AddTransition(0, 1, {{AnimatorCondition::Mode::If, "Missing"}}),
                 std::invalid_argument);
}

TEST_F(AnimatorFixture, RebindStartsOverAtRest)
{
    animator->SetInteger("Type", 1);
    animator->SetTrigger("StartTrigger");
    // At most 0.2 s of the clip has played, so the scale is still climbing towards its peak at
    // 0.25 s.
    host.Step(4); // into the bounce, posed
    ASSERT_TRUE(animator->IsInState("Bounce"));
    ASSERT_GT(object->GetTransform()->LocalScale().x, 1.0f);
    // Stopped first so that the IsPlaying check below shows Rebind starting it again.
    animator->Stop();

    animator->Rebind();
    EXPECT_EQ(animator->GetInteger("Type"), 0);
    EXPECT_EQ(animator->CurrentState(), nullptr);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalRotation(), 0.0f);
    host.Step();
    EXPECT_TRUE(animator->IsInState("None"));
}

// A copy of a template object carries the animator's controller and parameter values.
TEST_F(AnimatorFixture, CopiesKeepTheParameters)
{
    animator->SetInteger("Type", 9);
    object->SetActive(false);
    // The value is set on the original before copying and not on the copy, so the 9 read back came
    // across with the component.
    GameObject* copy = GameObject::Instantiate(*object);
    copy->SetActive(true);
    auto* copied = copy->GetComponent<Animator>();
    EXPECT_EQ(copied->GetInteger("Type"), 9);
    host.Step();
    EXPECT_TRUE(copied->IsInState("Fade"));
}

TEST(AnimationCurveValues, InterpolateAndHold)
{
    const AnimationCurve curve({{0.0f, 0.0f}, {1.0f, 10.0f}, {2.0f, 0.0f}});
    struct Case
    {
        // Outside the keys the end values hold, so -1 and 3 both give 0. Between keys the value is
        // linear: 1.75 lies three quarters of the way down from 10 to 0, at 2.5.
        float Time, Value;
    } cases[] = {{-1.0f, 0.0f}, {0.5f, 5.0f}, {1.0f, 10.0f}, {1.75f, 2.5f}, {3.0f, 0.0f}};
    for (const Case& c : cases)
    {
        EXPECT_FLOAT_EQ(curve.Evaluate(c.Time), c.Value) << c.Time;
    }
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f, 7.0f), 7.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut().Evaluate(0.5f), 0.5f);
    EXPECT_LT(AnimationCurve::EaseInOut().Evaluate(0.1f), 0.1f);
}
