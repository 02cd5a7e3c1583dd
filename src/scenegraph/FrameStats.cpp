/*
 * Adds up the costs of building buffers and writes a frame's figures to the debug log. Callers
 * fill a FrameStats during the frame and pass it to logFrame at its end, which prints one frame in
 * sixty and skips the parts on batches and buffer builds when there were none.
 */
#include "scenegraph/FrameStats.h"

#include <QDebug>

#include <numeric>

namespace sg {
namespace {

constexpr int FramesPerLog = 60;

// Counts 1,048,576 bytes to the megabyte.
double megabytes(const BuildStats& stats)
{
    return double(stats.bytes) / (1 << 20);
}

} // namespace

BuildStats& BuildStats::operator+=(const BuildStats& other)
{
    builds += other.builds;
    verts += other.verts;
    bytes += other.bytes;
    expand += other.expand;
    create += other.create;
    uploadEnq += other.uploadEnq;
    return *this;
}

int FrameStats::drawsTotal() const
{
    return std::accumulate(draws.begin(), draws.end(), 0);
}

void logFrame(const FrameStats& s)
{
    static int frames = 0;
    // The counter goes up on skipped frames too. The test sees the old value and the log the new
    // one, so the frames logged are 1, 61, 121 and so on.
    if (frames++ % FramesPerLog != 0)
        return;

    using enum DrawKind;
    qDebug("frame %d: cb=%.1fms flush=%.1fms total=%.1fms pick=0.0ms", frames, s.cb, s.flush, s.cb + s.flush);
    // `builds` covers the buffers of single items; those of batches show up as segments below.
    qDebug("  draws total=%d tri=%d surface=%d hm=%d thin=%d fat=%d tex=%d | cache=%.2fms builds=%d tex=%.2fms "
           "uploads=%d uniforms=%.2fms style=%d commands=%.2fms",
           s.drawsTotal(), s.drawsOf(Triangles), s.drawsOf(Surface), s.drawsOf(HeightMap), s.drawsOf(ThinLine),
           s.drawsOf(FatLine), s.drawsOf(TexturedQuad), s.cache, s.vbo.builds, s.tex, s.uploads, s.uniforms, s.style,
           s.commands);
    if (s.keys > 0) {
        qDebug("  batches keys=%d sourceDraws=%d segments=%d rebuilds=%d verts=%llu bytes=%.1fMB", s.keys,
               s.sourceDraws, s.segments, s.rebuilds, qulonglong(s.batch.verts), megabytes(s.batch));
        qDebug("  batch timing expand=%.2fms create=%.2fms uploadEnq=%.2fms", s.batch.expand, s.batch.create,
               s.batch.uploadEnq);
    }
    // The fat figures are contained in the totals: total=5 fat=2 means three builds of other
    // kinds.
    if (s.vbo.builds > 0) {
        qDebug("  vbo builds total=%d fat=%d verts=%llu fatVerts=%llu bytes=%.1fMB fatBytes=%.1fMB", s.vbo.builds,
               s.fat.builds, qulonglong(s.vbo.verts), qulonglong(s.fat.verts), megabytes(s.vbo), megabytes(s.fat));
        qDebug("  vbo timing expand=%.2fms fatExpand=%.2fms create=%.2fms fatCreate=%.2fms uploadEnq=%.2fms "
               "fatUploadEnq=%.2fms",
               s.vbo.expand, s.fat.expand, s.vbo.create, s.fat.create, s.vbo.uploadEnq, s.fat.uploadEnq);
    }
}

} // namespace sg
