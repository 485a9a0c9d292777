#pragma once

// RecycledMemory: small blocks that are made and dropped again and again (animation items, the
// frames of routines) are kept per size class when freed and handed out again, so that a game
// that has run for a while no longer goes to the heap for them. Each thread keeps its own blocks;
// they go back to the system when the thread ends.
//
//     void* block = RecycledMemory::Allocate(sizeof(Item));
//     RecycledMemory::Deallocate(block, sizeof(Item));      // the same size as allocated

#include <cstddef>

namespace Engine
{

class RecycledMemory
{
public:
    // Blocks up to this size are kept; larger ones come from and go to the heap directly.
    static constexpr std::size_t MAX_KEPT_SIZE = 1024;

    static void* Allocate(std::size_t bytes);
    static void Deallocate(void* block, std::size_t bytes) noexcept;
    // Blocks of this thread waiting to be handed out again.
    static std::size_t FreeBlockCount();
};

} // namespace Engine
