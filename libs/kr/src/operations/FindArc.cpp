#include "operations/FindArc.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "geometry/Angles.h"
#include "machining/Tolerance.h"
#include "operations/CircleFit.h"

namespace cam {
namespace {

constexpr double FullTurn = 2.0 * std::numbers::pi;

/// Tries to make an arc that starts at one point of a path.
class ArcCandidate {
public:
    ArcCandidate(const CPolyline& path, const ArcFitSettings& settings, int first) : path(path), settings(settings)
    {
        arc.first = first;
    }

    std::optional<FittedArc> grow()
    {
        if (!fitUpTo(arc.first + settings.window - 1) || !radiusInRange())
            return std::nullopt;
        extend();
        if (!isLongEnough() || IsStraight(path, arc.first, arc.last, settings.tolerance))
            return std::nullopt;
        if ((fittedUpTo != arc.last && !fitUpTo(arc.last)) || !radiusInRange())
            return std::nullopt;
        if (!findSweep() || !sweepIsWorthAnArc() || !sweepCoversThePath())
            return std::nullopt;

        arc.start = path[arc.first];
        arc.end = path[arc.last];
        arc.rms = RadialRms(path, arc.first, arc.last, arc.centre, arc.radius);
        return arc;
    }

private:
    /// Changes nothing when the points fit no circle.
    bool fitUpTo(int last)
    {
        Point centre;
        double radius = 0.0;
        if (!FitCircle(path, arc.first, last, settings.tolerance, settings.maxHeightRange, centre, radius))
            return false;
        arc.centre = centre;
        arc.radius = radius;
        arc.last = fittedUpTo = last;
        return true;
    }

    void extend()
    {
        for (int next = arc.last + 1; next < path.Size(); ++next) {
            if (std::abs(spoke(next).Length() - arc.radius) <= settings.tolerance)
                arc.last = next;
            else if (!fitUpTo(next))
                return;
        }
    }

    bool radiusInRange() const { return arc.radius >= settings.minRadius && arc.radius <= settings.maxRadius; }

    bool isLongEnough() const
    {
        double length = 0.0;
        for (int i = arc.first; i < arc.last && length < settings.minLength; ++i)
            length += path[i].DistanceXY(path[i + 1]);
        return length >= settings.minLength;
    }

    /// False when the run turns one way at its start and the other way at its end.
    bool findSweep()
    {
        const int lead = settings.window / 4;
        arc.ccw = turn(arc.first, arc.first + lead) > 0.0;
        if (arc.ccw != (turn(arc.last - lead, arc.last) > 0.0))
            return false;
        const double sense = arc.ccw ? 1.0 : -1.0;
        const double angle = sense * turn(arc.first, arc.last);
        arc.sweep = sense * (angle < kr::ShapeEpsilon ? angle + FullTurn : angle);
        return true;
    }

    bool sweepIsWorthAnArc() const
    {
        const double chordSweep = 2.0 * std::acos((arc.radius - settings.tolerance) / arc.radius);
        return std::abs(arc.sweep) >= std::max(kr::DegreesToRadians(settings.minSweep), chordSweep);
    }

    /// False for a run that laps its circle or doubles back: the arc between its ends would leave some of it uncut.
    bool sweepCoversThePath() const
    {
        double walked = 0.0;
        for (int i = arc.first; i < arc.last; ++i)
            walked += std::abs(turn(i, i + 1));
        return std::abs(walked - std::abs(arc.sweep)) * arc.radius <= 2.0 * settings.tolerance;
    }

    Point2d spoke(int index) const { return path[index].XY() - arc.centre.XY(); }

    /// The angle about the centre from one point to another, the shorter way round.
    double turn(int from, int to) const { return std::atan2(spoke(from).Cross(spoke(to)), spoke(from).Dot(spoke(to))); }

    const CPolyline& path;
    const ArcFitSettings& settings;
    FittedArc arc;
    int fittedUpTo = 0;
};

} // namespace

bool FindArc(const CPolyline& path, int from, const ArcFitSettings& settings, FittedArc& arc)
{
    if (settings.window <= 2)
        return false;
    for (int first = from; first + settings.window <= path.Size(); ++first) {
        if (const auto found = ArcCandidate(path, settings, first).grow()) {
            arc = *found;
            return true;
        }
    }
    return false;
}

} // namespace cam
