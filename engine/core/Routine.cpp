/*
 * Advances coroutines one frame at a time. Step goes down the chain of awaited children to the
 * innermost routine, counts down its wait and resumes it when the wait is over. When a child ends,
 * its parent goes on within the same step. Exceptions are stored in the promise while the
 * coroutine unwinds and thrown again from Resume.
 */
#include "engine/core/Routine.h"

namespace Engine
{

namespace
{
// Tolerance on accumulated frame times, so that 600 frames of 1/60 s make 10 s.
constexpr double WAIT_EPSILON = 1e-6;
} // namespace

bool Routine::Resume(Handle handle)
{
    handle.resume();
    if (handle.promise().Error)
    {
        // The exchange empties the stored error, so it is thrown once only.
        std::rethrow_exception(std::exchange(handle.promise().Error, nullptr));
    }
    return !handle.done();
}

bool Routine::Begin()
{
    if (Done())
    {
        return false;
    }
    return Resume(_handle);
}

bool Routine::await_suspend(Handle parent)
{
    // The child runs its first part at once; if it already ended, the parent goes on.
    if (!Resume(_handle))
    {
        return false;
    }
    parent.promise().Child = _handle;
    return true;
}

bool Routine::StepHandle(Handle handle, float deltaTime)
{
    if (!handle || handle.done())
    {
        return false;
    }
    promise_type& promise = handle.promise();
    if (promise.Failed)
    {
        return false;
    }
    if (promise.Child)
    {
        bool running = false;
        try
        {
            running = StepHandle(promise.Child, deltaTime);
        }
        catch (...)
        {
            promise.Child = {};
            // The parent is not resumed after its child threw. The flag makes later steps return
            // false, and the rethrow marks each routine further up in the same way.
            promise.Failed = true;
            throw;
        }
        if (running)
        {
            return true;
        }
        promise.Child = {};
    }
    else if (promise.WaitFrames > 0)
    {
        // NextFrame sets 1, which drops to 0 here, so the routine resumes in this very step.
        if (--promise.WaitFrames > 0)
        {
            return true;
        }
    }
    else if (promise.WaitSeconds > 0.0)
    {
        promise.WaitSeconds -= deltaTime;
        if (promise.WaitSeconds > WAIT_EPSILON)
        {
            return true;
        }
        // Time beyond the end of the wait is dropped and not taken off the next wait.
        promise.WaitSeconds = 0.0;
    }
    return Resume(handle);
}

bool Routine::Step(float deltaTime)
{
    return StepHandle(_handle, deltaTime);
}

} // namespace Engine
