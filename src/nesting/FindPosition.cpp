/*
 * Finds a place for a part by testing single points instead of searching an area. Each obstacle
 * becomes a Zone, whose box, core disc and neighbours allow many tests to be cut short.
 * PositionSearch prepares the zones in its constructor; run() then feeds candidates to consider(),
 * which drops those that could not beat the best so far, judges the others against nearby zones
 * and keeps the lowest. The best position in a hole is kept apart from the best elsewhere, because
 * it wins even when it is higher.
 */
#include "nesting/FindPosition.h"

#include <cmath>

namespace micronest {

namespace {

constexpr double ParallelLimit = 1e-10;
constexpr int EdgeQuarters = 4;

struct Edge {
    Edge(const Point64& start, const Point64& end) : from(start), to(end)
    {
        box.include(from);
        box.include(to);
    }

    Point64 at(double fraction) const
    {
        const Point2d along = vectorBetween(from, to);
        // Rounding to whole coordinates can move the point off the edge by up to half a unit on
        // each axis.
        return {std::llround(double(from.X) + fraction * along.x), std::llround(double(from.Y) + fraction * along.y)};
    }

    Point64 from;
    Point64 to;
    Box box;
};

template <class Visit>
void forEachEdge(const Paths64& paths, const Visit& visit)
{
    for (const Path64& path : paths) {
        for (std::size_t i = 0; i < path.size(); ++i)
            visit(Edge(path[i], path[i + 1 < path.size() ? i + 1 : 0]));
    }
}

// Solves p.from + t * alongP = q.from + u * alongQ. For p from (0,0) to (10,0) and q from (4,-2)
// to (4,2), d is 40, t is 16/40 = 0.4 and u is 20/40 = 0.5, which gives (4,0). Parallel edges
// yield nothing, even where they overlap.
std::optional<Point64> crossing(const Edge& p, const Edge& q)
{
    const Point2d alongP = vectorBetween(p.from, p.to);
    const Point2d alongQ = vectorBetween(q.from, q.to);
    const double d = alongP.Cross(alongQ);
    if (std::abs(d) < ParallelLimit)
        return std::nullopt;
    const Point2d between = vectorBetween(p.from, q.from);
    const double t = between.Cross(alongQ) / d;
    const double u = between.Cross(alongP) / d;
    if (t < 0.0 || t > 1.0 || u < 0.0 || u > 1.0)
        return std::nullopt;
    return p.at(t);
}

double squaredDistance(const Point64& p, const Edge& edge)
{
    const Point2d along = vectorBetween(edge.from, edge.to);
    const Point2d toP = vectorBetween(edge.from, p);
    const double reach = toP.Dot(along);
    // Clamping to 0..1 keeps the nearest point on the edge. For an edge without length, reach is
    // 0, so the division by its zero length is never made.
    const double fraction = reach <= 0.0 ? 0.0 : std::min(1.0, reach / along.LengthSquared());
    const Point2d off = toP - along * fraction;
    return off.LengthSquared();
}

bool anyContains(const Paths64& paths, const Point64& p, bool (*test)(const Point64&, const Path64&))
{
    return std::ranges::any_of(paths, [&](const Path64& path) { return test(p, path); });
}

bool isLower(const Point64& p, const std::optional<Point64>& best)
{
    // Y decides before X, so (5,2) beats (1,3). An equal point is not lower, so the first one
    // found stays.
    return !best || std::pair(p.Y, p.X) < std::pair(best->Y, best->X);
}

/// An obstacle with what makes testing against it quick.
struct Zone {
    explicit Zone(const Obstacle& source) : obstacle(&source), box(source.noFit)
    {
        // With hole fits, a point deep inside may still be free, so such a zone gets no disc. Its
        // radius stays 0, and inCore() is then false for every point.
        if (source.noFit.empty() || !source.holeFits.empty())
            return;
        coreCentre = {box.left / 2 + box.right / 2, box.bottom / 2 + box.top / 2};
        if (!anyContains(source.noFit, coreCentre, strictlyInside))
            return;
        double nearest = std::numeric_limits<double>::max();
        forEachEdge(source.noFit,
                    [&](const Edge& edge) { nearest = std::min(nearest, squaredDistance(coreCentre, edge)); });
        // The distance to the nearest edge bounds the largest disc around the centre that stays
        // inside the outline. It is reduced by RoundingReach, but not below 0.
        squaredCoreRadius = std::pow(std::max(0.0, std::sqrt(nearest) - RoundingReach), 2);
    }

