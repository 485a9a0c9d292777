#pragma once

// Counts every heap allocation of a benchmark program, so that benchmarks can report
// allocations per call. Replaces the global allocation operators: include this header in
// exactly one source file of each benchmark executable.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// g++ 12 inlines these operators into static initialisers and then takes their malloc/free
// pairing for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

inline std::atomic<std::size_t> g_allocations{0};

void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
    {
        return p;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
