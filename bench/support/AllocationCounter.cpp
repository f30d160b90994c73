#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<int64_t> GAllocations{0};
} // namespace

int64_t GetNumAllocations()
{
    return GAllocations.load(std::memory_order_relaxed);
}

// (The compiler cannot see that these replacements pair malloc and free themselves.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wunknown-warning-option"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t Size)
{
    GAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* P = std::malloc(Size ? Size : 1))
    {
        return P;
    }
    throw std::bad_alloc();
}
// The nothrow form is given back through the operator delete below, so it must come from malloc too.
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept
{
    GAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(Size ? Size : 1);
}
void operator delete(void* P) noexcept
{
    std::free(P);
}
void operator delete(void* P, std::size_t) noexcept
{
    std::free(P);
}
#pragma GCC diagnostic pop
