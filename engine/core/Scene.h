#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class GameObject;

// A loaded scene: a name and the root objects it owns. Made and dropped by the SceneSystem.
class Scene
{
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return _loaded; }
    std::size_t RootCount() const { return _roots.size(); }
    GameObject* Root(std::size_t index) const
    {
        return index < _roots.size() ? _roots[index].get() : nullptr;
    }

private:
    friend class GameObject;
    friend class SceneSystem;
    friend class World;

    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
    bool _loaded = false;
};

} // namespace Engine
