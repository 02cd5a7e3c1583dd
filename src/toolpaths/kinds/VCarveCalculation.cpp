// The calculation of AdvancedVCarveToolpath: from its settings to a VCarveJob, and from the paths to moves.

#include "machining/CTool.h"
#include "toolpaths/kinds/AdvancedVCarveToolpath.h"
#include "toolpaths/kinds/Calculation.h"
#include "toolpaths/kinds/MoveBuilder.h"
#include "toolpaths/kinds/VCarvePaths.h"

#include <algorithm>

namespace {

// Lower limit for the stepovers of both tools, so that a setting of 0 does not ask for paths with
// no distance between them.
constexpr double FinestStepover = 0.01;
// The tool's angle is measured from its axis to the flank, half of the full angle at the tip. So
// 90 here is the 180 degrees of the error message.
constexpr double FlatAngle = 90.0;
/// A later pass rapids down to this many steps above its level.
constexpr double ApproachSteps = 1.5;
/// The V-bit's clearing passes lie so close together that they are drawn this much finer.
constexpr double FinePreview = 5.0;

/// Cuts all paths of the group at one level before the next.
void appendSteppedPasses(const std::vector<CPolyline2d>& group, const DepthRange& depths, double stepdown,
                         MoveBuilder& moves)
{
    // Stays true for the whole first level, not just for its first path, since no path of the
    // group has been cut before.
    bool isFirst = true;
    for (const double level : passLevels(depths, stepdown)) {
        for (const CPolyline2d& path : group) {
            if (path.IsEmpty())
                continue;
            moves.rapidAbove(path.First());
            // Later levels can be approached quickly through what is already cut. At level -4 with
            // a stepdown of 2, the rapid ends at -1, still 1 above the -2 of the level before.
            if (isFirst)
                moves.rapidAbove(path.First());
            else
                moves.rapidTo(path.First(), level + ApproachSteps * stepdown);
            moves.cut(CPolyline(path, level));
            // The cutter goes up after every path, so the next sideways move does not run through
            // material.
            moves.feedToClearance();
        }
        isFirst = false;
    }
}

/// Repeats each line, a step deeper every time, until the cutter follows all of it.
void appendSteppedVeePasses(const std::vector<CPolyline>& lines, double startDepth, double stepdown, MoveBuilder& moves)
{
    for (const CPolyline& line : lines) {
        // This also keeps empty lines from the search for the deepest point, which needs at least
        // one.
        if (line.Size() < 2)
            continue;
        const double deepest = std::ranges::max(line.Points(), {}, &Point::z).z;
        // The levels run from 0, as the depths of a line count from the start depth, which is
        // taken off later.
        for (const double level : passLevels({0.0, deepest}, stepdown)) {
            // Each level starts from a new copy, because the loop below overwrites the depths with
            // heights.
            CPolyline pass = line;
            // Depths count downwards and heights upwards, hence the minus sign; the larger value
            // is the shallower one. At level -2 with a start depth of 1, a point 3 deep is held at
            // -2 and cut at -3, while a point 1 deep keeps its own depth and is cut at -2.
            for (Point& point : pass)
                point.z = std::max(level, -point.z) - startDepth;
            moves.rapidAbove(pass.First().XY());
            moves.cut(pass);
            moves.feedToClearance();
        }
    }
}

void appendPocketMoves(const VCarvePaths& paths, const QString& name, const ToolpathToolSettings& pocket,
                       const DepthRange& bottom, ToolpathMoveList& list)
{
    // Returning before begin avoids a tool section without any cuts.
    if (paths.pocket.empty())
        return;
    MoveBuilder moves(list, pocket.speeds);
    moves.begin(name + " - Pocket", fullWidthTool(pocket.tool.cutterSpec()));
    // Each group reaches its full depth before the next one is started.
    for (const auto& group : paths.pocket)
        appendSteppedPasses(group, bottom, pocket.stepdown, moves);
}

void appendVeeMoves(const VCarvePaths& paths, const QString& name, const ToolpathToolSettings& vee,
                    const DepthRange& bottom, double startDepth, ToolpathMoveList& list)
{
    if (paths.flatOutlines.empty() && paths.clearing.empty() && paths.rest.empty() && paths.carving.empty())
        return;
    MoveBuilder moves(list, vee.speeds);
    moves.begin(name + " - Vee", CTool::FromToolInfo(vee.tool.cutterSpec(), vee.speeds.rpm));
    // The outlines, clearing and rest paths are flat and take their heights from the bottom range.
    // The carving lines carry their own depths, so they need the start depth instead.
    appendSteppedPasses(paths.flatOutlines, bottom, vee.stepdown, moves);
    for (const auto& group : paths.clearing)
        appendSteppedPasses(group, bottom, vee.stepdown, moves);
    // So little is left in the corners that one pass takes it.
    for (const auto& group : paths.rest)
        appendSteppedPasses(group, bottom, bottom.end, moves);
    appendSteppedVeePasses(paths.carving, startDepth, vee.stepdown, moves);
}

void appendPreview(const VCarvePaths& paths, double tolerance, QList<QPolygonF>& polygons)
{
    appendPreviewPolygons(paths.pocket, tolerance, polygons);
    appendPreviewPolygons(paths.flatOutlines, tolerance, polygons);
    appendPreviewPolygons(paths.clearing, tolerance / FinePreview, polygons);
    appendPreviewPolygons(paths.carving, tolerance, polygons);
    appendPreviewPolygons(paths.rest, tolerance / FinePreview, polygons);
}

} // namespace

