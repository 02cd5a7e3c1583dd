/*
 * Holds an area as runs along grid rows and columns, and turns it into closed outlines. After a
 * setup, runs are added in any order; inverting and tracing first bring them into sorted, disjoint
 * form, on which the searches and the walk depend. The walk goes from run end to run end over
 * neighbouring rows, marks the ends it reaches, and picks up points from the columns in between.
 * Ends left unmarked start further loops, which is how holes are found.
 */
#include "cam3d/area_model.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "cam3d/GridSpan.h"

namespace {

using Run = area_model::Run;
using Line = area_model::Line;
using Lines = area_model::Lines;

Lines emptyLines(int count, double origin, double low, double high)
{
    return {origin, low, high, std::vector<Line>(std::max(count, 0))};
}

void addRun(Lines& lines, int index, double start, double end)
{
    // Within limits of 0 and 10, a run from 8 to 15 becomes 8 to 10, while 12 to 15 becomes 12 to
    // 10 and is dropped. A run of no length is kept. The index is not checked, so it must be that
    // of an existing line.
    const Run run{std::max(start, lines.low), std::min(end, lines.high)};
    if (run.start <= run.end)
        lines.lines[index].push_back(run);
}

/// Sorts the runs, joins those that overlap or touch, and forgets the visits.
void normalise(Line& line)
{
    std::ranges::sort(line, {}, &Run::start);
    Line joined;
    // Runs 5 to 7, 0 to 3 and 2 to 4 become 0 to 4 and 5 to 7. The larger end is kept because a
    // run may lie wholly inside the one before.
    for (const Run& run : line) {
        if (!joined.empty() && run.start <= joined.back().end)
            joined.back().end = std::max(joined.back().end, run.end);
        else
            joined.push_back({run.start, run.end});
    }
    line = std::move(joined);
}

// Needs a normalised line. Between 0 and 10, the runs 0 to 2 and 5 to 6 leave 2 to 5 and 6 to 10;
// an empty line gives one gap over the full width.
Line complement(const Line& line, double low, double high)
{
    Line gaps;
    double cursor = low;
    for (const Run& run : line) {
        if (run.start > cursor)
            gaps.push_back({cursor, run.start});
        cursor = run.end;
    }
    if (high > cursor)
        gaps.push_back({cursor, high});
    return gaps;
}

bool overlap(const Run& a, const Run& b)
{
    // Touching counts as overlapping, as it does when runs are joined.
    return a.start <= b.end && b.start <= a.end;
}

/// Walks round the rows' runs with the area on its right: up along left ends and down along right ends.
class OutlineWalker {
public:
    enum class End { Lower, Upper };

    /// One end of one run of a row.
    struct Place {
        int row;
        int run;
        End end;

        bool operator==(const Place&) const = default;
    };

    OutlineWalker(Lines& rows, const Lines& columns, double cell) : rows(rows), columns(columns), cell(cell) {}

    // Returns a reference into the row's run, through which the walk sets the mark that `Trace`
    // reads.
    bool& visited(const Place& place)
    {
        Run& run = rows.lines[place.row][place.run];
        return place.end == End::Lower ? run.startVisited : run.endVisited;
    }

    CPolyline walkFrom(const Place& start)
    {
        CPolyline loop{position(start)};
        Place place = start;
        // The start is marked on the return to it, so the loop ends with its first point repeated.
        // A lone run gives its left end, its right end and its left end again.
        do {
            const Move move = place.end == End::Lower ? fromLeftEnd(place) : fromRightEnd(place);
            place = move.to;
            visited(place) = true;
            addColumnPoints(loop, position(place), move.along);
            loop.AddPoint(position(place));
        } while (place != start);
        return loop;
    }

private:
    struct Move {
        Place to;
        End along; ///< the ends of the columns' runs that the outline passes on the way
    };

    static double coordinate(const Run& run, End end) { return end == End::Lower ? run.start : run.end; }

    Point position(const Place& place) const
    {
        return {coordinate(rows.lines[place.row][place.run], place.end), rows.origin + place.row * cell, 0.0};
    }

    std::optional<int> firstOverlapping(int row, const Run& run) const
    {
        if (row >= std::ssize(rows.lines))
            return std::nullopt;
        const Line& line = rows.lines[row];
        // The runs are disjoint and sorted, so their ends ascend too. This finds the first run
        // that does not end before `run` starts; if that one begins too far right, so do those
        // after it.
        const auto found = std::ranges::lower_bound(line, run.start, {}, &Run::end);
        return found != line.end() && overlap(*found, run) ? std::optional<int>(found - line.begin()) : std::nullopt;
    }

    std::optional<int> lastOverlapping(int row, const Run& run) const
    {
        if (row < 0)
            return std::nullopt;
        const Line& line = rows.lines[row];
        // The last run that starts no later than `run` ends, or -1 if there is none.
        const int index = static_cast<int>(std::ranges::upper_bound(line, run.end, {}, &Run::start) - line.begin()) - 1;
        return index >= 0 && overlap(line[index], run) ? std::optional(index) : std::nullopt;
    }

