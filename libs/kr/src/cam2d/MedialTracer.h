#pragma once

// The part of the medial-axis builder that reads the Voronoi diagram. Everything here is in integer units.

#include "cam2d/OutlineSegments.h"
#include "geometry/CPolyline.h"

#include <vector>

namespace cam {

struct MedialPieces {
    std::vector<CPolyline> edges; ///< One for each Voronoi edge inside the outlines; z is the inscribed radius.
    std::vector<CPolyline> cornerLines;
};

MedialPieces TraceMedialEdges(const std::vector<OutlineSegment>& segments);

/// Points along the arc from `from` to `to` that is as far from `focus` as from the line through `directrix`,
/// without `from` itself. No chord strays farther than `maxDistance` from the arc.
std::vector<Point2d> DiscretizeParabola(const Point2d& focus, const OutlineSegment& directrix, double maxDistance,
                                        const Point2d& from, const Point2d& to);

} // namespace cam
