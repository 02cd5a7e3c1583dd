#include "region_builder/Outlines.h"

#include "region_builder/OutlineToPath.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace select_areas {

namespace {

/// A merge whose loops enclose less than this share of the faces' area has lost some of them.
constexpr double LeastAreaShare = 0.5;

/// For each face, the smallest one that it lies inside.
using Parents = std::vector<std::optional<FaceId>>;

Parents findParents(const RegionMap& map)
{
    const std::vector<Face>& faces = map.faces();
    Parents parents(faces.size());
    for (const Face& face : faces) {
        if (face.depth == 0)
            continue;
        std::optional<FaceId>& parent = parents[face.id];
        for (const FaceId id : map.candidateFaces(face.outline.front())) {
            if ((!parent || faces[id].area < faces[*parent].area) &&
                faceContains(faces[id], face, map.options().tolerance))
                parent = id;
        }
    }
    return parents;
}

/// The directed edges that remain when edges that run along each other in opposite directions cancel.
class Boundary {
public:
    void add(const Segment& edge)
    {
        const auto [place, isNew] = places.try_emplace(edge.key(), edges.size());
        if (isNew) {
            leaving[edge.a].push_back(edges.size());
            edges.push_back({edge});
        } else {
            edges[place->second].open = false;
            places.erase(place);
        }
    }

    /// Uses the edges up. A walk that meets a dead end gives no loop.
    std::vector<Segments> takeLoops()
    {
        std::vector<Segments> loops;
        for (Edge& start : edges) {
            Segments loop;
            for (Edge* edge = &start; edge && edge->open; edge = nextBoundaryEdge(edge->segment)) {
                edge->open = false;
                loop.push_back(edge->segment);
                if (edge->segment.b == start.segment.a)
                    break;
            }
            if (loop.size() >= 3 && loop.back().b == loop.front().a)
                loops.push_back(std::move(loop));
        }
        return loops;
    }

private:
    struct Edge {
        Segment segment;
        bool open = true; ///< neither cancelled nor walked yet
    };

    /// The first edge met when turning clockwise from the way back, so that areas which touch at a point stay apart.
    Edge* nextBoundaryEdge(const Segment& arriving)
    {
        const auto angleTo = [&](const ScaledPoint& p) { return std::atan2((p - arriving.b).y, (p - arriving.b).x); };
        Edge* best = nullptr;
        double bestTurn = 0.0;
        for (const std::size_t index : leaving[arriving.b]) {
            Edge& edge = edges[index];
            double turn = angleTo(arriving.a) - angleTo(edge.segment.b);
            if (turn < 0.0)
                turn += 2.0 * std::numbers::pi;
            if (edge.open && (!best || turn < bestTurn)) {
                best = &edge;
                bestTurn = turn;
            }
        }
        return best;
    }

    std::vector<Edge> edges;
    std::unordered_map<EdgeKey, std::size_t, EdgeKey::Hash> places;
    std::unordered_map<ScaledPoint, std::vector<std::size_t>, ScaledPoint::Hash> leaving;
};

/// The picked faces that do not lie directly in a picked face, and the unpicked ones that do.
struct NestingLevels {
    std::vector<FaceId> kept;
    std::vector<FaceId> holes;
};

/// A face matters only where it differs from the face that it lies directly in.
NestingLevels findLevelChanges(const RegionMap& map, const std::vector<FaceId>& ids)
{
    const auto isPicked = [&](std::optional<FaceId> id) { return id && std::ranges::binary_search(ids, *id); };
    const Parents parents = findParents(map);
    NestingLevels levels;
    for (FaceId id = 0; id < parents.size(); ++id) {
        if (isPicked(id) != isPicked(parents[id]))
            (isPicked(id) ? levels.kept : levels.holes).push_back(id);
    }
    return levels;
}

} // namespace

std::vector<CommandPath> mergedOutlines(const RegionMap& map, const std::vector<FaceId>& ids)
{
    const auto [kept, holes] = findLevelChanges(map, ids);
    if (kept.size() == 1 && holes.empty())
        return separateOutlines(map, kept);

    Boundary boundary;
    double keptArea = 0.0;
    for (const FaceId id : kept) {
        keptArea += map.faces()[id].area;
        for (const Segment& edge : map.faces()[id].edges())
            boundary.add(edge);
    }
    for (const FaceId id : holes) {
        for (const Segment& edge : map.faces()[id].edges())
            boundary.add(edge.reversed());
    }

    std::vector<CommandPath> outlines;
    double loopArea = 0.0;
    for (Segments& loop : boundary.takeLoops()) {
        loopArea += std::abs(signedArea(ringOf(loop)));
        outlines.push_back(outlineToPath(std::move(loop), map.paths(), map.options().scale));
    }
    if (loopArea >= LeastAreaShare * keptArea)
        return outlines;
    outlines = unionOutlines(map, kept);
    return outlines.empty() ? separateOutlines(map, kept) : outlines;
}

std::vector<CommandPath> unionOutlines(const RegionMap& map, const std::vector<FaceId>& ids)
{
    ClipperLib::Clipper clipper;
    for (const FaceId id : ids) {
        ClipperLib::Path outline;
        for (const ScaledPoint& point : map.faces()[id].outline)
            outline.emplace_back(point.x, point.y);
        clipper.AddPath(outline, ClipperLib::ptSubject, true);
    }
    ClipperLib::Paths united;
    clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftNonZero);

    std::vector<CommandPath> outlines;
    for (const ClipperLib::Path& contour : united) {
        if (contour.size() < 3)
            continue;
        CommandPath& outline = outlines.emplace_back();
        for (const ClipperLib::IntPoint& point : contour) {
            outline.push_back({outline.empty() ? CommandType::MoveTo : CommandType::LineTo,
                               {ScaledPoint{point.X, point.Y}.toPoint() / map.options().scale}});
        }
        outline.push_back({CommandType::Close, {}});
    }
    return outlines;
}

std::vector<CommandPath> separateOutlines(const RegionMap& map, const std::vector<FaceId>& ids)
{
    std::vector<CommandPath> outlines;
    for (const FaceId id : ids)
        outlines.push_back(outlineToPath(map.faces()[id].edges(), map.paths(), map.options().scale));
    return outlines;
}

} // namespace select_areas
