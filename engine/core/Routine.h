#pragma once

// Frame-stepped routines (C++20 coroutines). A routine is a function returning Routine:
//
//     Routine UIThing::Blink()
//     {
//         co_await WaitForSeconds(10.0f);   // resumes in the first frame 10 s later
//         while (true)
//         {
//             Toggle();
//             co_await NextFrame();        // resumes in the next frame
//         }
//     }
//     _blink = StartRoutine(Blink());        // Component::StartRoutine
//     StopRoutine(_blink);
//
// co_await on another Routine runs it to its end before going on. Write routines as member
// functions or free functions taking their arguments by value (no capturing lambdas: the
// capture does not live as long as the routine).

#include "engine/core/CoroutineSupport.h"
#include "engine/core/RecycledMemory.h"

#include <cstdint>
#include <exception>
#include <utility>

namespace Engine
{

class Routine
{
public:
    struct promise_type
    {
        double WaitSeconds = 0.0;
        int WaitFrames = 0;
        std::coroutine_handle<promise_type> Child;
        std::exception_ptr Error;
        bool Failed = false; // a nested routine threw: this one ends too

        // Routine frames are started and ended every turn: they live in recycled memory.
        static void* operator new(std::size_t size) { return RecycledMemory::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept
        {
            RecycledMemory::Deallocate(frame, size);
        }

        Routine get_return_object()
        {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }

    // Runs the routine up to its first wait. Returns true while it has more to run.
    bool Begin();
    // One frame step with the frame's delta time. Returns true while it has more to run.
    // An exception thrown inside the routine is rethrown here.
    bool Step(float deltaTime);

    // Awaiting a routine runs it (nested) to its end.
    bool await_ready() const noexcept { return Done(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    static bool Resume(Handle handle);
    static bool StepHandle(Handle handle, float deltaTime);
    void Reset()
    {
        if (_handle)
        {
            _handle.destroy();
            _handle = {};
        }
    }

    Handle _handle;
};

// co_await WaitForSeconds(s): resumes in the first frame in which s seconds of game time
// have passed since the wait began (0 or less does not wait).
struct WaitForSeconds
{
    float Seconds;
    explicit WaitForSeconds(float seconds) : Seconds(seconds) {}
    bool await_ready() const noexcept { return Seconds <= 0.0f; }
    void await_suspend(Routine::Handle handle) const noexcept { handle.promise().WaitSeconds = Seconds; }
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resumes in the next frame.
struct NextFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept { handle.promise().WaitFrames = 1; }
    void await_resume() const noexcept {}
};

// Identifies a started routine; an empty handle names none.
struct RoutineHandle
{
    std::uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace Engine
