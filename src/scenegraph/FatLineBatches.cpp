/*
 * Keeps one batch of vertex buffers for each key and rebuilds it only when its lines differ from
 * those it was built from. A rebuild joins neighbouring lines of equal style into segments, in
 * drawing order, and hands the old buffers to the frame's retire lists. Batches that have gone
 * unused are dropped by evictStale, which goes by the frame number noted at each build request.
 */
#include "scenegraph/FatLineBatches.h"

#include "foundation/Stopwatch.h"

#include <algorithm>

namespace sg {
namespace {

// This is 4,194,304 floats, or 87,381 whole line segments of 48 floats. A single line above the
// limit still goes into one buffer.
constexpr std::size_t MostSegmentFloats = 16 * 1024 * 1024 / sizeof(float);

} // namespace

const std::vector<FatLineSegment>&
FatLineBatches::buildFatLineBatch(std::uint64_t key, const std::vector<const DrawItem*>& items, Frame& frame)
{
    Batch& batch = m_batches[key];
    batch.lastUsed = frame.number;
    if (!batch.isBuiltFrom(items))
        batch.rebuild(items, frame);
    // These count reused batches too; only `rebuilds` tells how many were made anew.
    ++frame.stats.keys;
    frame.stats.sourceDraws += int(items.size());
    frame.stats.segments += int(batch.segments.size());
    return batch.segments;
}

void FatLineBatches::evictStale(Frame& frame)
{
    frame.retired.retireWhere(m_batches, [&frame](const Batch& batch) { return frame.isStale(batch.lastUsed); });
}

// Order and number count as well: the same lines in another order make a new batch.
bool FatLineBatches::Batch::isBuiltFrom(const std::vector<const DrawItem*>& items) const
{
    return std::equal(
        signature.begin(), signature.end(), items.begin(), items.end(), [](const Signature& was, const DrawItem* item) {
            return sameOwner(was.owner, item->geometry) && was.version == item->version && was.style == item->style;
        });
}

void FatLineBatches::Batch::rebuild(const std::vector<const DrawItem*>& items, Frame& frame)
{
    retireInto(frame.retired);
    ++frame.stats.rebuilds;
    VertexData staged;
    LineStyle style;
    for (const DrawItem* item : items) {
        signature.push_back({item->geometry, item->version, item->style});
        const kr::Stopwatch expanding;
        const VertexData line = expandFatLine(item->geometry->points);
        frame.stats.batch.expand += expanding.Milliseconds();
        // The flush must come before `style` changes, because the staged lines still have the old
        // one. Styles A, A, B, A give three segments, not two, which keeps the drawing order.
        if (item->style != style || staged.size() + line.size() > MostSegmentFloats)
            flushFatLineSegment(staged, style, frame);
        style = item->style;
        staged.insert(staged.end(), line.begin(), line.end());
    }
    flushFatLineSegment(staged, style, frame);
}

void FatLineBatches::Batch::flushFatLineSegment(VertexData& staged, const LineStyle& style, Frame& frame)
{
    if (staged.empty())
        return;
    VertexBuffer vertices = uploadVertices(frame, std::as_bytes(std::span(staged)), FatLineFloats, QRhiBuffer::Dynamic,
                                           "fat-line batch buffer", frame.stats.batch);
    if (vertices.buffer)
        segments.push_back({std::move(vertices), style});
    // Cleared even if no buffer was made, or these lines would end up in the next segment under
    // another style.
    staged.clear();
}

void FatLineBatches::Batch::retireInto(RetireLists& retired)
{
    for (FatLineSegment& segment : segments)
        retired.retire(segment.vertices.buffer);
    segments.clear();
    signature.clear();
}

} // namespace sg
