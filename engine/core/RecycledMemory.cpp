/*
 * Serves sizes from 1 to 1024 bytes from per-thread linked lists, one list for each 16-byte step,
 * and leaves zero and larger sizes to the heap. A free block stores the link to the next one in
 * its own first bytes, so the lists need no extra memory. Allocate pops the block that Deallocate
 * pushed last, and both work out the list from the byte count they are given.
 */
#include "engine/core/RecycledMemory.h"

#include <array>
#include <new>

namespace Engine
{

namespace
{
constexpr std::size_t GRANULE = 16;
constexpr std::size_t CLASSES = RecycledMemory::MAX_KEPT_SIZE / GRANULE;

struct FreeBlock
{
    FreeBlock* Next;
};

// The free blocks of one thread, by size class.
struct FreeLists
{
    std::array<FreeBlock*, CLASSES> Heads{};
    std::size_t Count = 0;
    bool Alive = true;

    ~FreeLists()
    {
        for (FreeBlock*& head : Heads)
        {
            while (head != nullptr)
            {
                // The link lies inside the block, so it must be read before the block is deleted.
                FreeBlock* next = head->Next;
                ::operator delete(head);
                head = next;
            }
        }
        Alive = false;
    }
};

thread_local FreeLists t_lists;

// Rounds up to the next granule and counts from zero: 1 to 16 bytes give class 0, 17 gives (17 +
// 15) / 16 - 1 = 1, and 1024 gives 63, the last list. Zero would wrap around, so callers sort it
// out first.
std::size_t ClassOf(std::size_t bytes)
{
    return (bytes + GRANULE - 1) / GRANULE - 1;
}
} // namespace

void* RecycledMemory::Allocate(std::size_t bytes)
{
    if (bytes == 0 || bytes > MAX_KEPT_SIZE)
    {
        return ::operator new(bytes == 0 ? 1 : bytes);
    }
    const std::size_t sizeClass = ClassOf(bytes);
    if (t_lists.Alive)
    {
        if (FreeBlock* block = t_lists.Heads[sizeClass])
        {
            t_lists.Heads[sizeClass] = block->Next;
            --t_lists.Count;
            return block;
        }
    }
    // Takes the full size of the class, so that the block fits any later request of that class: 20
    // bytes take 32.
    return ::operator new((sizeClass + 1) * GRANULE);
}

void RecycledMemory::Deallocate(void* block, std::size_t bytes) noexcept
{
    if (block == nullptr)
    {
        return;
    }
    if (bytes == 0 || bytes > MAX_KEPT_SIZE || !t_lists.Alive)
    {
        ::operator delete(block);
        return;
    }
    const std::size_t sizeClass = ClassOf(bytes);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->Next = t_lists.Heads[sizeClass];
    t_lists.Heads[sizeClass] = freed;
    ++t_lists.Count;
}

std::size_t RecycledMemory::FreeBlockCount()
{
    return t_lists.Alive ? t_lists.Count : 0;
}

} // namespace Engine