    Move fromLeftEnd(const Place& place) const
    {
        const Line& line = rows.lines[place.row];
        // With nothing above, the outline crosses over the top of this run to its right end.
        const std::optional<int> index = firstOverlapping(place.row + 1, line[place.run]);
        if (!index)
            return {{place.row, place.run, End::Upper}, End::Upper};
        const Run& above = rows.lines[place.row + 1][*index];
        // The run above spans the gap to the previous run, so the outline passes under it. With 0
        // to 2 and 4 to 6 below a run of 0 to 6, the left end at 4 leads to the right end at 2.
        if (place.run > 0 && overlap(line[place.run - 1], above))
            return {{place.row, place.run - 1, End::Upper}, End::Lower};
        // If the run above starts farther right, the way there follows the top of the area; if
        // farther left, the underside of an overhang.
        return {{place.row + 1, *index, End::Lower}, above.start > line[place.run].start ? End::Upper : End::Lower};
    }

    Move fromRightEnd(const Place& place) const
    {
        const Line& line = rows.lines[place.row];
        // The mirror image of `fromLeftEnd`: downward, with the last overlapping run and the next
        // run in the row.
        const std::optional<int> index = lastOverlapping(place.row - 1, line[place.run]);
        if (!index)
            return {{place.row, place.run, End::Lower}, End::Lower};
        const Run& below = rows.lines[place.row - 1][*index];
        if (place.run + 1 < std::ssize(line) && overlap(line[place.run + 1], below))
            return {{place.row, place.run + 1, End::Lower}, End::Upper};
        return {{place.row - 1, *index, End::Upper}, below.end > line[place.run].end ? End::Upper : End::Lower};
    }

    /// Adds a point for each column between the loop's last point and `to` that has a run ending near both.
    void addColumnPoints(CPolyline& loop, const Point& to, End along) const
    {
        const Point from = loop.Last();
        if (from.x == to.x)
            return;
        // Columns from `from.x` to `to.x`, both included: from 2.3 to 5.1 with a cell of 1 and an
        // origin of 0, these are 3, 4 and 5. They are visited in walking direction, so leftward as
        // 5, 4, 3.
        const auto crossed = kr::GridSpan::Within(std::ceil((std::min(from.x, to.x) - columns.origin) / cell),
                                                  std::floor((std::max(from.x, to.x) - columns.origin) / cell),
                                                  static_cast<int>(columns.lines.size()));
        const auto heightOf = [along](const Run& run) { return coordinate(run, along); };
        for (int i = 0; i < crossed.Size(); ++i) {
            const int column = to.x > from.x ? crossed.first + i : crossed.last - i;
            const Line& line = columns.lines[column];
            // The column's run end must lie within a cell of both heights: between rows at 3 and 4
            // with a cell of 1 that is 3 to 4, and along a single row at 3 it is 2 to 4. A column
            // without such an end adds no point.
            const auto run = std::ranges::lower_bound(line, std::max(from.y, to.y) - cell, {}, heightOf);
            if (run != line.end() && heightOf(*run) <= std::min(from.y, to.y) + cell)
                loop.AddPoint(columns.origin + column * cell, heightOf(*run), 0.0);
        }
    }

    Lines& rows;
    const Lines& columns;
    double cell;
};

} // namespace

bool area_model::SetupRows(double xMin, double xMax, int rowCount, double cellSize, double originY)
{
    cell = cellSize;
    rows = emptyLines(rowCount, originY, xMin, xMax);
    return true;
}

bool area_model::Setup(double originX, double originY, int columnCount, int rowCount, double cellSize)
{
    // The limits run from the first line to the last: 11 rows 0.5 apart, starting at 2, confine
    // the columns' runs to 2 to 7.
    columns = emptyLines(columnCount, originX, originY, originY + (rowCount - 1) * cellSize);
    return SetupRows(originX, originX + (columnCount - 1) * cellSize, rowCount, cellSize, originY);
}

void area_model::AddRowRun(int row, double start, double end)
{
    addRun(rows, row, start, end);
}

void area_model::AddColumnRun(int column, double start, double end)
{
    addRun(columns, column, start, end);
}

void area_model::Normalise()
{
    std::ranges::for_each(rows.lines, normalise);
    std::ranges::for_each(columns.lines, normalise);
}

void area_model::Invert()
{
    Normalise();
    for (Lines* family : {&rows, &columns}) {
        for (Line& line : family->lines)
            line = complement(line, family->low, family->high);
    }
    // A run of no length, such as 5 to 5, splits its surroundings into gaps that touch; this joins
    // them again.
    Normalise();
}

bool area_model::Trace(std::vector<CPolyline>& counterClockwise, std::vector<CPolyline>& others)
{
    // Also clears the marks of an earlier trace, so tracing can be repeated.
    Normalise();
    OutlineWalker walker(rows, columns, cell);
    for (int row = 0; row < std::ssize(rows.lines); ++row) {
        for (int run = 0; run < std::ssize(rows.lines[row]); ++run) {
            // Both ends are tried, since they may belong to different loops. Where a row holds 0
            // to 2 and 4 to 6 between two rows of 0 to 6, the outer loop takes the ends at 0 and
            // 6, and those at 2 and 4 form the hole.
            for (const auto end : {OutlineWalker::End::Lower, OutlineWalker::End::Upper}) {
                if (walker.visited({row, run, end}))
                    continue;
                CPolyline loop = walker.walkFrom({row, run, end});
                (loop.Orientation() > 0 ? counterClockwise : others).push_back(std::move(loop));
            }
        }
    }
    return true;
}
