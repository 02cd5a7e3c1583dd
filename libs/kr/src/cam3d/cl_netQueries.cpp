// What a built cutter-location net can be asked.

#include "cam3d/cl_net.h"

#include <algorithm>
#include <cmath>

#include "cam3d/area_model.h"
#include "geometry/Angles.h"

namespace kr {
namespace {

/// The code of a direction along a row or a column; one more means against it.
constexpr unsigned AlongRow = 1;
// Starts at 3 because a row uses both 1 and 2; a column then uses 3 and 4.
constexpr unsigned AlongColumn = 3;

bool isBelow(const cl_point& point, double height)
{
    // A point exactly at the height is not below it, so it counts as inside a run.
    return point.position.z < height;
}

/// Where the segment between two points, of which one is below the height, reaches it.
Point crossing(const Point& a, const Point& b, double height)
{
    // The heights cannot be equal, as just one of them is below the height, so the division is
    // sound. From z = 2 to z = 6 a height of 3 is reached a quarter of the way along.
    return a + (b - a) * ((height - a.z) / (b.z - a.z));
}

/// Calls `add(start, end)` for each stretch of the line at or above the height. One still open ends at `limit`.
template <typename Add>
void forEachRun(const cl_net::Line& line, double height, const Point& limit, Add add)
{
    if (line.size() < 2)
        return;
    // Heights of 5, 1 and 5 at x = 0, 1 and 2, cut at 3, give one run from 0 to 0.5 and another
    // from 1.5 to the limit.
    Point start = line.front().position;
    bool inside = !isBelow(line.front(), height);
    for (std::size_t i = 1; i < line.size(); ++i) {
        // The point lies on the same side as the one before, so the run or gap goes on.
        if (isBelow(line[i], height) != inside)
            continue;
        const Point border = crossing(line[i - 1].position, line[i].position, height);
        if (inside)
            add(start, border);
        start = border;
        inside = !inside;
    }
    if (inside)
        add(start, limit);
}

Point unit(Point vector)
{
    vector.Normalize();
    return vector;
}

void addCrossings(const cl_net::Line& line, unsigned along, double height, std::list<cl_point>& out)
{
    for (std::size_t i = 1; i < line.size(); ++i) {
        const cl_point& from = line[i - 1];
        const cl_point& to = line[i];
        if (isBelow(from, height) == isBelow(to, height))
            continue;
        cl_point point(Pointf(crossing(from.position, to.position, height)));
        point.noContact = true;
        // A segment that starts below the height rises, so it falls against the line's direction.
        // A row that rises through the height gets 2, one that falls through it gets 1.
        point.code = isBelow(from, height) ? along + 1 : along;
        // The level part of the unit direction is the cosine of its incline: 1 when flat, 0.6 for
        // a rise of 4 over 3. That is the same measure as the z of a unit normal, so it can be
        // compared with the slopes of the two samples, and the smallest stands for the steepest.
        const double level = unit(Point(to.position) - Point(from.position)).XY().Length();
        const auto ownSlope = static_cast<std::uint32_t>(std::min(level, 1.0) * cl_point::SlopeScale + 0.5);
        point.slope = std::min<std::uint32_t>({ownSlope, from.slope, to.slope});
        out.push_back(point);
    }
}

void addCorners(const cl_net::Line& line, unsigned along, double cosine, std::list<cl_point>& out)
{
    // The first and last points have no neighbour on one side, so they cannot be corners.
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        // One neighbour with contact is enough to go on.
        if (line[i - 1].noContact && line[i + 1].noContact)
            continue;
        const Point in = unit(Point(line[i].position) - Point(line[i - 1].position));
        const Point onward = unit(Point(line[i + 1].position) - Point(line[i].position));
        // True when the line turns upward. Going level along x and then up at 45 degrees, both
        // cross products point along negative y, so their dot product is positive; turning down
        // instead makes it negative.
        const bool concave = in.Cross({0.0, 0.0, 1.0}).Dot(in.Cross(onward)) > 0.0;
        if (concave && in.Dot(onward) < cosine) {
            out.push_back(line[i]);
            // Compares the sum of both climbs with zero. Coming down steeply and going on level
            // falls overall and gets the plain code, as a falling segment does in addCrossings.
            out.back().code = onward.z > -in.z ? along + 1 : along;
        }
    }
}

} // namespace

bool cl_net::Slice(iarea_model& model, double height) const
{
    model.Setup(gridBox.min.x, gridBox.min.y, ColumnCount(), RowCount(), request.step);
    // The first samples are rounded to single precision, which must not leave a sliver along the border uncovered.
    const auto snapped = [](double start, double border) { return float(start) <= float(border) ? border : start; };
    for (int row = 0; row < RowCount(); ++row) {
        forEachRun(Row(row), height, gridBox.max, [&](const Point& start, const Point& end) {
            // A border at 0.1 comes back from the sample as about 0.1000000015. Both are equal in
            // single precision, so the run starts at the exact border.
            model.AddRowRun(row, snapped(start.x, gridBox.min.x), end.x);
        });
    }
    for (int column = 0; column < ColumnCount(); ++column) {
        forEachRun(Column(column), height, gridBox.max, [&](const Point& start, const Point& end) {
            model.AddColumnRun(column, snapped(start.y, gridBox.min.y), end.y);
        });
    }
    return true;
}

bool cl_net::ZRange(double& lowest, double& highest, bool skipNoContact, const Bounds& box) const
{
    bool found = false;
    const auto include = [&](const Line& line) {
        for (const cl_point& point : line) {
            if ((skipNoContact && point.noContact) || !box.ContainsXY(point.position))
                continue;
            const double z = point.position.z;
            // The first point found replaces whatever the caller passed in, and only later ones
            // are compared with it.
            lowest = found ? std::min(lowest, z) : z;
            highest = found ? std::max(highest, z) : z;
            found = true;
        }
    };
    for (int row = 0; row < RowCount(); ++row)
        include(Row(row));
    // The rows have already covered all the grid points, so only the extras of the columns are
    // left.
    std::ranges::for_each(columnExtras, include);
    return found;
}

bool cl_net::Crossings(std::list<cl_point>& out, double height) const
{
    out.clear();
    for (int row = 0; row < RowCount(); ++row)
        addCrossings(Row(row), AlongRow, height, out);
    for (int column = 0; column < ColumnCount(); ++column)
        addCrossings(Column(column), AlongColumn, height, out);
    return true;
}

bool cl_net::FindCorners(std::list<cl_point>& out, double angle) const
{
    // The cosine falls as the angle grows, so a bend of more than 30 degrees is one whose
    // directions have a dot product below 0.866.
    const double cosine = std::cos(DegreesToRadians(angle));
    out.clear();
    for (int row = 0; row < RowCount(); ++row)
        addCorners(Row(row), AlongRow, cosine, out);
    for (int column = 0; column < ColumnCount(); ++column)
        addCorners(Column(column), AlongColumn, cosine, out);
    return true;
}

} // namespace kr
