/*
 * Roughs out a relief inside the closed outlines of the tile. The engine plans the paths together
 * with a safe height for each; the paths are then simplified, drawn and written as moves. Engine
 * heights count from the bottom of the stock and those of the moves from its top, so the thickness
 * is taken off on the way out.
 */
#include "toolpaths/kinds/Rough3DToolpath.h"

#include "cam3d/ParallelRough3D.h"
#include "foundation/Log.h"
#include "foundation/Stopwatch.h"
#include "toolpaths/kinds/Calculation.h"
#include "toolpaths/kinds/DefaultName.h"
#include "toolpaths/kinds/MoveBuilder.h"
#include "toolpaths/kinds/ReliefPaths.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

constexpr int Version = 1;
constexpr double FinestStep = 0.01;
constexpr double FinestTolerance = 0.05;
// Against a weight of 1 for the simplification, this gives the engine ten elevenths of the
// progress.
constexpr double EngineWeight = 10.0;

/// The engine after its run, with its paths reduced to the points that matter.
cam::ParallelRough3D roughingPaths(const ToolpathToolSettings& settings, const ToolpathInputs& inputs,
                                   kr::progress& progress)
{
    progress.Split({EngineWeight, 1.0});
    cam::ParallelRough3D engine;
    engine.boundaries = closedOutlinesInTile(inputs);
    engine.stepover = std::max(settings.stepover, FinestStep);
    engine.stepdown = std::max(settings.stepdown, FinestStep);
    // The limit holds for the engine alone. With a tolerance of 0.02 the engine works to 0.05,
    // while the simplification below uses half of the setting, 0.01.
    engine.tolerance = std::max(settings.tolerance, FinestTolerance);
    // A negative margin would let the cutter go below the relief, so -0.5 counts as 0.
    engine.stockToLeave = std::max(settings.stockToLeave, 0.0);
    engine.tool = settings.tool.toCTool();
    engine.topZ = inputs.thickness;
    engine.progress = progress.Child(0);
    // Without outlines the engine does not run and its paths stay empty, which is not treated as
    // an error.
    if (!engine.boundaries.empty())
        engine.Calculate(reliefSurface(inputs));
    requireNotCancelled(progress);

    const kr::Stopwatch reducing;
    simplifyLongPaths(engine.paths, settings.tolerance / 2.0, *progress.Child(1));
    kr::LogInfo(fmt::format("Rough3DToolpath - reduced {} paths in {:.3f} s", engine.paths.size(), reducing.Seconds()));
    // The caller needs the paths and the safe heights, which belong together by index. Simplifying
    // changes points only, never the number or order of the paths, so the indices still match.
    return engine;
}

} // namespace

Rough3DToolpath::Rough3DToolpath(ToolpathDocument* document, const QString& uuid)
    : LinkedToolpath(document, uuid, Version)
{
    setName(nextDefaultName<Rough3DToolpath>("3D Rough Toolpath %1"));
}

Rough3DToolpath::Rough3DToolpath(const Rough3DToolpath& other, const QString& uuid)
    : LinkedToolpath(other, uuid, Version)
{
}

std::shared_ptr<Rough3DToolpath> Rough3DToolpath::create(ToolpathDocument* document, const QString& uuid)
{
    return std::make_shared<Rough3DToolpath>(document, uuid);
}

std::shared_ptr<IToolpath> Rough3DToolpath::clone(const QString& uuid) const
{
    return std::make_shared<Rough3DToolpath>(*this, uuid);
}

std::shared_ptr<ToolpathResult> Rough3DToolpath::calculate(const ToolpathInputs& inputs,
                                                           const std::shared_ptr<kr::progress>& progress) const
{
    return runCalculation(*progress, [&](ToolpathResult& result) {
        require(inputs.relief != nullptr, "No model to rough");
        const cam::ParallelRough3D rough = roughingPaths(m_settings, inputs, *progress);

        const kr::Stopwatch drawing;
        // The drawing has a progress of its own, so a cancel during it is noticed only in the loop
        // below.
        result.renderContours = previewOfLongPaths(rough.paths, inputs.previewTolerance(), *kr::progress::Create());
        kr::LogInfo(fmt::format("Rough3DToolpath - render outlines in {:.3f} s", drawing.Seconds()));

        const kr::Stopwatch writing;
        MoveBuilder moves(result.moves, m_settings.speeds);
        moves.begin(name(), fullWidthTool(m_settings.tool.cutterSpec()));
        for (std::size_t i = 0; i < rough.paths.size(); ++i) {
            if (rough.paths[i].IsEmpty())
                continue;
            moves.rapidAbove(rough.paths[i].First().XY());
            // In a stock 20 thick, a safe height of 15 becomes -5, which is 5 below the top. The
            // sideways move has to come first, as this rapid goes down at the path's start.
            moves.rapidToHeight(rough.safeHeights[i] - inputs.thickness);
            moves.cut(lowered(rough.paths[i], inputs.thickness));
            moves.feedToClearance();
            // Writing long paths takes time too, so a cancel is looked for after each one.
            requireNotCancelled(*progress);
        }
        kr::LogInfo(fmt::format("Rough3DToolpath - {} moves in {:.3f} s", result.moves.size(), writing.Seconds()));
    });
}
