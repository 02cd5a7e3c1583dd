#include "cam2d/ParallelPocket2.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "cam2d/RowCrossings.h"
#include "foundation/Log.h"
#include "foundation/Stopwatch.h"
#include "foundation/progress.h"

namespace cam {
namespace {

constexpr double ThinningTolerance = 1e-8;
/// Rows are laid out over the area's box grown by this much.
constexpr double Margin = 1.0;

/// Walks the rows upward: even rows from left to right, odd ones back, and along the outline between them.
class Zigzag {
public:
    explicit Zigzag(const RowCrossings& crossings) : crossings(crossings)
    {
        for (const auto& row : crossings.rows)
            walked.emplace_back(row.size() / 2, false);
    }

    /// Appends the paths that start in a row.
    void startIn(int row, std::vector<CPolyline>& paths)
    {
        const int count = static_cast<int>(crossings.rows[row].size());
        for (int i = 0; i < count; ++i) {
            const path_point& start = crossings.at(crossings.rows[row][isForward(row) ? i : count - 1 - i]);
            if (opensFreshStretch(start))
                paths.push_back(walkFrom(start));
        }
    }

private:
    static bool isForward(int row) { return row % 2 == 0; }

    /// Only such a crossing leads into the area, however the outlines touch each other.
    bool opensFreshStretch(const path_point& point) const
    {
        return (point.place % 2 == 0) == isForward(point.row) && !walked[point.row][point.place / 2];
    }

    CPolyline walkFrom(const path_point& start)
    {
        CPolyline path{start.position};
        for (const path_point* entry = &start; entry;) {
            walked[entry->row][entry->place / 2] = true;
            const RowCrossings::Crossing& exit = crossings.rows[entry->row][entry->place ^ 1];
            path.AddPoint(crossings.at(exit).position);
            entry = followOutline(exit, isForward(entry->row), path);
        }
        return path;
    }

    /// Extends the path to the next crossing and returns that, unless the walk ends here.
    const path_point* followOutline(const RowCrossings::Crossing& from, bool forward, CPolyline& path) const
    {
        const std::vector<path_point>& outline = crossings.outlines[from.outline];
        const std::size_t step = forward ? 1 : outline.size() - 1;
        CPolyline link;
        std::size_t index = from.index;
        do {
            index = (index + step) % outline.size();
            link.AddPoint(outline[index].position);
        } while (outline[index].row == path_point::NoRow);

        if (!opensFreshStretch(outline[index]))
            return nullptr;
        path.Append(link);
        return &outline[index];
    }

