#pragma once

// The bitmap tracer. Callers run `TraceAll`, then for each outline `ToPoints`, `SimplifyPolygon`, `FitCurves` and
// `ToPath`. All lengths are pixels, and nothing here keeps state between calls.

#include "geometry/Point2d.h"
#include "richtrace/Image.h"

#include <atomic>
#include <vector>

class QPainterPath;
class path;

namespace RichTrace {

/// Closed; the first point is not repeated.
using Polygon = std::vector<Point2d>;

struct SimplifyOptions {
    double tolerance = 1.0;
    double smoothing = 0.5; ///< 0 to 1
    int passes = 1;
};

struct CurveOptions {
    bool curves = true;         ///< false gives straight segments only
    double cornerAngle = 110.0; ///< in degrees; a sharper vertex stays a corner
    double stepLength = 15.0;   ///< long edges are resampled at this distance before the fit
    double fitTolerance = 1.0;
};

/// A piece of a closed shape, from the previous piece's end. The first of a list only gives the start point.
struct Segment {
    Point2d c1;
    Point2d c2;
    Point2d end;
    bool isLine = true;
};

/// The first set pixel in row-major order.
bool FindStartPoint(const Image& image, IPoint& start);

/// Follows the boundary of the region whose first pixel is `start`, counter-clockwise. Pixels that touch at a corner
/// belong to one region.
Outline TracePath(const Image& image, IPoint start);

/// The number of pixels enclosed, those of holes included.
double Area(const Outline& outline);

/// Whether the outline has at most 4n points and encloses at most n pixels.
bool IsRunt(const Outline& outline, int n);

/// The outline of every region and every hole, runts left out. Leaves the image clear; when cancelled, returns the
/// outlines found so far.
std::vector<Outline> TraceAll(Image& image, int minimumArea, const std::atomic<bool>& cancelled);

Polygon ToPoints(const Outline& outline);

/// Smooths the polygon and reduces it to a few well-placed vertices. False when no usable polygon results.
bool SimplifyPolygon(Polygon& polygon, const SimplifyOptions& options);

/// Finds the corners and fits cubics between them. Empty for fewer than 3 points.
std::vector<Segment> FitCurves(const Polygon& polygon, const CurveOptions& options);

QPainterPath ToPainterPath(const std::vector<Segment>& segments);

/// The segments as a closed node path with its smooth values set.
path ToPath(const std::vector<Segment>& segments);

} // namespace RichTrace
