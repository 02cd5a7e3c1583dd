/*
 * Turns each call into one DrawItem at the end of the state's list, filling in the fields that its
 * kind needs. Nothing touches the GPU here: Renderer::renderFrame() resolves the list later and
 * then empties it. Items of one kind are drawn in the order they were added, a batch of fat lines
 * at the place of its first member.
 */
#include "scenegraph/RenderContext.h"

namespace sg {

void RenderContext::addLines(const GeometryPtr& geometry, const Colour& colour, std::uint64_t version)
{
    m_state->items.push_back({.kind = DrawKind::ThinLine, .geometry = geometry, .colour = colour, .version = version});
}

void RenderContext::addFatLine(const GeometryPtr& geometry, const LineStyle& style, std::uint64_t batchKey,
                               std::uint64_t version)
{
    m_state->items.push_back(
        {.kind = DrawKind::FatLine, .geometry = geometry, .style = style, .batchKey = batchKey, .version = version});
}

void RenderContext::addTriangles(const GeometryPtr& geometry, const Colour& colour, std::uint64_t version)
{
    m_state->items.push_back({.kind = DrawKind::Triangles, .geometry = geometry, .colour = colour, .version = version});
}

void RenderContext::addSurface(const GeometryPtr& geometry, const TexturePtr& texture, float topLevel, bool doubleSided)
{
    // Later steps read a surface's geometry without a check, as bottomLevel() does for min.z, so
    // null must not get into the list.
    if (!geometry || !texture)
        return;
    m_state->items.push_back({.kind = DrawKind::Surface,
                              .geometry = geometry,
                              .texture = texture,
                              .topLevel = topLevel,
                              .doubleSided = doubleSided});
}

void RenderContext::addHeightMap(const GeometryPtr& key, const HeightGrid& grid, std::uint64_t version)
{
    m_state->items.push_back({.kind = DrawKind::HeightMap, .geometry = key, .grid = grid, .version = version});
}

void RenderContext::addTexturedQuad(const TexturePtr& texture, const Quad& quad)
{
    if (texture)
        m_state->items.push_back({.kind = DrawKind::TexturedQuad, .texture = texture, .quad = quad});
}

} // namespace sg
