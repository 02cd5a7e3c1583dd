/*
 * Engraves lines and fills, either at a level depth or following a relief. The work starts flat:
 * cam::Engrave2D builds the pattern from open and closed outlines, and the result is clipped and
 * previewed. The flat paths are then laid on the starting surface, lowered by the cut depth and
 * sent to the MoveBuilder one by one. Heights end up measured from the top of the stock, so they
 * are negative inside it.
 */
#include "toolpaths/kinds/EngraveToolpath.h"

#include "cam2d/Engrave2D.h"
#include "cam3d/Finish3D.h"
#include "toolpaths/NearlyEqual.h"
#include "toolpaths/kinds/Calculation.h"
#include "toolpaths/kinds/DefaultName.h"
#include "toolpaths/kinds/MoveBuilder.h"
#include "toolpaths/kinds/ReliefPaths.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

constexpr int Version = 1;

// The lengths that operator== compares up to rounding; the fields in choicesOf have to match
// exactly.
auto lengthsOf(const EngraveParameters& p)
{
    return std::array{p.startDepth, p.cutDepth, p.outlineStepover, p.fillStepover, p.angle};
}

// Holds references into `p`, so the tuple must not outlive the record.
auto choicesOf(const EngraveParameters& p)
{
    return std::tie(p.tool, p.speeds, p.numOutlinePaths, p.fillType, p.bothWays, p.outlineEnable, p.fillEnable,
                    p.projectToolpath);
}

std::vector<CPolyline2d> flatPaths(const EngraveParameters& settings, const ToolpathInputs& inputs,
                                   const std::shared_ptr<kr::progress>& progress)
{
    std::vector<CPolyline2d> open;
    std::vector<CPolyline2d> closed;
    std::ranges::copy_if(inputs.outlines, std::back_inserter(open), isOpenOutline);
    std::ranges::copy_if(inputs.outlines, std::back_inserter(closed), isClosedOutline);
    // Tested after the sorting, so that outlines which are neither open nor closed count as no
    // vectors.
    require(!open.empty() || !closed.empty(), NoVectors);
    // Checked here, ahead of the costly steps, because layOnSurface needs the relief to project
    // onto.
    require(!settings.projectToolpath || inputs.relief, "No model to project onto");
    // A stepover that no fill uses must not stop the calculation.
    if (settings.fillEnable)
        requireUsableStepover(settings.fillStepover, "Fill Stepover");

    // The fill type is passed by number, so both enumerations have to keep the same codes.
    const cam::Engrave2D::Settings pattern{
        .angle = settings.angle,
        .fillStepover = settings.fillStepover,
        .fillType = static_cast<cam::Engrave2D::FillType>(settings.fillType),
        .fillEnable = settings.fillEnable,
        .bothWays = settings.bothWays,
    };
    // The two lists are moved away and must not be read after this line.
    cam::Engrave2D engine(pattern, std::move(open), std::move(closed));
    engine.progress = progress;
    engine.Calculate();
    requireNotCancelled(*progress);
    inputs.tileBounds.ClipPolylines(engine.results);
    // A member of a local object is not moved on return by itself; without std::move the paths
    // would be copied.
    return std::move(engine.results);
}

/// The paths on the surface that the engraving starts from: the relief, or the plane of the start depth.
std::vector<CPolyline> layOnSurface(const std::vector<CPolyline2d>& flat, const EngraveParameters& settings,
                                    const ToolpathInputs& inputs, const std::shared_ptr<kr::progress>& progress)
{
    std::vector<CPolyline> paths(flat.begin(), flat.end());
    if (settings.projectToolpath) {
        cam::Finish3DParams projection;
        projection.tolerance = settings.projectionTolerance;
        projection.cutter = cutterShape(settings.tool);
        // The exchange hands the flat paths over and leaves `paths` empty, ready to receive the
        // projected ones.
        cam::ProjectPaths(reliefSurface(inputs), std::exchange(paths, {}), paths, projection, progress);
        requireNotCancelled(*progress);
    }

    // Projected points are heights above the bottom of the stock, so the thickness brings them to
    // its top: in stock of 20 a relief height of 15 becomes -5. Without a projection a start depth
    // of 2 lays a flat path at -2, and its sign does not matter.
    const double floorDepth = settings.projectToolpath ? inputs.thickness : std::abs(settings.startDepth);
    for (CPolyline& path : paths) {
        // Points below the base of the relief are raised to it first, so none ends up deeper than
        // `floorDepth`.
        for (Point& point : path)
            point.z = std::max(point.z, 0.0) - floorDepth;
    }
    return paths;
}

/// The path the cut depth below the surface, but never below `floor`.
CPolyline cutBelow(CPolyline path, double depth, double floor)
{
    // With a depth of 1 and a floor of -20, a point at -5 goes to -6, but one at -19.5 stops at
    // -20.
    for (Point& point : path)
        point.z = std::max(point.z - depth, floor);
    return path;
}

