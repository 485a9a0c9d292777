#include "engine/core/GameObject.h"

#include "engine/core/World.h"

#include <algorithm>
#include <fmt/format.h>
#include <typeinfo>

namespace Engine
{

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : _name(std::move(name))
{
    transform->_gameObject = this;
    transform->_receivesUpdate = false;
    _transform = transform.get();
    // The transform is always component 0; CloneTree relies on this when it starts its loop at 1.
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::CreateWith(const std::string& name, std::unique_ptr<Transform> transform,
                                   Transform* parent)
{
    World& world = World::Current();
    GameObject* parentObject = parent != nullptr ? parent->GetGameObject() : nullptr;
    if (parentObject != nullptr && parentObject->IsDestroyed())
    {
        throw std::invalid_argument(
            fmt::format("cannot create {0} under the destroyed object {1}", name, parentObject->Name()));
    }
    std::unique_ptr<GameObject> object(new GameObject(name, std::move(transform)));
    // The plain pointer stays valid after the move, because the lists hold unique_ptrs and moving
    // one does not move the object.
    GameObject* raw = object.get();
    if (parentObject != nullptr)
    {
        raw->_parent = parentObject;
        parentObject->_children.push_back(std::move(object));
    }
    else
    {
        Scene* scene = world.Scenes().ActiveScene();
        raw->_scene = scene;
        scene->_roots.push_back(std::move(object));
    }
    // A root has no parent to switch it off, so it counts as having an active one.
    world.Activate(*raw, parentObject == nullptr || parentObject->_activeInHierarchy);
    return raw;
}

GameObject* GameObject::Create(const std::string& name, Transform* parent)
{
    auto transform = std::make_unique<Transform>();
    // CloneTree calls this pointer for each transform it copies, so it must be set before the
    // object can serve as a template.
    transform->_cloner = &CloneAs<Transform>;
    return CreateWith(name, std::move(transform), parent);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component)
{
    if (IsDestroyed())
    {
        throw std::logic_error(fmt::format("cannot add a component to the destroyed object {0}", _name));
    }
    Component& raw = *component;
    // The back pointer and the ownership are in place before the world is told, so code run from
    // OnAttached can already reach the object.
    raw._gameObject = this;
    _components.push_back(std::move(component));
    World::Current().OnAttached(*this, raw);
}

Scene* GameObject::GetScene() const
{
    // Only a root carries _scene; SetParent clears it on children, so the answer has to come from
    // the top of the tree.
    const GameObject* root = this;
    while (root->_parent != nullptr)
    {
        root = root->_parent;
    }
    return root->_scene;
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active)
    {
        return;
    }
    _activeSelf = active;
    World::Current().Activate(*this, _parent == nullptr || _parent->_activeInHierarchy);
}

// Returns the list that holds this object's unique_ptr. Reordering that list changes sibling
// order, and erasing the entry destroys the object unless the pointer was moved out first.
std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList()
{
    if (_parent != nullptr)
    {
        return _parent->_children;
    }
    if (_scene == nullptr)
    {
        throw std::logic_error(fmt::format("object {0} has neither parent nor scene", _name));
    }
    return _scene->_roots;
}

int GameObject::SiblingIndex() const
{
    const auto& list = const_cast<GameObject*>(this)->OwnerList();
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        if (list[i].get() == this)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index)
{
    auto& list = OwnerList();
    const int current = SiblingIndex();
    if (current < 0)
    {
        return;
    }
    const int last = static_cast<int>(list.size()) - 1;
    // A negative or too large index means the last place.
    const int target = (index < 0 || index > last) ? last : index;
    if (target == current)
    {
        return;
    }
    auto begin = list.begin();
    if (target > current)
    {
        // Moving A from 0 to 2 in A B C D rotates the first three entries left by one and gives B
        // C A D.
        std::rotate(begin + current, begin + current + 1, begin + target + 1);
    }
    else
    {
        // Moving D from 3 to 1 in A B C D rotates the last three entries and gives A D B C.
        std::rotate(begin + target, begin + current, begin + current + 1);
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays)
{
    if (parent == _parent && (parent != nullptr || _scene != nullptr))
    {
        return;
    }
    // The walk starts at the new parent itself, so parenting an object to itself is refused too. A
    // cycle would leave the tree owning itself, out of reach of any scene.
    for (const GameObject* p = parent; p != nullptr; p = p->_parent)
    {
        if (p == this)
        {
            throw std::invalid_argument(fmt::format("cannot put {0} under its own descendant", _name));
        }
    }
    // Placement and scene are read while the old links still stand; both depend on the chain of
    // parents that is about to change.
    const Matrix2D world = _transform->LocalToWorld();
    const float worldZ = _transform->WorldZ();
    Scene* scene = GetScene();

    auto& owners = OwnerList();
    auto it = std::find_if(owners.begin(), owners.end(), [this](const auto& p) { return p.get() == this; });
    // Ownership is held here between the two lists; erasing the entry without this move would
    // delete the object.
    std::unique_ptr<GameObject> self = std::move(*it);
    owners.erase(it);

    if (parent != nullptr)
    {
        _parent = parent;
        _scene = nullptr;
        parent->_children.push_back(std::move(self));
    }
    else
    {
        _parent = nullptr;
        // An object that becomes a root stays in the scene it was in, even when another scene is
        // active.
        _scene = scene != nullptr ? scene : World::Current().Scenes().ActiveScene();
        _scene->_roots.push_back(std::move(self));
    }
    _transform->_dirty = false;
    _transform->MarkDirty();
    if (worldPositionStays)
    {
        // Done after relinking, so that the old world placement is expressed relative to the new
        // parent.
        _transform->SetWorldMatrix(world, worldZ);
    }
    World::Current().Activate(*this, parent == nullptr || parent->_activeInHierarchy);
}

// Sets marks only and frees nothing, so pointers into the tree stay valid until the objects are
// actually deleted.
void GameObject::MarkTreeDestroyed()
{
    MarkDestroyed();
    for (auto& component : _components)
    {
        component->MarkDestroyed();
    }
    for (auto& child : _children)
    {
        child->MarkTreeDestroyed();
    }
}

namespace
{
// Searches depth first, testing an object before its children. An inactive or destroyed object
// hides its whole subtree, even if the name occurs below it.
GameObject* FindIn(GameObject* object, const std::string& name)
{
    if (object->IsDestroyed() || !object->ActiveInHierarchy())
    {
        return nullptr;
    }
    if (object->Name() == name)
    {
        return object;
    }
    for (std::size_t i = 0; i < object->ChildCount(); ++i)
    {
        if (GameObject* found = FindIn(object->Child(i), name))
        {
            return found;
        }
    }
    return nullptr;
}
} // namespace

GameObject* GameObject::Find(const std::string& name)
{
    World& world = World::Current();
    // Scenes are searched in list order and roots in sibling order, so with duplicate names the
    // first match wins. A miss visits every active object.
    for (Scene* scene : world.Scenes().AllScenes())
    {
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
        {
            if (GameObject* found = FindIn(scene->Root(i), name))
            {
                return found;
            }
        }
    }
    return nullptr;
}

void GameObject::Destroy(Object* object)
{
    if (object == nullptr || object->IsDestroyed())
    {
        return;
    }
    World::Current().RequestDestroy(object);
}

std::unique_ptr<GameObject> GameObject::CloneTree(const GameObject& source, CloneMap& map)
{
    std::unique_ptr<Component> transformCopy = source._transform->_cloner(*source._transform);
    std::unique_ptr<Transform> transform(static_cast<Transform*>(transformCopy.release()));
    transform->_cloner = source._transform->_cloner;
    std::unique_ptr<GameObject> copy(new GameObject(source._name, std::move(transform)));
    copy->_activeSelf = source._activeSelf;
    copy->_ambient = source._ambient;
    copy->_factory = source._factory;
    map._map[&source] = copy.get();
    map._map[source._transform] = copy->_transform;
    for (std::size_t i = 1; i < source._components.size(); ++i)
    {
        const Component& component = *source._components[i];
        if (component.IsDestroyed())
        {
            continue;
        }
        if (component._cloner == nullptr)
        {
            throw std::logic_error(
                fmt::format("a component of {0} cannot be copied (no copy constructor)", source._name));
        }
        std::unique_ptr<Component> componentCopy = component._cloner(component);
        componentCopy->_cloner = component._cloner;
        componentCopy->_objectSize = component._objectSize;
        componentCopy->_gameObject = copy.get();
        map._map[&component] = componentCopy.get();
        copy->_components.push_back(std::move(componentCopy));
    }
    for (const auto& child : source._children)
    {
        if (child->IsDestroyed())
        {
            continue;
        }
        std::unique_ptr<GameObject> childCopy = CloneTree(*child, map);
        childCopy->_parent = copy.get();
        copy->_children.push_back(std::move(childCopy));
    }
    return copy;
}

GameObject* GameObject::InstantiateImpl(const GameObject& original, Transform* parent,
                                        bool worldPositionStays, const Component* wanted, Component** found)
{
    if (original.IsDestroyed())
    {
        throw std::invalid_argument(fmt::format("cannot copy the destroyed object {0}", original._name));
    }
    GameObject* parentObject = parent != nullptr ? parent->GetGameObject() : nullptr;
    if (parentObject != nullptr && parentObject->IsDestroyed())
    {
        throw std::invalid_argument(fmt::format("cannot copy {0} under a destroyed object", original._name));
    }
    // A factory replaces the cloning below. It receives the parent and has to place the object
    // itself, and found stays unset on this path, which InstantiateComponent takes as its cue to
    // search by type.
    if (original._factory)
    {
        GameObject* made = original._factory(parent);
        if (made != nullptr && worldPositionStays && parent != nullptr)
        {
            made->_transform->SetWorldMatrix(original._transform->LocalToWorld(),
                                             original._transform->WorldZ());
        }
        return made;
    }

    CloneMap map;
    std::unique_ptr<GameObject> copy = CloneTree(original, map);
    GameObject* raw = copy.get();
    if (wanted != nullptr && found != nullptr)
    {
        *found = map.Map(const_cast<Component*>(wanted));
    }
    // Remap links inside the copy before anything of it awakes.
    std::vector<GameObject*> stack{raw};
    // The map already covers the whole tree, so a component can remap a link to any copied object
    // regardless of the visiting order here.
    while (!stack.empty())
    {
        GameObject* object = stack.back();
        stack.pop_back();
        for (auto& component : object->_components)
        {
            component->OnCloned(map);
        }
        for (auto& child : object->_children)
        {
            stack.push_back(child.get());
        }
    }

    World& world = World::Current();
    if (parentObject != nullptr)
    {
        raw->_parent = parentObject;
        parentObject->_children.push_back(std::move(copy));
    }
    else
    {
        Scene* scene = world.Scenes().ActiveScene();
        raw->_scene = scene;
        scene->_roots.push_back(std::move(copy));
    }
    // The placement is set before activation, so components that awake already see their final
    // position.
    if (worldPositionStays && parentObject != nullptr)
    {
        raw->_transform->SetWorldMatrix(original._transform->LocalToWorld(), original._transform->WorldZ());
    }
    world.Activate(*raw, parentObject == nullptr || parentObject->_activeInHierarchy);
    return raw;
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays)
{
    return InstantiateImpl(original, parent, worldPositionStays, nullptr, nullptr);
}

Component* GameObject::InstantiateComponent(const Component& component, Transform* parent)
{
    const GameObject* original = component.GetGameObject();
    if (original == nullptr)
    {
        throw std::invalid_argument("Instantiate: the component is not attached to an object");
    }
    Component* found = nullptr;
    GameObject* copy = InstantiateImpl(*original, parent, false, &component, &found);
    if (copy == nullptr)
    {
        return nullptr;
    }
    // The search matches the exact dynamic type, so a component of a derived class does not count.
    // If nothing matches, the result is null although the new object exists.
    if (found == nullptr)
    {
        // Built by a factory: the first component of the same dynamic type.
        std::vector<GameObject*> stack{copy};
        while (!stack.empty())
        {
            GameObject* object = stack.back();
            stack.pop_back();
            for (auto& candidate : object->_components)
            {
                const Component& c = *candidate;
                if (typeid(c) == typeid(component))
                {
                    return candidate.get();
                }
            }
            // Pushing in reverse makes the first child come off the stack first: for children A
            // and B, B is pushed before A, and A with its subtree is searched before B.
            for (auto it = object->_children.rbegin(); it != object->_children.rend(); ++it)
            {
                stack.push_back(it->get());
            }
        }
    }
    return found;
}

} // namespace Engine
