/*
 * Clears the area inside closed vectors by computing one flat pattern of rows and cutting it again
 * at each depth level. calculate() checks vectors, depths and stepover, then runs the pattern,
 * draws the preview from it and writes the moves through a single MoveBuilder. faceLevel() cuts
 * one level and lifts the cutter after each row, so it is up whenever the next row or level
 * begins.
 */
#include "toolpaths/kinds/FacingToolpath.h"

#include "cam2d/FacingPattern.h"
#include "toolpaths/kinds/Calculation.h"
#include "toolpaths/kinds/DefaultName.h"
#include "toolpaths/kinds/MoveBuilder.h"

namespace {

constexpr int Version = 1;

/// Without a `safeHeight` every plunge starts from the clearance height.
void faceLevel(const std::vector<CPolyline>& rows, double level, std::optional<double> safeHeight, MoveBuilder& moves)
{
    for (CPolyline row : rows) {
        if (row.IsEmpty())
            continue;
        // The flat pattern serves every level, so the height is set on the loop's own copy of the
        // row.
        row.SetZ(level);
        moves.rapidAbove(row.First().XY());
        if (safeHeight)
            moves.rapidToHeight(*safeHeight);
        else
            moves.retract();
        moves.cut(row);
        moves.retract();
    }
}

} // namespace

FacingToolpath::FacingToolpath(ToolpathDocument* document, const QString& uuid)
    : LinkedToolpath(document, uuid, Version)
{
    setName(nextDefaultName<FacingToolpath>("Facing Toolpath %1"));
}

FacingToolpath::FacingToolpath(const FacingToolpath& other, const QString& uuid) : LinkedToolpath(other, uuid, Version)
{
}

std::shared_ptr<FacingToolpath> FacingToolpath::create(ToolpathDocument* document, const QString& uuid)
{
    return std::make_shared<FacingToolpath>(document, uuid);
}

std::shared_ptr<IToolpath> FacingToolpath::clone(const QString& uuid) const
{
    return std::make_shared<FacingToolpath>(*this, uuid);
}

std::shared_ptr<ToolpathResult> FacingToolpath::calculate(const ToolpathInputs& inputs,
                                                          const std::shared_ptr<kr::progress>& progress) const
{
    return runCalculation(*progress, [&](ToolpathResult& result) {
        const std::vector<CPolyline2d> outlines = closedOutlinesInTile(inputs);
        require(!outlines.empty(), NoClosedVectors);
        const DepthRange depths = requireDepths(m_settings.startDepth, m_settings.endDepth, inputs);
        require(depths.reachesIntoStock(), DepthsReversed);
        const std::vector<double> levels = passLevels(depths, stepdown());
        requireUsableStepover(stepover());

        cam::FacingPattern pattern(outlines);
        pattern.stepover = stepover();
        pattern.angle = angle();
        pattern.tolerance = workingTolerance(m_settings.tolerance);
        pattern.progress = progress;
        // No preview or moves have been added yet, so a pattern that fails or has no rows adds
        // neither.
        if (!pattern.Calculate() || pattern.results.empty())
            return;
        appendPreviewPolygons(pattern.results, inputs.previewTolerance(), result.renderContours);

        MoveBuilder moves(result.moves, m_settings.speeds);
        moves.begin(name() + " - Pocket", m_settings.tool);
        for (const double level : levels) {
            // Rapids may descend to just above the floor of the level before: at level -4 with a
            // stepdown of 2, that floor is at -2 and the descent stops at -1.75. The first level
            // has no such floor, so it gets no safe height.
            const std::optional<double> aboveLevelBefore = level + stepdown() + ApproachGap;
            faceLevel(pattern.results, level, level == levels.front() ? std::nullopt : aboveLevelBefore, moves);
            requireNotCancelled(*progress);
        }
    });
}
