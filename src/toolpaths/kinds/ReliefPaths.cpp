/*
 * Gives the toolpaths that follow a relief their surface and cutter shape, and thins their long
 * paths for cutting and for drawing.
 */
#include "toolpaths/kinds/ReliefPaths.h"

#include "cad2d/Polygons.h"
#include "cam3d/ArtDropCutterTarget.h"
#include "foundation/Dimension.h"
#include "machining/CTool.h"
#include "machining/DropCutter.h"
#include "toolpaths/vlTool.h"

std::shared_ptr<cam::DropCutterTarget> reliefSurface(const ToolpathInputs& inputs)
{
    const art::ReliefGrid& grid = inputs.reliefGrid;
    return std::make_shared<art::ArtDropCutterTarget>(inputs.relief, grid.sampleSize, grid.originX, grid.originY);
}

kr::drop_cutter cutterShape(const vlTool& tool, double stockToLeave)
{
    return tool.toCTool()->GetDropCutter(kr::Dimension::Millimetres, stockToLeave);
}

void simplifyLongPaths(std::vector<CPolyline>& paths, double tolerance, kr::progress& progress)
{
    constexpr int pointsAtATime = 10'000;
    // Each path gets an equal share of the progress, whatever its length.
    progress.Split(static_cast<int>(paths.size()));
    int stage = 0;
    for (CPolyline& path : paths) {
        path.SimplifyChunked(tolerance, progress.Child(stage++), pointsAtATime);
        // Checked after each path, so a cancel leaves the later paths as they were.
        requireNotCancelled(progress);
    }
    progress.Finish();
}

// The paths are taken by value: they are simplified to the drawing tolerance, and the caller's
// paths, which are still to be cut, must keep their points.
QList<QPolygonF> previewOfLongPaths(std::vector<CPolyline> paths, double tolerance, kr::progress& progress)
{
    simplifyLongPaths(paths, tolerance, progress);
    QList<QPolygonF> polygons;
    for (const CPolyline& path : paths)
        polygons.append(PolygonFromPolyline(path));
    return polygons;
}
