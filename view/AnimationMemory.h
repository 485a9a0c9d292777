#pragma once

// Animation items, groups and queue entries live in recycled memory (engine/core/RecycledMemory.h):
// a turn queues hundreds of small items and drops them again a second later, and a level that has
// played a few turns queues its animations without the heap.
//
//     auto tween = MakeAnimation<ScaleAnimation>(transform, scale, settings);
//     std::list<std::shared_ptr<IAnimation>, AnimationAllocator<std::shared_ptr<IAnimation>>> queue;

#include "engine/core/RecycledMemory.h"

#include <cstddef>
#include <memory>
#include <utility>

namespace Vantrel::Gameplay::View
{

template <typename T> struct AnimationAllocator
{
    using value_type = T;

    AnimationAllocator() noexcept = default;
    template <typename U> AnimationAllocator(const AnimationAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(Engine::RecycledMemory::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { Engine::RecycledMemory::Deallocate(p, n * sizeof(T)); }

    template <typename U> bool operator==(const AnimationAllocator<U>&) const noexcept { return true; }
};

// A new animation item or group in recycled memory.
template <typename T, typename... Args> std::shared_ptr<T> MakeAnimation(Args&&... args)
{
    return std::allocate_shared<T>(AnimationAllocator<T>{}, std::forward<Args>(args)...);
}

} // namespace Vantrel::Gameplay::View
