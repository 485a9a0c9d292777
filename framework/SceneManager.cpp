/*
 * Starts scene operations through the current world and keeps an entry for each, keyed by the
 * operation's address, until it completes. The entry holds a shared pointer to the operation
 * beside the caller's callback. Completion removes the entry and then runs the callback;
 * destruction detaches from whatever is still pending.
 */
#include "framework/SceneManager.h"

#include "engine/core/World.h"

namespace Kestrum
{

SceneManager::SceneManager()
{
    _sceneLoadedCallbacks.reserve(INITIAL_CAPACITY);
    _sceneUnloadedCallbacks.reserve(INITIAL_CAPACITY);
}

// A copy starts with no operation of its own.
SceneManager::SceneManager(const SceneManager& other) : Singleton<SceneManager>(other)
{
    _sceneLoadedCallbacks.reserve(INITIAL_CAPACITY);
    _sceneUnloadedCallbacks.reserve(INITIAL_CAPACITY);
}

SceneManager::~SceneManager()
{
    DetachAll();
}

SceneManager::Operation SceneManager::LoadSceneAsync(const std::string& name, Callback onSceneLoaded)
{
    Operation operation = Engine::World::Current().Scenes().LoadSceneAsync(name);
    if (operation == nullptr)
    {
        return nullptr;
    }
    // Stored before the listener is added, so a completion finds its entry.
    _sceneLoadedCallbacks[operation.get()] = Pending{operation, std::move(onSceneLoaded)};
    operation->Completed.AddListener(this, &SceneManager::OnSceneLoadCompleted);
    return operation;
}

SceneManager::Operation SceneManager::UnloadScene(const std::string& name, Callback onSceneUnloaded)
{
    Operation operation = Engine::World::Current().Scenes().UnloadSceneAsync(name);
    if (operation == nullptr)
    {
        return nullptr;
    }
    _sceneUnloadedCallbacks[operation.get()] = Pending{operation, std::move(onSceneUnloaded)};
    operation->Completed.AddListener(this, &SceneManager::OnSceneUnloadCompleted);
    return operation;
}

void SceneManager::OnSceneLoadCompleted(Engine::AsyncOperation* operation)
{
    Complete(_sceneLoadedCallbacks, operation);
}

void SceneManager::OnSceneUnloadCompleted(Engine::AsyncOperation* operation)
{
    Complete(_sceneUnloadedCallbacks, operation);
}

// Handle and callback are moved out and the entry erased first, because the callback may start
// another operation and so change the map. keepAlive holds the operation until this function
// returns, even if the entry was its last owner. An operation without an entry is ignored.
void SceneManager::Complete(CallbackMap& map, Engine::AsyncOperation* operation)
{
    Callback callback;
    Operation keepAlive;
    if (const auto it = map.find(operation); it != map.end())
    {
        keepAlive = std::move(it->second.Handle);
        callback = std::move(it->second.OnCompleted);
        map.erase(it);
    }
    if (callback)
    {
        callback();
    }
}

void SceneManager::OnDestroy()
{
    DetachAll();
}

// Operations may outlive this component: they must not call back into it.
void SceneManager::DetachAll()
{
    for (CallbackMap* map : {&_sceneLoadedCallbacks, &_sceneUnloadedCallbacks})
    {
        for (auto& [key, pending] : *map)
        {
            // An entry has just one of these listeners, depending on its map; removing both lets
            // one loop serve both maps.
            pending.Handle->Completed.RemoveListener(this, &SceneManager::OnSceneLoadCompleted);
            pending.Handle->Completed.RemoveListener(this, &SceneManager::OnSceneUnloadCompleted);
        }
        map->clear();
    }
}

} // namespace Kestrum
