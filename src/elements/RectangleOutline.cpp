#include "elements/RectangleGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// A dogbone's chord as a share of its circle's diameter: just short of it, so that the arc clears the corner.
constexpr double DogboneChordShare = 0.999;

/// Where the outline leaves one side of the rectangle and where it joins the next.
struct Corner {
    Point2d entry;
    Point2d exit;
};
using Corners = std::array<Corner, 4>;

/// Clockwise from the top right; each corner takes `inset.x` off the top or bottom and `inset.y` off the side.
Corners corners(const Point2d& half, const Point2d& inset)
{
    const Point2d inner = half - inset;
    return {{{{inner.x, half.y}, {half.x, inner.y}},
             {{half.x, -inner.y}, {inner.x, -half.y}},
             {{-inner.x, -half.y}, {-half.x, -inner.y}},
             {{-half.x, inner.y}, {-inner.x, half.y}}}};
}

path squareOutline(const Point2d& half)
{
    path outline;
    outline.moveTo(half);
    outline.lineTo(half.x, -half.y);
    outline.lineTo(-half.x, -half.y);
    outline.lineTo(-half.x, half.y);
    outline.lineTo(half);
    return outline;
}

path bevelledOutline(const Corners& corners)
{
    path outline;
    outline.moveTo(corners.back().exit);
    for (const Corner& corner : corners) {
        outline.lineTo(corner.entry);
        outline.lineTo(corner.exit);
    }
    return outline;
}

path arcedOutline(const Corners& corners, double radius, path::Turn turn, path::Arc arc)
{
    path outline;
    outline.moveTo(corners.back().exit);
    for (const Corner& corner : corners) {
        outline.straightCubicTo(corner.entry);
        outline.arcTo(corner.exit, radius, turn, arc);
    }
    return outline;
}

path unclosedOutline(const Point2d& half, double d, RectangleCornerType type)
{
    using enum path::Turn;
    using enum path::Arc;
    switch (type) {
    case RectangleCornerType::Square:
        return squareOutline(half);
    case RectangleCornerType::Fillet:
        return arcedOutline(corners(half, {d, d}), d, Clockwise, Small);
    case RectangleCornerType::Chamfer:
        return bevelledOutline(corners(half, {d, d}));
    case RectangleCornerType::FlippedFillet:
        return arcedOutline(corners(half, {d, d}), d, CounterClockwise, Small);
    case RectangleCornerType::Dogbone: {
        const double inset = DogboneChordShare * std::sqrt(2.0 * d * d);
        return arcedOutline(corners(half, {inset, inset}), d, Clockwise, Large);
    }
    case RectangleCornerType::Tee:
        return arcedOutline(corners(half, {2.0 * d, 0.0}), d, Clockwise, Small);
    }
    return {};
}

} // namespace

path RectangleGeometry::outline(double width, double height, double cornerRadius, RectangleCornerType cornerType)
{
    const Point2d half(std::abs(width) / 2.0, std::abs(height) / 2.0);
    path result = unclosedOutline(half, std::min({half.x, half.y, std::abs(cornerRadius)}), cornerType);
    result.close();
    result.updateSmooth();
    return result;
}
