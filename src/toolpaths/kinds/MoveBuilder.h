#pragma once

#include "geometry/CPolyline.h"
#include "geometry/CPolyline2d.h"
#include "machining/ToolpathMove.h"
#include "toolpaths/vlTool.h"

#include <optional>

/// A rapid descent stops this far (mm) above the material.
inline constexpr double ApproachGap = 0.25;

/// Writes the moves of one tool at one set of speeds. Heights are 0 at the top of the stock and negative below.
class MoveBuilder {
public:
    /// Whether a feed rate is written again although it is in force.
    enum class Rates { Always, OnChange };

    MoveBuilder(ToolpathMoveList& moves, const ToolSpeeds& speeds, Rates rates = Rates::Always);

    /// The comment and the tool change with which a toolpath opens.
    void begin(const QString& comment, const vlTool& tool);
    void begin(const QString& comment, std::shared_ptr<CTool> tool);

    /// To the clearance height above `place`, in a straight line: the cutter must be up already, or right below.
    void rapidAbove(const Point2d& place) { m_moves.emplace_back(MoveRapidAtClearance(place.x, place.y)); }
    void rapidTo(const Point2d& place, double z) { m_moves.emplace_back(MoveRapid(place.x, place.y, z)); }
    void rapidToHeight(double z) { m_moves.emplace_back(MoveZ(z)); }
    void retract() { m_moves.emplace_back(MoveRetract()); }
    void feedToClearance() { m_moves.emplace_back(MoveFeedToClearance()); }

    void setFeedrate(double rate);
    /// Through all the points, at the rate in force.
    void feedAlong(const CPolyline& points);
    void plungeTo(const Point& point);
    /// From the path's first point, where the cutter is, to its end.
    void follow(const CPolyline& path);
    /// Plunges to the first point of a path that has one, and follows the path.
    void cut(const CPolyline& path);

private:
    ToolpathMoveList& m_moves;
    ToolSpeeds m_speeds;
    Rates m_rates;
    std::optional<MoveSetFeedrate> m_rateInForce;
};

/// The path, `distance` further down.
CPolyline lowered(CPolyline path, double distance);

/// A tool of the described diameter. Unlike CTool::FromToolInfo, it does not take a tapered one for a pointed vee.
std::shared_ptr<CTool> fullWidthTool(const CutterSpec& cutter);
