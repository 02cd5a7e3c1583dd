#include "simulation/CutterSegments.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int ContactSteps = 25;
constexpr double ContactTolerance = 0.005;

double square(double value)
{
    return value * value;
}

double planDistance2(const Point& p, const Point& q)
{
    return p.XY().DistanceSquared(q.XY());
}

/// The root of a difference that only rounding can make negative.
double root(double value)
{
    return std::sqrt(std::max(value, 0.0));
}

bool lowerTo(double z, Point& p)
{
    if (!(z < p.z))
        return false;
    p.z = z;
    return true;
}

struct Contact {
    double ahead;  ///< of the cutter's axis, along the move
    double height; ///< above the tip
};

/// Where, at `distance` beside the move, the rounded corner rises as steeply as the move does.
Contact torusContact(double slope, double flatRadius, double cornerRadius, double distance, double tolerance)
{
    double low = root(square(flatRadius) - square(distance));
    double high = root(square(flatRadius + cornerRadius) - square(distance));
    // On a level move the search would only creep towards its lower limit.
    if (slope == 0.0)
        high = low;

    Contact contact{};
    for (int step = 0; step < ContactSteps; ++step) {
        const double ahead = (low + high) / 2.0;
        const double radius = std::sqrt(square(ahead) + square(distance));
        const double belowCentre = root(square(cornerRadius) - square(radius - flatRadius));
        contact = {ahead, cornerRadius - belowCentre};
        const double cornerSlope = std::abs((radius - flatRadius) * ahead / (radius * belowCentre));
        if (low == high || std::abs(cornerSlope - slope) < slope * tolerance)
            break;
        (slope < cornerSlope ? high : low) = ahead;
    }
    return contact;
}

} // namespace

cutter_segment::cutter_segment(const Point& from, const Point& to, double reach)
    : a(from.z <= to.z ? from : to), b(from.z <= to.z ? to : from), reach(reach), reach2(square(reach)), dz(b.z - a.z),
      dxy(std::sqrt(planDistance2(a, b))), vertical(dxy == 0.0), horizontal(dz == 0.0),
      slope(vertical ? 0.0 : dz / dxy), inverseLength2(vertical ? 0.0 : 1.0 / square(dxy))
{
}

void cutter_segment::xy_bounds(double& xmin, double& ymin, double& xmax, double& ymax) const
{
    xmin = std::min(a.x, b.x) - reach;
    ymin = std::min(a.y, b.y) - reach;
    xmax = std::max(a.x, b.x) + reach;
    ymax = std::max(a.y, b.y) + reach;
}

void cutter_segment::narrow_to_row(double y, double& xmin, double& xmax) const
{
    // Only the stretch of the move that comes within reach of the row matters.
    double first = a.x;
    double last = b.x;
    if (a.y != b.y) {
        first = std::lerp(a.x, b.x, std::clamp((y - reach - a.y) / (b.y - a.y), 0.0, 1.0));
        last = std::lerp(a.x, b.x, std::clamp((y + reach - a.y) / (b.y - a.y), 0.0, 1.0));
    }
    const double gap = y - std::clamp(y, std::min(a.y, b.y), std::max(a.y, b.y));
    const double halfChord = root(reach2 - square(gap));
    xmin = std::min(first, last) - halfChord;
    xmax = std::max(first, last) + halfChord;
}

inline cutter_segment::Projection cutter_segment::project(const Point& p) const
{
    const double t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) * inverseLength2;
    const double toLine2 = square(p.x - a.x - t * (b.x - a.x)) + square(p.y - a.y - t * (b.y - a.y));
    return {t, toLine2, toLine2 + square((t - std::clamp(t, 0.0, 1.0)) * dxy)};
}

ballmill_segment::ballmill_segment(const Point& from, const Point& to, double radius)
    : cutter_segment(from, to, radius), cosine(vertical ? 0.0 : dxy / a.Distance(b))
{
}

inline bool ballmill_segment::ballAt(const Point& tip, double distance2, Point& p) const
{
    return distance2 <= reach2 && lowerTo(tip.z + reach - std::sqrt(reach2 - distance2), p);
}

/// Every position of the ball is at least as high as the lower end, and at least as far in plan as the row is from
/// the move's span in y.
double ballmill_segment::row_bottom_z(double y) const
{
    const double gap2 = square(y - std::clamp(y, std::min(a.y, b.y), std::max(a.y, b.y)));
    return a.z + reach - root(reach2 - gap2);
}

void ballmill_segment::cut_row(const Row& row, std::vector<Lowered>& lowered) const
{
    cutCells(*this, row, lowered);
}

