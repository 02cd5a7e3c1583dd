/*
 * Turns a rectangle of grid heights into triangles. Each pair of neighbouring rows is walked from
 * left to right, and quadEnd() decides how far the next quad reaches. Quads are split into
 * triangles, and edges beside holes or on the grid's border are collected along the way. Only
 * after the last row does addWalls() drop those edges to the stock's bottom, so it must run after
 * every addRow().
 */
#include "simulation/TileMesh.h"

#include <cmath>
#include <utility>

namespace {

class TileMesher {
public:
    TileMesher(const CutsimGrid& grid, const CutsimGrid::Cells& cells) : m_grid(grid), m_cells(cells) {}

    std::vector<tri> build()
    {
        // Counts cells, which is slightly more than the quads between them, so the surface never
        // outgrows the reservation of two triangles each.
        const std::size_t quads = std::size_t(m_cells.x1 - m_cells.x0) * (m_cells.y1 - m_cells.y0);
        m_mesh.reserve(2 * quads);
        for (int row = m_cells.y0; row < m_cells.y1 - 1; ++row)
            addRow(row);
        addWalls();
        // Merged flat stretches and holes can leave much of the reservation unused, and the mesh
        // may be kept for long after this.
        if (m_mesh.size() < m_mesh.capacity() / 2)
            m_mesh.shrink_to_fit();
        return std::move(m_mesh);
    }

private:
    using Row = std::span<const pixel_t>;

    // A cell at exactly the stock's bottom already counts as a hole.
    bool isSolid(const Pointf& p) const { return p.z > m_grid.stockBottom; }
    float xOf(int column) const { return float(m_grid.heights.originX + column * m_grid.cell); }
    float yOf(int row) const { return float(m_grid.heights.originY + row * m_grid.cell); }

    /// The column at which the quad that starts at `left` ends.
    int quadEnd(const Row& near, const Row& far, int left) const
    {
        // Every column is compared with this first corner and not with its neighbour, so a gentle
        // slope cannot creep away from the level unnoticed.
        const double level = near[left].z;
        const auto isLevel = [&](int column) {
            return std::abs(near[column].z - level) < m_grid.tolerance &&
                   std::abs(far[column].z - level) < m_grid.tolerance;
        };
        int right = left + 1;
        // With tolerance 0.01 and both rows at 10.0, 10.005, 10.004 and 9.9, a quad from column 0
        // ends at column 2. Holes are never merged.
        if (level > m_grid.stockBottom && isLevel(left) && isLevel(right)) {
            while (right + 1 < m_cells.x1 && isLevel(right + 1))
                ++right;
        }
        return right;
    }

    void addRow(int row)
    {
        const Row near = m_grid.heights.data.Row(row);
        const Row far = m_grid.heights.data.Row(row + 1);
        const float nearY = yOf(row);
        const float farY = yOf(row + 1);
        for (int left = m_cells.x0; left < m_cells.x1 - 1;) {
            const int right = quadEnd(near, far, left);
            const Pointf p00(xOf(left), nearY, near[left].z);
            const Pointf p01(p00.x, farY, far[left].z);
            const Pointf p10(xOf(right), nearY, near[right].z);
            const Pointf p11(p10.x, farY, far[right].z);

            if (right - left > 1) {
                const Pointf overlap(0.0f, float(FlatQuadOverlap * m_grid.cell), 0.0f);
                addQuad(p00 - overlap, p10 - overlap, p11 + overlap, p01 + overlap);
            } else {
                addQuad(p00, p10, p11, p01);
            }
            if (left == 0)
                addWallEdge(p00, p01);
            if (row == 0)
                addWallEdge(p10, p00);
            if (row == m_grid.ny - 2)
                addWallEdge(p01, p11);
            if (right == m_grid.nx - 1)
                addWallEdge(p11, p10);
            left = right;
        }
    }

    /// Split along the shorter diagonal.
    void addQuad(const Pointf& p00, const Pointf& p10, const Pointf& p11, const Pointf& p01)
    {
        // Both diagonals are equally long in x and y, so the heights decide. If only p10 is lower,
        // 2 against 5, the differences are 3 and 0, and the split along p00 to p11 keeps the slope
        // within one triangle.
        const bool rising = std::abs(p01.z - p10.z) > std::abs(p11.z - p00.z);
        addTriangle(rising ? p11 : p01, p10, p00);
        addTriangle(p01, p11, rising ? p00 : p10);
    }

    /// A triangle with one corner in a hole leaves just a wall, along its opposite side.
    void addTriangle(const Pointf& u, const Pointf& v, const Pointf& w)
    {
        if (isSolid(u) && isSolid(v) && isSolid(w)) {
            // Filled in place: copying a triangle that has only just been put together stalls the processor.
            tri& added = m_mesh.emplace_back();
            added[0] = u;
            added[1] = v;
            added[2] = w;
            return;
        }
        // At most one of these edges has two solid ends. With two or three corners in the hole,
        // nothing is added.
        addWallEdge(u, v);
        addWallEdge(v, w);
        addWallEdge(w, u);
    }

    void addWallEdge(const Pointf& from, const Pointf& to)
    {
        if (isSolid(from) && isSolid(to))
            m_wallEdges.emplace_back(from, to);
    }

    void addWalls()
    {
        const auto foot = [this](const Pointf& p) { return Pointf(p.x, p.y, float(m_grid.stockBottom)); };
        m_mesh.reserve(m_mesh.size() + 2 * m_wallEdges.size());
        for (const auto& [from, to] : m_wallEdges) {
            m_mesh.push_back({from, to, foot(to)});
            m_mesh.push_back({from, foot(to), foot(from)});
        }
    }

    const CutsimGrid& m_grid;
    const CutsimGrid::Cells m_cells;
    std::vector<tri> m_mesh;
    std::vector<std::pair<Pointf, Pointf>> m_wallEdges;
};

} // namespace

std::vector<tri> buildTileMesh(const CutsimGrid& grid, const CutsimGrid::Cells& cells)
{
    return TileMesher(grid, cells).build();
}