    const RowCrossings& crossings;
    std::vector<std::vector<bool>> walked; ///< for each stretch of each row
};

std::vector<CPolyline> TraceRows(const RowCrossings& crossings, kr::progress& progress)
{
    std::vector<CPolyline> paths;
    Zigzag zigzag(crossings);
    const int rowCount = static_cast<int>(crossings.rows.size());
    progress.Begin(rowCount);
    for (int row = 0; row < rowCount; ++row) {
        zigzag.startIn(row, paths);
        progress.Step();
    }
    progress.Finish();
    return paths;
}

/// Rows that leave the same remainder at the bottom and at the top of the grown box.
std::vector<double> MakeRows(const kr::Bounds& box, double stepover)
{
    const double height = box.Size().y + 2.0 * Margin;
    const double remainder = height - std::floor(height / stepover) * stepover;
    const double offset = stepover > remainder ? remainder / 2.0 : 0.0;
    return EvenlySpacedRows(box.min.y - Margin + offset, box.max.y + Margin, stepover);
}

/// Rows at given distances from the bottom of the box, up to the first that lies beyond it.
std::vector<double> rowsAt(const std::vector<double>& positions, const kr::Bounds& box)
{
    std::vector<double> heights;
    for (const double position : positions) {
        if (!(position < box.Size().y))
            break;
        heights.push_back(box.min.y + position);
    }
    return heights;
}

/// Adds a row halfway to the bottom, or the top, of the area where the nearest row that cuts is too far from it.
void coverEdges(const std::vector<CPolyline>& outlines, double stepover, std::vector<double>& heights)
{
    const RowCrossings crossings = FindRowCrossings(outlines, heights);
    std::vector<double> cutting;
    for (std::size_t row = 0; row < heights.size(); ++row) {
        if (!crossings.rows[row].empty())
            cutting.push_back(heights[row]);
    }

    const kr::Bounds box = BoundsOf(outlines);
    if (cutting.empty())
        cutting.push_back(box.Center().y);
    const double reach = stepover / 2.0 + ThinningTolerance;
    const auto addRow = [&](double y) {
        if (const auto place = std::ranges::lower_bound(heights, y); place == heights.end() || *place != y)
            heights.insert(place, y);
    };
    addRow(cutting.front());
    if (cutting.front() - box.min.y > reach)
        addRow((box.min.y + cutting.front()) / 2.0);
    if (box.max.y - cutting.back() > reach)
        addRow((box.max.y + cutting.back()) / 2.0);
}

void rotate(std::vector<CPolyline>& polylines, double degrees)
{
    for (CPolyline& polyline : polylines)
        polyline.Rotate(degrees, 0.0, 0.0);
}

/// Exact, unlike a rotation by 90 degrees; `direction` is 1 for counter-clockwise and -1 for clockwise.
void quarterTurn(std::vector<CPolyline>& polylines, double direction)
{
    for (CPolyline& polyline : polylines) {
        for (Point& point : polyline)
            point = Point(-direction * point.y, direction * point.x, point.z);
    }
}

} // namespace

void ParallelPocket2::AddBoundaryContour(CPolyline outline, Degenerate degenerate)
{
    AddContour(std::move(outline), false, degenerate);
}

void ParallelPocket2::AddIslandContour(CPolyline outline, Degenerate degenerate)
{
    AddContour(std::move(outline), true, degenerate);
}

void ParallelPocket2::AddContour(CPolyline outline, bool island, Degenerate degenerate)
{
    outline.Simplify(ThinningTolerance);
    if (degenerate == Degenerate::Skip && outline.Size() <= 2)
        return;
    if (outline.Orientation() == (island ? 1 : -1))
        outline.Reverse();
    contours.push_back(std::move(outline));
}

int ParallelPocket2::Calculate(double stepover, double angle, bool addOutlinePasses, bool reverseOutlinePasses,
                               const std::shared_ptr<kr::progress>& progress)
{
    const kr::Stopwatch stopwatch;
    results.clear();
    if (!hasBoundary())
        return 0;

    std::vector<CPolyline> turned = contours;
    rotate(turned, angle);
    std::vector<double> heights = MakeRows(BoundsOf(turned), stepover);
    if (edges == Edges::Covered)
        coverEdges(turned, stepover, heights);
    results = TraceRows(FindRowCrossings(turned, heights), *progress);
    rotate(results, -angle);
    if (addOutlinePasses)
        appendOutlinePasses(reverseOutlinePasses);

    kr::LogInfo(fmt::format("cam::ParallelPocket2 completed in {} seconds", stopwatch.Seconds()));
    return static_cast<int>(results.size());
}

int ParallelPocket2::CalculateRaster(double stepover, bool alongX, const std::vector<double>* positions,
                                     bool addOutlinePasses, const std::shared_ptr<kr::progress>& progress)
{
    results.clear();
    if (!hasBoundary())
        return 0;

    std::vector<CPolyline> turned = contours;
    if (!alongX)
        quarterTurn(turned, 1.0);
    kr::Bounds box = BoundsOf(turned);
    box.ExpandXY(Margin);
    const std::vector<double> heights =
        positions ? rowsAt(*positions, box) : EvenlySpacedRows(box.min.y, box.max.y, stepover);
    results = TraceRows(FindRowCrossings(turned, heights), progress ? *progress : *kr::progress::Create());
    if (!alongX)
        quarterTurn(results, -1.0);
    if (addOutlinePasses)
        appendOutlinePasses(false);
    return static_cast<int>(results.size());
}

bool ParallelPocket2::hasBoundary() const
{
    return std::ranges::any_of(contours, [](const CPolyline& c) { return !c.IsEmpty() && c.Orientation() >= 0; });
}

void ParallelPocket2::appendOutlinePasses(bool reversed)
{
    for (CPolyline pass : contours) {
        if (reversed)
            pass.Reverse();
        pass.Close();
        results.push_back(std::move(pass));
    }
}

} // namespace cam
