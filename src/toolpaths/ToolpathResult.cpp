#include "toolpaths/ToolpathResult.h"

#include "cad2d/Polygons.h"

namespace {

template <typename Polyline>
void appendSimplified(const std::vector<Polyline>& polylines, double tolerance, QList<QPolygonF>& polygons)
{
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
