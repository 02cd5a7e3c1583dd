/*
 * Drills the same series of pecks at each hole position found in the inputs. The series is planned
 * once from the depths and the drill type, as heights that fall below 0 inside the stock, and then
 * replayed through a MoveBuilder for one hole after another. The settings for tool, speeds and
 * depths come from LinkedToolpath; only the drill type and the peck distance are handled here.
 */
#include "toolpaths/kinds/DrillingToolpath.h"

#include "toolpaths/kinds/Calculation.h"
#include "toolpaths/kinds/DefaultName.h"
#include "toolpaths/kinds/Holes.h"
#include "toolpaths/kinds/MoveBuilder.h"

namespace {

constexpr int Version = 1;

/// One feed into the hole, and the height to which the drill then lifts to clear its chips.
struct Peck {
    // Reached at rapid speed; the feed begins here.
    double from;
    double to;
    double lift;
};

std::vector<Peck> planPecks(const DrillingToolpath& drilling, const DepthRange& depths)
{
    // A single plunge does not look at the peck distance, so an unusable one cannot stop it.
    const std::vector<double> bottoms = drilling.drillType() == DrillType::FullDepth
                                            ? std::vector{-depths.end}
                                            : passLevels(depths, drilling.peckDistance(), "Peck Distance");
    const double radius = drilling.toolSettings().tool.diameter() / 2.0;
    std::vector<Peck> pecks;
    double drilledTo = -depths.start;
    for (const double bottom : bottoms) {
        // Peck lifts by a tool radius from the bottom just drilled, the full retract by a radius
        // from the start height. With a 6 mm drill, a start at 0 and a bottom at -2 the lift ends
        // at 1 or at 3.
        const double liftFrom = drilling.drillType() == DrillType::Peck ? bottom : -depths.start;
        // The feed starts a gap above the last bottom, so that the rapid does not run into uncut
        // material.
        pecks.push_back({drilledTo + ApproachGap, bottom, liftFrom + radius});
        drilledTo = bottom;
    }
    return pecks;
}

void drill(const Point2d& hole, const std::vector<Peck>& pecks, MoveBuilder& moves)
{
    moves.rapidAbove(hole);
    for (const Peck& peck : pecks) {
        moves.rapidToHeight(peck.from);
        moves.feedAlong({Point(hole, peck.to)});
        // Compares addresses, so the loop must go by reference. After the last peck the retract
        // takes the place of the lift.
        if (&peck != &pecks.back())
            moves.rapidToHeight(peck.lift);
    }
    moves.retract();
}

} // namespace

DrillingToolpath::DrillingToolpath(ToolpathDocument* document, const QString& uuid)
    : LinkedToolpath(document, uuid, Version)
{
    setName(nextDefaultName<DrillingToolpath>("Drilling Toolpath %1"));
}

DrillingToolpath::DrillingToolpath(const DrillingToolpath& other, const QString& uuid)
    : LinkedToolpath(other, uuid, Version), m_peckDistance(other.m_peckDistance), m_drillType(other.m_drillType)
{
}

std::shared_ptr<DrillingToolpath> createDrillingToolpath(ToolpathDocument* document, const QString& uuid)
{
    return std::make_shared<DrillingToolpath>(document, uuid);
}

std::shared_ptr<IToolpath> DrillingToolpath::clone(const QString& uuid) const
{
    return std::make_shared<DrillingToolpath>(*this, uuid);
}

void DrillingToolpath::writeExtraJson(QJsonObject& json) const
{
    json["drill_type"] = static_cast<int>(m_drillType);
    json["peck_distance"] = m_peckDistance;
}

bool DrillingToolpath::readExtraJson(const QJsonObject& json, int)
{
    m_drillType = static_cast<DrillType>(json["drill_type"].toInt());
    // A missing key reads as 0 and gives FullDepth; a code unknown here becomes the full retract.
    if (m_drillType != DrillType::FullDepth && m_drillType != DrillType::Peck)
        m_drillType = DrillType::PeckWithFullRetract;
    m_peckDistance = json["peck_distance"].toDouble(DefaultPeckDistance);
    return true;
}

std::shared_ptr<ToolpathResult> DrillingToolpath::calculate(const ToolpathInputs& inputs,
                                                            const std::shared_ptr<kr::progress>& progress) const
{
    return runCalculation(*progress, [&](ToolpathResult& result) {
        // Planned before the holes are looked up, so wrong depths are reported even when there is
        // nothing to drill.
        const std::vector<Peck> pecks = planPecks(*this, requireHoleDepths(m_settings, inputs));
        const std::vector<Point2d> holes = holePositions(inputs);
        // No holes is not an error here: the result just stays empty.
        if (holes.empty())
            return;

        MoveBuilder moves(result.moves, m_settings.speeds);
        moves.begin(name(), m_settings.tool);
        // Feeds only go straight down in this toolpath, so they take the plunge rate.
        moves.setFeedrate(plungeRate());
        for (const Point2d& hole : holes) {
            appendPreviewPolygons(holeMarker(hole, m_settings.tool.diameter()), inputs.previewTolerance(),
                                  result.renderContours);
            drill(hole, pecks, moves);
        }
    });
}
