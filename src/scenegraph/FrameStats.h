#pragma once

#include "scenegraph/DrawItem.h"

namespace sg {

/// The work of making vertex buffers. Times are in milliseconds.
struct BuildStats {
    BuildStats& operator+=(const BuildStats& other);

    int builds = 0;
    std::uint64_t verts = 0;
    std::uint64_t bytes = 0;
    double expand = 0.0;
    double create = 0.0;
    double uploadEnq = 0.0;
};

/// What one frame drew and what that cost. Times are in milliseconds.
struct FrameStats {
    int& drawsOf(DrawKind kind) { return draws[std::size_t(kind)]; }
    int drawsOf(DrawKind kind) const { return draws[std::size_t(kind)]; }
    int drawsTotal() const;

    std::array<int, DrawKinds> draws{};
    BuildStats vbo;   ///< of single items
    BuildStats fat;   ///< the part of `vbo` that is fat lines
    BuildStats batch; ///< of fat-line batches
    int keys = 0;
    int sourceDraws = 0;
    int segments = 0;
    int rebuilds = 0;
    int uploads = 0; ///< of textures
    int style = 0;   ///< slots written

    double cache = 0.0;
    double tex = 0.0;
    double uniforms = 0.0;
    double commands = 0.0;
    double cb = 0.0;    ///< the render hook
    double flush = 0.0; ///< all that follows it
};

/// Counts the frames of all viewports, and logs the first of every sixty.
void logFrame(const FrameStats& stats);

} // namespace sg
