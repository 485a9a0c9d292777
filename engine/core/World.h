#pragma once

// World: the frame loop and everything that lives across frames: the scenes and their object
// trees, the components to update, routines, the destroy queue, time, pointer and keyboard input.
// One world exists at a time (World::Current()); a back end (HeadlessHost for tests, the SDL
// window for the game) owns it and calls Step once per frame.
//
// One frame, Step(deltaTime):
//   1. scene operations asked for in earlier frames (loads build, unloads destroy);
//   2. frame hooks (the user-interface event system: pointer presses, clicks, drags);
//   3. Start of components enabled since the last frame (and by the steps above);
//   4. Update(deltaTime) of every enabled, started component of an active object;
//   5. routines (those started in this frame wait for the next one);
//   6. LateUpdate(deltaTime);
//   7. destruction of the objects and components marked by Destroy.
// Drawing is separate (the back end asks the renderer after the step).

#include "engine/core/GameObject.h"
#include "engine/core/KeyboardInput.h"
#include "engine/core/PointerInput.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSystem.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine
{

// Something the world calls each frame at a fixed point, not being a component (the UI
// event system, the renderer's bookkeeping).
class IFrameHook
{
public:
    virtual ~IFrameHook() = default;
    // Called after the scene operations and before the Start calls and Update.
    virtual void BeforeUpdate(float deltaTime) = 0;
};

// A per-world singleton that is not a component (render lists, the UI event system).
// Made on first use by World::Service<T>() and dropped after the scenes when the world ends.
class IWorldService
{
public:
    virtual ~IWorldService() = default;
};

class World
{
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world in use. Throws std::logic_error when none exists.
    static World& Current();
    static World* CurrentOrNull();

    // One frame with the given delta time (seconds, before TimeScale).
    void Step(float deltaTime);
    // Frees what Destroy marked (also run at the end of every Step).
    void FlushDestroyed();

    SceneSystem& Scenes() { return _scenes; }
    PointerInput& Pointer() { return _pointer; }
    const PointerInput& Pointer() const { return _pointer; }
    KeyboardInput& Keyboard() { return _keyboard; }
    const KeyboardInput& Keyboard() const { return _keyboard; }

    // Time. DeltaTime is the current frame's scaled delta; Time the scaled time since start.
    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    double Time() const { return _time; }
    std::uint64_t FrameCount() const { return _frameCount; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    bool InFrame() const { return _inFrame; }

    // The window's (or software surface's) size in pixels.
    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }
    void SetScreenSize(int width, int height);

    // Routines not owned by a component (owner nullptr) or owned by one.
    RoutineHandle StartRoutine(Routine routine, Component* owner = nullptr);
    void StopRoutine(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RoutineCount() const;

    void AddFrameHook(IFrameHook* hook);
    void RemoveFrameHook(IFrameHook* hook);

    template <typename T> T& Service()
    {
        for (const auto& service : _services)
        {
            if (auto* typed = dynamic_cast<T*>(service.get()))
            {
                return *typed;
            }
        }
        auto made = std::make_unique<T>(*this);
        T& ref = *made;
        _services.push_back(std::move(made));
        return ref;
    }

    // Number of components currently receiving Update (for tests and diagnostics).
    std::size_t UpdatingCount() const;

private:
    friend class GameObject;
    friend class Component;
    friend class SceneSystem;

    struct RoutineSlot
    {
        std::uint64_t Id = 0;
        Component* Owner = nullptr;
        Routine Body;
        std::uint64_t StartFrame = 0;
        bool Stopped = false;
    };

    // Lifecycle plumbing used by GameObject and Component.
    void OnAttached(GameObject& object, Component& component);
    void Activate(GameObject& object, bool parentActive);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void RequestDestroy(Object* object);
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void CallOnDestroy(GameObject& object);
    void ForgetComponent(Component& component);
    void StopRoutinesOf(const Component& component);
    void StopRoutinesOf(const GameObject& object);
    void CompactUpdating();
    void CompactRoutines();
    void RunStarts();
    void RunRoutines();

    SceneSystem _scenes;
    PointerInput _pointer;
    KeyboardInput _keyboard;

    std::vector<Component*> _updating;
    bool _updatingHoles = false;
    std::vector<Component*> _pendingStart;
    std::vector<Object*> _destroyQueue;
    std::vector<Object*> _destroyBatch;
    std::vector<RoutineSlot> _routines;
    std::uint64_t _nextRoutineId = 1;
    std::vector<IFrameHook*> _hooks;
    std::vector<std::unique_ptr<IWorldService>> _services;

    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    float _timeScale = 1.0f;
    double _time = 0.0;
    std::uint64_t _frameCount = 0;
    bool _inFrame = false;
    int _screenWidth = 540;
    int _screenHeight = 960;
};

} // namespace Engine
