/*
 * Approximates a height map by triangles that are halved where the error is greatest. The
 * triangles form a tree in one vector and refer to each other by index: p[0] faces the hypotenuse
 * from p[1] to p[2], and three links name the neighbours across the edges. Roots are split evenly,
 * then refined by error until the target or the budget is reached. Pairs of leaves may then swap
 * their diagonal, and finally the leaves are emitted with walls around them. Splitting works on
 * both sides of a hypotenuse at once, so no vertex ends up in the middle of a neighbour's edge.
 */
#include "relief/MeshBuilder.h"

#include "foundation/Stopwatch.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace maptomesh::detail {
namespace {

constexpr double Tie = 1e-9;

Vertex hypotenuseMiddle(const Corners& p)
{
    // Rounds up on whole cells, so 0 and 5 give 3. The order of the ends does not matter, and both
    // triangles on the edge get the same vertex.
    return {(p[1].x + p[2].x + 1) / 2, (p[1].y + p[2].y + 1) / 2};
}

bool isCollinear(const Corners& p)
{
    return doubleArea(p[0], p[1], p[2]) == 0;
}

bool canSplit(const Corners& p)
{
    // A hypotenuse shorter than two cells in both directions has no grid point between its ends.
    const bool longEnough = std::abs(p[1].x - p[2].x) >= 2 || std::abs(p[1].y - p[2].y) >= 2;
    return longEnough && hypotenuseMiddle(p) != p[0] && !isCollinear(p);
}

/// The cosine of the angle between the normals.
double likeness(const Plane& first, const Plane& second)
{
    // The upward normal of a plane with slopes a and b is (-a, -b, 1). Reversing both signs in
    // both vectors leaves the product unchanged.
    const Point a(first.a, first.b, 1.0);
    const Point b(second.a, second.b, 1.0);
    return a.Dot(b) / (a.Length() * b.Length());
}

int roundedRatio(double numerator, double denominator)
{
    return static_cast<int>(std::lround(numerator / denominator));
}

template <typename Stage>
double millisecondsFor(const Stage& stage)
{
    const kr::Stopwatch stopwatch;
    stage();
    return stopwatch.Milliseconds();
}

} // namespace

Builder::Builder(const art::relief& map, const Params& params)
    : m_map(map), m_params(params), m_error(map, params.zScale, params.floor)
{
}

void Builder::build(Stats& stats, std::vector<tri>& mesh)
{
    stats = {};
    // A single row or column spans no area; the statistics stay at zero and the mesh is untouched.
    if (m_map.width() <= 1 || m_map.height() <= 1)
        return;

    stats.pyramidMs = millisecondsFor([&] { m_error.buildPyramid(); });
    stats.refineMs = millisecondsFor([&] {
        addRoots();
        refine(stats);
    });
    // Must follow the refinement: a flip changes the corners but not the links, so a flipped
    // triangle can no longer be split.
    if (m_params.flips)
        stats.flipMs = millisecondsFor([&] { flip(stats); });
    stats.emitMs = millisecondsFor([&] {
        const std::size_t start = mesh.size();
        emitSurface(mesh);
        stats.surfaceTriangles = static_cast<int>(mesh.size() - start);
        emitSkirts(mesh);
        stats.skirtTriangles = static_cast<int>(mesh.size() - start) - stats.surfaceTriangles;
    });
    stats.leaves = m_leaves;
}

/// Covers the map with nearly square blocks of two triangles, and splits them to the initial depth.
void Builder::addRoots()
{
    const double width = m_map.width() - 1;
    const double height = m_map.height() - 1;
    const int across = std::max(1, roundedRatio(width, height));
    const int down = std::max(1, roundedRatio(height, width));
    // A split turns one leaf into two new entries and keeps the parent, so n leaves take fewer
    // than 2n entries.
    m_triangles.reserve(2 * std::size_t(std::max(m_params.budget, 16)) + 16);

    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            const Vertex low{roundedRatio(column * width, across), roundedRatio(row * height, down)};
            const Vertex high{roundedRatio((column + 1) * width, across), roundedRatio((row + 1) * height, down)};
            const int lower = static_cast<int>(m_triangles.size());
            const int upper = lower + 1;
            // The links may name triangles that do not exist yet. They hold because blocks are
            // added row by row, the lower triangle before the upper one.
            m_triangles.push_back({.p = {low, Vertex{high.x, low.y}, Vertex{low.x, high.y}},
                                   .across01 = row > 0 ? upper - 2 * across : None,
                                   .across02 = column > 0 ? upper - 2 : None,
                                   .base = upper});
            m_triangles.push_back({.p = {high, Vertex{low.x, high.y}, Vertex{high.x, low.y}},
                                   .across01 = row + 1 < down ? lower + 2 * across : None,
                                   .across02 = column + 1 < across ? lower + 2 : None,
                                   .base = lower});
        }
    }

    const int roots = 2 * across * down;
    m_leaves = roots;
    int depth = m_params.initialDepth;
    // Takes one level off for each doubling of the blocks, which keeps the total near 2 to the
    // power of the initial depth. With depth 10, 4 blocks have 8 roots, split 7 times into 1024
    // leaves; a single block has 2 roots, split 9 times into 1024 as well.
    for (int blocks = across * down; blocks > 1 && depth > 1; blocks /= 2)
        --depth;
    for (int root = 0; root < roots; ++root)
        splitUniformly(root, depth - 1);
}

