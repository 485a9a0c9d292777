#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"

// A component of which one instance serves the whole run. T is the derived class itself.
// The first component of T to awake while no live instance exists becomes Instance, is kept
// alive across scene unloads and gets OnInstanceAwake; any other stays inert.
template <typename T> class Singleton : public Engine::Component
{
public:
    // The registered instance, or nullptr when none was registered or it has been destroyed.
    static T* Instance() { return s_Instance.Get(); }

protected:
    Singleton() = default;
    Singleton(const Singleton& other) = default;

    virtual void OnInstanceAwake() {}

    // Registration happens here; derived classes put their start-up work in OnInstanceAwake.
    void Awake() final
    {
        if (s_Instance)
        {
            return;
        }
        s_Instance = Engine::Handle<T>(static_cast<T*>(this));
        if (Engine::World* world = Engine::World::CurrentOrNull())
        {
            world->Scenes().DontDestroyOnLoad(GetGameObject());
        }
        OnInstanceAwake();
    }

private:
    static inline Engine::Handle<T> s_Instance;
};
