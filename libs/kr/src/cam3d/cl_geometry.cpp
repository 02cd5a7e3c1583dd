// The pieces of a geometry: from a mesh, one by one, and for vertical surfaces.

#include "cam3d/cl_geometry.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <tuple>

#include "cam3d/SampleCount.h"
#include "foundation/progress.h"
#include "geometry/ClipperPaths.h"

namespace kr {
namespace {

/// Components of an edge's direction up to this count as zero.
constexpr double LineThreshold = 1e-6;

// Every coordinate is checked while still in double precision, before the box takes it in as a
// single-precision point. FromMesh calls this for each facet before it makes any piece, so a bad
// coordinate throws with nothing half built.
Bounds boundsOf(const cl_geometry::Triangle& triangle)
{
    Bounds box;
    for (const Point& vertex : triangle) {
        for (const double coordinate : {vertex.x, vertex.y, vertex.z})
            RequireInRange(coordinate);
        box.Include(Pointf(vertex));
    }
    return box;
}

/// Gives a cell a handful of facets, unless the facets are so long that each would then fill many cells.
double cellSizeFor(const Point& size, std::size_t facetCount, double facetBoxArea)
{
    // The largest of four candidate sizes wins. For 20000 facets over 100 by 100 whose boxes add
    // up to 10000, the first gives sqrt(10000 * 8 / 20000) = 2, the second about 0.18 and the
    // third about 0.05, so the cells are 2 wide. The second takes over once the facets' boxes add
    // up to more than 128 times the area in plan.
    constexpr double FacetsPerCell = 8.0;
    constexpr double CellsPerFacet = 16.0;
    constexpr double MostCellsAcross = 2048.0;
    constexpr double SmallestCell = 0.01;
    // Counting at least one facet keeps an empty mesh from dividing by zero.
    const double facets = std::max(double(facetCount), 1.0);
    return std::max({std::sqrt(size.x * size.y * FacetsPerCell / facets),
                     std::sqrt(facetBoxArea / (CellsPerFacet * facets)), std::max(size.x, size.y) / MostCellsAcross,
                     SmallestCell});
}

/// A vertex or an edge as one facet has it; a vertex has both ends in one place.
struct Feature {
    using Place = std::array<float, 3>;

    Feature(const Pointf& a, const Pointf& b, const Pointf& normal)
        : from{a.x, a.y, a.z}, to{b.x, b.y, b.z}, normal(normal)
    {
        // Two facets that share an edge may run along it in opposite directions. With the ends in
        // a fixed order both copies compare equal, which removeShared relies on.
        if (to < from)
            std::swap(from, to);
    }

    static Point at(const Place& place) { return {place[0], place[1], place[2]}; }

