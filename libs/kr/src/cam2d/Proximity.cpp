/*
 * Works out which fractions of a straight segment lie within a distance of a circle, of another
 * segment or of a set of contours. The area around a segment is treated as a rectangle with a disc
 * at each end, and the intervals found in these parts are joined into one. For contours, a box
 * index preselects segments, each is tested exactly, and the resulting stretches are sorted and
 * united.
 */
#include "cam2d/Proximity.h"

#include <algorithm>
#include <cmath>

namespace cam {

namespace {

// Compared with a change of coordinate in one place and with a squared length in the other, where
// it stands for a length of 1e-4.
constexpr double Negligible = 1e-8;

/// Narrows `stretch` to where a coordinate that runs from `from` to `to` lies in [low, high]; false for nowhere.
bool narrowToSlab(Stretch& stretch, double from, double to, double low, double high)
{
    const double change = to - from;
    // Dividing by so small a change would be meaningless, so the starting value decides for the
    // whole stretch.
    if (std::abs(change) < Negligible)
        return from >= low && from <= high;
    const double atLow = (low - from) / change;
    const double atHigh = (high - from) / change;
    // A coordinate running from 10 to 0 meets the slab [2, 5] at 0.8 for the low side and 0.5 for
    // the high one, so the two must be put in order first.
    stretch.start = std::max(stretch.start, std::min(atLow, atHigh));
    stretch.end = std::min(stretch.end, std::max(atLow, atHigh));
    return stretch.end >= stretch.start;
}

} // namespace

std::vector<Stretch> UniteStretches(std::vector<Stretch> stretches, double gap)
{
    std::ranges::sort(stretches, {}, &Stretch::start);
    std::vector<Stretch> united;
    for (const Stretch& stretch : stretches) {
        // Sorting by start means only the last united stretch can be met. The larger end is kept
        // because a stretch may lie wholly inside it.
        if (!united.empty() && stretch.start <= united.back().end + gap)
            united.back().end = std::max(united.back().end, stretch.end);
        else
            united.push_back(stretch);
    }
    return united;
}

bool SegmentCircleInterval(const Point2d& p, const Point2d& q, const Point2d& centre, double radius, double& t0,
                           double& t1)
{
    const Point2d direction = q - p;
    const double a = direction.LengthSquared();
    const double b = 2.0 * (p - centre).Dot(direction);
    const double c = p.DistanceSquared(centre) - radius * radius;
    // A segment without length is inside as a whole or not at all. `IsWithin` relies on this when
    // it passes one point twice.
    if (a < Negligible) {
        t0 = 0.0;
        t1 = 1.0;
        return c <= 0.0;
    }

    // From (-5, 0) to (5, 0) with radius 3 about the origin, a = 100, b = -100 and c = 16, so the
    // root is 60 and the interval is [0.2, 0.8].
    const double discriminant = b * b - 4.0 * a * c;
    if (discriminant < 0.0)
        return false;
    t0 = std::max(0.0, (-b - std::sqrt(discriminant)) / (2.0 * a));
    t1 = std::min(1.0, (-b + std::sqrt(discriminant)) / (2.0 * a));
    // Clamping leaves the ends reversed when the line meets the circle only beyond the segment.
    return t1 >= t0;
}

bool SegmentCapsuleInterval(const Point2d& p, const Point2d& q, const Point2d& a, const Point2d& b, double radius,
                            double& t0, double& t1)
{
    bool found = false;
    // The capsule is convex, so its parts cut one unbroken interval from the segment and the
    // outermost ends describe it.
    const auto include = [&](const Stretch& part) {
        t0 = found ? std::min(t0, part.start) : part.start;
        t1 = found ? std::max(t1, part.end) : part.end;
        found = true;
    };

    Point2d axis = b - a;
    Stretch part{0.0, 1.0};
    // Along the axis the rectangle reaches from 0 to the length of a-b, and across it one radius
    // to either side.
    if (axis.Normalize() && narrowToSlab(part, axis.Dot(p - a), axis.Dot(q - a), 0.0, a.Distance(b)) &&
        narrowToSlab(part, axis.Cross(p - a), axis.Cross(q - a), -radius, radius))
        include(part);
    for (const Point2d& centre : {a, b}) {
        if (SegmentCircleInterval(p, q, centre, radius, part.start, part.end))
            include(part);
    }
    return found;
}

Point2d NearestOnSegment(const Point2d& a, const Point2d& b, const Point2d& p)
{
    const double lengthSquared = a.DistanceSquared(b);
    if (lengthSquared == 0.0)
        return a;
    return a + (b - a) * std::clamp((p - a).Dot(b - a) / lengthSquared, 0.0, 1.0);
}

ContourProximity::ContourProximity(const std::vector<CPolyline2d>& contours)
{
    std::vector<Bounds2d> boxes;
    for (const CPolyline2d& contour : contours) {
        // No segment is added from the last point back to the first, so a closed contour must
        // repeat its first point.
        for (int i = 1; i < contour.Size(); ++i) {
            segments.emplace_back(contour[i - 1], contour[i]);
            boxes.emplace_back(contour[i - 1], contour[i]);
        }
    }
    index = kr::BoxIndex(boxes);
}

std::vector<Stretch> ContourProximity::StretchesWithin(const Point2d& p, const Point2d& q, double distance) const
{
    if (distance <= 0.0)
        return {};
    std::vector<Stretch> stretches;
    // The box is widened by the distance, or segments that are near without touching it would be
    // missed.
    for (const int i : index.Overlapping(Bounds2d(p, q).Expanded(distance))) {
        Stretch near;
        if (SegmentCapsuleInterval(p, q, segments[i].first, segments[i].second, distance, near.start, near.end))
            stretches.push_back(near);
    }
    return UniteStretches(std::move(stretches));
}

} // namespace cam
