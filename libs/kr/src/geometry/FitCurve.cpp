/*
 * Fits a chain of cubic Bezier curves to a list of points by trying one curve and splitting where
 * it misses. For each run, chord lengths give the parameters, a least-squares solution gives the
 * handle lengths, and the worst inner point decides whether the curve is accepted. A rejected run
 * is cut at that point into two runs that wait on a stack. End points and tangent directions are
 * fixed beforehand, so only the two handle lengths are ever solved for.
 */
#include "geometry/FitCurve.h"

#include "foundation/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using Cubic = std::array<Point2d, 4>;

/// A fitted handle shorter than this share of the chord is not trusted.
constexpr double ShortestHandleShare = 1e-6;

/// Points that wait for their curve, with the unit tangents that point into them.
struct Run {
    // Both indices are inclusive, and neighbouring runs share the point where they were split.
    int first;
    int last;
    Point2d tangent1;
    Point2d tangent2;
};

// The distance stays squared, to be compared with the squared error without a root.
struct Deviation {
    double squared;
    int index;
};

Point2d unit(Point2d v)
{
    v.Normalize();
    return v;
}

// Puts each control a third of the chord from its end. Both tangents point into the run, so both
// are added: on a straight chord of 9 the controls lie at 3 and 6.
Cubic cubicWithPlainHandles(const Point2d& start, const Point2d& end, const Point2d& tangent1, const Point2d& tangent2)
{
    const double handle = start.Distance(end) / 3.0;
    return {start, start + tangent1 * handle, end + tangent2 * handle, end};
}

/// The inner point that lies farthest from its place on the curve; of equals, the last.
Deviation worstPoint(const std::vector<Point2d>& points, const Run& run, const Cubic& cubic,
                     const std::vector<double>& parameters)
{
    // The index starts at the middle, which is an inner point because callers pass runs of at
    // least 3 points. A split there or at any other inner point makes both halves shorter, so the
    // fitting ends.
    Deviation worst{0.0, (run.first + run.last) / 2};
    for (int i = run.first + 1; i < run.last; ++i) {
        const double squared = EvaluateBezier(3, cubic, parameters[i - run.first]).DistanceSquared(points[i]);
        if (squared >= worst.squared)
            worst = {squared, i};
    }
    return worst;
}

/// The halves share a tangent, unless the run turns back on itself at `at`: that makes a cusp.
std::pair<Run, Run> split(const std::vector<Point2d>& points, const Run& run, int at)
{
    const Point2d back = points[at - 1] - points[at];
    const Point2d ahead = points[at + 1] - points[at];
    // Half the vector from the next point to the previous one. Around (1, 1) between (0, 0) and
    // (2, 0) it is (-1, 0): the left run ends with that tangent and the right run starts with (1,
    // 0). It vanishes when the neighbours coincide, and then each half takes the direction of its
    // own first step.
    Point2d shared = (back - ahead) / 2.0;
    const bool smooth = shared.Normalize();
    return {{run.first, at, run.tangent1, smooth ? shared : unit(back)},
            {at, run.last, smooth ? -shared : unit(ahead), run.tangent2}};
}

} // namespace

std::vector<Point2d> FitCurve(std::vector<Point2d> points, double error)
{
    const auto coincide = [](const Point2d& a, const Point2d& b) { return a.DistanceSquared(b) == 0.0; };
    // Neighbours must differ, or the end tangents below would have no direction.
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    std::vector<Point2d> chain;
    if (points.size() < 2)
        return chain;

    const int last = static_cast<int>(points.size()) - 1;
    // The end tangents come from the first and last segments. The value returned and logged is a
    // squared distance.
    const double worst =
        FitCubic(points, 0, last, unit(points[1] - points[0]), unit(points[last - 1] - points[last]), error, chain);
    kr::LogInfo(fmt::format("FitCurve: Error: {}", worst));
    return chain;
}

