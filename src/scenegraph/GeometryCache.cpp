/*
 * Keeps a vertex buffer for each combination of geometry, kind and baked-in colour, and builds it
 * on first use or when the item has changed. Expansion and upload are timed into the frame's
 * statistics. Replaced and evicted buffers go through the frame's retire lists.
 */
#include "scenegraph/GeometryCache.h"

#include "foundation/Stopwatch.h"
#include "scenegraph/Expansion.h"

#include <algorithm>

namespace sg {
namespace {

// Thin lines and triangles have their colour in the vertices, so each colour needs its own buffer;
// the other kinds share the key 0. Red ends up in the top byte: (1, 0.5, 0, 1) gives 0xFF7F00FF.
std::uint32_t packedColour(const DrawItem& item)
{
    std::uint32_t packed = 0;
    if (item.kind == DrawKind::ThinLine || item.kind == DrawKind::Triangles) {
        for (const float channel : item.colour)
            packed = packed << 8 | std::uint32_t(std::clamp(channel, 0.0f, 1.0f) * 255.0f);
    }
    return packed;
}

struct Expanded {
    VertexData data;
    int floatsPerVertex;
};

Expanded expand(const DrawItem& item)
{
    switch (item.kind) {
    case DrawKind::FatLine:
        return {expandFatLine(item.geometry->points), FatLineFloats};
    case DrawKind::ThinLine:
        return {expandThinLine(item.geometry->points, item.colour), ThinLineFloats};
    case DrawKind::HeightMap:
        return {expandHeightMap(item.grid), LitFloats};
    default:
        return {expandTriangles(item.geometry->points, item.colour), LitFloats};
    }
}

VertexBuffer build(const DrawItem& item, Frame& frame, BuildStats& stats)
{
    constexpr char what[] = "vertex buffer";
    if (item.kind == DrawKind::Surface) {
        // The points are uploaded as they lie in memory, which only works if Pointf is three
        // floats without padding.
        static_assert(sizeof(Pointf) == SurfaceFloats * sizeof(float));
        return uploadVertices(frame, std::as_bytes(std::span(item.geometry->points)), SurfaceFloats,
                              QRhiBuffer::Immutable, what, stats);
    }
    const kr::Stopwatch expanding;
    const auto [data, floatsPerVertex] = expand(item);
    stats.expand += expanding.Milliseconds();
    return uploadVertices(frame, std::as_bytes(std::span(data)), floatsPerVertex, QRhiBuffer::Dynamic, what, stats);
}

} // namespace

const VertexBuffer& GeometryCache::buildGeometryBuffer(const DrawItem& item, Frame& frame)
{
    const auto [place, isNew] = m_entries.try_emplace({item.geometry.get(), item.kind, packedColour(item)});
    Entry& entry = place->second;
    const bool sameGeometry = item.kind == DrawKind::HeightMap || sameOwner(entry.owner, item.geometry);
    // The key holds a bare address, which a new geometry may get after the old one is gone, hence
    // the check of the owner. Version 0 never causes a rebuild by itself. A height map is rebuilt
    // only through its version, so a change to its heights, cell size or colour needs a new one.
    if (isNew || !sameGeometry || (item.version != 0 && item.version != entry.version)) {
        // Must come before the assignment below, which overwrites the old buffer.
        frame.retired.retire(entry.vertices.buffer);
        BuildStats stats;
        entry = {build(item, frame, stats), item.geometry, item.kind, item.version};
        frame.stats.vbo += stats;
        if (item.kind == DrawKind::FatLine)
            frame.stats.fat += stats;
    }
    // Noted on reuse as well, since evictStale goes by it.
    entry.lastUsed = frame.number;
    return entry.vertices;
}

// Once its geometry is gone, an entry can't match an item again, because the owner check fails
// even at the same address.
void GeometryCache::purgeExpired(Frame& frame)
{
    // To a height map its geometry is only a name.
    frame.retired.retireWhere(
        m_entries, [](const Entry& entry) { return entry.kind != DrawKind::HeightMap && entry.owner.expired(); });
}

void GeometryCache::evictStale(Frame& frame)
{
    frame.retired.retireWhere(m_entries, [&frame](const Entry& entry) { return frame.isStale(entry.lastUsed); });
}

} // namespace sg