bool ballmill_segment::cut_height(Point& p) const
{
    if (a.z > p.z)
        return false;
    if (vertical)
        return ballAt(a, planDistance2(a, p), p);

    // Most cells lie below even a ball at the nearest place and the lowest height, which takes no root to see.
    const Projection place = project(p);
    if (place.toSegment2 + square(std::max(a.z + reach - p.z, 0.0)) > reach2)
        return false;
    if (horizontal)
        return ballAt(a, place.toSegment2, p);

    // The move's upright plane through p cuts the ball in a circle; its lowest pass over p is at this place.
    const double circle = root(reach2 - place.toLine2);
    const double along = place.t * dxy - circle * cosine * slope;
    if (along <= 0.0)
        return ballAt(a, planDistance2(a, p), p);
    if (along >= dxy)
        return ballAt(b, planDistance2(b, p), p);
    return lowerTo(a.z + along * slope + reach - circle * cosine, p);
}

endmill_segment::endmill_segment(const Point& from, const Point& to, double radius) : cutter_segment(from, to, radius)
{
}

void endmill_segment::cut_row(const Row& row, std::vector<Lowered>& lowered) const
{
    cutCells(*this, row, lowered);
}

bool endmill_segment::cut_height(Point& p) const
{
    if (p.z < a.z)
        return false;
    if (planDistance2(a, p) <= reach2)
        return lowerTo(a.z, p);
    if (vertical)
        return false;

    const Projection place = project(p);
    if (place.toSegment2 > reach2)
        return false;
    if (horizontal)
        return lowerTo(a.z, p);
    // The cutter is lowest over p when its rim first gets there.
    const double along = place.t * dxy - root(reach2 - place.toLine2);
    return lowerTo(a.z + std::clamp(along, 0.0, dxy) * slope, p);
}

bullmill_segment::bullmill_segment(const Point& from, const Point& to, double radius, double cornerRadius)
    : cutter_segment(from, to, radius), cornerRadius(cornerRadius), flatRadius(radius - cornerRadius)
{
}

bool bullmill_segment::torusAt(const Point& tip, Point& p) const
{
    const double distance2 = planDistance2(tip, p);
    if (tip.z >= p.z || distance2 > reach2)
        return false;
    if (distance2 <= square(flatRadius))
        return lowerTo(tip.z, p);
    return lowerTo(tip.z + cornerRadius - root(square(cornerRadius) - square(std::sqrt(distance2) - flatRadius)), p);
}

void bullmill_segment::cut_row(const Row& row, std::vector<Lowered>& lowered) const
{
    cutCells(*this, row, lowered);
}

bool bullmill_segment::cut_height(Point& p) const
{
    if (a.z >= p.z)
        return false;
    bool lowered = torusAt(a, p);
    if (vertical)
        return lowered;
    lowered |= torusAt(b, p);

    const Projection place = project(p);
    if (place.toSegment2 >= reach2 || place.t <= 0.0)
        return lowered;
    const Contact contact = torusContact(slope, flatRadius, cornerRadius, std::sqrt(place.toLine2), ContactTolerance);
    const double along = place.t * dxy - contact.ahead;
    if (along > dxy || (along < 0.0 && !horizontal))
        return lowered;
    return lowerTo(a.z + along * slope + contact.height, p) || lowered;
}

taper_segment::taper_segment(const Point& from, const Point& to, double bottomRadius, double topRadius, double start,
                             double height)
    : cutter_segment(from + Point(0.0, 0.0, start), to + Point(0.0, 0.0, start), topRadius), bottomRadius(bottomRadius),
      rise(topRadius > bottomRadius ? height / (topRadius - bottomRadius) : 0.0)
{
}

bool taper_segment::coneAt(double z, double distance2, Point& p) const
{
    if (z > p.z || distance2 > reach2)
        return false;
    return lowerTo(z + std::max(std::sqrt(distance2) - bottomRadius, 0.0) * rise, p);
}

bool taper_segment::slopingFlank(const Projection& place, Point& p) const
{
    // On a move steeper than the flank, the cones at its ends are all there is.
    if (slope >= rise || place.toLine2 < square(bottomRadius) || place.toSegment2 > reach2)
        return false;
    const double radius = std::sqrt(place.toLine2 / (1.0 - square(slope / rise)));
    const double along = place.t * dxy - root(square(radius) - place.toLine2);
    return along > 0.0 && along <= dxy && lowerTo(a.z + along * slope + (radius - bottomRadius) * rise, p);
}

void taper_segment::cut_row(const Row& row, std::vector<Lowered>& lowered) const
{
    cutCells(*this, row, lowered);
}

bool taper_segment::cut_height(Point& p) const
{
    if (a.z >= p.z)
        return false;
    if (vertical)
        return coneAt(a.z, planDistance2(a, p), p);
    const Projection place = project(p);
    if (horizontal)
        return coneAt(a.z, place.toSegment2, p);

    bool lowered = coneAt(a.z, planDistance2(a, p), p);
    lowered |= coneAt(b.z, planDistance2(b, p), p);
    return slopingFlank(place, p) || lowered;
}
