#pragma once

// Memory of animation items, groups and queue entries. A turn queues hundreds of small items
// and drops them again a second later; freed blocks are kept per size class and handed out
// again, so that once a level has played a few turns its animations no longer touch the heap.
// Each thread keeps its own blocks (views run on the main thread; tests may run levels on
// others); the blocks go back to the system when the thread ends.
//
//     auto tween = MakeAnimation<ScaleAnimation>(transform, scale, settings);
//     std::list<std::shared_ptr<IAnimation>, AnimationAllocator<std::shared_ptr<IAnimation>>> queue;

#include <cstddef>
#include <memory>
#include <utility>

namespace Vantrel::Gameplay::View
{

class AnimationMemory
{
public:
    // Blocks up to this size are kept; larger ones come from and go to the heap directly.
    static constexpr std::size_t MAX_KEPT_SIZE = 512;

    static void* Allocate(std::size_t bytes);
    static void Deallocate(void* block, std::size_t bytes) noexcept;
    // Blocks of this thread waiting to be handed out again.
    static std::size_t FreeBlockCount();
};

template <typename T> struct AnimationAllocator
{
    using value_type = T;

    AnimationAllocator() noexcept = default;
    template <typename U> AnimationAllocator(const AnimationAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(AnimationMemory::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { AnimationMemory::Deallocate(p, n * sizeof(T)); }

    template <typename U> bool operator==(const AnimationAllocator<U>&) const noexcept { return true; }
};

// A new animation item or group in animation memory.
template <typename T, typename... Args> std::shared_ptr<T> MakeAnimation(Args&&... args)
{
    return std::allocate_shared<T>(AnimationAllocator<T>{}, std::forward<Args>(args)...);
}

} // namespace Vantrel::Gameplay::View
