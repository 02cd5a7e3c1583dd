#pragma once

#include "elements/ElementGeometry.h"
#include "geometry/CPolyline2d.h"

#include <QString>

#include <vector>

/// What the medial-axis builder of V-carving makes of some outlines, and how long it takes.
struct VoronoiReport {
    /// A path for each centre line and each line into a corner.
    std::vector<ElementGeometryPtr> geometries;
    /// Timings, counts and the distribution of the centre lines' lengths, one figure to a line.
    QString text;
};

/// The closed contours form regions by the even-odd rule.
VoronoiReport makeVoronoiReport(const std::vector<CPolyline2d>& contours);
