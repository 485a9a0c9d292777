#pragma once

// Component: the base of everything attached to a GameObject. The world calls, on the main
// thread and in this order:
//   Awake()           once, when the component exists on an object active in the hierarchy
//                     (right inside AddComponent, or when the object is first activated);
//   OnEnable()        each time it becomes enabled and active (after Awake);
//   Start()           once, before its first Update (in the first Start phase after it was
//                     enabled: the next frame's, or this one's when a scene build enabled it);
//   Update(dt)        every frame while enabled and active, dt = the frame's delta time;
//   LateUpdate(dt)    every frame after every Update and the routines;
//   OnDisable()       each time it stops being enabled and active (also before destruction);
//   OnDestroy()       once, when it is destroyed at the end of the frame (only if it awoke).
// Destroy(component) or Destroy(gameObject) marks it at once (handles read absent, no more
// Update) and frees it at the end of the frame.
//
// Copying: a template object is copied with the components' copy constructors; a component
// whose fields link to other objects of the same template overrides OnCloned to remap them.

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstddef>
#include <memory>

namespace Engine
{

class GameObject;
class Transform;
class World;
class CloneMap;

class Component : public Object
{
public:
    Component() = default;
    Component(const Component& other)
        : Object(other), _receivesUpdate(other._receivesUpdate), _enabled(other._enabled)
    {
    }
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject* GetGameObject() const { return _gameObject; }
    // The size of the complete component (0 for a transform): a check of a template's copy reads
    // every field of each copied component through it.
    std::size_t ObjectSize() const { return _objectSize; }
    Transform* GetTransform() const;

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;

    // The component's own switch (the object's active flag is the other one).
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;

    // Starts a frame-stepped routine owned by this component: it runs at once up to its
    // first wait and is stepped once per frame after Update. It stops when it ends, when
    // StopRoutine is called, or when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update(float deltaTime) { (void)deltaTime; }
    virtual void LateUpdate(float deltaTime) { (void)deltaTime; }
    virtual void OnDestroy() {}
    // Called on a copy made by Instantiate, after the whole tree was copied and before it
    // awakes: remap links to objects of the template onto the copy's objects.
    virtual void OnCloned(const CloneMap& map) { (void)map; }

private:
    friend class GameObject;
    friend class World;

    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* _gameObject = nullptr;
    Cloner _cloner = nullptr;
    std::size_t _objectSize = 0;
    int _updateSlot = -1;
    bool _receivesUpdate = true;
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _enabledState = false; // OnEnable ran and OnDisable not yet
};

} // namespace Engine
