#pragma once

#include "scenegraph/RenderState.h"

namespace sg {

/// What a viewport's hooks work with, for the length of one call. The render hook adds all that is to be seen, in
/// every frame; what was drawn before and has not changed costs next to nothing. A geometry that is changed in place
/// needs a new `version` other than 0.
class RenderContext {
public:
    explicit RenderContext(RenderState& state) : m_state(&state) {}

    /// A polyline, one pixel wide.
    void addLines(const GeometryPtr& geometry, const Colour& colour, std::uint64_t version = 0);
    /// A polyline of any width, smooth-edged and perhaps dashed. Many are drawn faster under one `batchKey`.
    void addFatLine(const GeometryPtr& geometry, const LineStyle& style, std::uint64_t batchKey = 0,
                    std::uint64_t version = 0);
    /// Lit triangles, seen from their counter-clockwise side only.
    void addTriangles(const GeometryPtr& geometry, const Colour& colour, std::uint64_t version = 0);
    /// Machined material, darker with depth, and red where it stands above `topLevel`.
    void addSurface(const GeometryPtr& geometry, const TexturePtr& texture, float topLevel, bool doubleSided);
    /// `key` only tells this grid from others; its points are not read.
    void addHeightMap(const GeometryPtr& key, const HeightGrid& grid, std::uint64_t version = 0);
    void addTexturedQuad(const TexturePtr& texture, const Quad& quad);

    void setBackgroundGradient(const CornerColours& corners) { m_state->background = corners; }
    /// Where the light on triangles and height maps comes from, in the next frame only.
    void setLightDirection(const QVector3D& towardsLight) { m_state->keyLight = towardsLight; }

    Camera& camera() const { return m_state->camera; }
    float viewportWidth() const { return camera().viewportWidth(); }
    float viewportHeight() const { return camera().viewportHeight(); }

private:
    RenderState* m_state;
};

} // namespace sg
