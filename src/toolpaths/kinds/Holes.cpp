/*
 * Finds where a tool goes down from the boxes around the vectors, not from their shape, and
 * nothing here asks whether a vector is closed. Depth checks, ordered places and markers are
 * separate steps that a calculation combines.
 */
#include "toolpaths/kinds/Holes.h"

#include "cam2d/OrderPaths.h"
#include "toolpaths/ToolpathToolSettings.h"

#include <cmath>

DepthRange requireHoleDepths(const ToolpathToolSettings& settings, const ToolpathInputs& inputs)
{
    require(!inputs.outlines.empty(), NoVectors);
    const DepthRange depths = requireDepths(settings.startDepth, settings.endDepth, inputs);
    require(depths.isOrdered(), DepthsReversed);
    return depths;
}

std::vector<Point2d> holePositions(const ToolpathInputs& inputs, const Point2d& slot)
{
    const auto inTile = [&](const Point2d& place) { return inputs.tileBounds.Contains(place.x, place.y); };
    std::vector<CPolyline2d> stops;
    for (const CPolyline2d& outline : inputs.outlines) {
        const Point2d centre = outline.GetBounds().Center();
        // The ordering works on paths, so each hole becomes one that starts and ends at the same
        // point. With a slot of 12.7 along X, a centre at 95 is dropped if the tile ends at 100.
        if (!outline.IsEmpty() && inTile(centre) && inTile(centre + slot))
            stops.push_back({centre, centre});
    }
    cam::OrderPaths2dKeepDirection(stops);

    std::vector<Point2d> positions;
    for (const CPolyline2d& stop : stops)
        positions.push_back(stop.First());
    return positions;
}

std::vector<CPolyline2d> holeMarker(const Point2d& centre, double diameter)
{
    constexpr int chords = 60;
    constexpr double fullTurn = 6.28318;
    const double radius = diameter / 2.0;

    CPolyline2d circle;
    // The end is inclusive: the 61st point closes the circle.
    for (int i = 0; i <= chords; ++i) {
        const double angle = i * fullTurn / chords;
        circle.AddPoint(centre + Point2d(std::cos(angle), std::sin(angle)) * radius);
    }
    const Point2d alongX(radius, 0.0);
    const Point2d alongY(0.0, radius);
    return {circle, {centre - alongX, centre + alongX}, {centre - alongY, centre + alongY}};
}