std::shared_ptr<ToolpathResult> AdvancedVCarveToolpath::calculate(const ToolpathInputs& inputs,
                                                                  const std::shared_ptr<kr::progress>& progress) const
{
    return runCalculation(*progress, [&](ToolpathResult& result) {
        const bool isPocketPart = m_linkType == VCarveLinkType::PocketPart;
        // A pocket part whose pocket is switched off gives an empty result rather than an error.
        if (isPocketPart && !pocketEnabled())
            return;

        const std::vector<CPolyline2d> outlines = requireClosedOutlines(inputs);
        DepthRange depths = requireDepths(m_settings.startDepth, m_settings.endDepth, inputs);
        // The end depth of an inlay counts from its start depth. With a start of 2 and an end of 5
        // the end becomes 7, so the carving depth in the job is still 5, while the flat passes run
        // from 0 to 7.
        if (inlayEnabled())
            depths.end += depths.start;
        require(depths.reachesIntoStock(), "Invalid Max Depth");
        // Another kind of tool also ends in an empty result, without a message.
        if (!m_settings.tool.isVee())
            return;
        require(m_settings.tool.angle() < FlatAngle, "The V-bit's angle must be less than 180 degrees");

        // The plug of an inlay is cut from whole stock: nothing has been removed above its start depth.
        const DepthRange bottom{inlayEnabled() ? 0.0 : depths.start, depths.end};
        const ToolpathToolSettings& pocket = m_options.pocket;
        // Each part checks only the stepdown that it will cut with, and does so before the costly
        // planning.
        requireUsableStepdown(bottom, isPocketPart ? pocket.stepdown : m_settings.stepdown);

        // Angle, tolerance and depth come from the V-bit's settings for both parts, as the shape
        // of the carving decides where the pocket tool can go. The depth is that of the carving
        // itself, without the extra height that an inlay's flat passes cover.
        const VCarveJob job{
            .tool = isPocketPart ? VCarveJob::Tool::Pocket : VCarveJob::Tool::Vee,
            .angle = m_settings.tool.angle(),
            .depth = depths.end - depths.start,
            .tolerance = workingTolerance(m_settings.tolerance),
            .veeStepover = std::max(m_settings.stepover, FinestStepover),
            .pocketRadius = pocket.tool.diameter() / 2.0,
            .pocketStepover = std::max(pocket.stepover, FinestStepover),
            .pocketEnabled = pocketEnabled(),
            .inlayEnabled = inlayEnabled(),
            .tile = inputs.tileBounds,
        };
        const VCarvePaths paths = planVCarve(outlines, job, *progress);
        appendPreview(paths, inputs.previewTolerance(), result.renderContours);
        if (isPocketPart)
            appendPocketMoves(paths, name(), pocket, bottom, result.moves);
        else
            appendVeeMoves(paths, name(), m_settings, bottom, depths.start, result.moves);
    });
}
