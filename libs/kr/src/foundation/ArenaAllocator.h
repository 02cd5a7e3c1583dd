#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

/// Hands out many small objects from large blocks and frees them all at once, without running their destructors.
/// Several threads may allocate from one arena.
class ArenaAllocator {
public:
    static constexpr std::size_t MinAlignment = 4;

    /// Blocks have at least 32 bytes.
    explicit ArenaAllocator(std::size_t bytesPerBlock);

    /// Throws std::bad_alloc for more than a block holds. Prefer create(), which knows the type's alignment.
    void* allocate(std::size_t size, std::size_t alignment = MinAlignment);

    template <class T, class... Arguments>
    T* create(Arguments&&... arguments)
    {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        return new (allocate(sizeof(T), alignof(T))) T(std::forward<Arguments>(arguments)...);
    }

    /// Checkpoint 0 always exists: the empty arena.
    std::size_t createCheckpoint();
    /// Reclaims all that was allocated after the checkpoint, and forgets later checkpoints. Throws
    /// std::invalid_argument for an unknown one.
    void resetTo(std::size_t checkpoint);

    std::size_t numBlocks() const;
    std::size_t remainingBytesInCurrentBlock() const;

private:
    struct Position {
        std::size_t blockCount;
        std::size_t used;
    };

    void addBlock();

    const std::size_t blockSize;
    mutable std::mutex mutex;
    std::vector<std::unique_ptr<std::byte[]>> blocks;
    std::size_t used = 0; ///< Of the last block.
    std::vector<Position> checkpoints;
};
