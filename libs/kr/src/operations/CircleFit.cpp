/*
 * Fits circles to runs of path points, looking at XY only apart from a limit on the height range.
 * FitCircle guesses a circle from three points, rejects runs with long gaps, then searches around
 * the guess for a better centre and accepts the result if every point lies within the tolerance of
 * the radius. IsStraight is a separate test against a segment. Runs are given by first and last
 * indices, both inclusive, which must lie within the path.
 */
#include "operations/CircleFit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "geometry/Segments.h"
#include "machining/Tolerance.h"

namespace cam {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

std::span<const Point> run(const CPolyline& path, int first, int last)
{
    return {path.begin() + first, path.begin() + last + 1};
}

bool isAlongY(const Point& a, const Point& b)
{
    return std::abs(b.x - a.x) <= 1e-9;
}

bool isAlongX(const Point& a, const Point& b, double within)
{
    return std::abs(b.y - a.y) <= within;
}

/// Whether the bisector of the chord has a slope that can be computed with.
bool isOblique(const Point& a, const Point& b)
{
    return !isAlongY(a, b) && !isAlongX(a, b, 1e-7);
}

// Intersects the perpendicular bisectors of pq and qr. It divides by both x differences and by ma,
// so the caller must have checked that both chords are oblique. For (0, 0), (1, 1), (2, 0) the
// slopes are 1 and -1 and the centre is (1, 0).
bool crossBisectors(const Point& p, const Point& q, const Point& r, Point& centre)
{
    const double ma = (q.y - p.y) / (q.x - p.x);
    const double mb = (r.y - q.y) / (r.x - q.x);
    // Equal slopes of two chords that share q mean that the points lie in a line.
    if (kr::NearlyEqual(ma, mb))
        return false;
    const double x = (ma * mb * (p.y - r.y) + mb * (p.x + q.x) - ma * (q.x + r.x)) / (2.0 * (mb - ma));
    centre = {x, (p.y + q.y) / 2.0 - (x - (p.x + q.x) / 2.0) / ma, p.z};
    return true;
}

struct RadialRange {
    double nearest = Infinity;
    double farthest = 0.0;
};

RadialRange radialRange(std::span<const Point> points, const Point& centre)
{
    // Compares squared distances and takes the two roots only once at the end.
    RadialRange squared;
    for (const Point& point : points) {
        const double distance = point.XY().DistanceSquared(centre.XY());
        squared = {std::min(squared.nearest, distance), std::max(squared.farthest, distance)};
    }
    return {std::sqrt(squared.nearest), std::sqrt(squared.farthest)};
}

/// The circle through three well-spread points of the run.
bool guessCircle(const CPolyline& path, int first, int last, Point& centre, double& radius)
{
    constexpr int LongLoop = 15;
    constexpr int EnoughForRetry = 5;
    const int span = last - first;
    // In a closed loop the last point is the first one again and adds nothing, so a long loop uses
    // a point two thirds along: 0 to 30 gives 0, 15 and 20. A shorter loop uses its last point,
    // and the retry steps back by one.
    const int far = path[first] == path[last] && span > LongLoop ? first + span * 2 / 3 : last;
    const int middle = (first + last) / 2;
    return CircleThroughPoints(path[first], path[middle], path[far], centre, radius) ||
           (span >= EnoughForRetry && CircleThroughPoints(path[first], path[middle], path[far - 1], centre, radius));
}

} // namespace

bool CircleThroughPoints(const Point& p, const Point& q, const Point& r, Point& centre, double& radius)
{
    // Chords along an axis have no usable slope for themselves or their bisector, so other orders
    // of the same points are tried until one works.
    const std::array<Point, 3> orders[] = {{p, q, r}, {p, r, q}, {q, p, r}, {q, r, p}, {r, q, p}, {r, p, q}};
    for (const auto& [a, b, c] : orders) {
        // A right angle at b makes ac a diameter, so the centre is its middle: (0, 2), (0, 0), (4,
        // 0) give (2, 1).
        if (isAlongY(a, b) && isAlongX(b, c, 1e-9))
            centre = {(b.x + c.x) / 2.0, (a.y + b.y) / 2.0, a.z};
        else if (!isOblique(a, b) || !isOblique(b, c))
            continue;
        else if (!crossBisectors(a, b, c, centre))
            return false;
        radius = centre.DistanceXY(a);
        return true;
    }
    return false;
}

