#pragma once

#include <cstddef>

// A program that links this has its own operator new, which can be told to fail as when memory has run out.

/// Makes the next `count` allocations with operator new on the calling thread throw std::bad_alloc; 0 ends that.
void failNextAllocations(int count);
/// Makes every allocation with operator new of at least `bytes`, on any thread, throw std::bad_alloc; 0 ends that.
void failAllocationsFrom(std::size_t bytes);
