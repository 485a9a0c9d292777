#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessHost.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace Engine;

namespace
{
class Runner : public Component
{
public:
    std::vector<std::uint64_t> Marks;

    Routine WaitThenMark(float seconds)
    {
        co_await WaitForSeconds(seconds);
        Marks.push_back(World::Current().FrameCount());
    }
    Routine EveryFrame(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            Marks.push_back(World::Current().FrameCount());
            co_await NextFrame();
        }
    }
    Routine Nested()
    {
        co_await EveryFrame(2);
        // The added 1000 tells this mark from the inner routine's: resuming in frame 35 records
        // 1035.
        Marks.push_back(1000 + World::Current().FrameCount());
    }
    Routine Throws()
    {
        // This wait moves the throw into a later Step, so StartRoutine returns normally.
        co_await NextFrame();
        throw std::runtime_error("inside");
    }
    Routine AwaitsThrower()
    {
        co_await Throws();
        Marks.push_back(99); // never reached
    }
};
} // namespace

TEST(Routines, WaitSecondsAndFrames)
{
    HeadlessHost host; // 1/60 s frames
    GameObject* object = GameObject::Create("Runner");
    auto* runner = object->AddComponent<Runner>();

    runner->StartRoutine(runner->WaitThenMark(0.5f));
    // 0.5 s at 1/60 s a frame is 30 frames, so 29 steps stop one short.
    host.Step(29);
    EXPECT_TRUE(runner->Marks.empty());
    host.Step();
    EXPECT_EQ(runner->Marks, (std::vector<std::uint64_t>{30}));

    runner->Marks.clear();
    // Runs at once up to its first wait, then once per frame.
    runner->StartRoutine(runner->EveryFrame(3));
    EXPECT_EQ(runner->Marks, (std::vector<std::uint64_t>{30}));
    // The third step adds no mark: it resumes the routine after its last wait, which ends the
    // loop.
    host.Step(3);
    EXPECT_EQ(runner->Marks, (std::vector<std::uint64_t>{30, 31, 32}));
    EXPECT_EQ(host.GetWorld().RoutineCount(), 0u);

    runner->Marks.clear();
    runner->StartRoutine(runner->Nested());
    host.Step(3);
    // The inner routine's last wait ends in frame 35, and the outer one continues in that same
    // frame.
    EXPECT_EQ(runner->Marks, (std::vector<std::uint64_t>{33, 34, 1035}));
}

TEST(Routines, StopDeactivateAndErrors)
{
    HeadlessHost host;
    GameObject* object = GameObject::Create("Runner");
    auto* runner = object->AddComponent<Runner>();

    RoutineHandle handle = runner->StartRoutine(runner->WaitThenMark(0.1f));
    EXPECT_TRUE(host.GetWorld().IsRunning(handle));
    runner->StopRoutine(handle);
    // The wait lasts about 6 frames, so 20 steps are enough to reveal a routine that still ran.
    host.Step(20);
    EXPECT_TRUE(runner->Marks.empty());
    EXPECT_FALSE(host.GetWorld().IsRunning(handle));

    handle = runner->StartRoutine(runner->WaitThenMark(0.1f));
    object->SetActive(false);
    EXPECT_FALSE(host.GetWorld().IsRunning(handle));
    // Inactive objects cannot start routines.
    EXPECT_FALSE(runner->StartRoutine(runner->WaitThenMark(0.1f)));
    // Reactivating the object does not bring back the routine that deactivation ended.
    object->SetActive(true);
    host.Step(20);
    EXPECT_TRUE(runner->Marks.empty());

    runner->StartRoutine(runner->Throws());
    EXPECT_THROW(host.Step(), std::runtime_error);
    host.Step(); // the failed routine is gone
    EXPECT_EQ(host.GetWorld().RoutineCount(), 0u);

    // A nested routine's failure ends the routine that awaited it.
    runner->StartRoutine(runner->AwaitsThrower());
    EXPECT_THROW(host.Step(), std::runtime_error);
    host.Step(3);
    EXPECT_TRUE(runner->Marks.empty());
    EXPECT_EQ(host.GetWorld().RoutineCount(), 0u);
}

TEST(Routines, AnObjectFlushedBetweenFramesLeavesNoRoutineBehind)
{
    // Destroyed and flushed outside a frame: its stopped routine is only dropped at the end of
    // the next frame, and activating another object before that must not look at its owner.
    HeadlessHost host;
    GameObject* doomed = GameObject::Create("Doomed");
    auto* runner = doomed->AddComponent<Runner>();
    runner->StartRoutine(runner->WaitThenMark(1.0f));
    host.Step();
    GameObject::Destroy(doomed);
    host.GetWorld().FlushDestroyed();

    GameObject* other = GameObject::Create("Other");
    other->SetActive(false);
    other->SetActive(true);
    host.Step();
    EXPECT_EQ(host.GetWorld().RoutineCount(), 0u);
}
