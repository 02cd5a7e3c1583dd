#include "nesting/FitPolygons.h"

#include "geometry/Booleans.h"

#include <map>

namespace micronest {

namespace {

/// The convolution of two simple polygons: closed tracks that wind around exactly the points of their Minkowski sum.
/// It is made of each edge of one polygon, set down at those corners of the other that turn through its direction.
/// That is a few edges for each vertex, where summing the triangles of a polygon would take hundreds.
class Convolution {
public:
    Convolution(Path64 a, Path64 b) : m_a(withoutRepeats(std::move(a))), m_b(withoutRepeats(std::move(b)))
    {
        const std::vector<Point2d> edgesA = edgesOf(m_a);
        const std::vector<Point2d> edgesB = edgesOf(m_b);
        for (std::size_t i = 0; i < m_a.size(); ++i) {
            const Point2d& intoA = edgesA[i == 0 ? m_a.size() - 1 : i - 1];
            for (std::size_t j = 0; j < m_b.size(); ++j) {
                const Point2d& intoB = edgesB[j == 0 ? m_b.size() - 1 : j - 1];
                const bool leads = isLeftOf(edgesB[j], edgesA[i]);
                if (leads != isLeftOf(edgesB[j], intoA))
                    addStep({i, j}, {i, (j + 1) % m_b.size()}, intoA.Cross(edgesA[i]), !leads);
                if (leads != isLeftOf(intoB, edgesA[i]))
                    addStep({i, j}, {(i + 1) % m_a.size(), j}, intoB.Cross(edgesB[j]), leads);
            }
        }
    }

    Paths64 takeTracks()
    {
        Paths64 tracks;
        while (!m_steps.empty()) {
            Path64& track = tracks.emplace_back();
            for (auto step = m_steps.begin(); step != m_steps.end();) {
                const auto [i, j] = step->second;
                track.emplace_back(m_a[i].X + m_b[j].X, m_a[i].Y + m_b[j].Y);
                m_steps.erase(step);
                step = m_steps.find({i, j});
            }
        }
        return tracks;
    }

private:
    /// A vertex of each polygon.
    using Node = std::pair<std::size_t, std::size_t>;

    static Path64 withoutRepeats(Path64 path)
    {
        path.erase(std::unique(path.begin(), path.end()), path.end());
        if (path.front() == path.back())
            path.pop_back();
        return path;
    }

    static std::vector<Point2d> edgesOf(const Path64& path)
    {
        std::vector<Point2d> edges;
        for (std::size_t i = 0; i < path.size(); ++i)
            edges.push_back(vectorBetween(path[i], path[(i + 1) % path.size()]));
        return edges;
    }

    /// The second polygon counts as turned a hair to the left, so that no two edges are ever parallel.
    static bool isLeftOf(const Point2d& edgeB, const Point2d& edgeA)
    {
        const double side = edgeA.Cross(edgeB);
        return side > 0.0 || (side == 0.0 && edgeA.Dot(edgeB) > 0.0);
    }

    /// A corner that changes sides with an edge has turned through either its direction or the opposite one;
    /// `passedLeftwards` tells which way it must turn for the former. A concave corner runs the edge backwards.
    void addStep(const Node& from, const Node& to, double turn, bool passedLeftwards)
    {
        const bool convex = turn >= 0.0;
        if (convex == passedLeftwards)
            m_steps.emplace(convex ? from : to, convex ? to : from);
    }

    Path64 m_a;
    Path64 m_b;
    std::multimap<Node, Node> m_steps;
};

Paths64 sumOfHulls(const Path64& a, const Path64& b)
{
    Path64 sums;
    for (const Point64& p : convexHull(a)) {
        const Path64 moved = translatePath(b, p);
        sums.insert(sums.end(), moved.begin(), moved.end());
    }
    return {convexHull(std::move(sums))};
}

} // namespace

Paths64 innerFitPolygon(const Path64& container, const Path64& part)
{
    if (container.empty() || part.empty())
        return {};
    const Box room(container);
    const Box size(part);
    if (size.width() > room.width() || size.height() > room.height())
        return {};

    // The reference point itself need not be inside: it can lie off the part.
    const Path64 offsets = negatePath(part);
    Paths64 fit{translatePath(container, offsets.front())};
    for (std::size_t i = 1; i < offsets.size() && !fit.empty(); ++i)
        fit = kr::Intersect(fit, {translatePath(container, offsets[i])}, kr::NonZero);
    return outerPaths(std::move(fit));
}

Paths64 noFitPolygon(const Path64& stationary, const Path64& orbiting)
{
    const Path64 negated = negatePath(orbiting);
    if (ClipperLib::Area(stationary) <= 0.0 || ClipperLib::Area(negated) <= 0.0)
        return sumOfHulls(stationary, negated);
    return outerPaths(kr::UnionAll(Convolution(stationary, negated).takeTracks(), kr::NonZero));
}

} // namespace micronest
