/*
 * Queues scene loads and unloads and carries them out when the world calls ProcessPending. A load
 * creates a Scene, runs its registered builder while _building points at it, and only then marks
 * it loaded; an unload destroys the roots, flushes the world and frees the scene. _scenes owns the
 * scenes, while _active, _building and _dontDestroy are plain pointers to them and must be cleared
 * or moved on when their scene goes. A request that is accepted returns a shared operation, whose
 * Completed event is raised at the end.
 */
#include "engine/core/SceneSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"

#include <algorithm>

namespace Engine
{

namespace
{
constexpr const char* UNTITLED_SCENE = "Untitled";
}

SceneSystem::SceneSystem(World& world) : _world(world) {}

SceneSystem::~SceneSystem() = default;

void SceneSystem::Register(const std::string& name, Builder builder)
{
    _builders[name] = std::move(builder);
}

bool SceneSystem::IsRegistered(const std::string& name) const
{
    return _builders.find(name) != _builders.end();
}

std::shared_ptr<AsyncOperation> SceneSystem::LoadSceneAsync(const std::string& name)
{
    if (!IsRegistered(name))
    {
        Log::ErrorFormat("Scene {0} cannot be loaded: no scene of that name is registered", name);
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>(AsyncOperation::Kind::Load, name);
    _pending.push_back(operation);
    return operation;
}

std::shared_ptr<AsyncOperation> SceneSystem::UnloadSceneAsync(const std::string& name)
{
    // A load still waiting counts too, because the queue runs in order: asking for a load and then
    // an unload of the same scene within one frame gives two valid operations.
    const bool loadPending =
        std::any_of(_pending.begin(), _pending.end(),
                    [&name](const auto& op)
                    { return op->GetKind() == AsyncOperation::Kind::Load && op->SceneName() == name; });
    if (FindLoaded(name) == nullptr && !loadPending)
    {
        Log::ErrorFormat("Scene {0} cannot be unloaded: it is not loaded", name);
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>(AsyncOperation::Kind::Unload, name);
    _pending.push_back(operation);
    return operation;
}

Scene* SceneSystem::FindLoaded(const std::string& name) const
{
    for (const auto& scene : _scenes)
    {
        // A scene under construction is not loaded yet, and the kept scene is left out so that it
        // cannot be unloaded or made active by name.
        if (scene->_loaded && scene->_name == name && scene.get() != _dontDestroy)
        {
            return scene.get();
        }
    }
    return nullptr;
}

bool SceneSystem::IsLoaded(const std::string& name) const
{
    return FindLoaded(name) != nullptr;
}

Scene* SceneSystem::GetScene(const std::string& name) const
{
    if (name == DONT_DESTROY_ON_LOAD_SCENE)
    {
        return _dontDestroy;
    }
    return FindLoaded(name);
}

std::size_t SceneSystem::LoadedCount() const
{
    return static_cast<std::size_t>(std::count_if(_scenes.begin(), _scenes.end(),
                                                  [this](const auto& scene)
                                                  { return scene->_loaded && scene.get() != _dontDestroy; }));
}

const std::vector<Scene*>& SceneSystem::AllScenes()
{
    // The list is rebuilt in a shared member, so a reference from an earlier call changes with the
    // next one.
    _sceneList.clear();
    for (const auto& scene : _scenes)
    {
        _sceneList.push_back(scene.get());
    }
    return _sceneList;
}

Scene* SceneSystem::ActiveScene()
{
    if (_building != nullptr)
    {
        return _building;
    }
    if (_active == nullptr)
    {
        _scenes.push_back(std::make_unique<Scene>(UNTITLED_SCENE));
        _active = _scenes.back().get();
        _active->_loaded = true;
    }
    return _active;
}

bool SceneSystem::SetActiveScene(const std::string& name)
{
    Scene* scene = FindLoaded(name);
    if (scene == nullptr)
    {
        return false;
    }
    _active = scene;
    return true;
}

Scene* SceneSystem::DontDestroyScene()
{
    if (_dontDestroy == nullptr)
    {
        _scenes.push_back(std::make_unique<Scene>(DONT_DESTROY_ON_LOAD_SCENE));
        _dontDestroy = _scenes.back().get();
        _dontDestroy->_loaded = true;
    }
    return _dontDestroy;
}

void SceneSystem::DontDestroyOnLoad(GameObject* object)
{
    if (!IsAlive(object))
    {
        return;
    }
    GameObject* root = object;
    while (root->_parent != nullptr)
    {
        root = root->_parent;
    }
    Scene* target = DontDestroyScene();
    Scene* source = root->_scene;
    if (source == target || source == nullptr)
    {
        return;
    }
    auto it = std::find_if(source->_roots.begin(), source->_roots.end(),
                           [root](const auto& p) { return p.get() == root; });
    if (it == source->_roots.end())
    {
        return;
    }
    // Ownership is taken out before the erase; erasing an entry that still held the object would
    // free it.
    std::unique_ptr<GameObject> moved = std::move(*it);
    source->_roots.erase(it);
    root->_scene = target;
    target->_roots.push_back(std::move(moved));
}

void SceneSystem::ProcessPending()
{
    if (_pending.empty())
    {
        return;
    }
    // Operations asked for while these run wait for the next frame.
    _running.clear();
    // Swapping also keeps the loop valid: a Completed listener that asks for another load grows
    // _pending, not the vector being walked.
    std::swap(_running, _pending);
    for (auto& operation : _running)
    {
        if (operation->GetKind() == AsyncOperation::Kind::Load)
        {
            RunLoad(*operation);
        }
        else
        {
            RunUnload(*operation);
        }
    }
    _running.clear();
}

void SceneSystem::RunLoad(AsyncOperation& operation)
{
    const std::string& name = operation.SceneName();
    if (FindLoaded(name) != nullptr)
    {
        Log::WarningFormat("Scene {0} is already loaded; it is not loaded twice", name);
        Complete(operation);
        return;
    }
    _scenes.push_back(std::make_unique<Scene>(name));
    Scene* scene = _scenes.back().get();
    struct BuildingGuard
    {
        // Clears _building even when the builder throws; otherwise later root objects would go on
        // landing in this scene.
        Scene*& Slot;
        ~BuildingGuard() { Slot = nullptr; }
    } guard{_building};
    _building = scene;
    auto builder = _builders.find(name);
    if (builder != _builders.end() && builder->second)
    {
        builder->second(*scene);
    }
    // Cleared here and not left to the guard, so that root objects made by Completed listeners go
    // to the active scene.
    _building = nullptr;
    scene->_loaded = true;
    // The automatic scene gives way only while it is empty: with one root in it, it stays active
    // after the load.
    if (_active == nullptr || (_active->_name == UNTITLED_SCENE && _active->_roots.empty()))
    {
        _active = scene;
    }
    Complete(operation);
}

void SceneSystem::RunUnload(AsyncOperation& operation)
{
    Scene* scene = FindLoaded(operation.SceneName());
    if (scene == nullptr)
    {
        Log::WarningFormat("Scene {0} is not loaded; nothing to unload", operation.SceneName());
        Complete(operation);
        return;
    }
    // Hidden from FindLoaded first, so callbacks run by the flush already see the scene as
    // unloaded.
    scene->_loaded = false;
    for (auto& root : scene->_roots)
    {
        GameObject::Destroy(root.get());
    }
    _world.FlushDestroyed();
    // Roots added while it was being destroyed are dropped with the scene.
    auto it =
        std::find_if(_scenes.begin(), _scenes.end(), [scene](const auto& p) { return p.get() == scene; });
    // The first other loaded scene in list order takes over; with none left, ActiveScene makes a
    // new untitled one when asked.
    if (_active == scene)
    {
        _active = nullptr;
        for (const auto& other : _scenes)
        {
            if (other.get() != scene && other->_loaded && other.get() != _dontDestroy)
            {
                _active = other.get();
                break;
            }
        }
    }
    if (it != _scenes.end())
    {
        if (!(*it)->_roots.empty())
        {
            for (auto& root : (*it)->_roots)
            {
                GameObject::Destroy(root.get());
            }
            _world.FlushDestroyed();
        }
        // Searched again because callbacks in the second flush may add a scene, which can move the
        // vector's storage and invalidate the iterator.
        _scenes.erase(std::find_if(_scenes.begin(), _scenes.end(),
                                   [scene](const auto& p) { return p.get() == scene; }));
    }
    Complete(operation);
}

void SceneSystem::Complete(AsyncOperation& operation)
{
    // Set before the event, so listeners that look at the operation find it done.
    operation._done = true;
    operation.Completed.Invoke(&operation);
}

void SceneSystem::DestroyAll()
{
    for (auto& scene : _scenes)
    {
        for (auto& root : scene->_roots)
        {
            GameObject::Destroy(root.get());
        }
    }
    // The roots are destroyed through the world while their scenes still exist, and the pointers
    // to the scenes are cleared afterwards. Waiting operations are dropped without raising
    // Completed.
    _world.FlushDestroyed();
    _scenes.clear();
    _active = nullptr;
    _dontDestroy = nullptr;
    _pending.clear();
}

} // namespace Engine
