/*
 * Replaces the global operator new and delete with versions built on malloc and free, so that
 * allocations can be made to throw std::bad_alloc on request. The array and nothrow forms of new
 * end in the plain operator new, the one place where both failure settings are checked.
 */
#include "FailingAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

thread_local int failuresLeft = 0;
std::atomic<std::size_t> smallestFailing{0};

} // namespace

void failNextAllocations(int count)
{
    failuresLeft = count;
}

void failAllocationsFrom(std::size_t bytes)
{
    smallestFailing = bytes;
}

// Every form but the aligned ones, so that none is paired with another library's (a sanitizer's, say).

void* operator new(std::size_t size)
{
    // The count drops before the throw, so after failNextAllocations(2) two allocations on this
    // thread fail and the third goes on to the size check.
    if (failuresLeft > 0) {
        --failuresLeft;
        throw std::bad_alloc();
    }
    if (const std::size_t smallest = smallestFailing.load(std::memory_order_relaxed); smallest > 0 && size >= smallest)
        throw std::bad_alloc();
    // malloc(0) may return null, which would pass for exhausted memory, so an empty request takes
    // one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void* operator new[](std::size_t size)
{
    return ::operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept
{
    return ::operator new(size, nothrow);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
