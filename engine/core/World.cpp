/*
 * Drives the frame and the life of components. Step runs pending scene operations, hooks, Start
 * calls, updates, routines and late updates in that order, then frees destroyed objects and drops
 * dead entries from its lists. Activation changes travel down the object tree through Activate,
 * which wakes, enables or disables components and so decides who sits in _updating and
 * _pendingStart. Both lists hold raw pointers, so entries are set to null before their component
 * is freed, and _updating is shortened only at the end of the frame. Destruction requests gather
 * in _destroyQueue until FlushDestroyed carries them out.
 */
#include "engine/core/World.h"

#include "engine/services/Log.h"

#include <algorithm>
#include <stdexcept>

namespace Engine
{

namespace
{
World* g_current = nullptr;
constexpr int MAX_DESTROY_ROUNDS = 1000;

} // namespace

World::World() : _scenes(*this)
{
    if (g_current != nullptr)
    {
        throw std::logic_error("only one world can exist at a time");
    }
    g_current = this;
    _updating.reserve(1024);
    _pendingStart.reserve(256);
    _destroyQueue.reserve(256);
    _destroyBatch.reserve(256);
    _routines.reserve(64);
}

World::~World()
{
    // Routine frames go before the scene objects. The list is cleared again after DestroyAll
    // because callbacks there may start new routines, and services go last in, first out.
    // g_current stays set to the end so that callbacks can still reach World::Current.
    _routines.clear();
    _scenes.DestroyAll();
    _routines.clear();
    _hooks.clear();
    while (!_services.empty())
    {
        _services.pop_back();
    }
    g_current = nullptr;
}

World& World::Current()
{
    if (g_current == nullptr)
    {
        throw std::logic_error("no engine world exists");
    }
    return *g_current;
}

World* World::CurrentOrNull()
{
    return g_current;
}

void World::SetScreenSize(int width, int height)
{
    _screenWidth = std::max(1, width);
    _screenHeight = std::max(1, height);
}

void World::AddFrameHook(IFrameHook* hook)
{
    if (std::find(_hooks.begin(), _hooks.end(), hook) == _hooks.end())
    {
        _hooks.push_back(hook);
    }
}

void World::RemoveFrameHook(IFrameHook* hook)
{
    _hooks.erase(std::remove(_hooks.begin(), _hooks.end(), hook), _hooks.end());
}

std::size_t World::UpdatingCount() const
{
    return static_cast<std::size_t>(
        std::count_if(_updating.begin(), _updating.end(), [](const Component* c) { return c != nullptr; }));
}

// ---- frame ----

void World::Step(float deltaTime)
{
    if (_inFrame)
    {
        throw std::logic_error("World::Step called during a frame");
    }
    _inFrame = true;
    ++_frameCount;
    // A negative step counts as 0. With a time scale of 0.5, a step of 0.02 s advances game time
    // by 0.01 s.
    _unscaledDeltaTime = deltaTime < 0.0f ? 0.0f : deltaTime;
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _time += _deltaTime;

    // Clears the flag also when a callback throws; otherwise the next Step would be refused.
    struct FrameGuard
    {
        bool& Flag;
        ~FrameGuard() { Flag = false; }
    } guard{_inFrame};

    _scenes.ProcessPending();
    for (std::size_t i = 0; i < _hooks.size(); ++i)
    {
        _hooks[i]->BeforeUpdate(_deltaTime);
    }
    RunStarts();

    // The count is fixed first: a component enabled during the loop is appended past it, and one
    // disabled and enabled again moves to a new slot there, so it is not updated twice in a frame.
    // Gaps stay null until CompactUpdating, which keeps the indices steady.
    const std::size_t count = _updating.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Component* component = _updating[i];
        if (component != nullptr && component->_started && !component->IsDestroyed())
        {
            component->Update(_deltaTime);
        }
    }

    RunRoutines();

    const std::size_t lateCount = _updating.size();
    for (std::size_t i = 0; i < lateCount; ++i)
    {
        Component* component = _updating[i];
        if (component != nullptr && component->_started && !component->IsDestroyed())
        {
            component->LateUpdate(_deltaTime);
        }
    }

