#pragma once

#include "foundation/ThreadPool.h"

#include <cmath>

namespace art {

/// A whole number of cells as an index from 0 to `limit`, whatever its size; 0 when it is no number.
inline int clampedIndex(double cells, int limit)
{
    return cells > 0.0 ? (cells < limit ? static_cast<int>(cells) : limit) : 0;
}

/// Calls `work` for every row from `first` up to `end`, on several threads.
template <typename Work>
void forEachRow(int first, int end, const Work& work)
{
    kr::run_parallel(end - first, [&](int from, int to) {
        for (int row = first + from; row < first + to; ++row)
            work(row);
    });
}

} // namespace art