    bool inCore(const Point64& p) const
    {
        const Point2d off = vectorBetween(coreCentre, p);
        return off.LengthSquared() < squaredCoreRadius;
    }

    const Obstacle* obstacle;
    Box box;
    /// A disc in which no position is free.
    Point64 coreCentre;
    double squaredCoreRadius = 0.0;
    /// The zones whose boxes meet this one's: no others can matter to a point on its outline.
    std::vector<const Zone*> neighbours;
    /// Those of its edges on which a free position may lie, and their box.
    std::vector<Edge> exposed;
    Box exposedBox;
};

class PositionSearch {
public:
    PositionSearch(const Paths64& innerFit, const std::vector<Obstacle>& obstacles)
        : m_innerFit(innerFit), m_fitBox(innerFit), m_zones(obstacles.begin(), obstacles.end())
    {
        forEachEdge(innerFit, [&](const Edge& edge) { m_fitEdges.push_back(edge); });
        for (Zone& zone : m_zones) {
            m_allZones.push_back(&zone);
            for (const Path64& holeFit : zone.obstacle->holeFits)
                m_holeBoxes.emplace_back(holeFit);
            // The cores of all zones were computed when m_zones was built, so the search for
            // exposed edges may also use zones that come later in the list.
            findNeighbours(zone);
            findExposedEdges(zone);
        }
    }

    std::optional<Point64> run(bool edgeCandidates)
    {
        // Hole positions come first: once one is found, couldWin() turns down every point that is
        // outside the hole boxes or not lower.
        for (const Zone& zone : m_zones)
            forEachEdge(zone.obstacle->holeFits, [&](const Edge& edge) { consider(edge.from, m_allZones); });
        considerEdges(m_fitEdges, edgeCandidates, m_allZones);
        for (const Zone& zone : m_zones) {
            considerEdges(zone.exposed, edgeCandidates, zone.neighbours);
            considerCrossings(m_fitEdges, zone);
            for (const Zone* earlier : zone.neighbours) {
                // Comparing addresses within m_zones takes each pair of neighbours once and skips
                // the zone itself.
                if (earlier < &zone && earlier->exposedBox.meets(zone.exposedBox))
                    considerCrossings(earlier->exposed, zone);
            }
        }
        return m_bestInHole ? m_bestInHole : m_best;
    }

private:
    using Zones = std::vector<const Zone*>;
    enum class Verdict { Blocked, Free, InHole };

    void findNeighbours(Zone& zone) const
    {
        for (const Zone& other : m_zones) {
            if (other.box.meets(zone.box))
                zone.neighbours.push_back(&other);
        }
    }

    void findExposedEdges(Zone& zone) const
    {
        forEachEdge(zone.obstacle->noFit, [&](const Edge& edge) {
            // A disc is convex, so an edge with both ends in it lies in it entirely and has no
            // free point.
            const auto buries = [&](const Zone* other) { return other->inCore(edge.from) && other->inCore(edge.to); };
            if (!edge.box.meets(m_fitBox) || std::ranges::any_of(zone.neighbours, buries))
                return;
            zone.exposed.push_back(edge);
            zone.exposedBox.include(edge.from);
            zone.exposedBox.include(edge.to);
        });
    }