    FlushDestroyed();
    CompactRoutines();
    CompactUpdating();
}

void World::RunStarts()
{
    // The size is read again on each pass, so a component enabled by another's Start starts in
    // this frame too. One that was disabled and enabled again before starting is queued twice; the
    // _started check skips the second entry.
    for (std::size_t i = 0; i < _pendingStart.size(); ++i)
    {
        Component* component = _pendingStart[i];
        if (component == nullptr || component->_started || !component->_enabledState ||
            component->IsDestroyed())
        {
            continue;
        }
        component->_started = true;
        component->Start();
    }
    // Components disabled before their Start stay pending in their own right: they are queued
    // again when enabled.
    _pendingStart.clear();
}

// ---- lifecycle plumbing ----

void World::OnAttached(GameObject& object, Component& component)
{
    if (!object._activeInHierarchy)
    {
        return;
    }
    component._awake = true;
    component.Awake();
    if (component._enabled && object._activeInHierarchy && !component.IsDestroyed() &&
        !component._enabledState)
    {
        EnableComponent(component);
    }
}

void World::Activate(GameObject& object, bool parentActive)
{
    const bool active = parentActive && object._activeSelf;
    // An unchanged state ends the walk, since the subtree already agrees with it: switching on a
    // parent leaves a child with _activeSelf false, and what lies under it, untouched.
    if (active == object._activeInHierarchy)
    {
        return;
    }
    object._activeInHierarchy = active;
    if (active)
    {
        for (std::size_t i = 0; i < object._components.size(); ++i)
        {
            Component& component = *object._components[i];
            if (component.IsDestroyed())
            {
                continue;
            }
            if (!component._awake)
            {
                component._awake = true;
                component.Awake();
                // Awake switched the object off again; that nested call has already disabled what
                // was enabled, and going on would enable components of an inactive object.
                if (!object._activeInHierarchy)
                {
                    return;
                }
            }
            if (component._enabled && !component._enabledState && !component.IsDestroyed())
            {
                EnableComponent(component);
                if (!object._activeInHierarchy)
                {
                    return;
                }
            }
        }
        for (std::size_t i = 0; i < object._children.size(); ++i)
        {
            Activate(*object._children[i], object._activeInHierarchy);
        }
    }
    else
    {
        for (std::size_t i = 0; i < object._components.size(); ++i)
        {
            Component& component = *object._components[i];
            if (component._enabledState)
            {
                DisableComponent(component);
            }
        }
        StopRoutinesOf(object);
        for (std::size_t i = 0; i < object._children.size(); ++i)
        {
            Activate(*object._children[i], false);
        }
    }
}

void World::EnableComponent(Component& component)
{
    component._enabledState = true;
    if (component._receivesUpdate && component._updateSlot < 0)
    {
        // _updateSlot is the component's index in _updating, with -1 for none; it lets
        // DisableComponent clear the entry without a search.
        component._updateSlot = static_cast<int>(_updating.size());
        _updating.push_back(&component);
    }
    // Only components that have not started are queued, so Start runs once while OnEnable can run
    // many times.
    if (!component._started)
    {
        _pendingStart.push_back(&component);
    }
    component.OnEnable();
}

void World::DisableComponent(Component& component)
{
    component._enabledState = false;
    if (component._updateSlot >= 0)
    {
        _updating[static_cast<std::size_t>(component._updateSlot)] = nullptr;
        component._updateSlot = -1;
        _updatingHoles = true;
    }
    component.OnDisable();
}

void World::CompactUpdating()
{
    if (!_updatingHoles)
    {
        return;
    }
    // Closes the gaps in place and keeps the order: from A, null, B the result is A, B, and B's
    // slot goes from 2 to 1.
    std::size_t out = 0;
    for (std::size_t i = 0; i < _updating.size(); ++i)
    {
        if (Component* component = _updating[i])
        {
            component->_updateSlot = static_cast<int>(out);
            _updating[out++] = component;
        }
    }
    _updating.resize(out);
    _updatingHoles = false;
}

// ---- destruction ----

