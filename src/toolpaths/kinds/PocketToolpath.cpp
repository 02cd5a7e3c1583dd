/*
 * Clears the area inside closed outlines in depth passes. The outlines, or the areas that a larger
 * tool would leave in them, become the walls, and one set of flat paths is planned from these
 * walls as rows or as rings. The same paths serve at each level. PocketPasses first works out how
 * the cutter gets from path to path, then writes the moves group by group, so the links must be
 * complete before writing begins.
 */
#include "toolpaths/kinds/PocketToolpath.h"

#include "cam2d/OffsetPocket.h"
#include "cam2d/PocketRaster.h"
#include "cam2d/RestPocket.h"
#include "toolpaths/kinds/Calculation.h"
#include "toolpaths/kinds/DefaultName.h"
#include "toolpaths/kinds/PocketPasses.h"

namespace {

constexpr int Version = 1;
constexpr double RestTolerance = 0.01;

using Outlines = std::vector<CPolyline2d>;

/// What the pocket is cut against: its vectors, or the areas that the larger tool has left in them.
Outlines findWalls(const ToolpathToolSettings& settings, const PocketOptions& options, const ToolpathInputs& inputs)
{
    Outlines outlines = closedOutlinesInTile(inputs);
    // Missing outlines are refused here only for a plain pocket. With rest clearing on, the check
    // that counts is the one on the rest areas below.
    if (!options.restEnabled) {
        require(!outlines.empty(), NoClosedVectors);
        return outlines;
    }

    cam::RestPocket rest;
    // The engine takes radii, so the default rest diameter of 6.35 becomes 3.175.
    rest.largeRadius = options.restDiameter / 2.0;
    rest.smallRadius = settings.tool.diameter() / 2.0;
    rest.tolerance = RestTolerance;
    rest.contours = std::move(outlines);
    rest.Calculate();

    Outlines restAreas;
    // The results come as one list of outlines per area. They are joined because the planners and
    // PocketPasses take the walls as one flat list.
    for (const Outlines& areas : rest.results)
        restAreas.insert(restAreas.end(), areas.begin(), areas.end());
    require(!restAreas.empty(), "No rest toolpath needed");
    return simpleOutlines(restAreas);
}

/// The paths of one level, which serve for all.
std::vector<PocketPasses::Group> clearingPaths(const Outlines& walls, const ToolpathToolSettings& settings,
                                               const PocketOptions& options,
                                               const std::shared_ptr<kr::progress>& progress)
{
    const double radius = settings.tool.diameter() / 2.0;
    const bool conventional = !options.climb;
    if (options.useParallel) {
        constexpr bool alongWallsToo = true;
        return cam::PocketRaster(walls, radius, settings.stepover, settings.angle, alongWallsToo, conventional,
                                 progress);
    }

    cam::OffsetPocket rings;
    rings.radius = radius;
    rings.stepover = settings.stepover;
    // Only the rings take a tolerance; the rows above are planned without one.
    rings.tolerance = workingTolerance(settings.tolerance);
    rings.conventional = conventional;
    rings.progress = progress;
    rings.contours = walls;
    rings.Calculate();
    // A member of a local object is not moved implicitly on return, so without std::move all the
    // paths would be copied.
    return std::move(rings.results);
}

} // namespace

PocketToolpath::PocketToolpath(ToolpathDocument* document, const QString& uuid)
    : LinkedToolpath(document, uuid, Version)
{
    setName(nextDefaultName<PocketToolpath>("Pocket Toolpath %1"));
}

// A copy keeps its options and is given no new default name here. A field added outside
// PocketOptions has to be copied here too.
PocketToolpath::PocketToolpath(const PocketToolpath& other, const QString& uuid)
    : LinkedToolpath(other, uuid, Version), m_options(other.m_options)
{
}

std::shared_ptr<PocketToolpath> PocketToolpath::create(ToolpathDocument* document, const QString& uuid)
{
    return std::make_shared<PocketToolpath>(document, uuid);
}

std::shared_ptr<IToolpath> PocketToolpath::clone(const QString& uuid) const
{
    return std::make_shared<PocketToolpath>(*this, uuid);
}

void PocketToolpath::writeExtraJson(QJsonObject& json) const
{
    json["enable_rest"] = m_options.restEnabled;
    json["rest_diameter"] = m_options.restDiameter;
    json["use_parallel"] = m_options.useParallel;
    json["climb"] = m_options.climb;
}

bool PocketToolpath::readExtraJson(const QJsonObject& json, int)
{
    // The whole struct is replaced, so nothing of the earlier options survives. A missing diameter
    // falls back to 6.35 and a missing flag to false. The initializers must stay in the order in
    // which the struct declares its fields.
    m_options = {
        .restDiameter = json["rest_diameter"].toDouble(PocketOptions().restDiameter),
        .restEnabled = json["enable_rest"].toBool(),
        .useParallel = json["use_parallel"].toBool(),
        .climb = json["climb"].toBool(),
    };
    return true;
}

std::shared_ptr<ToolpathResult> PocketToolpath::calculate(const ToolpathInputs& inputs,
                                                          const std::shared_ptr<kr::progress>& progress) const
{
    return runCalculation(*progress, [&](ToolpathResult& result) {
        const Outlines walls = findWalls(m_settings, m_options, inputs);
        const DepthRange depths = requireDepths(m_settings.startDepth, m_settings.endDepth, inputs);
        require(depths.reachesIntoStock(), DepthsReversed);
        const std::vector<double> levels = passLevels(depths, stepdown());
        // The planners get the stepover as it is set, without a lower limit, so it has to be
        // checked before they run.
        requireUsableStepover(stepover());

        progress->Split(2);
        std::vector<PocketPasses::Group> groups = clearingPaths(walls, m_settings, m_options, progress->Child(0));
        // PocketPasses expects groups without empty paths, so they are removed before links are
        // sought. The links are matched to paths by position, and the groups must not change after
        // that.
        for (PocketPasses::Group& group : groups)
            std::erase_if(group, std::mem_fn(&CPolyline2d::IsEmpty));
        if (groups.empty())
            return;

        const PocketPasses passes(walls, m_settings, inputs.retractHeight);
        const std::vector<PocketPasses::Links> links = passes.findLinks(groups, *progress->Child(1));
        // After a cancel the list of links may be shorter than the groups, and links[i] below
        // would read past its end.
        requireNotCancelled(*progress);
        appendPreviewPolygons(groups, inputs.previewTolerance(), result.renderContours);

        MoveBuilder moves(result.moves, m_settings.speeds);
        // One tool section holds all groups. Each group gets every level before the next begins,
        // and starts and ends at the clearance height, so groups can follow each other directly.
        moves.begin(name() + " - Pocket", m_settings.tool);
        for (std::size_t i = 0; i < groups.size(); ++i)
            passes.write(groups[i], links[i], levels, moves);
    });
}
