#pragma once

#include "scenegraph/GpuObjects.h"

#include <map>
#include <tuple>

namespace sg {

/// The vertex buffers of single items, kept from frame to frame for as long as their geometry lives and is drawn.
class GeometryCache {
public:
    /// The item's buffer, which is built only if it is missing or out of date. The cache keeps owning it.
    const VertexBuffer& buildGeometryBuffer(const DrawItem& item, Frame& frame);

    void purgeExpired(Frame& frame);
    void evictStale(Frame& frame);

private:
    /// The colour counts only for the kinds that have it in their vertices.
    using Key = std::tuple<const Geometry*, DrawKind, std::uint32_t>;

    struct Entry {
        void retireInto(RetireLists& retired) { retired.retire(vertices.buffer); }

        VertexBuffer vertices;
        std::weak_ptr<Geometry> owner;
        DrawKind kind{};
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
    };

    std::map<Key, Entry> m_entries;
};

} // namespace sg
