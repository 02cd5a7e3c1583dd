/*
 * Finds where closed outlines cross a set of horizontal rows, and adds those crossings to the
 * outlines as points. Each outline is first snapped to the rows, then its vertices on rows are
 * judged, and only then are the crossings inside its edges inserted. FindRowCrossings links the
 * result both ways: a row lists its crossings from left to right, and each crossing knows its
 * place in that list. Outlines must keep their area on the left, since runs along a row are judged
 * by direction.
 */
#include "cam2d/RowCrossings.h"

#include <algorithm>
#include <cmath>

#include "cam2d/Stepover.h"
#include "foundation/Exception.h"

namespace cam {
namespace {

/// Turning an outline leaves rounding errors that must not tilt an edge off the row it lies on.
constexpr double OnRow = 1e-9;
constexpr double MostRows = 2e6;

/// The rows, sorted by height.
class RowTable {
public:
    // Sorting changes the order, so each row keeps its index in the caller's list.
    struct Row {
        double y;
        int index;
    };

    explicit RowTable(const std::vector<double>& heights)
    {
        for (const double y : heights)
            rows.push_back({y, static_cast<int>(rows.size())});
        std::ranges::stable_sort(rows, {}, &Row::y);
        // Of rows at the same height the one listed first stays, thanks to the stable sort; the
        // entries of the others remain empty in the result.
        const auto repeats = std::ranges::unique(rows, [](const Row& a, const Row& b) { return b.y - a.y <= OnRow; });
        rows.erase(repeats.begin(), repeats.end());
    }

    const Row* at(double y) const
    {
        const auto row = std::ranges::lower_bound(rows, y - OnRow, {}, &Row::y);
        return row != rows.end() && row->y <= y + OnRow ? &*row : nullptr;
    }

    /// Appends the crossings strictly between the ends of an edge, in the edge's direction.
    void cross(const Point& from, const Point& to, std::vector<path_point>& points) const
    {
        const std::size_t before = points.size();
        const double top = std::max(from.y, to.y);
        // A level edge finds no row strictly between its ends, so the divisor below is never zero.
        // From (0, 0) to (10, 20), a row at 5 is crossed at x = 2.5.
        for (auto row = std::ranges::upper_bound(rows, std::min(from.y, to.y), {}, &Row::y);
             row != rows.end() && row->y < top; ++row) {
            const Point crossing = from + (to - from) * ((row->y - from.y) / (to.y - from.y));
            points.push_back({Point(crossing.x, row->y, crossing.z), row->index});
        }
        // Only what this edge added is turned round, to follow a falling edge downwards.
        if (to.y < from.y)
            std::reverse(points.begin() + static_cast<std::ptrdiff_t>(before), points.end());
    }

private:
    std::vector<Row> rows;
};

/// The outline's distinct vertices, with those that all but lie on a row moved onto it.
std::vector<path_point> ringOf(const CPolyline& outline, const RowTable& table)
{
    std::vector<path_point> ring;
    for (Point vertex : outline) {
        if (const RowTable::Row* row = table.at(vertex.y))
            vertex.y = row->y;
        if (ring.empty() || !vertex.XY().IsExactlyEqual(ring.back().position.XY()))
            ring.push_back({vertex});
    }
    if (ring.size() > 1 && ring.front().position.XY().IsExactlyEqual(ring.back().position.XY()))
        ring.pop_back();
    return ring;
}

/// Decides, for every run of vertices on a row, which of its ends are crossings.
void markVerticesOnRows(std::vector<path_point>& ring, const RowTable& table)
{
    const std::size_t size = ring.size();
    const auto heightOf = [&](std::size_t index) { return ring[index % size].position.y; };
    for (std::size_t first = 0; first < size; ++first) {
        const double y = heightOf(first);
        const double before = heightOf(first + size - 1);
        // Exact comparison works here because ringOf has put these vertices at the row's very
        // height.
        const RowTable::Row* row = before != y ? table.at(y) : nullptr;
        if (!row)
            continue;
        std::size_t last = first;
        // Stops at the latest at the vertex before the run, which has another height. The count
        // may pass the ring's size, hence the modulo below.
        while (heightOf(last + 1) == y)
            ++last;

        path_point& start = ring[first];
        path_point& end = ring[last % size];
        const bool fromBelow = before < y;
        // The outline passes through the row, so one end of the run counts. A run between x = 4
        // and x = 10 is marked at 10 when the outline rises and at 4 when it falls. Where the
        // outline turns back, a run has both ends marked and a single vertex none, so the number
        // of crossings stays even.
        if (fromBelow == (heightOf(last + 1) > y)) {
            // The area lies to the outline's left, so this end lets the row include the run.
            (fromBelow == (start.position.x > end.position.x) ? start : end).row = row->index;
        } else if (last != first) {
            start.row = row->index;
            end.row = row->index;
        }
    }
}

std::vector<path_point> withCrossings(const CPolyline& outline, const RowTable& table)
{
    std::vector<path_point> ring = ringOf(outline, table);
    markVerticesOnRows(ring, table);
    std::vector<path_point> points;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        points.push_back(ring[i]);
        table.cross(ring[i].position, ring[(i + 1) % ring.size()].position, points);
    }
    return points;
}

} // namespace

RowCrossings FindRowCrossings(const std::vector<CPolyline>& outlines, const std::vector<double>& heights)
{
    const RowTable table(heights);
    RowCrossings result;
    result.rows.resize(heights.size());
    for (const CPolyline& outline : outlines) {
        const int number = static_cast<int>(result.outlines.size());
        const std::vector<path_point>& points = result.outlines.emplace_back(withCrossings(outline, table));
        for (int i = 0; i < std::ssize(points); ++i) {
            if (points[i].row != path_point::NoRow)
                result.rows[points[i].row].push_back({number, i});
        }
    }
    for (auto& row : result.rows) {
        std::ranges::stable_sort(row, {}, [&](const auto& crossing) { return result.at(crossing).position.x; });
        for (int place = 0; place < std::ssize(row); ++place)
            result.outlines[row[place].outline][row[place].index].place = place;
    }
    return result;
}

kr::Bounds BoundsOf(const std::vector<CPolyline>& outlines)
{
    kr::Bounds box;
    for (const CPolyline& outline : outlines)
        box.Include(outline.GetBounds());
    return box;
}

std::vector<double> EvenlySpacedRows(double first, double last, double spacing)
{
    // The negated comparison also refuses a NaN.
    if (!IsUsableStepover(spacing) || !((last - first) / spacing < MostRows))
        throw kr::Exception("The stepover is too small");
    std::vector<double> heights;
    // Multiplying keeps rounding errors from adding up. With rows from 0 to 0.3 and a spacing of
    // 0.1, the last comes out just above 0.3, and OnRow still lets it in.
    for (int i = 0; first + i * spacing <= last + OnRow; ++i)
        heights.push_back(first + i * spacing);
    return heights;
}

} // namespace cam