double RadialSpread(const CPolyline& path, int first, int last, const Point& centre)
{
    const RadialRange range = radialRange(run(path, first, last), centre);
    return range.farthest - range.nearest;
}

double RadialRms(const CPolyline& path, int first, int last, const Point& centre, double radius)
{
    double sum = 0.0;
    for (const Point& point : run(path, first, last))
        sum += std::pow(point.DistanceXY(centre) - radius, 2);
    return std::sqrt(sum / (last - first + 1));
}

void RefineCentre(const CPolyline& path, int first, int last, double reach, int levels, Point& centre)
{
    constexpr int StepsEachWay = 5;
    constexpr double EndsWeight = 10.0;
    for (int level = 0; level < levels; ++level, reach /= 2.0) {
        // A fixed copy, since centre changes while the grid is being searched.
        const Point2d middle = centre.XY();
        double lowestCost = Infinity;
        for (int row = -StepsEachWay; row <= StepsEachWay; ++row) {
            for (int column = -StepsEachWay; column <= StepsEachWay; ++column) {
                // Each level tries an 11 by 11 grid and the next one halves the reach around the
                // best point. With a reach of 0.04 the steps are 0.008, 0.004 and 0.002. The grid
                // includes the middle itself, so a level cannot raise the cost. Candidates come
                // from XY alone, so the centre's height is not kept.
                const Point candidate(middle + Point2d(column, row) * (reach / StepsEachWay));
                const double ends = std::abs(candidate.DistanceXY(path[first]) - candidate.DistanceXY(path[last]));
                // Unequal distances to the two ends weigh tenfold, as an arc must meet both at one
                // radius: a difference of 0.001 costs as much as 0.01 of spread.
                const double cost = RadialSpread(path, first, last, candidate) + EndsWeight * ends;
                if (cost < lowestCost) {
                    lowestCost = cost;
                    centre = candidate;
                }
            }
        }
    }
}

bool FitCircle(const CPolyline& path, int first, int last, double tolerance, double maxHeightRange, Point& centre,
               double& radius)
{
    constexpr double SearchReachInTolerances = 4.0;
    constexpr int SearchLevels = 3;

    const auto points = run(path, first, last);
    const auto [lowest, highest] = std::ranges::minmax(points, {}, &Point::z);
    // From here on centre and radius may be overwritten even when the result is false, so callers
    // must not use them after a failure.
    if (highest.z - lowest.z > maxHeightRange || !guessCircle(path, first, last, centre, radius))
        return false;

    // The square of half the chord that lies a tolerance below its arc at the deepest point. With
    // radius 10 and tolerance 0.01 it is about 0.2, so steps may be about 0.447 long. A longer gap
    // means that the points say too little about the shape between them.
    const double longestSquared = 2.0 * radius * tolerance - tolerance * tolerance + kr::ShapeEpsilon;
    for (int i = first; i < last; ++i) {
        if (path[i].XY().DistanceSquared(path[i + 1].XY()) > longestSquared)
            return false;
    }

    // Comes after the cheap tests because it measures the whole run 121 times per level.
    RefineCentre(path, first, last, SearchReachInTolerances * tolerance, SearchLevels, centre);
    const RadialRange range = radialRange(points, centre);
    // Midway between the extremes, the largest deviation is half the spread: 9.99 and 10.01 give
    // radius 10 and a deviation of 0.01.
    radius = (range.nearest + range.farthest) / 2.0;
    return range.farthest - radius <= tolerance;
}

bool IsStraight(const CPolyline& path, int first, int last, double tolerance)
{
    // A closed run would give a segment of no length, so it is measured against its middle point
    // instead; the way back is then tested against the same segment.
    const Point2d end = path[path[first] == path[last] ? (first + last) / 2 : last].XY();
    for (int i = first + 1; i < last; ++i) {
        if (PointSegmentDistance2d(path[first].XY(), end, path[i].XY()) > tolerance)
            return false;
    }
    return true;
}

} // namespace cam
