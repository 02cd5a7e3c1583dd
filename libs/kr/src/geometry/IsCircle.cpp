#include "geometry/IsCircle.h"

#include <algorithm>

namespace {

constexpr int FewestPoints = 16;
/// In tolerances: how far the box may be from square, and any vertex from the radius.
constexpr double GreatestFault = 2.5;
/// The centre is sought on a grid of this many steps to either side of the box's centre.
constexpr int SearchSteps = 10;
constexpr double StepsPerTolerance = 4.0;
/// The longest edge, in radii, times the number of points: 1.75 times that of an even spacing.
constexpr double LongestGap = 2.0 * 3.14159 * 1.75;

struct Fit {
    Point centre;
    double deviation;
};

Fit bestCentre(const CPolyline& outline, const Point& start, double step)
{
    Fit best{start, CircleDeviation(outline, start)};
    for (int row = -SearchSteps; row < SearchSteps; ++row) {
        for (int column = -SearchSteps; column < SearchSteps; ++column) {
            const Point centre = start + Point(column * step, row * step, 0.0);
            const double deviation = CircleDeviation(outline, centre);
            if (deviation < best.deviation)
                best = {centre, deviation};
        }
    }
    return best;
}

const Point& after(const CPolyline& ring, int index)
{
    return ring[index + 1 < ring.Size() ? index + 1 : 0];
}

} // namespace

bool IsCircle(const CPolyline& outline, double tolerance, Point2d& centre, double& radius)
{
    const kr::Bounds box = outline.GetBounds();
    if (outline.Size() < FewestPoints || std::abs(box.Size().x - box.Size().y) > GreatestFault * tolerance)
        return false;
    const Fit fit = bestCentre(outline, box.Center(), tolerance / StepsPerTolerance);
    if (!(fit.deviation <= tolerance))
        return false;

    centre = fit.centre.XY();
    radius = MeanDistance(outline, fit.centre);
    const double longestEdge = radius * LongestGap / outline.Size();
    for (int i = 0; i < outline.Size(); ++i) {
        // A small notch hardly moves the mean deviation, so every vertex answers for itself.
        const bool strays = std::abs(outline[i].DistanceXY(fit.centre) - radius) > GreatestFault * tolerance;
        if (strays || outline[i].DistanceXY(after(outline, i)) > longestEdge)
            return false;
    }
    return true;
}

double CircleDeviation(const CPolyline& points, const Point& centre)
{
    const double radius = MeanDistance(points, centre);
    double sum = 0.0;
    for (int i = 0; i < points.Size(); ++i) {
        const Point midpoint = (points[i] + after(points, i)) / 2.0;
        sum += std::abs(points[i].DistanceXY(centre) - radius) + std::abs(midpoint.DistanceXY(centre) - radius);
    }
    return sum / (2.0 * points.Size());
}

double MeanDistance(const CPolyline& points, const Point& centre)
{
    double sum = 0.0;
    for (const Point& p : points)
        sum += p.DistanceXY(centre);
    return sum / points.Size();
}
