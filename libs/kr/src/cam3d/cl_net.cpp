#include "cam3d/cl_net.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include <fmt/format.h>

#include "cam3d/SampleCount.h"
#include "foundation/Log.h"
#include "foundation/Stopwatch.h"
#include "foundation/ThreadPool.h"
#include "foundation/progress.h"

namespace kr {
namespace {

std::size_t pointCount(const std::vector<cl_net::Line>& lines)
{
    std::size_t count = 0;
    for (const cl_net::Line& line : lines)
        count += line.size();
    return count;
}

/// Calls `work(index)` in parallel, with a step of the progress each, and returns the seconds that this took.
template <typename Work>
double forEachLine(ThreadPool& pool, std::size_t count, progress& progress, Work work)
{
    const Stopwatch stopwatch;
    parallel_for(pool, static_cast<int>(count), [&](int begin, int end) {
        for (int i = begin; i < end && !progress.Killed(); ++i) {
            work(i);
            progress.Step();
        }
    });
    return stopwatch.Seconds();
}

} // namespace

bool cl_net::Build(std::shared_ptr<cam::DropCutterTarget> target, const Bounds& box, double step,
                   double refinementSpacing, const drop_cutter& cutter, double floor, double refinementTolerance,
                   const std::shared_ptr<progress>& progress)
{
    const Stopwatch stopwatch;
    Request wanted{std::move(target), box, step, refinementSpacing, cutter, floor, refinementTolerance};
    if (Satisfies(wanted)) {
        progress->Finish();
        return true;
    }

    complete = false;
    request = std::move(wanted);
    LayOutGrid();
    const bool rowsDone = Sample(*progress);
    complete = !progress->Killed();
    progress->Finish();

    constexpr double kMegabyte = 1 << 20;
    const double bytes = double(sizeof(*this) + sizeof(cl_point) * (pointCount(rows) + pointCount(columns)));
    std::cout << fmt::format("clNet memory use: {:g}MB\nCLNet::Build: {:.4f} seconds\n", bytes / kMegabyte,
                             stopwatch.Seconds());
    return rowsDone;
}

bool cl_net::Satisfies(const Request& wanted) const
{
    return complete && wanted.target == request.target && wanted.box == request.box && wanted.step == request.step &&
           wanted.cutter == request.cutter && wanted.floor == request.floor &&
           wanted.refinementTolerance >= request.refinementTolerance;
}

void cl_net::LayOutGrid()
{
    const Point size = request.box.Size();
    const int columnCount = cam::CheckedSampleCount(std::floor(size.x / request.step + 0.5) + 1.0);
    const int rowCount = cam::CheckedSampleCount(std::floor(size.y / request.step + 0.5) + 2.0);
    cam::CheckedSampleCount(double(columnCount) * rowCount);

    gridBox = request.box;
    gridBox.Include(request.box.min + Point(columnCount, rowCount, 0.0) * request.step);
    rows.assign(rowCount, Line());
    columns.assign(columnCount, Line(rowCount, cl_point::PathSample(Point())));
}

bool cl_net::Sample(progress& progress)
{
    progress.Begin(static_cast<int>(rows.size() + columns.size()));
    ThreadPool pool;
    const double rowSeconds = forEachLine(pool, rows.size(), progress, [this](int row) { DropRow(row); });
    if (progress.Killed())
        return false;
    const double columnSeconds = forEachLine(pool, columns.size(), progress, [this](int i) { Refine(columns[i]); });

    const double gridPoints = double(columns.size() * rows.size());
    const auto density = [&](const std::vector<Line>& lines) {
        const std::size_t points = pointCount(lines);
        return fmt::format("{} points ({:.1f}x the grid)", points, double(points) / std::max(gridPoints, 1.0));
    };
    LogInfo(fmt::format("cl_net::Build - {} x {} grid ({:.0f} points), step {:.4f} to {:.4f} mm", columns.size(),
                        rows.size(), gridPoints, request.step, request.refinementSpacing));
    LogInfo(fmt::format("cl_net::Build -   rows: dropped and refined in {:.3f} s, {}", rowSeconds, density(rows)));
    LogInfo(fmt::format("cl_net::Build -   columns: refined in {:.3f} s, {}", columnSeconds, density(columns)));
    return true;
}

/// Also hands each column its point of this row, which no other thread writes.
void cl_net::DropRow(int row)
{
    Line& line = rows[row];
    const double y = gridBox.min.y + row * request.step;
    line.reserve(columns.size() + 1);
    request.target->DropLine(line, {gridBox.min.x, y, gridBox.min.z}, {gridBox.max.x, y, gridBox.min.z}, request.step,
                             request.cutter, request.floor);
    for (cl_point& point : line)
        point.rowSample = true;
    for (std::size_t column = 0; column < std::min(line.size(), columns.size()); ++column)
        columns[column][row] = line[column];
    Refine(line);
}

void cl_net::Refine(Line& line) const
{
    request.target->RefinePath(line, request.refinementSpacing, request.cutter, request.floor,
                               request.refinementTolerance, minimumDeviation, progress::Create());
}

} // namespace kr