/// `floor` is the stock's bottom when the engraving lies on the relief, where it may be empty.
void engrave(const std::vector<CPolyline>& surfacePaths, const EngraveParameters& settings, double floor,
             MoveBuilder& moves)
{
    // The stock above the relief may not have been removed yet.
    const double top = settings.projectToolpath ? 0.0 : -std::abs(settings.startDepth);
    for (const CPolyline& path : surfacePaths) {
        // Projecting may leave a path without points, and First below needs one.
        if (path.IsEmpty())
            continue;
        moves.rapidAbove(path.First().XY());
        // The rapid ends above the top of the stock, or at the surface point if that is higher;
        // the rest of the way down is left to the cut.
        moves.rapidToHeight(std::max(top + ApproachGap, path.First().z));
        moves.cut(cutBelow(path, std::abs(settings.cutDepth), floor));
        moves.retract();
    }
    // Sets the rate anew, so that the closing feed does not depend on what the last cut left
    // behind.
    moves.setFeedrate(settings.speeds.feedrate);
    moves.feedToClearance();
}

} // namespace

// Equal up to rounding, so setParameters keeps the stored record when values differ only by that
// much.
bool EngraveParameters::operator==(const EngraveParameters& other) const
{
    return choicesOf(*this) == choicesOf(other) &&
           std::ranges::equal(lengthsOf(*this), lengthsOf(other), equalButForRounding);
}

EngraveToolpath::EngraveToolpath(ToolpathDocument* document, const QString& uuid) : IToolpath(document, uuid, Version)
{
    setName(nextDefaultName<EngraveToolpath>("Engraving %1"));
}

EngraveToolpath::EngraveToolpath(const EngraveToolpath& other, const QString& uuid)
    : IToolpath(other, uuid, Version), m_settings(other.m_settings)
{
}

std::shared_ptr<EngraveToolpath> EngraveToolpath::create(ToolpathDocument* document, const QString& uuid)
{
    return std::make_shared<EngraveToolpath>(document, uuid);
}

std::shared_ptr<IToolpath> EngraveToolpath::clone(const QString& uuid) const
{
    return std::make_shared<EngraveToolpath>(*this, uuid);
}

void EngraveToolpath::setParameters(const EngraveParameters& parameters)
{
    if (m_settings != parameters)
        m_settings = parameters;
}

void EngraveToolpath::writeJson(QJsonObject& json) const
{
    json["speeds"] = speedsToJson(m_settings.speeds);
    json["tool"] = toolToJson(m_settings.tool);
    json["start_depth"] = m_settings.startDepth;
    json["cut_depth"] = m_settings.cutDepth;
    json["outline_stepover"] = m_settings.outlineStepover;
    json["fill_stepover"] = m_settings.fillStepover;
    json["angle"] = m_settings.angle;
    json["num_outline_paths"] = m_settings.numOutlinePaths;
    json["outline_enable"] = m_settings.outlineEnable;
    json["fill_enable"] = m_settings.fillEnable;
    json["fill_type"] = static_cast<int>(m_settings.fillType);
    json["both_ways"] = m_settings.bothWays;
    json["project_toolpath"] = m_settings.projectToolpath;
}

bool EngraveToolpath::readJson(const QJsonObject& json, int)
{
    // Its fields are the fallbacks for absent keys, which therefore load as in a new toolpath. The
    // fill type is the exception and falls back to code 0.
    const EngraveParameters missing;
    m_settings.speeds = speedsFromJson(json["speeds"].toObject());
    m_settings.tool = toolFromJson(json["tool"].toObject());
    m_settings.startDepth = json["start_depth"].toDouble(missing.startDepth);
    m_settings.cutDepth = json["cut_depth"].toDouble(missing.cutDepth);
    m_settings.outlineStepover = json["outline_stepover"].toDouble(missing.outlineStepover);
    m_settings.fillStepover = json["fill_stepover"].toDouble(missing.fillStepover);
    m_settings.angle = json["angle"].toDouble(missing.angle);
    m_settings.numOutlinePaths = json["num_outline_paths"].toInt(missing.numOutlinePaths);
    m_settings.outlineEnable = json["outline_enable"].toBool(missing.outlineEnable);
    m_settings.fillEnable = json["fill_enable"].toBool(missing.fillEnable);
    m_settings.fillType = static_cast<EngraveParameters::FillType>(json["fill_type"].toInt());
    m_settings.bothWays = json["both_ways"].toBool(missing.bothWays);
    m_settings.projectToolpath = json["project_toolpath"].toBool(missing.projectToolpath);
    return true;
}

std::shared_ptr<ToolpathResult> EngraveToolpath::calculate(const ToolpathInputs& inputs,
                                                           const std::shared_ptr<kr::progress>& progress) const
{
    return runCalculation(*progress, [&](ToolpathResult& result) {
        // Projecting onto the model gets a share of the progress of its own, next to the pattern.
        progress->Split(usesModel() ? 2 : 1);
        const std::vector<CPolyline2d> paths = flatPaths(m_settings, inputs, progress->Child(0));
        // Taken from the flat paths, before they are projected or lowered.
        appendPreviewPolygons(paths, inputs.previewTolerance(), result.renderContours);

        MoveBuilder moves(result.moves, m_settings.speeds, MoveBuilder::Rates::OnChange);
        moves.begin(name(), m_settings.tool);
        // On a relief only the underside of the stock limits the depth. Otherwise the floor is the
        // engraving's own bottom: a start of 2 and a cut of 1 give -3.
        const double floor = m_settings.projectToolpath
                                 ? -inputs.thickness
                                 : -(std::abs(m_settings.startDepth) + std::abs(m_settings.cutDepth));
        engrave(layOnSurface(paths, m_settings, inputs, progress->Child(1)), m_settings, floor, moves);
    });
}
