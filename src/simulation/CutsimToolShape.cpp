/*
 * Turns a tool from the library into the millimetre measurements that the simulation cuts with,
 * and those into a triangle mesh for display. The conversion settles the tip first and then
 * derives the flank from it, since the flank starts where it touches the rounded tip. For the
 * mesh, an outline of radius and height pairs is built from the axis up and back to the axis, then
 * turned about it. A tapered cutter with a rounded tip gets two such bodies in one mesh, which may
 * overlap.
 */
#include "simulation/CutsimToolShape.h"

#include "foundation/Dimension.h"
#include "geometry/Angles.h"
#include "machining/CTool.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps the tangent finite, as it grows without bound towards 90 degrees.
constexpr double WidestTaper = 89.0;
/// The flank of a tool that tells neither its shaft nor its flute length is this many radii long.
constexpr double AssumedFlankRadii = 3.0;

constexpr double ShortestDrawnLength = 45.0;
/// Tapered cutters at least this wide are drawn on a quarter-inch shank.
constexpr double WideFlankRadius = 3.1;
constexpr double QuarterInchShankRadius = 3.175;

/// A point of the outline that is turned about the cutter's axis.
struct Ring {
    double radius;
    double z;
};

/// Turns an outline that runs from the bottom upwards into triangles.
void revolve(const std::vector<Ring>& outline, int segments, std::vector<tri>& mesh)
{
    const auto at = [segments](const Ring& ring, int step) {
        // The remainder brings the last step back to the very vertices of step 0, so rounding
        // leaves no gap at the seam.
        const double angle = 2.0 * std::numbers::pi * (step % segments) / segments;
        return Pointf(Point(ring.radius * std::cos(angle), ring.radius * std::sin(angle), ring.z));
    };
    for (std::size_t i = 1; i < outline.size(); ++i) {
        const Ring& lower = outline[i - 1];
        const Ring& upper = outline[i];
        for (int step = 0; step < segments; ++step) {
            // A ring on the axis is a single point, so each step there needs one triangle instead
            // of two.
            if (lower.radius > 0.0)
                mesh.push_back({at(lower, step), at(lower, step + 1), at(upper, step + 1)});
            if (upper.radius > 0.0)
                mesh.push_back({at(lower, step), at(upper, step + 1), at(upper, step)});
        }
    }
}

std::vector<Ring> straightOutline(const CutsimToolShape& shape, double length, int segments)
{
    std::vector<Ring> outline{{0.0, 0.0}};
    if (shape.type == CutsimToolShape::Type::Ball) {
        // The upper half of the ball would be hidden in the shaft.
        for (int band = 1; band < segments / 2; ++band) {
            // With 8 segments the bands lie at 22.5, 45 and 67.5 degrees from the bottom, and the
            // ring added after the loop closes the quarter circle at 90.
            const double angle = std::numbers::pi * band / segments;
            outline.push_back({shape.radius * std::sin(angle), shape.radius * (1.0 - std::cos(angle))});
        }
        outline.push_back({shape.radius, shape.radius});
    } else {
        outline.push_back({shape.radius, 0.0});
    }
    outline.insert(outline.end(), {{shape.radius, length}, {0.0, length}});
    return outline;
}

std::vector<Ring> taperedOutline(const CutsimToolShape& shape, double length)
{
    const double shank = shape.taperTopRadius > WideFlankRadius ? QuarterInchShankRadius : shape.taperTopRadius;
    const double flankTop = shape.taperStart + shape.taperHeight;
    // A flank taller than the drawn length leaves a shank of no height, so the outline never turns
    // downwards.
    const double top = std::max(length, flankTop);
    return {{0.0, shape.taperStart},
            {shape.taperBottomRadius, shape.taperStart},
            {shape.taperTopRadius, flankTop},
            {shank, flankTop},
            {shank, top},
            {0.0, top}};
}

} // namespace

CutsimToolShape CutsimToolShape::fromTool(const CTool& tool)
{
    const auto millimetres = [&tool](double length) { return kr::Dimension(tool.GetUnits(), length).ToMM(); };

    CutsimToolShape shape;
    shape.radius = millimetres(tool.GetDiameter()) / 2.0;
    shape.fluteLength = millimetres(tool.GetFluteLength());
    if (tool.IsBallNose()) {
        shape.type = Type::Ball;
        shape.radius2 = shape.radius;
    } else if (!tool.IsFlat()) {
        shape.type = Type::CornerRadius;
        shape.radius2 = millimetres(tool.GetCornerRadius());
    }

    if (tool.GetTaperAngle() > 0.0) {
        const double angle = std::min(tool.GetTaperAngle(), WidestTaper);
        double top = millimetres(tool.GetShaftDiameter()) / 2.0;
        // A shaft narrower than the tip, or none given, cannot end a widening flank, so the top
        // follows from the angle. With radius 1, no flute length and 45 degrees it is 1 + 3 = 4.
        if (top < shape.radius) {
            const double length = shape.fluteLength > 0.0 ? shape.fluteLength : AssumedFlankRadii * shape.radius;
            top = std::tan(kr::DegreesToRadians(angle)) * length + shape.radius;
        }
        // Needs `radius` and `radius2` to be final, as the flank is worked out from both.
        shape.setTaper(angle, top);
    }
    return shape;
}

void CutsimToolShape::setTaper(double halfAngleDegrees, double top)
{
    taperAngle = std::clamp(halfAngleDegrees, 0.0, WidestTaper);
    const double angle = kr::DegreesToRadians(taperAngle);
    // A ball of radius 2 with a 30 degree flank is left at height (1 - 0.5) * 2 = 1 and radius
    // 1.73. Without a corner the flank starts at height 0 and the full radius.
    taperStart = (1.0 - std::sin(angle)) * radius2;
    taperBottomRadius = std::cos(angle) * radius2 + (radius - radius2);
    taperTopRadius = top;
    // At angle 0 the tangent is 0, so the division is left out.
    taperHeight = isTapered() ? (top - taperBottomRadius) / std::tan(angle) : 0.0;
}

tri_vec_ptr makeCutterMesh(const CutsimToolShape& shape, int segments)
{
    const double length = std::max(ShortestDrawnLength, shape.fluteLength);
    auto mesh = std::make_shared<std::vector<tri>>();
    // A flat tapered cutter needs no separate tip, because the flank's outline already closes its
    // bottom.
    if (!shape.isTapered() || shape.type != CutsimToolShape::Type::Flat)
        revolve(straightOutline(shape, length, segments), segments, *mesh);
    if (shape.isTapered())
        revolve(taperedOutline(shape, length), segments, *mesh);
    return mesh;
}