void Builder::splitUniformly(int triangle, int depth)
{
    // The triangle may already have been split as a neighbour's other half, in which case its
    // children are used as they are.
    if (depth <= 0 || (m_triangles[triangle].isLeaf() && !splitDiamond(triangle)))
        return;
    const int child = m_triangles[triangle].child0;
    splitUniformly(child, depth - 1);
    splitUniformly(child + 1, depth - 1);
}

bool Builder::splitDiamond(int triangle)
{
    if (!canSplit(m_triangles[triangle].p))
        return false;
    int base = m_triangles[triangle].base;
    // On the border of the map there is no other half to keep in step.
    if (base == None) {
        split(triangle);
        return true;
    }
    // A coarser neighbour is split first, which makes one of its children the other half of the diamond.
    if (m_triangles[base].base != triangle && !splitDiamond(base))
        return false;
    // Splitting the neighbour redirected this link to one of its children. A failure from here on
    // leaves the neighbour split, so false does not mean that nothing changed.
    base = m_triangles[triangle].base;
    if (!canSplit(m_triangles[base].p))
        return false;

    const int ours = split(triangle);
    const int theirs = split(base);
    // The partner names the ends of the shared edge in reverse, so our first child, at p[1], meets
    // their second, at their p[2].
    m_triangles[ours].across02 = theirs + 1;
    m_triangles[theirs + 1].across01 = ours;
    m_triangles[theirs].across02 = ours + 1;
    m_triangles[ours + 1].across01 = theirs;
    return true;
}

/// Returns the first child. The children's links across the old hypotenuse are left to the caller.
int Builder::split(int triangle)
{
    // A copy, since adding the children may move the vector's contents.
    const Triangle parent = m_triangles[triangle];
    const Vertex middle = hypotenuseMiddle(parent.p);
    const int first = static_cast<int>(m_triangles.size());
    // The new vertex becomes p[0] of both children, so each old leg turns into a hypotenuse and
    // the parent's link across it becomes the child's base.
    m_triangles.push_back({.p = {middle, parent.p[0], parent.p[1]}, .across01 = first + 1, .base = parent.across01});
    m_triangles.push_back({.p = {middle, parent.p[2], parent.p[0]}, .across02 = first, .base = parent.across02});
    m_triangles[triangle].child0 = first;
    redirect(parent.across01, triangle, first);
    redirect(parent.across02, triangle, first + 1);
    ++m_leaves;
    return first;
}

void Builder::redirect(int neighbour, int from, int to)
{
    if (neighbour == None)
        return;
    Triangle& linked = m_triangles[neighbour];
    for (int* link : {&linked.across01, &linked.across02, &linked.base}) {
        if (*link == from)
            *link = to;
    }
}

void Builder::refine(Stats& stats)
{
    std::priority_queue<std::pair<float, int>> worst;
    int measured = 0;
    while (true) {
        // Triangles are only appended, so this counter measures each of them once, including those
        // a forced split has added.
        for (; measured < std::ssize(m_triangles); ++measured) {
            const Triangle& triangle = m_triangles[measured];
            if (!triangle.isLeaf() || !canSplit(triangle.p))
                continue;
            if (const double error = m_error.triangleError(triangle.p); error > m_params.errorTarget)
                worst.emplace(static_cast<float>(error), measured);
        }
        if (worst.empty())
            return;

        // The largest error comes first; entries at or below the target were not queued.
        const auto [error, triangle] = worst.top();
        if (m_leaves >= m_params.budget) {
            stats.budgetExhausted = true;
            stats.remainingError = error;
            return;
        }
        // Removed before the attempt, so a triangle that cannot be split is not tried again.
        worst.pop();
        // An entry may be out of date, because the triangle was split along with a neighbour.
        if (m_triangles[triangle].isLeaf())
            splitDiamond(triangle);
    }
}

