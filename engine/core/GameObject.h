#pragma once

// GameObject: a node of the object tree. It owns its components (the Transform first) and
// its children, in sibling order. Root objects belong to a scene.
//
//     GameObject* board = GameObject::Create("Board");             // root of the active scene
//     GameObject* cell = GameObject::Create("Cell", board->GetTransform());
//     auto* sprite = cell->AddComponent<SpriteRenderer>();
//     cell->SetActive(false);
//     GameObject::Destroy(cell);                                   // freed at the end of the frame
//
// Templates: Instantiate(original, parent) makes a copy of an object and its children. If the
// original has a factory (SetFactory), the factory builds the copy; otherwise every
// component is copied with its copy constructor and then told OnCloned(map). Templates are
// usually kept inactive; the copy keeps the original's active flag.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Engine
{

class Scene;
class RectTransform;

class GameObject final : public Object
{
public:
    using Factory = std::function<GameObject*(Transform* parent)>;

    // A new active object with a plain Transform, under parent or at the root of the world's
    // active scene.
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    // The same with a RectTransform (user-interface objects under a canvas).
    static GameObject* CreateUI(const std::string& name, Transform* parent = nullptr);

    // Copies a template (see above). The copy is placed under parent with the original's
    // local placement (or world placement when worldPositionStays and parent differ).
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    // Copies the template object of component and returns the matching component of the copy.
    template <typename T> static T* Instantiate(const T& component, Transform* parent = nullptr);

    // The first active object of that name in any loaded scene (depth first, scenes in load
    // order), or nullptr. Meant for set-up and tests, not for every frame.
    static GameObject* Find(const std::string& name);

    // Destroys a GameObject (with its children) or a Component at the end of the frame.
    static void Destroy(Object* object);

    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Transform* GetTransform() const { return _transform; }
    // The RectTransform of a user-interface object, nullptr for a plain one.
    RectTransform* GetRectTransform() const;

    template <typename T, typename... Args> T* AddComponent(Args&&... args);
    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;
    std::size_t ComponentCount() const { return _components.size(); }

    // Scenery that moves on its own (drifting clouds): the host may draw it at a lower rate when
    // nothing else on screen changes. Copied with the object; holds for its children.
    bool IsAmbient() const { return _ambient; }
    void SetAmbient(bool ambient) { _ambient = ambient; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // The scene of the object's root.
    Scene* GetScene() const;
    GameObject* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    GameObject* Child(std::size_t index) const
    {
        return index < _children.size() ? _children[index].get() : nullptr;
    }

    void SetFactory(Factory factory) { _factory = std::move(factory); }
    bool HasFactory() const { return static_cast<bool>(_factory); }

private:
    friend class Transform;
    friend class World;
    friend class Component;
    friend class CloneMap;
    friend class SceneSystem;
    friend class EventSystem;

    GameObject(std::string name, std::unique_ptr<Transform> transform);

    static GameObject* InstantiateImpl(const GameObject& original, Transform* parent, bool worldPositionStays,
                                       const Component* wanted, Component** found);
    static Component* InstantiateComponent(const Component& component, Transform* parent);
    static GameObject* CreateWith(const std::string& name, std::unique_ptr<Transform> transform,
                                  Transform* parent);
    static std::unique_ptr<GameObject> CloneTree(const GameObject& source, CloneMap& map);
    template <typename T> static std::unique_ptr<Component> CloneAs(const Component& source)
    {
        return std::make_unique<T>(static_cast<const T&>(source));
    }

    void AttachComponent(std::unique_ptr<Component> component);
    void SetParent(GameObject* parent, bool worldPositionStays);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    std::vector<std::unique_ptr<GameObject>>& OwnerList();
    void MarkTreeDestroyed();

    std::string _name;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr; // for roots
    Factory _factory;
    bool _activeSelf = true;
    bool _ambient = false;
    bool _activeInHierarchy = false;
    bool _destroyRequested = false;
};

// The correspondence of template objects and their copies, given to OnCloned.
class CloneMap
{
public:
    // The copy of an object of the template, or the object itself when it lies outside.
    template <typename T> T* Map(T* original) const
    {
        if (original == nullptr)
        {
            return nullptr;
        }
        auto it = _map.find(static_cast<const Object*>(original));
        return it == _map.end() ? original : static_cast<T*>(const_cast<Object*>(it->second));
    }
    template <typename T> Handle<T> Map(const Handle<T>& original) const
    {
        return Handle<T>(Map(original.Get()));
    }

private:
    friend class GameObject;
    std::unordered_map<const Object*, const Object*> _map;
};

template <typename T, typename... Args> T* GameObject::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    component->_objectSize = sizeof(T);
    if constexpr (std::is_copy_constructible_v<T>)
    {
        component->_cloner = &CloneAs<T>;
    }
    AttachComponent(std::move(component));
    return raw;
}

template <typename T> T* GameObject::GetComponent() const
{
    for (const auto& component : _components)
    {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !typed->IsDestroyed())
        {
            return typed;
        }
    }
    return nullptr;
}

template <typename T> T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    if (IsDestroyed() || (!includeInactive && !_activeInHierarchy))
    {
        return nullptr;
    }
    if (T* own = GetComponent<T>())
    {
        return own;
    }
    for (const auto& child : _children)
    {
        if (T* found = child->GetComponentInChildren<T>(includeInactive))
        {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const
{
    if (IsDestroyed() || (!includeInactive && !_activeInHierarchy))
    {
        return;
    }
    for (const auto& component : _components)
    {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !typed->IsDestroyed())
        {
            out.push_back(typed);
        }
    }
    for (const auto& child : _children)
    {
        child->GetComponentsInChildren<T>(out, includeInactive);
    }
}

template <typename T> T* GameObject::GetComponentInParent() const
{
    for (const GameObject* object = this; object != nullptr; object = object->_parent)
    {
        if (T* found = object->GetComponent<T>())
        {
            return found;
        }
    }
    return nullptr;
}

template <typename T> T* GameObject::Instantiate(const T& component, Transform* parent)
{
    const GameObject* original = component.GetGameObject();
    if (original == nullptr)
    {
        throw std::invalid_argument("Instantiate: the component is not attached to an object");
    }
    T* found = dynamic_cast<T*>(InstantiateComponent(component, parent));
    if (found == nullptr)
    {
        throw std::logic_error("Instantiate: the copy has no component of the template's type");
    }
    return found;
}

template <typename T> T* Component::GetComponent() const
{
    return _gameObject != nullptr ? _gameObject->GetComponent<T>() : nullptr;
}

template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return _gameObject != nullptr ? _gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}

template <typename T> T* Component::GetComponentInParent() const
{
    return _gameObject != nullptr ? _gameObject->GetComponentInParent<T>() : nullptr;
}

} // namespace Engine
