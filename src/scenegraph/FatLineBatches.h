#pragma once

#include "scenegraph/Expansion.h"
#include "scenegraph/GpuObjects.h"

#include <unordered_map>

namespace sg {

/// Consecutive lines of a batch that look alike, in one buffer.
struct FatLineSegment {
    VertexBuffer vertices;
    LineStyle style;
};

/// Packs the fat lines that share a batch key into few buffers, which are kept until one of the lines changes.
class FatLineBatches {
public:
    const std::vector<FatLineSegment>& buildFatLineBatch(std::uint64_t key, const std::vector<const DrawItem*>& items,
                                                         Frame& frame);
    void evictStale(Frame& frame);

private:
    /// What one line was when its batch was built.
    struct Signature {
        std::weak_ptr<Geometry> owner;
        std::uint64_t version;
        LineStyle style;
    };

    struct Batch {
        bool isBuiltFrom(const std::vector<const DrawItem*>& items) const;
        void rebuild(const std::vector<const DrawItem*>& items, Frame& frame);
        void flushFatLineSegment(VertexData& staged, const LineStyle& style, Frame& frame);
        void retireInto(RetireLists& retired);

        std::vector<Signature> signature;
        std::vector<FatLineSegment> segments;
        std::uint64_t lastUsed = 0;
    };

    std::unordered_map<std::uint64_t, Batch> m_batches;
};

} // namespace sg