/// Whether the triangle is the first of two untouched leaves that form a parallelogram.
bool Builder::isFlippable(int triangle) const
{
    const Triangle& t = m_triangles[triangle];
    // Comparing the indices leaves each pair to its lower member.
    if (!t.isLeaf() || t.flipped || t.base < triangle)
        return false;
    const Triangle& b = m_triangles[t.base];
    // The diagonals of a parallelogram share their midpoint, so the sums of their ends agree.
    // Rounded vertices can break this.
    return b.isLeaf() && !b.flipped && b.base == triangle && t.p[1] == b.p[2] && t.p[2] == b.p[1] &&
           t.p[1].x + t.p[2].x == t.p[0].x + b.p[0].x && t.p[1].y + t.p[2].y == t.p[0].y + b.p[0].y;
}

bool Builder::fitsBetter(const std::array<Corners, 2>& flipped, const std::array<Corners, 2>& current) const
{
    const auto error = [this](const std::array<Corners, 2>& pair) {
        return std::max(m_error.triangleError(pair[0]), m_error.triangleError(pair[1]));
    };
    const auto smoothness = [this](const std::array<Corners, 2>& pair) {
        return likeness(m_error.planeThrough(pair[0]), m_error.planeThrough(pair[1]));
    };

    const double currentError = error(current);
    // A pair within the target is left alone. Otherwise the larger error of the two decides, and
    // on a tie the pair whose planes are more alike wins.
    if (currentError <= m_params.errorTarget)
        return false;
    const double gain = currentError - error(flipped);
    return gain > Tie || (gain >= -Tie && smoothness(flipped) > smoothness(current) + Tie);
}

void Builder::flip(Stats& stats)
{
    for (int index = 0; index < std::ssize(m_triangles); ++index) {
        if (!isFlippable(index))
            continue;
        Triangle& t = m_triangles[index];
        Triangle& b = m_triangles[t.base];
        // The new diagonal joins the two p[0] corners, and both triangles keep their sense of
        // rotation.
        const std::array<Corners, 2> flipped{Corners{t.p[1], b.p[0], t.p[0]}, Corners{t.p[2], t.p[0], b.p[0]}};
        if (!fitsBetter(flipped, {t.p, b.p}))
            continue;
        t.p = flipped[0];
        b.p = flipped[1];
        t.flipped = b.flipped = true;
        ++stats.flips;
    }
}

bool Builder::isSolid(const Vertex& vertex) const
{
    return m_map.row(vertex.y)[vertex.x] * m_params.zScale > m_params.floor;
}

bool Builder::isOnBorder(const Vertex& from, const Vertex& to) const
{
    return (from.x == to.x && (from.x == 0 || from.x == m_map.width() - 1)) ||
           (from.y == to.y && (from.y == 0 || from.y == m_map.height() - 1));
}

Pointf Builder::position(const Vertex& vertex) const
{
    const double z = m_map.row(vertex.y)[vertex.x] * m_params.zScale;
    return Pointf(m_params.origin + Point(vertex.x * m_params.cellSize, vertex.y * m_params.cellSize, z));
}

/// A leaf without area in plan counts too: it stands upright, and closes the slit between its neighbours.
void Builder::emitSurface(std::vector<tri>& mesh) const
{
    mesh.reserve(mesh.size() + m_leaves);
    for (const Triangle& t : m_triangles) {
        // One empty corner drops the whole triangle.
        if (t.isLeaf() && isSolid(t.p[0]) && isSolid(t.p[1]) && isSolid(t.p[2]))
            mesh.push_back({position(t.p[2]), position(t.p[1]), position(t.p[0])});
    }
}

void Builder::emitSkirts(std::vector<tri>& mesh) const
{
    for (const Triangle& t : m_triangles) {
        if (!t.isLeaf())
            continue;
        for (int i = 0; i < 3; ++i) {
            const Vertex& from = t.p[i];
            const Vertex& to = t.p[(i + 1) % 3];
            // With an empty third corner this triangle is not drawn, so the surface ends at the
            // opposite edge and needs a wall there. With only one solid corner no edge qualifies.
            const bool cliff = !isSolid(t.p[(i + 2) % 3]);
            if (isSolid(from) && isSolid(to) && (cliff || isOnBorder(from, to)))
                emitWall(mesh, from, to);
        }
    }
}

void Builder::emitWall(std::vector<tri>& mesh, const Vertex& from, const Vertex& to) const
{
    const Pointf p = position(from);
    const Pointf q = position(to);
    // The wall ends at the height that isSolid() compares with, shifted by the origin, so it has a
    // positive height at both ends.
    const auto floor = static_cast<float>(m_params.origin.z + m_params.floor);
    mesh.push_back({p, q, Pointf(q.x, q.y, floor)});
    mesh.push_back({p, Pointf(q.x, q.y, floor), Pointf(p.x, p.y, floor)});
}

} // namespace maptomesh::detail
