/*
 * Turns a selection of elements or layers into the plain outlines and tab positions that a
 * calculation works on. collectOutlines() gets the geometries from selectedGeometries() and passes
 * each to appendGeometryOutlines(), which adds to its lists without clearing them.
 */
#include "toolpaths/ToolpathInputs.h"

#include "toolpaths/ToolpathDocument.h"
#include "toolpaths/ToolpathSelection.h"

#include <algorithm>

double ToolpathInputs::previewTolerance() const
{
    constexpr double finestTolerance = 0.05;
    // A tolerance of 0.01 gives 0.05 here, while 0.2 stays 0.2.
    return std::max(tolerance, finestTolerance);
}

std::vector<ElementGeometryPtr> selectedGeometries(const ToolpathDocument* doc, const ToolpathSelection& selection)
{
    std::vector<ElementGeometryPtr> geometries;
    for (const QString& id : selection.elements) {
        if (const DocElementExPtr element = doc->elementById(id))
            geometries.push_back(element->geometry());
    }
    // The test is on the ids, not on what was found: if all the chosen elements are gone, the
    // result is empty and the layers are not used instead.
    if (!selection.elements.isEmpty())
        return geometries;

    for (const QString& layerId : selection.layers) {
        for (const DocElementExPtr& element : doc->elementsOnLayer(layerId))
            geometries.push_back(element->geometry());
    }
    return geometries;
}

void collectOutlines(const ToolpathDocument* doc, const ToolpathSelection& selection,
                     std::vector<CPolyline2d>& outlines, std::vector<Point2d>& tabs)
{
    outlines.clear();
    tabs.clear();
    for (const ElementGeometryPtr& geometry : selectedGeometries(doc, selection))
        appendGeometryOutlines(*geometry, outlines, tabs);
}

void appendGeometryOutlines(const ElementGeometry& geometry, std::vector<CPolyline2d>& outlines,
                            std::vector<Point2d>& tabs)
{
    for (int i = 0; i < geometry.polylineCount(); ++i) {
        bool closed = false;
        outlines.push_back(geometry.polyline(i, closed));
        if (closed)
            outlines.back().Close();
    }
    for (const GeometryTab& tab : geometry.tabs())
        tabs.push_back(tab.pos);
}