    void considerEdges(const std::vector<Edge>& edges, bool edgeCandidates, const Zones& nearby)
    {
        for (const Edge& edge : edges) {
            // The start is enough, as the end of an edge is the start of the next. If that next
            // edge was not exposed, its start is outside the fit box or in a core, so no free
            // vertex is lost.
            consider(edge.from, nearby);
            if (edgeCandidates)
                addEdgeSamples(edge, nearby);
        }
    }

    void addEdgeSamples(const Edge& edge, const Zones& nearby)
    {
        // Tries the fractions 0.25, 0.5 and 0.75; the ends are already candidates as vertices.
        for (int quarter = 1; quarter < EdgeQuarters; ++quarter)
            consider(edge.at(double(quarter) / EdgeQuarters), nearby);
    }

    void considerCrossings(const std::vector<Edge>& edges, const Zone& zone)
    {
        for (const Edge& edge : edges) {
            if (!edge.box.meets(zone.exposedBox))
                continue;
            for (const Edge& other : zone.exposed) {
                if (const auto point = edge.box.meets(other.box) ? crossing(edge, other) : std::nullopt)
                    consider(*point, zone.neighbours);
            }
        }
    }

    void consider(const Point64& p, const Zones& nearby)
    {
        if (!m_fitBox.contains(p) || !couldWin(p))
            return;
        const Verdict verdict = judge(p, nearby);
        std::optional<Point64>& best = verdict == Verdict::InHole ? m_bestInHole : m_best;
        // For a blocked point the choice of `best` above means nothing, as this test rejects it
        // first. The inner-fit polygons are tested last, since the box check lets through points
        // that lie beside them.
        if (verdict != Verdict::Blocked && isLower(p, best) && anyContains(m_innerFit, p, insideOrOn))
            best = p;
    }

    bool couldWin(const Point64& p) const
    {
        // While no hole position is known, any point lower than m_best may win. A higher one is
        // still worth judging if it lies in a hole's box, because a hole beats m_best at any
        // height.
        if (!m_bestInHole && isLower(p, m_best))
            return true;
        return isLower(p, m_bestInHole) &&
               std::ranges::any_of(m_holeBoxes, [&](const Box& box) { return box.contains(p); });
    }

    Verdict judge(const Point64& p, const Zones& nearby)
    {
        // Candidates come in runs along an outline, so what blocked the last one is likely to block this one.
        if (m_lastBlocker && judge(p, *m_lastBlocker) == Verdict::Blocked)
            return Verdict::Blocked;
        Verdict overall = Verdict::Free;
        for (const Zone* zone : nearby) {
            const Verdict verdict = judge(p, *zone);
            if (verdict == Verdict::Blocked) {
                m_lastBlocker = zone;
                return verdict;
            }
            // No early return here: a position in one obstacle's hole can still be blocked by
            // another obstacle.
            if (verdict == Verdict::InHole)
                overall = verdict;
        }
        return overall;
    }

    static Verdict judge(const Point64& p, const Zone& zone)
    {
        // Only the strict inside of a no-fit polygon blocks, so parts may touch.
        if (!zone.box.contains(p) || !(zone.inCore(p) || anyContains(zone.obstacle->noFit, p, strictlyInside)))
            return Verdict::Free;
        return anyContains(zone.obstacle->holeFits, p, insideOrOn) ? Verdict::InHole : Verdict::Blocked;
    }

    const Paths64& m_innerFit;
    const Box m_fitBox;
    std::vector<Edge> m_fitEdges;
    // Must not grow or be reordered after construction: m_allZones, m_lastBlocker and the
    // neighbour lists point into it.
    std::vector<Zone> m_zones;
    Zones m_allZones;
    std::vector<Box> m_holeBoxes;
    const Zone* m_lastBlocker = nullptr;
    std::optional<Point64> m_best;
    std::optional<Point64> m_bestInHole;
};

} // namespace

std::optional<Point64> findPosition(const Paths64& innerFit, const std::vector<Obstacle>& obstacles,
                                    bool edgeCandidates)
{
    return PositionSearch(innerFit, obstacles).run(edgeCandidates);
}

} // namespace micronest
