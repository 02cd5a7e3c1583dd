/*
 * Fits a cylinder to a box in plan and draws the outline of a cylinder as seen from above. The
 * outline consists of one arc around each end, and the straight sides arise from joining the arcs,
 * so the order and direction of the two arcs matter.
 */
#include "relief/CylinderLayout.h"

#include "relief/CylinderSurface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double ShortestAxis = 1e-9;
/// The radius for a box without breadth, as a share of its length.
constexpr double LineRadiusShare = 0.125;
constexpr int CapSteps = 32;

/// Appends `steps` + 1 points. The angles are counter-clockwise from the x axis.
void appendArc(CPolyline2d& outline, const Point2d& centre, double radius, double from, double to, int steps)
{
    // `steps` must be at least 1. When `to` is less than `from`, the points run clockwise.
    for (int i = 0; i <= steps; ++i) {
        const double angle = std::lerp(from, to, double(i) / steps);
        outline.AddPoint(centre + Point2d(std::cos(angle), std::sin(angle)) * radius);
    }
}

} // namespace

CylinderShape::Parameters cylinderParametersForRect(const Bounds2d& box, double stockThickness)
{
    const double length = std::max(box.Width(), box.Height());
    const double breadth = std::min(box.Width(), box.Height());
    // A box of 100 x 40 gives a width radius of 20, and stock 15 thick lowers the height radius to
    // 15. A box of 80 x 0 gets a radius of 10. Without a stock thickness both radii are equal.
    const double radius = breadth > 0.0 ? breadth / 2.0 : length * LineRadiusShare;
    const double height = stockThickness > 0.0 ? std::min(stockThickness, radius) : radius;

    CylinderShape::Parameters cylinder{.heightRadius = {height, height}, .widthRadius = {radius, radius}};
    const Point2d centre = box.Center();
    if (box.Width() >= box.Height())
        cylinder.ends = {Point(box.min.x, centre.y, 0.0), Point(box.max.x, centre.y, 0.0)};
    else
        cylinder.ends = {Point(centre.x, box.min.y, 0.0), Point(centre.x, box.max.y, 0.0)};
    return cylinder;
}

CPolyline2d cylinderOutline(const CylinderShape::Parameters& cylinder)
{
    const auto [radius1, radius2] = cylinder.widthRadius;
    const auto [rounded1, rounded2] = cylinder.rounded;
    CPolyline2d outline;
    if (radius1 <= 0.0 || radius2 <= 0.0)
        return outline;

    const Point2d end1 = cylinder.ends[0].XY();
    const Point2d end2 = cylinder.ends[1].XY();
    const double cap1 = rounded1 ? radius1 : 0.0;
    const double cap2 = rounded2 ? radius2 : 0.0;
    const double length = end1.Distance(end2);
    if (length <= ShortestAxis) {
        // With the ends at one point there is no direction to build sides from: a rounded end
        // leaves a full circle of the larger cap, two flat ends leave nothing.
        if (rounded1 || rounded2)
            appendArc(outline, end1, std::max(cap1, cap2), 0.0, 2.0 * Pi, 2 * CapSteps);
        return outline;
    }

    // The sides meet a rounded end at this angle from the axis, and a flat one at a right angle.
    const double tangent = Pi / 2.0 - capTangentAngle(length, cap1, cap2, radius1, radius2).value_or(0.0);
    const double side1 = rounded1 ? tangent : Pi / 2.0;
    const double side2 = rounded2 ? tangent : Pi / 2.0;
    const double axis = std::atan2(end2.y - end1.y, end2.x - end1.x);
    appendArc(outline, end2, radius2, axis + side2, axis - side2, rounded2 ? CapSteps : 1);
    // Both arcs run clockwise around the outside. For a flat tube along x the first goes from 90
    // to -90 degrees and the second from -90 to -270. Without the full turn subtracted, the second
    // would come back through 0 degrees, across the tube. A flat end needs one step, its two
    // corners.
    appendArc(outline, end1, radius1, axis - side1, axis + side1 - 2.0 * Pi, rounded1 ? CapSteps : 1);
    outline.Close();
    return outline;
}
