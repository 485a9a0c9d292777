#pragma once

#include "engine/core/AsyncOperation.h"
#include "framework/Singleton.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace Kestrum
{

// Additive, asynchronous scene loading and unloading with a completion callback per operation.
class SceneManager final : public Singleton<SceneManager>
{
public:
    using Callback = std::function<void()>;
    using Operation = std::shared_ptr<Engine::AsyncOperation>;

    SceneManager();
    SceneManager(const SceneManager& other);
    ~SceneManager() override;

    // Starts loading `name` next to the scenes already loaded; onSceneLoaded (may be empty)
    // runs when it completes. nullptr when the engine refuses the name (logged by the engine).
    Operation LoadSceneAsync(const std::string& name, Callback onSceneLoaded);
    // The same for unloading.
    Operation UnloadScene(const std::string& name, Callback onSceneUnloaded);

    void OnSceneLoadCompleted(Engine::AsyncOperation* operation);
    void OnSceneUnloadCompleted(Engine::AsyncOperation* operation);

    std::size_t PendingLoadCount() const { return _sceneLoadedCallbacks.size(); }
    std::size_t PendingUnloadCount() const { return _sceneUnloadedCallbacks.size(); }

protected:
    void OnDestroy() override;

private:
    static constexpr std::size_t INITIAL_CAPACITY = 7;

    struct Pending
    {
        Operation Handle;
        Callback OnCompleted;
    };
    using CallbackMap = std::unordered_map<const Engine::AsyncOperation*, Pending>;

    static void Complete(CallbackMap& map, Engine::AsyncOperation* operation);
    void DetachAll();

    CallbackMap _sceneLoadedCallbacks;
    CallbackMap _sceneUnloadedCallbacks;
};

} // namespace Kestrum
