/*
 * Samples the heights of a cutter over a grid and keeps them for later queries. Build returns
 * early if the net already satisfies the request; otherwise it lays out the grid, drops along each
 * row and then refines the columns. The rows must be complete first, because a column is put
 * together from the nodes that the rows stored. Heights on the grid are held once, in the nodes,
 * while the points that refinement adds are held apart for each row and column. Row and Column
 * merge the two again. The parallel work needs no locks of its own on these lists, since each task
 * writes only to the entries of its own line.
 */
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
double forEachLine(ThreadPool& pool, int count, progress& progress, Work work)
{
    const Stopwatch stopwatch;
    parallel_for(pool, count, [&](int begin, int end) {
        // A cancellation is noticed between lines, not within one, and the lines not yet begun
        // keep their empty entries.
        for (int i = begin; i < end && !progress.Killed(); ++i) {
            work(i);
            progress.Step();
        }
    });
    return stopwatch.Seconds();
}

/// The points of the grid and those between them, in the order of their coordinate.
template <typename GridPointAt>
cl_net::Line interleaved(int count, GridPointAt gridPointAt, const cl_net::Line& extras, float Pointf::*coordinate)
{
    // Merges two sequences that must both be in rising order already. Grid points at 0, 1 and 2
    // with extras at 0.5 and 2.5 give 0, 0.5, 1, 2, 2.5, where the last comes from the final copy.
    // An extra level with a grid point goes after it.
    cl_net::Line line(count + extras.size());
    auto next = line.begin();
    auto extra = extras.begin();
    for (int i = 0; i < count; ++i) {
        const cl_point point = gridPointAt(i);
        while (extra != extras.end() && extra->position.*coordinate < point.position.*coordinate)
            *next++ = *extra++;
        *next++ = point;
    }
    std::copy(extra, extras.end(), next);
    return line;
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

    // Cleared before the request is replaced, so that if the layout throws for an absurd grid, the
    // next Build does not take the net for a finished one.
    complete = false;
    request = std::move(wanted);
    LayOutGrid();
    const bool rowsDone = Sample(*progress);
    // A cancellation during the columns still returns true, but leaves this false, so that the
    // next Build samples again.
    complete = !progress->Killed();
    progress->Finish();

    constexpr double Megabyte = 1 << 20;
    const double bytes = double(sizeof(*this) + sizeof(Node) * RowCount() * ColumnCount() +
                                sizeof(cl_point) * (pointCount(rowExtras) + pointCount(columnExtras)));
    std::cout << fmt::format("clNet memory use: {:g}MB\nCLNet::Build: {:.4f} seconds\n", bytes / Megabyte,
                             stopwatch.Seconds());
    return rowsDone;
}

bool cl_net::Satisfies(const Request& wanted) const
{
    // The tolerance may be looser than the one held: a net refined to 0.001 also serves a request
    // for 0.01, but not one for 0.0001.
    return complete && wanted.target == request.target && wanted.box == request.box && wanted.step == request.step &&
           wanted.cutter == request.cutter && wanted.floor == request.floor &&
           wanted.refinementTolerance >= request.refinementTolerance;
}

void cl_net::LayOutGrid()
{
    const Point size = request.box.Size();
    // A width of 10 with a step of 3 gives floor(3.83) + 1 = 4 columns, at 0, 3, 6 and 9. The same
    // depth gives 5 rows, the last at 12.
    const int columnCount = cam::CheckedSampleCount(std::floor(size.x / request.step + 0.5) + 1.0);
    const int rowCount = cam::CheckedSampleCount(std::floor(size.y / request.step + 0.5) + 2.0);
    // Two counts that are acceptable by themselves can still have too large a product, so that is
    // checked too, before anything is allocated.
    cam::CheckedSampleCount(double(columnCount) * rowCount);

    gridBox = request.box;
    // With 4 columns of step 3 the box reaches to 12, one step past the last column at 9. DropRow
    // drops up to that end, and Slice closes its open runs there.
    gridBox.Include(request.box.min + Point(columnCount, rowCount, 0.0) * request.step);
    // Assigning also discards what an earlier build left. The sizes of the two lists of extras are
    // from here on what RowCount and ColumnCount return.
    nodes.assign(rowCount, {});
    rowExtras.assign(rowCount, {});
    columnExtras.assign(columnCount, {});
}

