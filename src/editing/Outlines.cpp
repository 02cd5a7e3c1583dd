/*
 * Flattens elements into polylines sorted by closedness, drops text from a selection and looks up
 * the path node nearest to a point.
 */
#include "editing/Outlines.h"

#include "elements/TextGeometry.h"

FlatOutlines flatOutlines(const ElementList& elements)
{
    FlatOutlines outlines;
    for (const DocElementExPtr& element : elements) {
        const ElementGeometryPtr geometry = element->geometry();
        for (int i = 0; i < geometry->polylineCount(); ++i) {
            bool closed = false;
            CPolyline2d polyline = geometry->polyline(i, closed);
            // The flag has been filled in by the call above, so it can pick the list here.
            if (polyline.Size() >= 2)
                (closed ? outlines.closed : outlines.open).push_back(std::move(polyline));
        }
    }
    return outlines;
}

ElementList withoutText(ElementList elements)
{
    elements.removeIf([](const DocElementExPtr& element) { return asTextGeometry(element->geometry()) != nullptr; });
    return elements;
}

std::optional<int> nearestNode(const path& outline, const Point2d& point, double reach)
{
    std::optional<int> nearest;
    for (int index = 0; index < outline.drawingNodeCount(); ++index) {
        if (const double distance = outline.nodePoint(index).Distance(point); distance < reach) {
            // Lowering the reach with each hit makes the strict comparison keep the first of
            // equals: distances 3, 2, 2 under a reach of 5 give index 1.
            nearest = index;
            reach = distance;
        }
    }
    return nearest;
}
