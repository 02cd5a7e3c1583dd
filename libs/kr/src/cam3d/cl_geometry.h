#pragma once

#include <array>
#include <limits>
#include <memory>
#include <vector>

#include "cam3d/DropCutterTarget.h"
#include "foundation/CZData.h"
#include "geometry/Bounds.h"
#include "machining/ClObject.h"

namespace kr {

/// A mesh as a surface to drop on: its vertices, edges and facets, filed in a grid so that a drop tests only those
/// under the cutter. Nothing may change it while it is dropped on.
class cl_geometry : public cam::DropCutterTarget {
public:
    using Triangle = std::array<Point, 3>;

    /// The indices of the pieces that reach into one square, from the highest piece down.
    struct Cell {
        float top = std::numeric_limits<float>::lowest();
        std::vector<int> points;
        std::vector<int> lines;
        std::vector<int> triangles;
    };

    /// A geometry without pieces, whose cells cover `area` in plan; the first is centred on its lowest corner.
    cl_geometry(const Bounds& area, double cellSize);

    /// A geometry that is ready to drop on, with each shared vertex and edge once. Null when cancelled. Throws
    /// kr::Exception for a coordinate that is not finite or out of range.
    static std::shared_ptr<cl_geometry> FromMesh(std::vector<Triangle> mesh, const std::shared_ptr<progress>& progress);

    /// False for a line without length, or when memory runs out. A vertical line is accepted but not kept, since its
    /// upper end holds the cutter.
    bool AddLine(const Point& a, const Point& b, const Point& normal, bool mark, bool temporary);
    /// False when memory runs out.
    bool AddPoint(const Point& position, const Point& normal, bool mark, bool temporary);
    /// Adds temporary copies of the mesh's vertices and edges, `distance` to either side of their facet. They take
    /// effect once the grid is cleared and built again. False when cancelled.
    bool AddVerticalSurfaces(double distance, const std::shared_ptr<progress>& progress);
    /// Removes the temporary pieces and builds the grid again.
    void RemoveTemporary();

    /// Files the pieces, unless the grid is built already. False, with the grid still unbuilt, when cancelled.
    bool BuildGrid(const std::shared_ptr<progress>& progress);
    void ClearGrid();

    /// Also stores, as the point's slope, the z of the touched piece's normal, and clears `fromDropPath`. Throws
    /// kr::Exception while the grid is not built.
    bool Drop(cl_point& point, const drop_cutter& cutter) const override;

    /// Of the lines and triangles in the grid.
    const Bounds& GetBounds() const { return bounds; }
    /// Throws kr::Exception outside the grid.
    const Cell& GetCell(int column, int row) const { return grid.data.GetData(column, row); }
    const std::vector<cl_obj_point>& Points() const { return points; }
    const std::vector<cl_line>& Lines() const { return lines; }
    const std::vector<cl_triangle>& Triangles() const { return triangles; }

private:
    class DropSearch;

    void AddMeshPieces();
    template <typename Piece>
    void File(const std::vector<Piece>& pieces, std::vector<int> Cell::*list, progress& progress);
    void Sort(const std::shared_ptr<progress>& progress);

    std::vector<Triangle> source;
    std::vector<cl_obj_point> points;
    std::vector<cl_line> lines;
    std::vector<cl_triangle> triangles;
    dimensioned_data_map<Cell> grid;
    Bounds bounds;
    bool sorted = false;
};

} // namespace kr
