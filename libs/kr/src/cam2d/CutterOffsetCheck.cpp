#include "cam2d/CutterOffsetCheck.h"

#include "cam2d/Proximity.h"
#include "cam2d/RegionOffset.h"
#include "geometry/Booleans.h"

#include <algorithm>
#include <cmath>

namespace {

/// A vertex of the offset line may lie this much nearer to the contour than the offset.
constexpr double VertexSlack = 0.005;
constexpr double SmallestArcStep = 1e-9;
constexpr double MostArcSteps = 1000.0;
/// In multiples of the offset. A corner with a longer mitre is bevelled.
constexpr double MitreLimit = 4.0;

Point2d leftNormal(const Point2d& direction, double length)
{
    return Point2d(-direction.y, direction.x) * (length / direction.Length());
}

/// Adds the points strictly between `from` and `to` of the clockwise arc about `centre`.
void addArc(CPolyline2d& fan, const Point2d& centre, const Point2d& from, const Point2d& to, double tolerance)
{
    const double step = std::max(SmallestArcStep, std::acos(std::clamp(1.0 - tolerance / from.Length(), -1.0, 1.0)));
    const double turn = std::atan2(std::abs(from.Cross(to)), from.Dot(to));
    const double steps = std::min(std::ceil(turn / step), MostArcSteps);
    const Point2d quarterOn(from.y, -from.x);
    for (int i = 1; i < steps; ++i)
        fan.AddPoint(centre + from * std::cos(turn * i / steps) + quarterOn * std::sin(turn * i / steps));
}

/// False, with nothing added, when the mitre would be too long.
bool addMitre(CPolyline2d& fan, const Point2d& corner, const Point2d& from, const Point2d& to)
{
    const Point2d sum = from + to;
    if (MitreLimit * sum.Length() < 2.0 * from.Length())
        return false;
    fan.AddPoint(corner + sum * (2.0 * from.LengthSquared() / sum.LengthSquared()));
    return true;
}

/// Gathers, from the outlines of the band swept beside a contour, the runs that keep their distance from it.
class RunCollector {
public:
    RunCollector(const CPolyline2d& contour, const std::vector<CPolyline2d>& bevels, double offset, double tolerance,
                 std::vector<CPolyline>& runs)
        : contour({contour}), bevels(bevels), vertexLimit(offset - VertexSlack), tolerance(tolerance), runs(runs)
    {
    }

    void collect(CPolyline2d outline)
    {
        // Starting where the outline is too close keeps a run from being split at the outline's own start.
        outline.RemoveLast();
        const auto start = std::ranges::find_if(outline, [this](const Point2d& p) { return isTooClose(p); });
        std::rotate(outline.begin(), start, outline.end());
        outline.Close();

        for (const Point2d& point : outline) {
            if (isTooClose(point))
                endRun();
            else
                extendTo(point);
        }
        endRun();
    }

private:
    bool isTooClose(const Point2d& point) const { return contour.IsWithin(point, vertexLimit); }

    bool isOnBevel(const Point2d& from, const Point2d& to) const
    {
        return bevels.IsWithin((from + to) / 2.0, VertexSlack + cam::SimplifyTolerance(tolerance));
    }

    /// Both ends of a segment can keep their distance while its middle does not.
    void extendTo(const Point2d& to)
    {
        const Point2d from = run.IsEmpty() ? to : run.Last().XY();
        if (!run.IsEmpty() && !isOnBevel(from, to)) {
            for (const cam::Stretch& near : contour.StretchesWithin(from, to, vertexLimit - tolerance)) {
                run.AddPoint(from + (to - from) * near.start);
                endRun();
                run.AddPoint(from + (to - from) * near.end);
            }
        }
        run.AddPoint(to);
    }

    void endRun()
    {
        if (run.Size() > 1)
            runs.push_back(run);
        run.Clear();
    }

    cam::ContourProximity contour;
    cam::ContourProximity bevels;
    double vertexLimit;
    double tolerance;
    std::vector<CPolyline>& runs;
    CPolyline run;
};

} // namespace

/// The band on the left of a contour, as overlapping pieces, and the chords that cut its sharpest corners short.
struct CutterOffsetCheck::Sweep {
    std::vector<CPolyline2d> pieces;
    std::vector<CPolyline2d> bevels;
};

CutterOffsetCheck::CutterOffsetCheck(double tolerance) : tolerance(tolerance) {}

void CutterOffsetCheck::AddVector(const CPolyline2d& openContour)
{
    inputs.push_back(openContour);
}

void CutterOffsetCheck::SetSharpCorners(bool sharp)
{
    sharpCorners = sharp;
}

bool CutterOffsetCheck::Calculate(double distance)
{
    paths.clear();
    offset = std::abs(distance);
    for (CPolyline2d contour : inputs) {
        if (distance < 0.0)
            contour.Reverse();
        contour.Simplify(cam::SimplifyTolerance(tolerance));

        const Sweep sweep = SweepContour(contour);
        const ClipperLib::Paths band = kr::UnionAll(kr::ToClipperPaths(sweep.pieces), kr::NonZero);
        RunCollector collector(contour, sweep.bevels, offset, tolerance, paths);
        for (CPolyline2d& outline : kr::FromClipperPaths(band)) {
            outline.Simplify(cam::SimplifyTolerance(tolerance));
            collector.collect(std::move(outline));
        }
    }
    return true;
}

CutterOffsetCheck::Sweep CutterOffsetCheck::SweepContour(const CPolyline2d& contour) const
{
    Sweep sweep;
    Point2d before;
    for (int i = 0; i + 1 < contour.Size(); ++i) {
        const Point2d& corner = contour[i];
        const Point2d& next = contour[i + 1];
        if (corner.IsExactlyEqual(next))
            continue;
        const Point2d after = leftNormal(next - corner, offset);

        const bool turnsRight = before.Cross(after) < 0.0;
        if (turnsRight) {
            CPolyline2d fan{corner, corner + before};
            if (!sharpCorners)
                addArc(fan, corner, before, after, tolerance);
            else if (!addMitre(fan, corner, before, after))
                sweep.bevels.push_back({corner + before, corner + after});
            sweep.pieces.push_back(fan.Append(corner + after));
        }
        sweep.pieces.push_back({corner, next, next + after, corner + after});
        before = after;
    }
    return sweep;
}
