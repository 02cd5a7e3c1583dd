/*
 * Converts a simulation snapshot into geometry for the renderer, reusing what an earlier picture
 * already holds. Each kind of source goes through updated(), which compares the new list with the
 * previous one and calls the matching builder only for changed entries. The cutter lies outside
 * this scheme and is built anew on every call.
 */
#include "commands/simulate/SimulationPicture.h"

#include "foundation/Log.h"
#include "foundation/Stopwatch.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

/// Keeps a line visible over the floor that it has just cut.
constexpr double LineLift = 0.1;
constexpr double SamePlace = 1e-9;

bool coincideInPlan(const Pointf& a, const Pointf& b)
{
    return std::abs(double(a.x) - b.x) <= SamePlace && std::abs(double(a.y) - b.y) <= SamePlace;
}

// Tells a sloping or flat triangle from a wall. A triangle such as (0,0,0), (1,0,0), (1,0,5) has
// two corners above each other, so it counts as a wall.
bool hasDistinctPlanCorners(const tri& t)
{
    return !coincideInPlan(t[0], t[1]) && !coincideInPlan(t[1], t[2]) && !coincideInPlan(t[2], t[0]);
}

/// The meshes' top faces run clockwise seen from above; their walls face outwards as they are.
std::vector<Pointf> triangleVertices(const std::vector<tri>& mesh)
{
    std::vector<Pointf> vertices;
    vertices.reserve(3 * mesh.size());
    for (const tri& t : mesh) {
        // Exchanging the last two corners reverses the direction: 0, 1, 2 becomes 0, 2, 1. Walls
        // keep their order.
        const bool turn = hasDistinctPlanCorners(t);
        vertices.push_back(t[0]);
        vertices.push_back(t[turn ? 2 : 1]);
        vertices.push_back(t[turn ? 1 : 2]);
    }
    return vertices;
}

sg::GeometryPtr lineGeometry(const std::shared_ptr<const CPolyline>& line)
{
    // A single point makes no line.
    if (line->Size() < 2)
        return nullptr;
    std::vector<Pointf> points;
    points.reserve(line->Size());
    for (const Point& p : *line)
        points.emplace_back(p + Point(0.0, 0.0, LineLift));
    return sg::makeGeometry(std::move(points));
}

// Matches by position: entry i is compared only with the previous entry i, so a source that moves
// to another index is built again. If three sources grow to five and the second is replaced,
// `built` is 3.
template <class Sources, class Build>
GeometrySet updated(const GeometrySet& previous, const Sources& sources, Build build)
{
    GeometrySet set;
    set.entries.resize(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // The entry stays empty instead of being skipped, which keeps the indices in line with the
        // sources for the next comparison.
        if (!sources[i])
            continue;
        const bool isKnown = i < previous.entries.size() && sg::sameOwner(previous.entries[i].source, sources[i]);
        const sg::GeometryPtr geometry = isKnown ? previous.entries[i].geometry : build(sources[i]);
        // A null geometry is recorded with its source too, so a known source that draws nothing is
        // not tried again.
        set.entries[i] = {sources[i], geometry};
        set.built += !isKnown;
        if (geometry)
            set.box.Include(geometry->bounds());
    }
    return set;
}

std::size_t triangleCount(const std::vector<tri_vec_ptr>& meshes)
{
    std::size_t count = 0;
    for (const tri_vec_ptr& mesh : meshes)
        count += mesh ? mesh->size() : 0;
    return count;
}

} // namespace

sg::GeometryPtr surfaceGeometry(const tri_vec_ptr& mesh)
{
    return mesh && !mesh->empty() ? sg::makeGeometry(triangleVertices(*mesh)) : nullptr;
}

// Moves the mesh by adding `location` to each corner. Unlike surfaceGeometry() it keeps the corner
// order as it is.
sg::GeometryPtr cutterGeometry(const tri_vec_ptr& mesh, const Pointf& location)
{
    if (!mesh || mesh->empty())
        return nullptr;
    std::vector<Pointf> vertices;
    vertices.reserve(3 * mesh->size());
    for (const tri& t : *mesh) {
        for (const Pointf& corner : t)
            vertices.push_back(corner + location);
    }
    return sg::makeGeometry(std::move(vertices));
}

// The lines are made in the initializer list and the tiles in the body, so the logged time covers
// the tiles and not the lines.
SimulationPicture::SimulationPicture(const SimulationData& data, const SimulationPicture& previous)
    : cutLines(updated(previous.cutLines, data.cutLines, lineGeometry)),
      rapidLines(updated(previous.rapidLines, data.rapidLines, lineGeometry)), stockTop(data.stockTop)
{
    const kr::Stopwatch stopwatch;
    // The entries hold weak references and do not keep a mesh alive; this counts the previous
    // tiles whose mesh still exists. It serves only the log.
    const auto stillValid =
        std::ranges::count_if(previous.tiles.entries, [](const auto& entry) { return !entry.source.expired(); });
    tiles = updated(previous.tiles, data.tiles, surfaceGeometry);
    kr::LogInfo(fmt::format("SimulationWidget PREPARE TASK - {} new tiles, {} still valid {} triangles in {}ms",
                            tiles.built, stillValid, triangleCount(data.tiles), int(stopwatch.Milliseconds())));
}
