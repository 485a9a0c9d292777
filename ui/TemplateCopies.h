#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <algorithm>
#include <vector>

namespace Vantrel
{

// Copies of one template under one parent, reused from use to use: Show(n) makes copies until
// there are n, activates the first n and deactivates the rest.
template <typename T> class TemplateCopies
{
public:
    // The first n copies, made as needed (none without a template).
    template <typename TInit>
    void Show(const Engine::Handle<T>& prefab, Engine::Transform* parent, std::size_t n, TInit&& initialize)
    {
        std::erase_if(_copies, [](const Engine::Handle<T>& copy) { return !copy; });
        while (prefab && _copies.size() < n)
        {
            _copies.emplace_back(Engine::GameObject::Instantiate(*prefab, parent));
        }
        for (std::size_t i = 0; i < _copies.size(); ++i)
        {
            T* copy = _copies[i].Get();
            copy->GetGameObject()->SetActive(i < n);
            if (i < n)
            {
                initialize(*copy, i);
            }
        }
    }

    void DestroyAll()
    {
        for (const auto& copy : _copies)
        {
            if (copy)
            {
                Engine::GameObject::Destroy(copy->GetGameObject());
            }
        }
        _copies.clear();
    }

    const std::vector<Engine::Handle<T>>& Copies() const { return _copies; }

private:
    std::vector<Engine::Handle<T>> _copies;
};

} // namespace Vantrel