void World::RequestDestroy(Object* object)
{
    if (auto* gameObject = dynamic_cast<GameObject*>(object))
    {
        // The flag marks the object named in the request, while its whole subtree reads as
        // destroyed at once; the memory waits for FlushDestroyed.
        gameObject->_destroyRequested = true;
        gameObject->MarkTreeDestroyed();
    }
    else if (auto* component = dynamic_cast<Component*>(object))
    {
        if (dynamic_cast<Transform*>(component) != nullptr)
        {
            throw std::invalid_argument("a transform is destroyed only with its object");
        }
        component->MarkDestroyed();
    }
    else
    {
        throw std::invalid_argument("Destroy: not an engine object of the tree");
    }
    _destroyQueue.push_back(object);
}

void World::FlushDestroyed()
{
    int rounds = 0;
    while (!_destroyQueue.empty())
    {
        // Each further round handles what callbacks asked for in the one before; a 1001st round is
        // taken as endless.
        if (++rounds > MAX_DESTROY_ROUNDS)
        {
            throw std::logic_error("destruction does not settle: OnDestroy keeps destroying objects");
        }
        _destroyBatch.clear();
        std::swap(_destroyBatch, _destroyQueue);

        // Entries inside a subtree that is itself being destroyed go with their ancestor.
        std::size_t keep = 0;
        // The whole batch is filtered before any of it is freed, because the walk reads parents.
        // With a panel, its button and a component of the panel queued, just the panel is kept,
        // and freeing it takes the other two along.
        for (std::size_t i = 0; i < _destroyBatch.size(); ++i)
        {
            Object* object = _destroyBatch[i];
            const GameObject* start = nullptr;
            if (auto* gameObject = dynamic_cast<GameObject*>(object))
            {
                // The walk begins at the parent, as the object's own flag is set and would make it
                // cover itself; a component begins at its own object.
                start = gameObject->Parent();
            }
            else
            {
                // RequestDestroy queues only objects and components, never null.
                // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
                start = static_cast<Component*>(object)->GetGameObject();
            }
            bool covered = false;
            for (const GameObject* p = start; p != nullptr; p = p->Parent())
            {
                if (p->_destroyRequested)
                {
                    covered = true;
                    break;
                }
            }
            if (!covered)
            {
                _destroyBatch[keep++] = object;
            }
        }
        _destroyBatch.resize(keep);

        for (Object* object : _destroyBatch)
        {
            if (auto* gameObject = dynamic_cast<GameObject*>(object))
            {
                DestroyObjectNow(*gameObject);
            }
            else
            {
                // NOLINTNEXTLINE(clang-analyzer-core.NonNullParamChecker): never null, as above
                DestroyComponentNow(*static_cast<Component*>(object));
            }
        }
        _destroyBatch.clear();
    }
}

void World::CallOnDestroy(GameObject& object)
{
    for (std::size_t i = 0; i < object._components.size(); ++i)
    {
        Component& component = *object._components[i];
        // Components that never awoke get no OnDestroy. The flag is cleared before the call so
        // that a second pass does not repeat it.
        if (component._awake)
        {
            component._awake = false;
            component.OnDestroy();
        }
        ForgetComponent(component);
    }
    for (std::size_t i = 0; i < object._children.size(); ++i)
    {
        CallOnDestroy(*object._children[i]);
    }
}

void World::DestroyObjectNow(GameObject& object)
{
    if (object._activeInHierarchy)
    {
        // Disable first, as a deactivation would.
        const bool self = object._activeSelf;
        object._activeSelf = false;
        Activate(object, false);
        object._activeSelf = self;
    }
    CallOnDestroy(object);
    auto& owners = object.OwnerList();
    auto it =
        std::find_if(owners.begin(), owners.end(), [&object](const auto& p) { return p.get() == &object; });
    if (it != owners.end())
    {
        // Moved out and erased first, so the owner's list no longer has an entry for the object
        // while its destructor runs.
        std::unique_ptr<GameObject> doomed = std::move(*it);
        owners.erase(it);
        doomed.reset();
    }
}

