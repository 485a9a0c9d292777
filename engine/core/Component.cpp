/*
 * Passes a component's enable switch and routines on to the current World. _enabled is what the
 * caller asked for, while _enabledState says whether OnEnable is in effect; SetEnabled calls the
 * world only when the two differ on an active, living object.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace Engine
{

Transform* Component::GetTransform() const
{
    return _gameObject != nullptr ? _gameObject->GetTransform() : nullptr;
}

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
    {
        return;
    }
    // Stored even when the object is inactive or detached; only the world call is skipped then.
    _enabled = enabled;
    if (_gameObject == nullptr || !_gameObject->ActiveInHierarchy() || IsDestroyed())
    {
        return;
    }
    World& world = World::Current();
    // Testing _enabledState keeps OnEnable and OnDisable paired when the component is already in
    // the wanted state.
    if (enabled && !_enabledState)
    {
        world.EnableComponent(*this);
    }
    else if (!enabled && _enabledState)
    {
        world.DisableComponent(*this);
    }
}

bool Component::IsActiveAndEnabled() const
{
    return _enabledState && !IsDestroyed();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (_gameObject == nullptr || !_gameObject->ActiveInHierarchy() || IsDestroyed())
    {
        Log::WarningFormat("Cannot start a routine on {0}: the object is inactive or destroyed",
                           _gameObject != nullptr ? _gameObject->Name() : std::string("(detached)"));
        return {};
    }
    return World::Current().StartRoutine(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle)
{
    World::Current().StopRoutine(handle);
}

void Component::StopAllRoutines()
{
    World::Current().StopRoutinesOf(*this);
}

} // namespace Engine
