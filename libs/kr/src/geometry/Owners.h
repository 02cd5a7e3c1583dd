#pragma once

#include <cstddef>
#include <numeric>
#include <vector>

namespace kr {

/// Remembers which of a number of items has absorbed which (a union-find). At first each owns itself.
class Owners {
public:
    explicit Owners(std::size_t count) : parent(count) { std::iota(parent.begin(), parent.end(), 0); }

    /// Hands everything that `absorbed` owns to `owner`. Both must be their own owners.
    void Absorb(int owner, int absorbed) { parent[absorbed] = owner; }

    int Of(int item)
    {
        while (parent[item] != item) {
            parent[item] = parent[parent[item]];
            item = parent[item];
        }
        return item;
    }

private:
    std::vector<int> parent;
};

} // namespace kr
