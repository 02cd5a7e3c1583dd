#pragma once

#include "relief/MapToMesh.h"
#include "relief/MeshError.h"

#include <vector>

namespace maptomesh::detail {

/// A binary tree of right triangles over a height map, split wherever the surface departs from them most. A triangle
/// is always split together with its neighbour across the hypotenuse, so the mesh has no cracks.
class Builder {
public:
    Builder(const art::relief& map, const Params& params);

    void build(Stats& stats, std::vector<tri>& mesh);

private:
    static constexpr int None = -1;

    struct Triangle {
        Corners p;
        int across01 = None; ///< the neighbour across the edge from corner 0 to corner 1
        int across02 = None;
        int base = None;   ///< the neighbour across the hypotenuse
        int child0 = None; ///< the second child follows it
        bool flipped = false;

        bool isLeaf() const { return child0 == None; }
    };

    void addRoots();
    void splitUniformly(int triangle, int depth);
    bool splitDiamond(int triangle);
    int split(int triangle);
    void redirect(int neighbour, int from, int to);
    void refine(Stats& stats);

    void flip(Stats& stats);
    bool isFlippable(int triangle) const;
    bool fitsBetter(const std::array<Corners, 2>& flipped, const std::array<Corners, 2>& current) const;

    bool isSolid(const Vertex& vertex) const;
    bool isOnBorder(const Vertex& from, const Vertex& to) const;
    Pointf position(const Vertex& vertex) const;
    void emitSurface(std::vector<tri>& mesh) const;
    void emitSkirts(std::vector<tri>& mesh) const;
    void emitWall(std::vector<tri>& mesh, const Vertex& from, const Vertex& to) const;

    const art::relief& m_map;
    Params m_params;
    MeshError m_error;
    std::vector<Triangle> m_triangles;
    int m_leaves = 0;
};

} // namespace maptomesh::detail
