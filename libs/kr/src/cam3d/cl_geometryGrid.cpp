// The grid of a geometry: filing the pieces in it, and dropping on them.

#include "cam3d/cl_geometry.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <type_traits>
#include <utility>

#include "cam3d/GridSpan.h"
#include "foundation/ThreadPool.h"
#include "foundation/progress.h"

namespace kr {
namespace {

/// Pairs of equal pieces.
using Duplicates = std::vector<std::pair<cl_object*, cl_object*>>;

Bounds boundsOf(const cl_obj_point& point)
{
    return {point.position, point.position};
}

Bounds boundsOf(const cl_line& line)
{
    return {line.lower, line.upper};
}

Bounds boundsOf(const cl_triangle& triangle)
{
    Bounds box(triangle.vertices[0], triangle.vertices[1]);
    box.Include(triangle.vertices[2]);
    return box;
}

/// Calls `visit(cell, min, max)` for the cells from the one nearest to `low` to the one nearest to `high`.
template <typename AnyGrid, typename Visit>
void forCells(AnyGrid& grid, const Point2d& low, const Point2d& high, Visit visit)
{
    const double size = grid.cellSize;
    const auto span = [size](double from, double to, int count) {
        return GridSpan::Within(std::floor(from / size + 0.5), std::floor(to / size + 0.5), count);
    };
    // A hair more than the cell, so that rounding cannot leave a piece on a border out of both neighbours.
    const Point2d half = Point2d(size, size) * (0.5 + 1e-9);
    const GridSpan columns = span(low.x - grid.originX, high.x - grid.originX, grid.data.Width());
    const GridSpan rows = span(low.y - grid.originY, high.y - grid.originY, grid.data.Height());
    for (int row = rows.first; row <= rows.last; ++row) {
        for (int column = columns.first; column <= columns.last; ++column) {
            const Point2d centre(grid.originX + column * size, grid.originY + row * size);
            visit(grid.data.Row(row)[column], centre - half, centre + half);
        }
    }
}

/// Puts the highest piece first, and moves those equal to their neighbour to `duplicates`.
template <typename Piece>
void sortList(std::vector<int>& list, std::vector<Piece>& pieces, Duplicates& duplicates)
{
    std::ranges::stable_sort(
        list, {}, [&](int i) { return std::tuple(pieces[i].GetMaxZ(), !pieces[i].temporary, pieces[i].normal.z); });
    std::vector<int> kept;
    for (const int index : list) {
        if (!kept.empty() && pieces[kept.back()].IsEqual(pieces[index]))
            duplicates.emplace_back(&pieces[kept.back()], &pieces[index]);
        else
            kept.push_back(index);
    }
    list = std::vector<int>(kept.rbegin(), kept.rend());
}

void shareUpwardNormal(const Duplicates& duplicates)
{
    for (const auto& [kept, removed] : duplicates)
        kept->normal = removed->normal = kept->normal.z >= removed->normal.z ? kept->normal : removed->normal;
}

} // namespace

/// One drop. A piece can touch the cutter in a cell only if its top would at the cell's place nearest to the axis.
class cl_geometry::DropSearch {
public:
    DropSearch(const cl_geometry& geometry, const drop_cutter& cutter, const Point& start)
        : tip(start), geometry(geometry), cutter(cutter)
    {
    }

    /// Vertices come first: they are cheap, and leave few edges and facets high enough to be tested.
    void run()
    {
        const auto restOnVertices = [this](const Cell& cell, double lift) {
            restOn(cell.points, geometry.points, lift);
        };
        forCellsWithin(0.0, restOnVertices);
        forCellsWithin(cutter.GetMaxRadius(), restOnVertices);
        forCellsWithin(cutter.GetMaxRadius(), [this](const Cell& cell, double lift) {
            restOn(cell.triangles, geometry.triangles, lift);
            restOn(cell.lines, geometry.lines, lift);
        });
    }

