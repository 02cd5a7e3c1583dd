#include "editing/CurveRefit.h"

#include "elements/PathGeometry.h"
#include "geometry/FitCurve.h"

namespace {

constexpr double SimplifyTolerance = 0.001;
/// In tolerances: a longer segment stays straight, and shorter ones are sampled this densely for the fit.
constexpr double LongSegment = 400.0;
constexpr double SampleSpacing = 4.0;
constexpr double StraightHandleShare = 0.33;

/// The index at which the run that starts at `first` ends. A long segment is a run of its own.
int endOfRun(const CPolyline2d& polyline, int first, double longestShort)
{
    int last = first;
    while (last + 1 < polyline.Size() && polyline[last].Distance(polyline[last + 1]) <= longestShort)
        ++last;
    return std::max(last, first + 1);
}

std::vector<Point2d> fitRun(const CPolyline2d& polyline, int first, int last, double tolerance)
{
    if (last == first + 1)
        return straightCubicPoints(polyline[first], polyline[last]);

    CPolyline2d run(std::vector<Point2d>(polyline.begin() + first, polyline.begin() + last + 1));
    run.Subdivide(SampleSpacing * tolerance, false);
    run.AddPoint(polyline[last]); // Subdivide leaves it out, and the next run starts there
    return FitCurve(std::move(run.Points()), tolerance);
}

void appendCubics(path& outline, const std::vector<Point2d>& chain)
{
    for (std::size_t i = 0; i + 3 < chain.size(); i += 4) {
        if (outline.isEmpty())
            outline.moveTo(chain[i]);
        outline.cubicTo(chain[i + 3], chain[i + 1], chain[i + 2]);
    }
}

CPolyline2d firstPolyline(const ElementGeometryPtr& geometry)
{
    bool closed = false;
    return geometry->polyline(0, closed);
}

} // namespace

std::vector<Point2d> straightCubicPoints(const Point2d& from, const Point2d& to)
{
    const Point2d handle = (to - from) * StraightHandleShare;
    return {from, from + handle, to - handle, to};
}

path fitPolylineToPath(CPolyline2d polyline, double tolerance)
{
    if (polyline.IsEmpty())
        return {};
    const bool closed = polyline.First() == polyline.Last();
    polyline.Simplify(SimplifyTolerance);

    path outline;
    for (int first = 0; first + 1 < polyline.Size();) {
        const int last = endOfRun(polyline, first, LongSegment * tolerance);
        appendCubics(outline, fitRun(polyline, first, last, tolerance));
        first = last;
    }
    if (closed)
        outline.close();
    outline.updateSmooth();
    return outline;
}

ElementGeometryPtr refitPathGeometry(const ElementGeometryPtr& geometry, double tolerance)
{
    if (!asPathGeometry(geometry))
        return nullptr;
    const path fitted = fitPolylineToPath(firstPolyline(geometry), tolerance);
    // A speck has nothing to fit, and must not become an element without an outline.
    return fitted.isEmpty() ? geometry : PathGeometry::create(fitted, geometry->tabs());
}

double curveFitError(const ElementGeometryPtr& a, const ElementGeometryPtr& b)
{
    if (!asPathGeometry(a) || !asPathGeometry(b))
        return -1.0;
    return firstPolyline(a).MaxDistance(firstPolyline(b));
}
