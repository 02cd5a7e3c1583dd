/*
 * Turns paths into closely spaced points and measures them against outlines, so a test can show
 * that a path keeps clear all the way along. With nothing to measure, the distances come out as
 * infinity.
 */
#pragma once

// Looks at paths between their vertices too, where most faults hide.

#include "geometry/CPolyline.h"
#include "geometry/CPolyline2d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

/// Points along the paths, at most `spacing` apart.
inline std::vector<Point> samplesAlong(const std::vector<CPolyline>& paths, double spacing = 0.05)
{
    std::vector<Point> samples;
    for (const CPolyline& path : paths) {
        for (int i = 1; i < path.Size(); ++i) {
            // One more than the whole spacings that fit, so 0.12 at a spacing of 0.05 gives three
            // steps of 0.04. A segment of length zero still gets one step, which keeps the
            // division below valid.
            const int steps = 1 + static_cast<int>(path[i].Distance(path[i - 1]) / spacing);
            for (int step = 0; step <= steps; ++step)
                samples.push_back(path[i - 1] + (path[i] - path[i - 1]) * (double(step) / steps));
        }
    }
    return samples;
}

inline double distanceTo(const std::vector<CPolyline2d>& outlines, const Point2d& p)
{
    double distance = std::numeric_limits<double>::infinity();
    for (const CPolyline2d& outline : outlines)
        distance = std::min(distance, outline.Distance(p));
    return distance;
}

/// How near the paths come to the outlines.
inline double closestApproach(const std::vector<CPolyline>& paths, const std::vector<CPolyline2d>& outlines)
{
    double distance = std::numeric_limits<double>::infinity();
    for (const Point& p : samplesAlong(paths))
        distance = std::min(distance, distanceTo(outlines, p.XY()));
    return distance;
}

/// By the even-odd rule.
inline bool isEnclosedBy(const std::vector<CPolyline2d>& outlines, const Point2d& p)
{
    // A point in a hole lies within two outlines and so counts as outside.
    return std::ranges::count_if(outlines, [&](const CPolyline2d& o) { return o.WindingNumber(p) != 0; }) % 2 == 1;
}

inline bool samePaths(const std::vector<CPolyline>& a, const std::vector<CPolyline>& b)
{
    // Points are compared in order, so a reversed path differs.
    return std::ranges::equal(a, b, [](const CPolyline& p, const CPolyline& q) { return p.Points() == q.Points(); });
}
