#pragma once

#include "scenegraph/Geometry.h"

#include <array>
#include <cfloat>
#include <span>

namespace sg {

/// Red, green, blue and alpha from 0 to 1.
using Colour = std::array<float, 4>;
/// For the bottom left, bottom right, top right and top left corner of the view.
using CornerColours = std::array<Colour, 4>;

enum class DrawKind { FatLine = 0, ThinLine = 1, Triangles = 2, Surface = 3, HeightMap = 4, TexturedQuad = 5 };
inline constexpr std::size_t DrawKinds = 6;

/// How a fat line looks. Lengths are in pixels.
struct LineStyle {
    bool operator==(const LineStyle&) const = default;

    Colour colour{1, 1, 1, 1};
    float width = 1.0f;
    float dashLength = 0.0f; ///< 0 for a solid line
};

/// A regular grid of heights. Where they are 0 it has holes.
struct HeightGrid {
    int columns = 0;
    int rows = 0;
    float cellSize = 1.0f;
    std::span<const float> heights{}; ///< Row after row. They must last until the frame is drawn.
    Pointf origin{};
    Colour colour{0.6f, 0.6f, 0.6f, 1.0f};
};

/// A level rectangle, with the first row of its picture towards +y.
struct Quad {
    Pointf centre{};
    float width = 0.0f;
    float height = 0.0f;
    float opacity = 1.0f;
};

/// One thing to draw in the coming frame. It keeps its geometry and texture alive until then.
struct DrawItem {
    DrawKind kind;
    GeometryPtr geometry{};
    TexturePtr texture{};
    Colour colour{1, 1, 1, 1}; ///< of thin lines and triangles
    LineStyle style{};
    std::uint64_t batchKey = 0; ///< Fat lines that share a key other than 0 share their buffers.
    Quad quad{};
    float topLevel = FLT_MAX;
    bool doubleSided = false;
    HeightGrid grid{};
    std::uint64_t version = 0; ///< 0 promises that the geometry never changes.
};

using DrawList = std::vector<DrawItem>;

} // namespace sg
