/*
 * Turns a relief and closed vectors into finishing moves. calculate() checks the stock, the
 * vectors and the relief, lets the engine lay paths over the relief, orders them and draws the
 * preview. Only then does it write each path, lowered to heights counted from the top of the
 * stock. Loading adapts settings from older data.
 */
#include "toolpaths/kinds/Finish3DToolpath.h"

#include "cam2d/OrderPaths.h"
#include "cam3d/Finish3D.h"
#include "toolpaths/kinds/Calculation.h"
#include "toolpaths/kinds/DefaultName.h"
#include "toolpaths/kinds/MoveBuilder.h"
#include "toolpaths/kinds/ReliefPaths.h"

#include <algorithm>

namespace {

constexpr int Version = 2;
// This stays at 2 when Version is raised; otherwise files saved at version 2 would have their
// stock to leave reset to 0.
constexpr int FirstVersionWithStockToLeave = 2;
constexpr double FinestStepover = 0.01;
constexpr double FinestTolerance = 0.01;

cam::Finish3DParams finishingParams(const ToolpathToolSettings& settings)
{
    return {
        .stepover = std::max(settings.stepover, FinestStepover),
        .angle = settings.angle,
        .tolerance = std::max(settings.tolerance, FinestTolerance),
        .startHeight = 0.0,
        .cutter = cutterShape(settings.tool, settings.stockToLeave),
    };
}

} // namespace

Finish3DToolpath::Finish3DToolpath(ToolpathDocument* document, const QString& uuid)
    : LinkedToolpath(document, uuid, Version)
{
    setName(nextDefaultName<Finish3DToolpath>("3D Finish Toolpath %1"));
}

Finish3DToolpath::Finish3DToolpath(const Finish3DToolpath& other, const QString& uuid)
    : LinkedToolpath(other, uuid, Version)
{
}

std::shared_ptr<Finish3DToolpath> Finish3DToolpath::create(ToolpathDocument* document, const QString& uuid)
{
    return std::make_shared<Finish3DToolpath>(document, uuid);
}

std::shared_ptr<IToolpath> Finish3DToolpath::clone(const QString& uuid) const
{
    return std::make_shared<Finish3DToolpath>(*this, uuid);
}

bool Finish3DToolpath::readExtraJson(const QJsonObject&, int version)
{
    // Older files store a value that had no effect then.
    if (version < FirstVersionWithStockToLeave)
        setStockToLeave(0.0);
    return true;
}

std::shared_ptr<ToolpathResult> Finish3DToolpath::calculate(const ToolpathInputs& inputs,
                                                            const std::shared_ptr<kr::progress>& progress) const
{
    return runCalculation(*progress, [&](ToolpathResult& result) {
        require(stockThickness(inputs.expressionContext).has_value(), BadMaxDepth);
        std::vector<CPolyline2d> outlines = closedOutlinesInTile(inputs);
        require(!outlines.empty(), NoClosedVectors);
        require(inputs.relief != nullptr, "No model to finish");

        progress->Split(2);
        cam::Finish3D engine(std::move(outlines), finishingParams(m_settings), progress->Child(0));
        engine.Calculate(reliefSurface(inputs));
        requireNotCancelled(*progress);
        std::vector<CPolyline>& paths = engine.result;
        cam::OrderPaths(paths);
        result.renderContours = previewOfLongPaths(paths, inputs.previewTolerance(), *progress->Child(1));

        MoveBuilder moves(result.moves, m_settings.speeds);
        moves.begin(name(), m_settings.tool);
        for (CPolyline& path : paths) {
            if (path.IsEmpty())
                continue;
            moves.rapidAbove(path.First().XY());
            // Moving the path gives its points away, so its start is read above and the preview is
            // taken before the loop. In stock 18 thick, a point at height 15 is written at -3.
            moves.cut(lowered(std::move(path), inputs.thickness));
            moves.feedToClearance();
            requireNotCancelled(*progress);
        }
    });
}
