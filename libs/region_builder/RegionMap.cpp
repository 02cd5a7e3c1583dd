/*
 * Turns overlapping vector paths into faces and answers which of them lies under a point. A build
 * arranges the paths as segments, finds the faces, files their boxes in a grid and then works out
 * neighbours and depth, in that order, because the depth comes from the same grid lookup that
 * serves hit tests. A face id is an index into the face list, so replacing the faces also empties
 * the selection.
 */
#include "region_builder/RegionMap.h"

#include "region_builder/Arrangement.h"
#include "region_builder/Outlines.h"

#include <algorithm>
#include <unordered_map>

namespace select_areas {

namespace {

constexpr int MostFaceCells = 128;

} // namespace

BuildResult RegionMap::build(const std::vector<CommandPath>& input, const BuildOptions& buildOptions)
{
    BuildResult result;
    m_options = validateBuildOptions(buildOptions, result.messages);
    m_paths = input;
    // Cleared before the attempt, so that neither an early return nor a GeometryError from the
    // scaling leaves faces, ids or a grid of the previous input behind.
    m_faces.clear();
    m_selection.clear();
    m_grid = {};
    try {
        buildFaces(result.messages);
    } catch (const GeometryError& error) {
        result.ok = false;
        result.messages.emplace_back(error.what());
    }
    result.faceCount = faceCount();
    return result;
}

void RegionMap::buildFaces(Messages& messages)
{
    if (m_paths.empty()) {
        messages.emplace_back("No input paths were provided.");
        return;
    }
    const Segments segments = arrangeSegments(buildSegments(m_paths, m_options, messages), m_options.tolerance);
    if (segments.empty()) {
        messages.emplace_back("Input paths did not produce any usable segments.");
        return;
    }

    m_faces = findFaces(segments, m_options, messages);
    rebuildFaceGrid();
    computeNeighboursAndDepth();

    // The union of all faces is empty only when that of each one is, and the first face nearly always settles it.
    const auto fillsArea = [&](const Face& face) { return !unionOutlines(*this, {face.id}).empty(); };
    if (m_faces.empty())
        messages.emplace_back("Input geometry did not produce any bounded selectable regions.");
    else if (std::ranges::none_of(m_faces, fillsArea))
        messages.emplace_back("Clipper2 validation produced no polygon output.");
}

void RegionMap::rebuildFaceGrid()
{
    std::vector<ScaledBounds> boxes;
    boxes.reserve(m_faces.size());
    for (const Face& face : m_faces)
        boxes.push_back(face.bounds);
    // The boxes go in by face id, so the numbers that the grid lists for a point serve as ids.
    m_grid = CellGrid(boxes, 1, MostFaceCells, m_options.tolerance);
}

void RegionMap::computeNeighboursAndDepth()
{
    // An edge has two sides, so it is met at most twice.
    std::unordered_map<EdgeKey, FaceId, EdgeKey::Hash> firstSide;
    for (Face& face : m_faces) {
        for (const Segment& edge : face.edges()) {
            // The first face to show an edge is only recorded. The second links the two both ways:
            // if face 0 recorded the edge, face 3 gets neighbour 0 and face 0 gets neighbour 3.
            if (const auto [other, isNew] = firstSide.try_emplace(edge.key(), face.id); !isNew) {
                face.neighbours.push_back(other->second);
                m_faces[other->second].neighbours.push_back(face.id);
            }
        }
    }
    for (Face& face : m_faces) {
        // Two faces that share several edges were linked once for each of them. Sorting brings the
        // repeats together for `unique`.
        std::ranges::sort(face.neighbours);
        face.neighbours.erase(std::unique(face.neighbours.begin(), face.neighbours.end()), face.neighbours.end());
        // Counts the larger faces around one point of this outline. The face itself drops out
        // because its area does not exceed itself.
        face.depth = static_cast<std::int32_t>(facesAt(face.outline.front(), face.area).size());
    }
}

std::vector<FaceId> RegionMap::candidateFaces(const ScaledPoint& point) const
{
    return m_faces.empty() ? std::vector<FaceId>() : m_grid.listedNear(point, m_options.tolerance);
}

std::vector<FaceId> RegionMap::facesAt(const ScaledPoint& point, double aboveArea) const
{
    std::vector<FaceId> found = candidateFaces(point);
    // The cheap tests on area and box come first, so that few outlines have to be walked.
    std::erase_if(found, [&](FaceId id) {
        const Face& face = m_faces[id];
        return face.area <= aboveArea || !face.bounds.contains(point, m_options.tolerance) ||
               !pointInOutline(face.outline, point, m_options.tolerance);
    });
    return found;
}

FaceHit RegionMap::hitTest(const Point2d& point) const
{
    const std::vector<FaceId> found = facesAt(scalePoint(point, m_options), 0.0);
    if (found.empty())
        return {};
    // Nested faces all contain the point. With areas 100 and 4 the face of 4 wins, so an inner
    // face can be picked.
    const FaceId smallest = std::ranges::min(found, {}, [&](FaceId id) { return m_faces[id].area; });
    return {true, smallest, m_faces[smallest].outline};
}

FaceSelectionChange RegionMap::toggleAt(const Point2d& point)
{
    const FaceHit hit = hitTest(point);
    if (!hit.found)
        return {};
    if (m_selection.erase(hit.faceId) > 0)
        return {true, hit.faceId, false};
    return selectFace(hit.faceId);
}

FaceSelectionChange RegionMap::selectFace(FaceId id)
{
    if (id >= faceCount())
        return {};
    // Picking a face again changes nothing and still reports it as selected.
    m_selection.insert(id);
    return {true, id, true};
}

FaceInfo RegionMap::faceInfo(FaceId id) const
{
    if (id >= faceCount())
        return {};
    const Face& face = m_faces[id];
    return {id, face.bounds, face.outline, face.neighbours, face.depth, isSelected(id), true};
}

std::vector<CommandPath> RegionMap::selectedOutlines() const
{
    return mergedOutlines(*this, selectedFaceIds());
}

} // namespace select_areas
