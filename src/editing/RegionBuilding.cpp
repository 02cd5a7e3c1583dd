/*
 * Converts paths into the commands that the region map takes, builds the map, and turns its faces
 * back into geometry. Lengths come in as millimetres and become whole lattice units through the
 * scale in the build options; faceBoundary divides by that same scale to return. The picked faces
 * are read from the selection held in the map, so a caller selects faces there before asking for
 * pickedRegions. The lengthening of open ends is passed to the map as a number, while
 * extensionSegmentsOf works out separate segments for one outline.
 */
#include "editing/RegionBuilding.h"

#include "elements/PathGeometry.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace {

using select_areas::CommandPath;
using select_areas::CommandType;
using select_areas::RegionMap;

/// Keeps a hostile tolerance from overflowing the lattice.
constexpr double MostLatticeUnits = 1e12;

CommandPath toRegionPath(const path& outline)
{
    CommandPath commands;
    for (const path::node& node : outline) {
        // Closing is tested first because a close node carries no point into the command. The
        // region side lists both controls before the end, whereas cubicTo of a path takes the end
        // first, so the order changes in each direction.
        if (node.isClose())
            commands.push_back({CommandType::Close, {}});
        else if (node.type == path::NodeType::CubicTo)
            commands.push_back({CommandType::CubicTo, {node.control1, node.control2, node.end}});
        else
            commands.push_back({node.isDrawing() ? CommandType::LineTo : CommandType::MoveTo, {node.end}});
    }
    return commands;
}

void quadTo(path& outline, const Point2d& control, const Point2d& end)
{
    // A quadratic curve is the same as a cubic whose handles reach two thirds of the way to its
    // control point. From (0,0) over (3,3) to (6,0) the handles are (2,2) and (4,2).
    constexpr double HandleShare = 2.0 / 3.0;
    // The start of the curve is the current end point, which an empty outline lacks.
    if (outline.isEmpty())
        return;
    const Point2d start = outline.endPoint();
    outline.cubicTo(end, start + (control - start) * HandleShare, end + (control - end) * HandleShare);
}

path fromRegionPath(const CommandPath& commands)
{
    path outline;
    for (const auto& [type, points] : commands) {
        // The cases below index the points directly, so a command with too few is skipped before
        // any is read.
        if (points.size() < pointsUsed(type))
            continue;
        switch (type) {
        case CommandType::MoveTo:
            outline.moveTo(points[0]);
            break;
        case CommandType::LineTo:
            outline.lineTo(points[0]);
            break;
        case CommandType::QuadTo:
            quadTo(outline, points[0], points[1]);
            break;
        case CommandType::CubicTo:
            outline.cubicTo(points[2], points[0], points[1]);
            break;
        case CommandType::Close:
            outline.close();
            break;
        }
    }
    return outline;
}

/// Continues the first of the points away from the nearest one in the list that differs from it.
template <class Points>
void appendExtension(const Points& points, double extension, std::vector<CPolyline2d>& segments)
{
    const Point2d end = points.front();
    for (const Point2d& point : points) {
        // The first pass compares the end with itself, a zero vector without a direction, so the
        // loop moves on to a point that differs. With the end at (0,0), the next point at (3,4)
        // and an extension of 5, the segment runs to (-3,-4). If all points coincide, nothing is
        // added.
        if (Point2d outward = end - point; outward.Normalize()) {
            segments.push_back({end, end + outward * extension});
            return;
        }
    }
}

void appendPickedOutlines(const RegionMap& map, std::vector<ElementGeometryPtr>& geometries)
{
    for (const CommandPath& commands : map.selectedOutlines()) {
        if (const path outline = fromRegionPath(commands); !outline.isEmpty())
            geometries.push_back(PathGeometry::create(outline));
    }
}

} // namespace

RegionMap buildRegionMap(const ElementList& elements, double tolerance, double extension)
{
    std::vector<CommandPath> input;
    for (const DocElementExPtr& element : elements) {
        for (const path& outline : element->geometry()->paths()) {
            if (!outline.isEmpty())
                input.push_back(toRegionPath(outline));
        }
    }

    select_areas::BuildOptions options;
    const auto latticeUnits = [&](double millimetres, double least) {
        const double units = std::ceil(millimetres * options.scale);
        // Rounding up keeps a small tolerance from becoming zero: 0.4 units become 1. Having the
        // least value as the first argument of max also turns a NaN into that value, and the cap
        // keeps the cast within 64 bits.
        return static_cast<std::int64_t>(std::min(std::max(least, units), MostLatticeUnits));
    };
    options.tolerance = latticeUnits(tolerance, 1.0);
    options.openPathExtension = latticeUnits(extension, 0.0);

    RegionMap map;
    if (!map.build(input, options).ok)
        return {};
    return map;
}

std::vector<CPolyline2d> extensionSegmentsOf(const path& outline, double extension)
{
    if (extension <= 0.0 || outline.isEmpty() || outline.isClosed())
        return {};
    std::vector<Point2d> controlPolygon;
    // Control points are included because the line from a curve's end to its nearest distinct
    // control point is the tangent there.
    for (const select_areas::PathCommand& command : toRegionPath(outline))
        controlPolygon.insert(controlPolygon.end(), command.points.begin(), command.points.end());

    std::vector<CPolyline2d> segments;
    appendExtension(controlPolygon, extension, segments);
    appendExtension(std::views::reverse(controlPolygon), extension, segments);
    return segments;
}

CPolyline2d faceBoundary(const RegionMap& map, select_areas::FaceId id)
{
    CPolyline2d boundary;
    for (const select_areas::ScaledPoint& point : map.faceInfo(id).outline)
        boundary.AddPoint(point.toPoint() / map.options().scale);
    boundary.Close();
    return boundary;
}

std::vector<ElementGeometryPtr> pickedRegions(const RegionMap& map, TouchingFaces touching)
{
    std::vector<ElementGeometryPtr> geometries;
    if (touching == TouchingFaces::Merge) {
        appendPickedOutlines(map, geometries);
        return geometries;
    }
    // Selecting one face at a time keeps neighbours from sharing an outline. This happens on a
    // copy, so the caller's selection survives and the ids being looped over come from an
    // unchanged map.
    RegionMap single = map;
    for (const select_areas::FaceId id : map.selectedFaceIds()) {
        single.clearSelection();
        single.selectFace(id);
        appendPickedOutlines(single, geometries);
    }
    return geometries;
}
