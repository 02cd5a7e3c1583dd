/*
 * Serves each request from the last block by moving a fill offset forward, and starts a new block
 * when the rest is too small. A checkpoint stores the block count and that offset, so going back
 * means dropping later blocks and restoring the offset. The public methods take the mutex
 * themselves; addBlock does not, and relies on its caller.
 */
#include "foundation/ArenaAllocator.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::size_t MinBlockSize = 32;

} // namespace

ArenaAllocator::ArenaAllocator(std::size_t bytesPerBlock) : blockSize(std::max(bytesPerBlock, MinBlockSize))
{
    addBlock();
    createCheckpoint();
}

void* ArenaAllocator::allocate(std::size_t size, std::size_t alignment)
{
    if (size > blockSize)
        throw std::bad_alloc();
    alignment = std::max(alignment, MinAlignment);

    const std::lock_guard lock(mutex);
    // Rounds the offset up to a multiple of the alignment: 5 bytes used with alignment 4 gives
    // start 8.
    std::size_t start = (used + alignment - 1) / alignment * alignment;
    if (start + size > blockSize) {
        addBlock();
        start = 0;
    }
    used = start + size;
    return blocks.back().get() + start;
}

void ArenaAllocator::addBlock()
{
    blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(blockSize));
    used = 0;
}

std::size_t ArenaAllocator::createCheckpoint()
{
    const std::lock_guard lock(mutex);
    checkpoints.push_back({blocks.size(), used});
    return checkpoints.size() - 1;
}

void ArenaAllocator::resetTo(std::size_t checkpoint)
{
    const std::lock_guard lock(mutex);
    if (checkpoint >= checkpoints.size())
        throw std::invalid_argument("Invalid checkpoint ID");
    // This can only shrink the list: a reset forgets later checkpoints, so none counts more blocks
    // than exist.
    blocks.resize(checkpoints[checkpoint].blockCount);
    used = checkpoints[checkpoint].used;
    checkpoints.resize(checkpoint + 1);
}

std::size_t ArenaAllocator::numBlocks() const
{
    const std::lock_guard lock(mutex);
    return blocks.size();
}

std::size_t ArenaAllocator::remainingBytesInCurrentBlock() const
{
    const std::lock_guard lock(mutex);
    return blockSize - used;
}
