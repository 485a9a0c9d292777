#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "tools/TypeName.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace Kestrum
{

// A pool of reusable copies of one template component. Elements wait inactive under the
// pool's object and are handed out active, detached, at the origin; returned elements are
// handed out again first-in, first-out. The pool owns what it made; only ClearAvailablePool
// (or the destruction of the pool's object) destroys elements.
template <typename T> class Pool : public Engine::Component
{
    static_assert(std::is_base_of_v<Engine::Component, T>, "a pool holds components");

public:
    // The template new elements are copied from.
    Engine::Handle<T> PoolObject;

    void SetPoolObject(T* obj) { PoolObject = obj; }

    // An element, made from PoolObject when none is waiting; nullptr (logged) without a template.
    T* GetPooledItem()
    {
        T* element = TakeAvailable();
        if (element == nullptr)
        {
            element = CreateElement();
            if (element == nullptr)
            {
                return nullptr;
            }
        }
        m_ElementsInUse.emplace_back(element);

        Engine::GameObject* object = element->GetGameObject();
        object->SetActive(true);
        Engine::Transform* transform = object->GetTransform();
        transform->SetParent(nullptr, true);
        transform->SetRotation(0.0f);
        transform->SetPosition({0.0f, 0.0f, 0.0f});
        return element;
    }

    // Puts an element back: inactive, under the pool's object. A double return is not detected.
    void Return(T* element)
    {
        if (!Engine::IsAlive(element))
        {
            return;
        }
        const auto it = std::find_if(m_ElementsInUse.begin(), m_ElementsInUse.end(),
                                     [element](const Engine::Handle<T>& h) { return h.Target() == element; });
        if (it != m_ElementsInUse.end())
        {
            m_ElementsInUse.erase(it);
        }
        m_AvailableElements.emplace_back(element);
        element->GetTransform()->SetParent(GetTransform(), true);
        element->GetGameObject()->SetActive(false);
    }

    // Returns every element in use, the last handed out first.
    void ReturnAll()
    {
        while (!m_ElementsInUse.empty())
        {
            T* element = m_ElementsInUse.back().Get();
            if (element == nullptr)
            {
                m_ElementsInUse.pop_back();
                continue;
            }
            Return(element);
        }
    }

    // Destroys every waiting element; elements in use are untouched.
    void ClearAvailablePool()
    {
        for (const auto& element : m_AvailableElements)
        {
            if (T* alive = element.Get())
            {
                Engine::GameObject::Destroy(alive->GetGameObject());
            }
        }
        m_AvailableElements.clear();
    }

    std::size_t AvailableCount() const { return m_AvailableElements.size(); }
    std::size_t InUseCount() const { return m_ElementsInUse.size(); }
    // The element handed out index-th among those in use (nullptr past the end or destroyed).
    T* InUse(std::size_t index) const
    {
        return index < m_ElementsInUse.size() ? m_ElementsInUse[index].Get() : nullptr;
    }

protected:
    Pool() = default;
    // A copied pool starts empty: the elements belong to the original.
    Pool(const Pool& other) : Engine::Component(other), PoolObject(other.PoolObject) {}

    std::vector<Engine::Handle<T>> m_AvailableElements;
    std::vector<Engine::Handle<T>> m_ElementsInUse;

private:
    // The front waiting element; elements destroyed by someone else are dropped.
    T* TakeAvailable()
    {
        while (!m_AvailableElements.empty())
        {
            T* element = m_AvailableElements.front().Get();
            m_AvailableElements.erase(m_AvailableElements.begin());
            if (element != nullptr)
            {
                return element;
            }
        }
        return nullptr;
    }

    T* CreateElement()
    {
        const T* original = PoolObject.Get();
        if (original == nullptr)
        {
            Engine::Log::ErrorFormat("Pool of {0} has no pool object to copy", Vantrel::Tools::TypeName<T>());
            return nullptr;
        }
        return Engine::GameObject::Instantiate(*original, GetTransform());
    }
};

} // namespace Kestrum
