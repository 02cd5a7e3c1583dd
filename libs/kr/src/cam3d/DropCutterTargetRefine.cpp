// The two ways in which a drop target adds samples to a dropped path.

#include "cam3d/DropCutterTarget.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "foundation/ThreadPool.h"
#include "foundation/Tuning.h"
#include "foundation/progress.h"
#include "machining/Tolerance.h"

namespace cam {
namespace {

constexpr double SlopeLimit = kr::tuning::RefineSlopeLimit();

/// What both refinements need to make a new sample.
struct Sampler {
    // The midpoint is dropped from the floor, not from the mean height of the ends, so a dip
    // between two high samples is found as well as a peak.
    kr::cl_point between(const Point& a, const Point& b) const
    {
        return target.DropAt((a.XY() + b.XY()) / 2.0, cutter, floor);
    }

    const DropCutterTarget& target;
    const kr::drop_cutter& cutter;
    double floor;
    double step; ///< segments up to this long are never halved
};

/// The cosine of the bend at `b` of the path unrolled into a vertical plane.
double profileCosine(const Point& a, const Point& b, const Point& c)
{
    // Only the run and the change in height count, so a turn in plan does not register as a bend.
    const Point2d in(a.DistanceXY(b), b.z - a.z);
    const Point2d out(b.DistanceXY(c), c.z - b.z);
    // The absolute value lets a sharp peak pass for nearly straight: up 10 and down 10 over runs
    // of 1 gives 99/101, about 0.98. That is why refineAround tests the slopes too. Coincident
    // points give NaN, which fails its test for straightness, so it goes on to the segments.
    return std::abs(in.Dot(out)) / (in.Length() * out.Length());
}

double slope(const Point& a, const Point& b)
{
    const double run = a.DistanceXY(b);
    // Without a run, the slope counts as that of a 45 degree flank instead of being divided by
    // zero.
    return run == 0.0 ? 1.0 : std::abs(b.z - a.z) / run;
}

/// Refines a list by the angles of its profile.
class BendRefiner {
public:
    using Place = ClPointList::iterator;

    BendRefiner(const Sampler& sampler, ArenaAllocator& arena, double straightCosine)
        : sampler(sampler), arena(arena), straightCosine(straightCosine)
    {
    }

    /// The ends have only one neighbour, so no bend would ever show there.
    void halveEnds(ClPointList& path) const
    {
        // Inserting goes before the given place, and the place is looked up anew each time, so the
        // halving closes in on the end. A first segment of 8 gets points at 4, 2 and 1, unless the
        // step stops it sooner.
        constexpr int Halvings = 3;
        for (int i = 0; i < Halvings; ++i)
            halve(path, std::next(path.begin()));
        for (int i = 0; i < Halvings; ++i)
            halve(path, std::prev(path.end()));
    }

    void refineInterior(ClPointList& path, kr::progress& progress) const
    {
        // Needs at least two points. Inserting into a list leaves its iterators valid, so the loop
        // carries on from its place and also visits the points that were added after it.
        for (Place place = std::next(path.begin()); std::next(place) != path.end() && progress.Step(); ++place)
            refineAround(path, place);
    }

    void refineAround(ClPointList& path, Place place) const
    {
        const Place next = std::next(place);
        const Point before = at(std::prev(place));
        const Point here = at(place);
        const Point after = at(next);
        if (profileCosine(before, here, after) > straightCosine && slope(before, here) < SlopeLimit &&
            slope(here, after) < SlopeLimit)
            return;
        refineSegment(path, place);
        refineSegment(path, next);
    }

private:
    static Point at(Place place) { return (*place)->position; }

    void halve(ClPointList& path, Place end) const
    {
        const Point from = at(std::prev(end));
        if (from.DistanceXY(at(end)) > sampler.step)
            path.insert(end, NewClPoint(arena, sampler.between(from, at(end))));
    }

    void refineSegment(ClPointList& path, Place end) const
    {
        // About 0.008 degrees. A new sample that lies this nearly on the line between its
        // neighbours tells nothing new, and is kept only on a steep segment.
        constexpr double InLineCosine = 0.99999999;
        const Point from = at(std::prev(end));
        const Point to = at(end);
        if (from.DistanceXY(to) <= sampler.step)
            return;
        const kr::cl_point sample = sampler.between(from, to);
        const Point middle = sample.position;
        // Single precision runs out of places between the ends before a very small step is reached.
        if (middle.DistanceXY(from) == 0.0 || middle.DistanceXY(to) == 0.0)
            return;
        if (profileCosine(from, middle, to) < InLineCosine || slope(from, to) > SlopeLimit) {
            const Place inserted = path.insert(end, NewClPoint(arena, sample));
            // The recursion ends because the halves shrink to the step: a segment of 8 at a step
            // of 1 goes to 4, 2 and 1. It stays between the two ends, so the caller's other
            // segment is untouched.
            if (middle.DistanceXY(to) > sampler.step)
                refineAround(path, inserted);
        }
    }

