#pragma once

#include "elements/ElementGeometry.h"
#include "foundation/ExpressionContext.h"
#include "geometry/Bounds2d.h"
#include "geometry/CPolyline2d.h"
#include "machining/ReliefGrid.h"
#include "machining/relief.h"

#include <vector>

class ToolpathDocument;
struct ToolpathSelection;

/// All that a calculation may know of the design, gathered beforehand so that the design can change meanwhile.
/// Lengths are millimetres, in the design's coordinates.
struct ToolpathInputs {
    /// One for each sub-outline of the toolpath's elements; a closed one ends on its first point.
    std::vector<CPolyline2d> outlines;
    /// The holding tabs of those elements.
    std::vector<Point2d> tabs;
    /// Null unless the toolpath uses the model.
    art::ConstReliefPtr relief;
    art::ReliefGrid reliefGrid;
    ExpressionContextConstPtr expressionContext;
    /// The current tile, to which the moves are clipped; not valid when tiling is off.
    Bounds2d tileBounds;
    double thickness = 0.0;
    /// How far the outlines drawn for the toolpath may be simplified.
    double tolerance = 0.0;
    double retractHeight = 0.0;

    /// The tolerance for appendPreviewPolygons: never finer than the screen needs.
    double previewTolerance() const;
};

/// The geometries of the selected elements that still exist, in the order of their ids; for a selection of layers,
/// layer by layer in document order.
std::vector<ElementGeometryPtr> selectedGeometries(const ToolpathDocument* doc, const ToolpathSelection& selection);

/// Replaces `outlines` and `tabs` by those of the selected geometries.
void collectOutlines(const ToolpathDocument* doc, const ToolpathSelection& selection,
                     std::vector<CPolyline2d>& outlines, std::vector<Point2d>& tabs);
void appendGeometryOutlines(const ElementGeometry& geometry, std::vector<CPolyline2d>& outlines,
                            std::vector<Point2d>& tabs);