void World::DestroyComponentNow(Component& component)
{
    GameObject* object = component.GetGameObject();
    if (component._enabledState)
    {
        DisableComponent(component);
    }
    if (component._awake)
    {
        component._awake = false;
        component.OnDestroy();
    }
    ForgetComponent(component);
    if (object != nullptr)
    {
        auto& list = object->_components;
        auto it = std::find_if(list.begin(), list.end(),
                               [&component](const auto& p) { return p.get() == &component; });
        if (it != list.end())
        {
            std::unique_ptr<Component> doomed = std::move(*it);
            list.erase(it);
        }
    }
}

void World::ForgetComponent(Component& component)
{
    if (component._updateSlot >= 0)
    {
        _updating[static_cast<std::size_t>(component._updateSlot)] = nullptr;
        component._updateSlot = -1;
        _updatingHoles = true;
    }
    // Components enabled after RunStarts are still queued at the end-of-frame flush; without this
    // the next frame would read freed memory.
    for (auto& pending : _pendingStart)
    {
        if (pending == &component)
        {
            pending = nullptr;
        }
    }
    StopRoutinesOf(component);
}

// ---- routines ----

RoutineHandle World::StartRoutine(Routine routine, Component* owner)
{
    if (!routine.Valid())
    {
        return {};
    }
    const RoutineHandle handle{_nextRoutineId++};
    // The first part runs right here, before a slot exists. A routine that ends without waiting
    // gets a handle that is not empty, yet IsRunning returns false for it.
    if (!routine.Begin())
    {
        return handle;
    }
    RoutineSlot slot;
    slot.Id = handle.Id;
    slot.Owner = owner;
    slot.Body = std::move(routine);
    // A routine started in frame 5 is first stepped in frame 6, even when it was started from an
    // Update, before RunRoutines.
    slot.StartFrame = _frameCount;
    _routines.push_back(std::move(slot));
    return handle;
}

void World::StopRoutine(RoutineHandle handle)
{
    if (!handle)
    {
        return;
    }
    for (auto& slot : _routines)
    {
        if (slot.Id == handle.Id)
        {
            // Marked and not erased: a routine may stop itself, and erasing the slot would destroy
            // the coroutine frame that is running.
            slot.Stopped = true;
        }
    }
}

bool World::IsRunning(RoutineHandle handle) const
{
    for (const auto& slot : _routines)
    {
        if (slot.Id == handle.Id)
        {
            return !slot.Stopped;
        }
    }
    return false;
}

std::size_t World::RoutineCount() const
{
    return static_cast<std::size_t>(
        std::count_if(_routines.begin(), _routines.end(), [](const RoutineSlot& s) { return !s.Stopped; }));
}

void World::StopRoutinesOf(const Component& component)
{
    for (auto& slot : _routines)
    {
        if (slot.Owner == &component)
        {
            slot.Stopped = true;
        }
    }
}

void World::StopRoutinesOf(const GameObject& object)
{
    if (_routines.empty())
    {
        return;
    }
    for (auto& slot : _routines)
    {
        // A stopped slot waits for the end of the frame to be dropped, and its owner may have
        // been freed since (destroyed and flushed between frames): never read it.
        if (!slot.Stopped && slot.Owner != nullptr && slot.Owner->GetGameObject() == &object)
        {
            slot.Stopped = true;
        }
    }
}

void World::RunRoutines()
{
    const std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        // Routines started in this frame wait for the next one.
        if (_routines[i].Stopped || _routines[i].StartFrame >= _frameCount)
        {
            continue;
        }
        // The body is stepped through its coroutine handle: starting routines from inside
        // may move the slots.
        const bool more = _routines[i].Body.Step(_deltaTime);
        if (!more)
        {
            _routines[i].Stopped = true;
        }
    }
}

void World::CompactRoutines()
{
    if (_routines.empty())
    {
        return;
    }
    // Dropping a slot destroys its coroutine frame, which is why this waits until RunRoutines has
    // finished stepping.
    _routines.erase(
        std::remove_if(_routines.begin(), _routines.end(), [](const RoutineSlot& s) { return s.Stopped; }),
        _routines.end());
}

} // namespace Engine