    Point tip;
    const cl_object* touched = nullptr;

private:
    /// Calls `visit(cell, lift)`, where the tip comes at most `lift` above what it touches in that cell.
    template <typename Visit>
    void forCellsWithin(double radius, Visit visit)
    {
        const Point2d reach(radius, radius);
        forCells(geometry.grid, tip.XY() - reach, tip.XY() + reach,
                 [&](const Cell& cell, const Point2d& min, const Point2d& max) {
                     if (cell.top + cutter.GetOffset() <= tip.z)
                         return;
                     const Point2d gap(DistanceToInterval(tip.x, min.x, max.x),
                                       DistanceToInterval(tip.y, min.y, max.y));
                     const std::optional<double> underside = cutter.HeightAt(gap.Length());
                     if (underside && cell.top + cutter.GetOffset() - *underside > tip.z)
                         visit(cell, cutter.GetOffset() - *underside);
                 });
    }

    template <typename Piece>
    void restOn(const std::vector<int>& list, const std::vector<Piece>& pieces, double lift)
    {
        for (const int index : list) {
            if (pieces[index].GetMaxZ() + lift <= tip.z)
                return;
            if (drop(pieces[index]))
                touched = &pieces[index];
        }
    }

    bool drop(const cl_obj_point& point) { return cutter.DropOnVertex(tip, point.position); }
    bool drop(const cl_line& line) { return cutter.DropOnEdge(tip, line); }
    bool drop(const cl_triangle& triangle) { return cutter.DropOnFacet(tip, triangle); }

    const cl_geometry& geometry;
    const drop_cutter& cutter;
};

bool cl_geometry::Drop(cl_point& point, const drop_cutter& cutter) const
{
    if (!sorted)
        throw Exception("The model's grid is not built");
    DropSearch search(*this, cutter, point.position);
    search.run();
    const cl_object* piece = search.touched;
    if (!piece)
        return false;

    using Contact = cl_point::Contact;
    point.position.z = static_cast<float>(search.tip.z);
    point.contact = piece->AsTriangle() ? Contact::Facet : piece->AsLine() ? Contact::Edge : Contact::Vertex;
    const double upward = std::min(std::abs(double(piece->normal.z)), 1.0);
    point.slope = static_cast<std::uint32_t>(upward * cl_point::SlopeScale + 0.5);
    point.noContact = false;
    point.fromDropPath = false;
    return true;
}

void cl_geometry::ClearGrid()
{
    grid.data.Create(grid.data.Width(), grid.data.Height(), Cell());
    sorted = false;
}

template <typename Piece>
void cl_geometry::File(const std::vector<Piece>& pieces, std::vector<int> Cell::*list, progress& progress)
{
    progress.Begin(static_cast<int>(pieces.size()));
    for (int i = 0; i < std::ssize(pieces) && progress.Step(); ++i) {
        const Bounds box = boundsOf(pieces[i]);
        forCells(grid, box.min.XY(), box.max.XY(), [&](Cell& cell, const Point2d& min, const Point2d& max) {
            if (!pieces[i].OverlapsXY(min, max))
                return;
            (cell.*list).push_back(i);
            cell.top = std::max(cell.top, pieces[i].GetMaxZ());
        });
        if constexpr (!std::is_same_v<Piece, cl_obj_point>)
            bounds.Include(box);
    }
}

bool cl_geometry::BuildGrid(const std::shared_ptr<progress>& progress)
{
    if (sorted)
        return true;
    ClearGrid();
    bounds = {};
    progress->Split(4);
    File(points, &Cell::points, *progress->Child(0));
    File(lines, &Cell::lines, *progress->Child(1));
    File(triangles, &Cell::triangles, *progress->Child(2));
    Sort(progress->Child(3));
    progress->Finish();
    sorted = !progress->Killed();
    return sorted;
}

void cl_geometry::Sort(const std::shared_ptr<progress>& progress)
{
    const int rows = grid.data.Height();
    std::vector<Duplicates> duplicates(rows);
    progress->Begin(rows);
    run_parallel(rows, [&](int begin, int end) {
        for (int row = begin; row < end && !progress->Killed(); ++row) {
            for (Cell& cell : grid.data.Row(row)) {
                sortList(cell.points, points, duplicates[row]);
                sortList(cell.lines, lines, duplicates[row]);
                sortList(cell.triangles, triangles, duplicates[row]);
            }
            progress->Step();
        }
    });
    // A piece lies in several rows, so its normal changes only once no thread reads it.
    std::ranges::for_each(duplicates, shareUpwardNormal);
    progress->Done();
}

} // namespace kr
