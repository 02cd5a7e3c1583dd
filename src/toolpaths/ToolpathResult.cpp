/*
 * Derives from calculated moves and polylines what the user sees: a machine time and polygons to
 * draw. The preview overloads share one template and add to the caller's list, so several calls
 * can build up one drawing. A failed calculation is represented by a result that has only a status
 * and a message.
 */
#include "toolpaths/ToolpathResult.h"

#include "cad2d/Polygons.h"
#include "foundation/progress.h"
#include "output/CCalcTimeOutput.h"

namespace {

template <typename Polyline>
void appendSimplified(const std::vector<Polyline>& polylines, double tolerance, QList<QPolygonF>& polygons)
{
    // The loop takes a copy on purpose: Simplify changes the polyline in place, and the caller's
    // geometry must keep its full detail.
    for (Polyline polyline : polylines) {
        polyline.Simplify(tolerance);
        polygons.append(PolygonFromPolyline(polyline));
    }
}

} // namespace

std::shared_ptr<ToolpathResult> ToolpathResult::failure(std::string message)
{
    return std::make_shared<ToolpathResult>(ToolpathResult{{}, {}, ToolpathStatus::Error, std::move(message)});
}

// The time comes from playing the moves, from the origin, into an output that adds up time instead
// of writing them. The progress is a fresh one, so a caller cannot cancel the estimate through its
// own.
double ToolpathResult::estimateMachineTime(double retractHeight) const
{
    CCalcTimeOutput estimate;
    estimate.SetRetractHeight(retractHeight);
    OutputToolpathMoves(moves, Point(0.0, 0.0, 0.0), retractHeight, estimate, kr::progress::Create());
    return estimate.GetFeedTime();
}

void appendPreviewPolygons(const std::vector<CPolyline2d>& polylines, double tolerance, QList<QPolygonF>& polygons)
{
    appendSimplified(polylines, tolerance, polygons);
}

void appendPreviewPolygons(const std::vector<CPolyline>& polylines, double tolerance, QList<QPolygonF>& polygons)
{
    appendSimplified(polylines, tolerance, polygons);
}

void appendPreviewPolygons(const std::vector<std::vector<CPolyline2d>>& sets, double tolerance,
                           QList<QPolygonF>& polygons)
{
    for (const std::vector<CPolyline2d>& polylines : sets)
        appendSimplified(polylines, tolerance, polygons);
}
