/*
 * Thins a polyline in place to within a tolerance, with progress that can be cancelled. Very long
 * input first loses the points that hover on one segment; then exact repeats go, and a splitting
 * pass marks what else can be dropped. Each pass collects its marks before it removes anything, so
 * indices stay valid while points are judged. The chunked form treats pieces of the polyline
 * independently in parallel and joins the results.
 */
#include "geometry/CPolyline.h"

#include "foundation/ThreadPool.h"
#include "foundation/progress.h"
#include "geometry/SplitRule.h"

using namespace kr::detail;

namespace {

/// Longer polylines are thinned in one linear pass before they are split.
constexpr int PrePassThreshold = 100'000;
/// Bounds the cost of the first splits on very long input.
constexpr std::size_t LongestRange = 500'000;

/// Marks runs of points that mill about on the segment before them. Gives no marks when cancelled.
std::optional<Marks> markDwellingRuns(const std::vector<Point>& points, double tolerance, const kr::progress& progress)
{
    // The comparison is strict, so a tolerance of zero marks nothing.
    const auto liesOn = [&](std::size_t from, std::size_t to, const Point& p) {
        const Point foot = footOnSegment(points[from], points[to], p, ShortestSegmentSquared);
        return p.DistanceSquared(foot) < tolerance * tolerance;
    };

    Marks marks(points.size(), false);
    for (std::size_t anchor = 0; anchor + 3 < points.size();) {
        if (progress.Killed())
            return std::nullopt;
        // The run grows to `last`. For x = 0, 10, 9.9, 10, 20 on a line and a tolerance of 0.5 it
        // stops at index 3; points 1 and 2 are marked, 0 and 3 stay.
        std::size_t last = anchor + 1;
        while (last + 1 < points.size() && liesOn(anchor, anchor + 1, points[last + 1]))
            ++last;
        if (last == anchor + 1) {
            ++anchor;
            continue;
        }
        // The tip of an out-and-back move lies far from the step that would replace it, and must stay.
        if (std::all_of(&points[anchor + 1], &points[last], [&](const Point& p) { return liesOn(anchor, last, p); }))
            std::fill(&marks[anchor + 1], &marks[last], true);
        anchor = last + 1;
    }
    return marks;
}

// Compares neighbours only: a path that comes back later to the same place keeps both points.
void removeExactRepeats(std::vector<Point>& points)
{
    const auto same = [](const Point& a, const Point& b) { return a.IsExactlyEqual(b); };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
}

// Neighbouring ranges share their end point, so no segment is left out: 1,200,000 points give 0 to
// 500,000, 500,000 to 1,000,000 and 1,000,000 to 1,199,999. Fewer than 2 points give no range.
std::vector<Range> startingRanges(std::size_t pointCount)
{
    std::vector<Range> ranges;
    for (std::size_t first = 0; first + 1 < pointCount; first += LongestRange)
        ranges.push_back({first, std::min(first + LongestRange, pointCount - 1)});
    return ranges;
}

} // namespace

int CPolyline::Simplify(double tolerance, const std::shared_ptr<kr::progress>& progress)
{
    if (Size() <= 2)
        return 0;
    progress->Begin(Size());

    int removed = 0;
    if (Size() > PrePassThreshold) {
        // The tolerance gets squared, so a negative one would act like a positive one without the
        // clamp.
        if (const auto marks = markDwellingRuns(points, std::max(tolerance, 0.0) / 2.0, *progress))
            removed = removeMarked(points, *marks);
        if (progress->Killed())
            return removed;
    }
    removeExactRepeats(points);
    if (progress->Killed())
        return 0;

    std::size_t settled = 0;
    // A call with 0 segments only asks whether to go on; the others add to the settled count and
    // report its share.
    const auto marks = markRemovable(points, startingRanges(points.size()), tolerance, [&](std::size_t segments) {
        settled += segments;
        return segments == 0 ? !progress->Killed() : progress->SetFraction(double(settled) / double(points.size()));
    });
    if (!marks)
        return 0;
    removed += removeMarked(points, *marks);
    progress->Done();
    return removed;
}

int CPolyline::Simplify(double tolerance)
{
    return Size() <= 2 ? 0 : Simplify(tolerance, kr::progress::Create());
}

int CPolyline::SimplifyChunked(double tolerance, const std::shared_ptr<kr::progress>& progress, int chunkSize)
{
    const int before = Size();
    // A useless chunk size means one chunk. The lower limit of 1 keeps the division below valid
    // for an empty polyline.
    if (chunkSize <= 0 || chunkSize > before)
        chunkSize = std::max(before, 1);
    // Rounds up: 10 points in chunks of 4 make 3 chunks, the last with 2 points.
    const int chunks = (before + chunkSize - 1) / chunkSize;
    progress->Split(chunks);

    std::vector<CPolyline> parts(chunks);
    // Each task writes only its own element of `parts`, which already has its full size, so no
    // lock is needed. Chunks share no points, and the segment between two chunks is not examined.
    kr::run_parallel(chunks, [&](int first, int last) {
        for (int i = first; i < last && !progress->Killed(); ++i) {
            parts[i].Points().assign(begin() + i * chunkSize, begin() + std::min(before, (i + 1) * chunkSize));
            parts[i].Simplify(tolerance, progress->Child(i));
            progress->Child(i)->Finish();
        }
    });
    // After a cancel the polyline stays as it was and the result is 0. Otherwise the parts are
    // joined by index, whichever finished first.
    if (!progress->Killed()) {
        CPolyline simplified;
        for (const CPolyline& part : parts)
            simplified.Append(part);
        *this = std::move(simplified);
    }
    progress->Finish();
    return before - Size();
}