    Sampler sampler;
    ArenaAllocator& arena;
    double straightCosine;
};

/// Moves all but the last point into lists that threads can refine apart. Each also ends with the next one's start.
std::vector<ClPointList> takeChunks(ClPointList& path)
{
    constexpr std::size_t ChunkSize = 100;
    std::vector<ClPointList> chunks;
    while (path.size() > 1) {
        ClPointList& chunk = chunks.emplace_back();
        // Moves the list nodes without copying the records, and leaves the path's last point
        // behind. From 250 points come chunks of 101, 101 and 50, each counting the shared point
        // that is added next.
        chunk.splice(chunk.end(), path, path.begin(), std::next(path.begin(), std::min(ChunkSize, path.size() - 1)));
        // Two chunks now point to one record. Refining reads positions and inserts new records but
        // changes no existing one, so two threads may hold it.
        chunk.push_back(path.front());
    }
    return chunks;
}

/// Undoes `takeChunks`, and returns the places where two chunks meet.
std::vector<ClPointList::iterator> restoreChunks(std::vector<ClPointList>& chunks, ClPointList& path)
{
    std::vector<ClPointList::iterator> seams;
    for (ClPointList& chunk : chunks) {
        chunk.pop_back();
        // Until the first chunk is back, the path holds only its last point. The start of that
        // chunk is the start of the whole path and has no neighbour before it, so it is no seam.
        if (path.size() > 1)
            seams.push_back(chunk.begin());
        path.splice(std::prev(path.end()), chunk);
    }
    return seams;
}

/// Builds a sequence of samples that keeps within a tolerance of the surface.
class DeviationRefiner {
public:
    DeviationRefiner(const Sampler& sampler, double tolerance, double keepDeviation)
        : sampler(sampler), tolerance(tolerance), keepDeviation(keepDeviation)
    {
    }

    /// Appends the sample, after those that are needed on the way to it.
    void add(const kr::cl_point& sample, int depth = 0)
    {
        // Limits the samples between two given ones to 16,384 pieces, which is 2 to the power of
        // 14, however rough the surface.
        constexpr int MaxDepth = 14;
        if (samples.empty() || depth >= MaxDepth)
            return samples.push_back(sample);
        // Measured from the last sample appended, which is what makes the recursion below work:
        // adding the midpoint leaves it last, so the second half starts there.
        const Point from = samples.back().position;
        const Point to = sample.position;
        const double run = from.DistanceXY(to);
        if (run <= sampler.step)
            return samples.push_back(sample);

        const kr::cl_point midpoint = sampler.between(from, to);
        const Point middle = midpoint.position;
        const double deviation = distanceToChord(from, to, middle);
        // True at a peak or a dip, and also where just one half is level: heights 1, 1, 2 count as
        // a turn. With a tolerance of 0.01 and a `keepDeviation` of 0.002, a middle that is off by
        // 0.005 is then kept, but dropped on a plain slope.
        const bool turns = (from.z <=> middle.z) != (middle.z <=> to.z);
        if (deviation < keepDeviation || (!turns && deviation < tolerance))
            return samples.push_back(sample);

        const double rise = std::max(std::abs(from.z - middle.z), std::abs(to.z - middle.z));
        const bool steep = rise / std::max(kr::ShapeEpsilon, run / 2.0) > SlopeLimit;
        if ((steep || deviation > std::max(tolerance, kr::ShapeEpsilon)) && sampler.step < run / 2.0) {
            add(midpoint, depth + 1);
            add(sample, depth + 1);
        } else {
            samples.push_back(midpoint);
            samples.push_back(sample);
        }
    }

    std::vector<kr::cl_point> samples;

private:
    static double distanceToChord(const Point& from, const Point& to, const Point& point)
    {
        constexpr double ShortestChordSquared = 1e-5;
        const Point chord = to - from;
        // The lower bound avoids dividing by zero when the ends coincide, and the clamp below
        // measures to the nearer end when the point lies past the chord.
        const double along = (point - from).Dot(chord) / std::max(chord.LengthSquared(), ShortestChordSquared);
        return point.Distance(from + chord * std::clamp(along, 0.0, 1.0));
    }

    Sampler sampler;
    double tolerance;
    double keepDeviation;
};

} // namespace

bool DropCutterTarget::RefinePath(ArenaAllocator& arena, ClPointList& path, double step, const kr::drop_cutter& cutter,
                                  double z, const std::shared_ptr<kr::progress>& progress) const
{
    constexpr std::size_t FewestPoints = 4;
    if (path.size() < FewestPoints) {
        progress->Finish();
        return true;
    }

    const BendRefiner refiner({*this, cutter, z, step}, arena, refineCosine);
    refiner.halveEnds(path);
    // Counted after the ends are halved and before the chunks are taken, which leaves a single
    // point in the path.
    const std::size_t pointCount = path.size();
    std::vector<ClPointList> chunks = takeChunks(path);
    progress->Begin(static_cast<int>(pointCount + chunks.size() + 1));
    kr::run_parallel(static_cast<int>(chunks.size()), [&](int begin, int end) {
        for (int i = begin; i < end; ++i)
            refiner.refineInterior(chunks[i], *progress);
    });
    // The path is whole again before the first seam is refined, so cancelling here loses no
    // points. A seam was an end in both of its chunks, and so has not yet been tested against both
    // neighbours.
    for (const auto seam : restoreChunks(chunks, path)) {
        if (!progress->Step())
            break;
        refiner.refineAround(path, seam);
    }
    progress->Done();
    return true;
}

bool DropCutterTarget::RefinePath(std::vector<kr::cl_point>& samples, double step, const kr::drop_cutter& cutter,
                                  double z, double tolerance, double keepDeviation,
                                  const std::shared_ptr<kr::progress>& progress) const
{
    DeviationRefiner refiner({*this, cutter, z, step}, tolerance, keepDeviation);
    refiner.samples.reserve(samples.size());
    progress->Begin(static_cast<int>(samples.size()));
    for (const kr::cl_point& sample : samples) {
        refiner.add(sample);
        progress->Step();
    }
    progress->Finish();
    // Replaced only now, because the loop reads the old samples while the new ones grow.
    samples = std::move(refiner.samples);
    return true;
}

} // namespace cam
