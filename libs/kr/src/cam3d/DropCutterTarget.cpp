/*
 * Turns places in plan into samples at floor height and hands each to the virtual Drop, whose
 * answer goes unused here because a sample that is not raised keeps the floor. Whole paths are
 * split into jobs that run in parallel, and an index writes only its own point, so the drops need
 * no lock. Lines are sampled in order on the caller's thread.
 */
#include "cam3d/DropCutterTarget.h"

#include <algorithm>
#include <cmath>

#include "cam3d/SampleCount.h"
#include "foundation/ThreadPool.h"
#include "foundation/Tuning.h"
#include "foundation/progress.h"
#include "geometry/Angles.h"

namespace cam {
namespace {

constexpr int DropsPerJob = 1000;

/// Calls `drop(index)` for every index, in parallel, until the progress is killed.
template <typename Drop>
void dropInParallel(int count, kr::progress& progress, Drop drop)
{
    // Rounds up, so 2500 drops make three jobs, the last of 500, and no drops make none.
    kr::run_parallel((count + DropsPerJob - 1) / DropsPerJob, [&](int firstJob, int endJob) {
        // A job that has begun is finished, so a cancelled path mixes dropped and undropped
        // points.
        for (int job = firstJob; job < endJob && !progress.Killed(); ++job) {
            const int begin = job * DropsPerJob;
            const int end = std::min(count, begin + DropsPerJob);
            for (int i = begin; i < end; ++i)
                drop(i);
            progress.Step(end - begin);
        }
    });
    progress.Done();
}

CPolyline densified(const CPolyline& path, double step)
{
    CPolyline dense;
    dense.Reserve(CheckedSampleCount(path.LengthXY() / step + 2.0 * path.Size()));
    for (int i = 0; i < path.Size(); ++i) {
        dense.AddPoint(path[i]);
        if (i + 1 == path.Size())
            break;
        // Rounds to the nearest count, so the spacing can exceed the step: at a step of 1, a
        // segment of 2.4 becomes two parts of 1.2, and one under 1.5 gets no points between its
        // ends.
        const int parts = static_cast<int>(path[i].DistanceXY(path[i + 1]) / step + 0.5);
        for (int part = 1; part < parts; ++part)
            dense.AddPoint(path[i] + (path[i + 1] - path[i]) * (double(part) / parts));
    }
    return dense;
}

} // namespace

DropCutterTarget::DropCutterTarget()
    : refineCosine(std::cos(kr::DegreesToRadians(kr::tuning::DropTargetAngleDegrees())))
{
}

kr::cl_point DropCutterTarget::DropAt(const Point2d& place, const kr::drop_cutter& cutter, double z) const
{
    kr::cl_point sample = kr::cl_point::PathSample(Point(place, z));
    Drop(sample, cutter);
    return sample;
}

bool DropCutterTarget::DropPath(CPolyline& path, const kr::drop_cutter& cutter, double z, double step,
                                const std::shared_ptr<kr::progress>& progress) const
{
    path = densified(path, step);
    progress->Begin(path.Size());
    dropInParallel(path.Size(), *progress, [&](int i) { path[i] = DropAt(path[i].XY(), cutter, z).position; });
    return true;
}

bool DropCutterTarget::DropPath(ClPointList& path, const kr::drop_cutter& cutter, double z,
                                const std::shared_ptr<kr::progress>& progress) const
{
    const std::vector<kr::cl_point*> points(path.begin(), path.end());
    dropInParallel(static_cast<int>(points.size()), *progress, [&](int i) {
        points[i]->position.z = static_cast<float>(z);
        Drop(*points[i], cutter);
    });
    return true;
}

void DropCutterTarget::DropLine(ArenaAllocator& arena, ClPointList& out, const Point& from, const Point& to,
                                double step, const kr::drop_cutter& cutter, double z) const
{
    // A length of 10 at a step of 3 gives 4.33, hence five parts and six samples 2 apart.
    // Coincident ends still give one part and two samples.
    const int parts = CheckedSampleCount(std::ceil(from.DistanceXY(to) / step + 1.0));
    for (int i = 0; i <= parts; ++i)
        out.push_back(NewClPoint(arena, DropAt(from.XY() + (to - from).XY() * (double(i) / parts), cutter, z)));
}

void DropCutterTarget::DropLine(std::vector<kr::cl_point>& out, const Point& from, const Point& to, double step,
                                const kr::drop_cutter& cutter, double z) const
{
    // A length of 10 at a step of 3 gives samples at 0, 3, 6 and 9, and none at the far end.
    const int count = CheckedSampleCount(from.DistanceXY(to) / step + 1.0);
    Point2d heading = (to - from).XY();
    heading.Normalize();
    for (int i = 0; i < count; ++i)
        out.push_back(DropAt(from.XY() + heading * (i * step), cutter, z));
}

} // namespace cam
