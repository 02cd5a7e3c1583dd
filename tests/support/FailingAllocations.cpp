#include "FailingAllocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int failuresLeft = 0;

} // namespace

void failNextAllocations(int count)
{
    failuresLeft = count;
}

// The other forms of new and delete in the standard library call these two.

void* operator new(std::size_t size)
{
    if (failuresLeft > 0) {
        --failuresLeft;
        throw std::bad_alloc();
    }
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