double FitCubic(const std::vector<Point2d>& points, int first, int last, Point2d tangent1, Point2d tangent2,
                double error, std::vector<Point2d>& chain)
{
    double greatest = 0.0;
    std::vector<Run> waiting{{first, last, tangent1, tangent2}};
    while (!waiting.empty()) {
        const Run run = waiting.back();
        waiting.pop_back();

        Cubic cubic = cubicWithPlainHandles(points[run.first], points[run.last], run.tangent1, run.tangent2);
        // A run of two points has no inner point to miss, so the plain handles are accepted
        // without a test. This ends the splitting even for an error of zero.
        if (run.last > run.first + 1) {
            const std::vector<double> parameters = ChordLengthParameterize(points, run.first, run.last);
            cubic = GenerateBezier(points, run.first, run.last, parameters, run.tangent1, run.tangent2);
            const Deviation worst = worstPoint(points, run, cubic, parameters);
            if (worst.squared >= error * error) {
                const auto [left, right] = split(points, run, worst.index);
                // The left half goes on last and is taken first, so the curves reach the chain in
                // the order of the points.
                waiting.push_back(right);
                waiting.push_back(left);
                continue;
            }
            greatest = std::max(greatest, worst.squared);
        }
        // Each curve adds its four points, so a joint appears twice: in a chain of two curves,
        // entries 3 and 4 are equal.
        chain.insert(chain.end(), cubic.begin(), cubic.end());
    }
    return greatest;
}

Cubic GenerateBezier(const std::vector<Point2d>& points, int first, int last, const std::vector<double>& parameters,
                     Point2d tangent1, Point2d tangent2)
{
    const Point2d start = points[first];
    const Point2d end = points[last];

    // The normal equations C * (handle1, handle2) = X of the least-squares problem.
    double c00 = 0.0, c01 = 0.0, c11 = 0.0, x0 = 0.0, x1 = 0.0;
    // b1 and b2 are the weights of the two controls. Each control is an end point plus its handle,
    // so its weight also counts towards that end; the residual is what the handles must still
    // explain. At t = 0.5 both weights are 0.375, and the residual is measured from the midpoint
    // of the chord.
    for (int i = first; i <= last; ++i) {
        const double t = parameters[i - first];
        const double s = 1.0 - t;
        const double b1 = 3.0 * t * s * s;
        const double b2 = 3.0 * t * t * s;
        const Point2d a1 = tangent1 * b1;
        const Point2d a2 = tangent2 * b2;
        const Point2d residual = points[i] - (start * (s * s * s + b1) + end * (b2 + t * t * t));
        c00 += a1.Dot(a1);
        c01 += a1.Dot(a2);
        c11 += a2.Dot(a2);
        x0 += a1.Dot(residual);
        x1 += a2.Dot(residual);
    }

    // Cramer's rule. A determinant of zero leaves both handles at zero, and the plain ones take
    // over whenever the ends differ.
    const double determinant = c00 * c11 - c01 * c01;
    const double handle1 = determinant == 0.0 ? 0.0 : (x0 * c11 - x1 * c01) / determinant;
    const double handle2 = determinant == 0.0 ? 0.0 : (c00 * x1 - c01 * x0) / determinant;
    // This also catches negative handles, which would lead out of the run. Measuring against the
    // chord makes the limit independent of scale.
    if (std::min(handle1, handle2) < ShortestHandleShare * start.Distance(end))
        return cubicWithPlainHandles(start, end, tangent1, tangent2);
    return {start, start + tangent1 * handle1, end + tangent2 * handle2, end};
}

// Steps of 3 and 1 give 0, 0.75 and 1. The result counts from 0, so point i has entry i - first.
// If the length is zero, all entries stay 0 and nothing is divided.
std::vector<double> ChordLengthParameterize(const std::vector<Point2d>& points, int first, int last)
{
    std::vector<double> parameters{0.0};
    for (int i = first + 1; i <= last; ++i)
        parameters.push_back(parameters.back() + points[i].Distance(points[i - 1]));
    if (const double length = parameters.back(); length > 0.0) {
        for (double& parameter : parameters)
            parameter /= length;
    }
    return parameters;
}

/// De Casteljau's construction, in place on a copy. A fit evaluates every point of a run once per split, so a cubic
/// stays on the stack.
Point2d EvaluateBezier(int degree, std::span<const Point2d> controls, double t)
{
    constexpr int StackDegree = 3;
    std::array<Point2d, StackDegree + 1> onStack;
    std::vector<Point2d> onHeap;
    std::span<Point2d> v;
    if (degree <= StackDegree) {
        v = std::span(onStack).first(degree + 1);
    } else {
        onHeap.resize(degree + 1);
        v = onHeap;
    }
    // `controls` must hold at least degree + 1 points.
    std::copy_n(controls.begin(), degree + 1, v.begin());
    // Each level blends neighbours into one point fewer. Going upwards, v[j + 1] is read before it
    // is overwritten. Values 0, 0, 3, 3 at t = 0.5 become 0, 1.5, 3, then 0.75, 2.25, then 1.5.
    for (int level = 1; level <= degree; ++level) {
        for (int j = 0; j <= degree - level; ++j)
            v[j] = v[j] * (1.0 - t) + v[j + 1] * t;
    }
    return v.front();
}
