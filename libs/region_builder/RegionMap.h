#pragma once

#include "region_builder/BuildOptions.h"
#include "region_builder/CellGrid.h"
#include "region_builder/Face.h"
#include "region_builder/PathCommand.h"

#include <set>
#include <vector>

namespace select_areas {

struct BuildResult {
    bool ok = true; ///< false only when a coordinate could not be scaled
    Messages messages;
    std::uint64_t faceCount = 0;
};

struct FaceHit {
    bool found = false;
    FaceId faceId = 0;
    Ring outline;
};

struct FaceSelectionChange {
    bool valid = false;
    FaceId faceId = 0;
    bool selected = false; ///< after the change
};

struct FaceInfo {
    FaceId faceId = 0;
    ScaledBounds bounds;
    Ring outline;
    std::vector<FaceId> neighbours;
    std::int32_t depth = 0;
    bool selected = false;
    bool valid = false; ///< when false, nothing else has a meaning
};

/// The faces into which a set of overlapping vectors divides the plane, and those of them that the user has picked.
/// A plain value. Faces are in lattice units; points to test and outlines to draw are in user units.
class RegionMap {
public:
    /// Replaces everything in the map and empties the selection.
    BuildResult build(const std::vector<CommandPath>& input, const BuildOptions& buildOptions);

    const BuildOptions& options() const { return m_options; }
    const std::vector<CommandPath>& paths() const { return m_paths; }
    /// The face at index i has the id i.
    const std::vector<Face>& faces() const { return m_faces; }
    std::uint64_t faceCount() const { return m_faces.size(); }
    FaceInfo faceInfo(FaceId id) const;

    /// The faces that may lie within the tolerance of the point.
    std::vector<FaceId> candidateFaces(const ScaledPoint& point) const;
    /// The smallest face that contains the point. Throws GeometryError for a point that cannot be scaled.
    FaceHit hitTest(const Point2d& point) const;

    /// Picks the face under the point, or drops it when it was picked. Throws as `hitTest` does.
    FaceSelectionChange toggleAt(const Point2d& point);
    FaceSelectionChange selectFace(FaceId id);
    bool isSelected(FaceId id) const { return m_selection.contains(id); }
    /// Ascending.
    std::vector<FaceId> selectedFaceIds() const { return {m_selection.begin(), m_selection.end()}; }
    void clearSelection() { m_selection.clear(); }

    /// The closed outlines of the picked faces taken together, in the curves of the input: outer ones
    /// counter-clockwise, holes clockwise.
    std::vector<CommandPath> selectedOutlines() const;

private:
    void buildFaces(Messages& messages);
    void rebuildFaceGrid();
    void computeNeighboursAndDepth();
    /// The faces whose outlines contain the point, within the tolerance, and whose area exceeds `aboveArea`.
    std::vector<FaceId> facesAt(const ScaledPoint& point, double aboveArea) const;

    BuildOptions m_options;
    std::vector<CommandPath> m_paths;
    std::vector<Face> m_faces;
    std::set<FaceId> m_selection;
    CellGrid m_grid;
};

} // namespace select_areas