bool cl_net::Sample(progress& progress)
{
    progress.Begin(RowCount() + ColumnCount());
    ThreadPool pool;
    const double rowSeconds = forEachLine(pool, RowCount(), progress, [this](int row) { DropRow(row); });
    // Rows that were skipped have no nodes, so GridPoint would read past their end if the columns
    // went ahead.
    if (progress.Killed())
        return false;
    const double columnSeconds =
        forEachLine(pool, ColumnCount(), progress, [this](int i) { columnExtras[i] = Refinements(Column(i)); });

    const double gridPoints = double(ColumnCount()) * RowCount();
    const auto density = [&](const std::vector<Line>& extras) {
        const double points = gridPoints + double(pointCount(extras));
        return fmt::format("{:.0f} points ({:.1f}x the grid)", points, points / std::max(gridPoints, 1.0));
    };
    LogInfo(fmt::format("cl_net::Build - {} x {} grid ({:.0f} points), step {:.4f} to {:.4f} mm", ColumnCount(),
                        RowCount(), gridPoints, request.step, request.refinementSpacing));
    LogInfo(fmt::format("cl_net::Build -   rows: dropped and refined in {:.3f} s, {}", rowSeconds, density(rowExtras)));
    LogInfo(fmt::format("cl_net::Build -   columns: refined in {:.3f} s, {}", columnSeconds, density(columnExtras)));
    return true;
}

void cl_net::DropRow(int row)
{
    // Computed from the index rather than by adding steps up, so that rounding errors do not
    // accumulate and GridPoint finds the same place again.
    const double y = gridBox.min.y + row * request.step;
    Line line;
    line.reserve(ColumnCount() + 1);
    request.target->DropLine(line, {gridBox.min.x, y, gridBox.min.z}, {gridBox.max.x, y, gridBox.min.z}, request.step,
                             request.cutter, request.floor);
    // The line may have one point more than there are columns, which counts among its extras.
    nodes[row].reserve(ColumnCount());
    for (int column = 0; column < ColumnCount(); ++column) {
        // The checked access throws if the target returns fewer points than there are columns,
        // instead of reading past the end.
        cl_point& point = line.at(column);
        // The mark lets Refinements tell the points already held in the nodes from those to keep
        // as extras.
        point.rowSample = true;
        nodes[row].push_back(Node{point.position.z, point.slope, point.contact, point.noContact});
    }
    rowExtras[row] = Refinements(std::move(line));
}

cl_net::Line cl_net::Refinements(Line line) const
{
    // The refinement gets a progress of its own, so the shared one advances by exactly one step
    // for each line.
    request.target->RefinePath(line, request.refinementSpacing, request.cutter, request.floor,
                               request.refinementTolerance, minimumDeviation, progress::Create());
    std::erase_if(line, [](const cl_point& point) { return point.rowSample; });
    // Erasing keeps the capacity for the whole line, which would otherwise stay allocated for as
    // long as the net holds the extras.
    line.shrink_to_fit();
    return line;
}

inline cl_point cl_net::GridPoint(int column, int row) const
{
    // The node holds no place, so x and y come from the indices. The row sample mark is set again
    // because Refinements must remove these points from a column as well.
    const Node& node = nodes[row][column];
    cl_point point = cl_point::PathSample({gridBox.min.XY() + Point2d(column, row) * request.step, node.z});
    point.slope = node.slope;
    point.contact = node.contact;
    point.noContact = node.noContact;
    point.rowSample = true;
    return point;
}

cl_net::Line cl_net::Row(int row) const
{
    return interleaved(
        ColumnCount(), [&](int column) { return GridPoint(column, row); }, rowExtras[row], &Pointf::x);
}

cl_net::Line cl_net::Column(int column) const
{
    // When Sample calls this, the extras of the column are still empty, so it refines the bare
    // grid points.
    return interleaved(
        RowCount(), [&](int row) { return GridPoint(column, row); }, columnExtras[column], &Pointf::y);
}

} // namespace kr
