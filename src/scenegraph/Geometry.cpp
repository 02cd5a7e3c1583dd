/*
 * Builds the shared geometry and textures, copying or taking over the caller's data.
 */
#include "scenegraph/Geometry.h"

#include <algorithm>

namespace sg {

Geometry::Geometry(std::vector<Pointf> list) : points(std::move(list))
{
    // Starting from a real point keeps the origin out of the box unless a point lies there.
    if (!points.empty())
        min = max = points.front();
    for (const Pointf& p : points) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
}

float Texture::meanLuma() const
{
    // Counts whole pixels only, so a cut-off last one is ignored.
    const std::size_t count = pixels.size() / 4;
    double sum = 0.0;
    for (std::size_t i = 0; i < 4 * count; i += 4)
        sum += 0.299 * pixels[i] + 0.587 * pixels[i + 1] + 0.114 * pixels[i + 2];
    return count == 0 ? 0.0f : float(sum / (double(count) * 255.0));
}

GeometryPtr makeGeometry(std::vector<Pointf> points)
{
    return std::make_shared<Geometry>(std::move(points));
}

TexturePtr makeTexture(const char* rgba, int width, int height)
{
    // The caller must supply this many bytes, four to a pixel.
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 4;
    return std::make_shared<Texture>(Texture{{rgba, rgba + bytes}, width, height});
}

} // namespace sg
