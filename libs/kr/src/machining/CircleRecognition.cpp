/*
 * Decides whether an outline is a circle and finds its centre and radius. FitCircle first drops
 * outlines with too few points or a box that is not nearly square, then searches a grid around the
 * middle of the box for the centre from which the points' distances vary least. The mean distance
 * from there is the radius, and a last test looks at the length of the chords.
 */
#include "machining/CircleRecognition.h"

#include <cmath>

namespace {

/// The centre is sought this many steps of a quarter tolerance around the middle of the box.
constexpr int SearchSteps = 10;
constexpr double MaxBoxDifference = 2.5; // tolerances
constexpr double MaxChordRatio = 1.25;
constexpr double FullTurn = 6.28318;

Point2d bestCentre(const CPolyline2d& outline, const Point2d& around, double spacing)
{
    Point2d best = around;
    double leastDeviation = MeanDeviation(outline, best);
    // With a tolerance of 0.01 the spacing is 0.0025, so offsets run from -0.025 to 0.0225. Each
    // of the 400 candidates walks the whole outline twice.
    for (int row = -SearchSteps; row < SearchSteps; ++row) {
        for (int column = -SearchSteps; column < SearchSteps; ++column) {
            const Point2d candidate = around + Point2d(column, row) * spacing;
            const double deviation = MeanDeviation(outline, candidate);
            // Strictly less, so on a tie the earlier centre stays, beginning with the middle of
            // the box.
            if (deviation < leastDeviation) {
                leastDeviation = deviation;
                best = candidate;
            }
        }
    }
    return best;
}

/// False when some chord is much longer than that of a regular polygon with as many sides.
bool isEvenlySpread(const CPolyline2d& outline, double radius)
{
    // A repeated closing point adds no side: nine points of a closed octagon make 8 chords. At
    // radius 10 a regular chord is 7.65, so the limit is 9.57. For an open outline the modulo
    // below supplies the closing chord.
    const int chords = outline.First() == outline.Last() ? outline.Size() - 1 : outline.Size();
    const double longest = MaxChordRatio * 2.0 * radius * std::sin(FullTurn / chords * 0.5);
    for (int i = 0; i < chords; ++i) {
        if (outline[i].Distance(outline[(i + 1) % outline.Size()]) > longest)
            return false;
    }
    return true;
}

} // namespace

bool RecognizeCircle(CircleRecognition& record, const CPolyline2d& outline, double tolerance)
{
    return FitCircle(outline, tolerance, record.minPoints, record.centre, record.radius);
}

bool FitCircle(const CPolyline2d& outline, double tolerance, int minPoints, Point2d& centre, double& radius)
{
    if (outline.IsEmpty() || outline.Size() < minPoints)
        return false;
    const Bounds2d box = outline.GetBounds();
    if (std::abs(box.Width() - box.Height()) > MaxBoxDifference * tolerance)
        return false;

    // Both results are written before the last test, so they can have changed even when the answer
    // is false.
    centre = bestCentre(outline, box.Center(), tolerance / 4.0);
    radius = MeanDistance(outline, centre);
    // The deviation looks at points alone, so a circle with a piece cut off straight would pass
    // it; the long chord gives that away.
    return MeanDeviation(outline, centre) <= tolerance && isEvenlySpread(outline, radius);
}

double MeanDistance(const CPolyline2d& outline, const Point2d& centre)
{
    double sum = 0.0;
    for (const Point2d& point : outline)
        sum += point.Distance(centre);
    return outline.IsEmpty() ? 0.0 : sum / outline.Size();
}

double MeanDeviation(const CPolyline2d& outline, const Point2d& centre)
{
    const double mean = MeanDistance(outline, centre);
    double sum = 0.0;
    for (const Point2d& point : outline)
        sum += std::abs(point.Distance(centre) - mean);
    return outline.IsEmpty() ? 0.0 : sum / outline.Size();
}
