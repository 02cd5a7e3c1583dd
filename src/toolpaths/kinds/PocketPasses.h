#pragma once

#include "cam2d/Proximity.h"
#include "foundation/progress.h"
#include "toolpaths/ToolpathToolSettings.h"
#include "toolpaths/kinds/MoveBuilder.h"

#include <vector>

/// Takes the clearing paths of a pocket down level by level, and keeps the cutter low between them where that is safe.
class PocketPasses {
public:
    /// The paths that clear one connected area, in cutting order. None is empty.
    using Group = std::vector<CPolyline2d>;
    /// How the cutter gets from the end of a path to the start of the next, or from the last path to the next level.
    enum class Link { Retract, StayDown };
    using Links = std::vector<Link>;

    PocketPasses(const std::vector<CPolyline2d>& walls, const ToolpathToolSettings& settings, double clearance);

    /// For each group, the link after each of its paths. Incomplete when cancelled.
    std::vector<Links> findLinks(const std::vector<Group>& groups, kr::progress& progress) const;
    /// Begins and ends at the clearance height.
    void write(const Group& group, const Links& links, const std::vector<double>& levels, MoveBuilder& moves) const;

private:
    struct Pass {
        bool isFirst;
        double level;
        double safeHeight; ///< Just above the material that the levels before have left.
    };

    Pass passAt(const std::vector<double>& levels, std::size_t k) const;
    double aboveWhatIsLeft(double level) const;
    Links findLinks(const Group& group, kr::progress& progress) const;
    bool staysClearOf(const cam::ContourProximity& edges, const Point2d& from, const Point2d& to) const;
    bool passesOverRidges(const cam::ContourProximity& cutPaths, const Point2d& from, const Point2d& to) const;
    bool hugsWallsOnlyWhereCut(const cam::ContourProximity& cutPaths, const Point2d& from, const Point2d& to) const;
    static void approach(const Point2d& start, Link arrival, const Pass& pass, MoveBuilder& moves);
    void enter(const CPolyline& path, const Pass& pass, MoveBuilder& moves) const;
    CPolyline slopedEntry(const CPolyline& path, double fromHeight) const;

    cam::ContourProximity m_walls;
    const ToolpathToolSettings& m_settings;
    double m_diameter;
    double m_clearance;
    /// How high the material between neighbouring paths stands above the level at which they were cut.
    double m_ridge;
};
