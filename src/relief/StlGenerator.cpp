/*
 * Turns the usable facets so that the chosen side looks up, boxes them, and draws them into a
 * height map whose grid is sized from that box. The same rotation and the same filter serve both
 * passes, so no drawn vertex lies below the box's minimum and heights start at 0. X and Y are
 * scaled to samples, while Z stays in model units. A null map stands for a cancelled run as well
 * as for a mesh without area, so a caller has to ask the progress object which it was.
 */
#include "relief/StlGenerator.h"

#include "foundation/progress.h"
#include "geometry/Bounds.h"
#include "relief/TriangleRasterizer.h"

#include <QtMath>

#include <cmath>
#include <limits>
#include <new>
#include <ranges>

namespace {

constexpr int LongerSide = 4096;

/// A matrix for column vectors, row by row.
struct Rotation {
    Point x{1, 0, 0};
    Point y{0, 1, 0};
    Point z{0, 0, 1};

    Point map(const Point& p) const { return {x.Dot(p), y.Dot(p), z.Dot(p)}; }
};

/// Counter-clockwise seen from the tip of `axis`, which has length 1.
Rotation axisAngleMatrix(const Point& axis, double degrees)
{
    const auto [x, y, z] = axis;
    const double c = std::cos(qDegreesToRadians(degrees));
    const double s = std::sin(qDegreesToRadians(degrees));
    const double g = 1.0 - c;
    return {{x * x * g + c, x * y * g - z * s, x * z * g + y * s},
            {x * y * g + z * s, y * y * g + c, y * z * g - x * s},
            {x * z * g - y * s, y * z * g + x * s, z * z * g + c}};
}

// The turned z becomes the height: for Left, 90 degrees about Y take (x, y, z) to (z, y, -x), so
// the facets with the smallest x end up on top.
Rotation rotationFor(MeshOrientation orientation)
{
    constexpr Point X(1, 0, 0);
    constexpr Point Y(0, 1, 0);
    switch (orientation) {
    case MeshOrientation::Bottom:
        return axisAngleMatrix(X, 180);
    case MeshOrientation::Left:
        return axisAngleMatrix(Y, 90);
    case MeshOrientation::Right:
        return axisAngleMatrix(Y, -90);
    case MeshOrientation::Front:
        return axisAngleMatrix(X, -90);
    case MeshOrientation::Back:
        return axisAngleMatrix(X, 90);
    case MeshOrientation::Top:
        break;
    }
    return {};
}

kr::Bounds boundsOf(const std::vector<CFace>& faces, const Rotation& rotation)
{
    kr::Bounds box;
    for (const CFace& face : faces | std::views::filter(&CFace::isUsable)) {
        for (const Pointf& vertex : {face.vertex1, face.vertex2, face.vertex3})
            box.Include(rotation.map(vertex));
    }
    return box;
}

/// Null when the extent leaves no rows or no columns, or has heights that a map cannot hold.
art::ReliefPtr emptyMapFor(const Point& extent)
{
    const double longer = std::max(extent.x, extent.y);
    if (!(longer > 0.0) || extent.z > std::numeric_limits<float>::max())
        return nullptr;
    // Truncation can leave 0: an extent of 1 by 5000 gives 4096 / 5000 = 0.8 columns, hence 0 and
    // no map. An extent of 100 by 50 gives 4096 by 2048.
    const int width = static_cast<int>(extent.x * LongerSide / longer);
    const int height = static_cast<int>(extent.y * LongerSide / longer);
    if (width == 0 || height == 0)
        return nullptr;

    auto map = std::make_shared<art::relief>(width, height, art::relief::Empty);
    // Both sides are at least 1 here, so missing samples mean a lack of memory; null would be
    // taken for a mesh without area.
    if (!map->hasSamples())
        throw std::bad_alloc();
    return map;
}

} // namespace

StlGenerator buildStlRelief(const std::vector<CFace>& faces, MeshOrientation orientation, kr::progress& progress)
{
    const Rotation rotation = rotationFor(orientation);
    const kr::Bounds box = boundsOf(faces, rotation);
    const art::ReliefPtr map = emptyMapFor(box.Size());
    if (!map)
        return {};

    // Scaling by anything but the sample size, say to fit a truncated count of rows, would resize a narrow part.
    const double samplesPerUnit = map->width() / box.Size().x;
    const auto toMap = [&](const Pointf& vertex) {
        const Point p = rotation.map(vertex) - box.Min();
        return Point(p.XY() * samplesPerUnit, p.z);
    };

    art::TriangleRasterizer rasterizer(*map, art::TriangleRasterizer::Mode::KeepHigher);
    progress.Begin(static_cast<int>(faces.size()));
    for (const CFace& face : faces | std::views::filter(&CFace::isUsable)) {
        rasterizer.addTriangle(toMap(face.vertex1), toMap(face.vertex2), toMap(face.vertex3));
        if (!progress.Step())
            return {};
    }
    progress.Finish();
    if (art::relief::isEmpty(map->maxHeight()))
        return {};
    // The inverse of samplesPerUnit, so that samples times this size give model units again.
    return {map, box.Size().x / map->width()};
}
