/*
 * Exercises an arena that serves objects from fixed-size blocks, adds a block when the current one
 * is full and rolls back to numbered checkpoints. doctest runs the test case again from the top
 * for each subcase, so each starts with an unused arena. The expected block and byte counts assume
 * a 4-byte int.
 */
#include "foundation/ArenaAllocator.h"

#include <doctest/doctest.h>

#include <cstdint>
#include <stdexcept>

TEST_CASE("ArenaAllocator")
{
    ArenaAllocator arena(1024);

    SUBCASE("Basic allocation")
    {
        CHECK(*arena.create<int>(42) == 42);
    }
    SUBCASE("Multiple allocations")
    {
        const int* first = arena.create<int>(1);
        const int* second = arena.create<int>(2);
        CHECK(*first == 1);
        CHECK(*second == 2);
    }
    SUBCASE("Alignment")
    {
        // The single byte puts the next free position off alignment, so the following request has
        // to skip some padding.
        arena.allocate(1);
        CHECK(reinterpret_cast<std::uintptr_t>(arena.allocate(4)) % alignof(int) == 0);
        arena.allocate(1);
        CHECK(reinterpret_cast<std::uintptr_t>(arena.create<double>()) % alignof(double) == 0);
    }
    SUBCASE("Block expansion")
    {
        ArenaAllocator small(32);
        const int* numbers[10];
        for (int i = 0; i < 10; ++i)
            numbers[i] = small.create<int>(i);
        for (int i = 0; i < 10; ++i)
            CHECK(*numbers[i] == i);
        // Ten ints take 40 bytes: eight fill the first 32-byte block and two go into a second.
        CHECK(small.numBlocks() == 2);
    }
    SUBCASE("Checkpoint and reset")
    {
        const int* one = arena.create<int>(1);
        for (int i = 0; i < 2663; ++i)
            arena.create<int>(i);
        // The 2664 ints go 256 to a block: ten full blocks and 104 ints, or 416 bytes, in the
        // eleventh. That leaves 608 bytes, and 604 after one more int.
        CHECK(arena.numBlocks() == 11);
        const std::size_t afterOne = arena.createCheckpoint();
        const int* two = arena.create<int>(2);
        const std::size_t afterTwo = arena.createCheckpoint();
        CHECK(*arena.create<int>(3) == 3);

        arena.resetTo(afterTwo);
        CHECK(*two == 2);
        CHECK(arena.remainingBytesInCurrentBlock() == 604);
        arena.resetTo(afterOne);
        CHECK(*one == 1);
        CHECK(arena.remainingBytesInCurrentBlock() == 608);
        // Checkpoint 0 is the empty arena, so numbering restarts at 1, and the earlier pointers
        // must not be read from here on.
        arena.resetTo(0);
        CHECK(arena.createCheckpoint() == 1);
        CHECK(arena.numBlocks() == 1);
    }
    SUBCASE("Out of memory")
    {
        // A request larger than the block size throws instead of getting a bigger block.
        CHECK_THROWS_AS(ArenaAllocator(32).allocate(33), std::bad_alloc);
    }
    SUBCASE("Check objects")
    {
        struct Triple {
            double a, b, c;
        };
        ArenaAllocator objects(320);
        const Triple* triple = objects.create<Triple>(Triple{1, 2, 3});
        REQUIRE(triple != nullptr);
        CHECK((triple->a == 1 && triple->b == 2 && triple->c == 3));
    }
    SUBCASE("Invalid checkpoint")
    {
        CHECK_THROWS_AS(arena.resetTo(1), std::invalid_argument);
        CHECK_NOTHROW(arena.resetTo(0));
    }
}
