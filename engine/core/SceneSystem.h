#pragma once

// Scenes: named builders registered once; additive asynchronous loading and unloading.
//
//     world.Scenes().Register("Gameplay", [](Scene& scene) { BuildGameplay(); });
//     auto op = world.Scenes().LoadSceneAsync("Gameplay");   // done in a later frame
//     op->Completed.AddListener(this, &Loader::OnLoaded);
//
// In the first frame after the call, a load runs the builder (root objects created by it
// belong to the new scene; they awake and enable as they are made and start in that same
// frame), marks the scene loaded and raises Completed. An unload destroys the scene's root
// objects (OnDisable, OnDestroy), forgets the scene and raises Completed. Operations run in
// the order they were asked for. Objects passed to DontDestroyOnLoad move to a scene that is
// never unloaded.

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine
{

class World;
class GameObject;

class SceneSystem
{
public:
    using Builder = std::function<void(Scene& scene)>;

    static constexpr const char* DONT_DESTROY_ON_LOAD_SCENE = "DontDestroyOnLoad";

    explicit SceneSystem(World& world);
    ~SceneSystem();
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const;

    // Starts loading a registered scene. Unknown names are refused (logged, nullptr). A
    // scene that is already loaded (or about to be) is not built twice: the operation
    // completes without building and a warning is logged.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Starts unloading a loaded scene; nullptr (logged) when it is not loaded.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    bool IsLoaded(const std::string& name) const;
    Scene* GetScene(const std::string& name) const;
    std::size_t LoadedCount() const;
    // Every scene holding objects, in load order (the kept-alive scene included).
    const std::vector<Scene*>& AllScenes();

    // The scene that new root objects go to: the scene being built while a builder runs,
    // otherwise the active scene (the first loaded scene unless set).
    Scene* ActiveScene();
    bool SetActiveScene(const std::string& name);

    // Moves the object's root to the scene that is never unloaded.
    void DontDestroyOnLoad(GameObject* object);

    // Runs the operations asked for before this frame (called by the world each frame).
    void ProcessPending();
    bool HasPending() const { return !_pending.empty(); }

    // Internal: destroys every scene (world shutdown).
    void DestroyAll();

private:
    Scene* FindLoaded(const std::string& name) const;
    Scene* DontDestroyScene();
    void Complete(AsyncOperation& operation);
    void RunLoad(AsyncOperation& operation);
    void RunUnload(AsyncOperation& operation);

    World& _world;
    std::unordered_map<std::string, Builder> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<Scene*> _sceneList;
    std::vector<std::shared_ptr<AsyncOperation>> _pending;
    std::vector<std::shared_ptr<AsyncOperation>> _running;
    Scene* _active = nullptr;
    Scene* _building = nullptr;
    Scene* _dontDestroy = nullptr;
};

} // namespace Engine
