/*
 * Chains parameter values of mixed types into one hash that tells whether a component has changed.
 */
#pragma once

#include "foundation/fnv_hash.h"
#include "geometry/CPolyline2d.h"

#include <cstdint>
#include <vector>

namespace art {

/// The FNV-1a hash of a component's parameters, fed in order.
class ParameterHash {
public:
    template <typename... Values>
    ParameterHash& add(const Values&... values)
    {
        (feed(values), ...);
        return *this;
    }

    std::uint64_t value() const { return m_hash.value; }

private:
    template <typename Value>
    void feed(const Value& value)
    {
        m_hash.Add(value);
    }
    // Chosen over the template for a list of outlines, which it feeds one at a time, in order.
    void feed(const std::vector<CPolyline2d>& outlines)
    {
        for (const CPolyline2d& outline : outlines)
            feed(outline);
    }

    kr::fnv_hash m_hash;
};

} // namespace art