    Place from;
    Place to;
    Pointf normal;
};

/// Of the copies that neighbouring facets bring, keeps the one whose normal points most upward.
void removeShared(std::vector<Feature>& features)
{
    // The normals are swapped between the two sides, so that features in one place come in falling
    // order of normal.z. Of copies with 0.2 and 0.9 the second stands first, and std::unique keeps
    // the first of each group.
    std::ranges::sort(features, [](const Feature& a, const Feature& b) {
        return std::tie(a.from, a.to, b.normal.z) < std::tie(b.from, b.to, a.normal.z);
    });
    const auto same = [](const Feature& a, const Feature& b) { return a.from == b.from && a.to == b.to; };
    features.erase(std::unique(features.begin(), features.end(), same), features.end());
}

template <typename Piece>
bool append(std::vector<Piece>& pieces, Piece piece, bool mark, bool temporary)
{
    piece.SetMarked(mark);
    piece.temporary = temporary;
    // Running out of memory becomes a return value here, and the pieces gathered so far stay as
    // they were.
    try {
        pieces.push_back(piece);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

} // namespace

cl_geometry::cl_geometry(const Bounds& area, double cellSize)
{
    // The extra cell is needed because the first one is centred on the corner and so covers only
    // half its width inside. A length of 10 with cells of 4 gives ceil(2.5) + 1 = 4 cells, centred
    // at 0, 4, 8 and 12.
    const auto cellsOver = [&](double length) { return cam::CheckedSampleCount(std::ceil(length / cellSize) + 1.0); };
    grid.data.Create(cellsOver(area.Size().x), cellsOver(area.Size().y), Cell());
    grid.originX = area.min.x;
    grid.originY = area.min.y;
    grid.cellSize = cellSize;
}

std::shared_ptr<cl_geometry> cl_geometry::FromMesh(std::vector<Triangle> mesh,
                                                   const std::shared_ptr<progress>& progress)
{
    Bounds area;
    double facetBoxArea = 0.0;
    for (const Triangle& triangle : mesh) {
        const Bounds box = boundsOf(triangle);
        area.Include(box);
        facetBoxArea += box.Size().x * box.Size().y;
    }
    auto geometry = std::make_shared<cl_geometry>(area, cellSizeFor(area.Size(), mesh.size(), facetBoxArea));
    // The mesh moves in only after its size was used for the cells, and before AddMeshPieces,
    // which reads it from here. It is kept afterwards because AddVerticalSurfaces goes through the
    // facets again.
    geometry->source = std::move(mesh);
    geometry->AddMeshPieces();
    return geometry->BuildGrid(progress) ? geometry : nullptr;
}

void cl_geometry::AddMeshPieces()
{
    std::vector<Feature> features;
    // Each facet brings three vertices and three edges.
    features.reserve(6 * source.size());
    triangles.reserve(source.size());
    for (const auto& [a, b, c] : source) {
        const cl_triangle& facet = triangles.emplace_back(a, b, c);
        for (int i = 0; i < 3; ++i) {
            features.emplace_back(facet.vertices[i], facet.vertices[i], facet.normal);
            features.emplace_back(facet.vertices[i], facet.vertices[(i + 1) % 3], facet.normal);
        }
    }
    removeShared(features);
    for (const Feature& feature : features) {
        const Point from = Feature::at(feature.from);
        // An edge whose ends coincide looks like a vertex and was merged with the copies of that
        // vertex. AddLine therefore gets no line without length here, and a false result can only
        // mean that memory ran out.
        const bool added = feature.from == feature.to
                               ? AddPoint(from, feature.normal, false, false)
                               : AddLine(from, Feature::at(feature.to), feature.normal, false, false);
        if (!added)
            throw std::bad_alloc();
    }
}

bool cl_geometry::AddLine(const Point& a, const Point& b, const Point& normal, bool mark, bool temporary)
{
    // The ends are compared in single precision, since two that differ as doubles may round to the
    // same place.
    if (Point(Pointf(a)).IsExactlyEqual(Pointf(b)))
        return false;
    const cl_line line(a, b, normal, LineThreshold);
    return line.vertical || append(lines, line, mark, temporary);
}

bool cl_geometry::AddPoint(const Point& position, const Point& normal, bool mark, bool temporary)
{
    return append(points, cl_obj_point(position, normal), mark, temporary);
}

bool cl_geometry::AddVerticalSurfaces(double distance, const std::shared_ptr<progress>& progress)
{
    constexpr double JustBelow = 1e-8;
    progress->Split(2);
    const auto finding = progress->Child(0);
    finding->Begin(static_cast<int>(source.size()), L"Finding Vertical Surfaces");
    for (const auto& [a, b, c] : source) {
        // A cancellation leaves the copies made so far among the pieces, marked as temporary, so
        // RemoveTemporary can still take them out.
        if (!finding->Step())
            return false;
        // The sign of the normal depends on the winding, but does not affect where the copies go,
        // as both sides get one. For a facet in the plane x = 5 and a distance of 2 they lie at x
        // = 7 and x = 3.
        Point normal = (a - b).Cross(c - b);
        // A facet without area has no direction to shift its copies in.
        if (!normal.Normalize())
            continue;
        Point2d aside = normal.XY();
        aside.Normalize();
        for (const double side : {distance, -distance}) {
            const Point shift(aside * side, -JustBelow);
            for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
                AddPoint(from + shift, normal, false, true);
                AddLine(from + shift, to + shift, normal, false, true);
            }
        }
    }
    finding->Finish();
    Sort(progress->Child(1));
    progress->Finish();
    return !progress->Killed();
}

void cl_geometry::RemoveTemporary()
{
    // The grid must go first: its cells hold indices into the lists, which erasing shifts, and
    // BuildGrid would return at once while the grid still counted as built.
    ClearGrid();
    const auto isTemporary = [](const cl_object& piece) { return piece.temporary; };
    std::erase_if(points, isTemporary);
    std::erase_if(lines, isTemporary);
    std::erase_if(triangles, isTemporary);
    BuildGrid(progress::Create());
}

} // namespace kr
