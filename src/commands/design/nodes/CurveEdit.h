#pragma once

#include "cad2d/PathSegments.h"
#include "cad2d/path.h"
#include "document/UndoAction.h"
#include "elements/DocElementEx.h"
#include "view/SceneStyle.h"

#include <QGraphicsItem>

#include <memory>
#include <optional>
#include <vector>

/// The node editor's scene item for one element. It holds a working copy of the outline, draws its nodes and handles
/// (never the outline itself), answers hit tests, and turns edits into undo actions that make the element a path.
class CurveEdit final : public QGraphicsItem, public NeedsPixelSize {
public:
    /// One control point of the segment that ends at a node.
    struct Handle {
        int node = 0;
        path::Handle which = path::Handle::First;
    };

    CurveEdit(const CADDoc* doc, DocElementExPtr element);

    const DocElementExPtr& element() const { return m_element; }
    const path& nodes() const { return m_nodes; }
    /// The side of a node's marker, and the reach of a handle, in millimetres at the present zoom.
    double markerSize() const { return m_markerSize; }

    /// Reads the nodes again if the element has been given another geometry.
    void syncFromGeometry();
    void setShowDirection(bool show);

    void setPixelSize(double millimetres) override;
    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Hit tests

    /// The nearest node that is closer than `reach`; the first among equals.
    std::optional<int> nodeNear(const QPointF& point, double reach) const;
    /// Among the handles of the segments next to a selected node.
    std::optional<Handle> handleAt(const QPointF& point) const;
    /// To the outline; -1 when there is none.
    double distanceTo(const QPointF& point) const;

    // The selection of nodes

    void toggleNode(int index);
    /// Toggles the nearest node within the marker size, if there is one.
    void toggleNodeAt(const QPointF& point);
    /// Adds the nodes in the rectangle or on its edge.
    void selectNodesIn(const QRectF& rect);
    void selectAll();
    void clearSelection();

    // Edits. Each returns an action that has yet to be pushed, or null when there is nothing to change.

    /// Deletes the element when no node is left.
    UndoActionPtr deleteSelected();
    UndoActionPtr setCusp() { return changeSelected(&path::setCusp); }
    UndoActionPtr setSharp() { return changeSelected(&path::setSharp); }
    UndoActionPtr setSmooth() { return changeSelected(&path::setSmooth); }
    /// Selects the new node alone, or the one that is within the tolerance already.
    UndoActionPtr insertAtPoint(const QPointF& point, double tolerance);
    UndoActionPtr reverse();

    // A drag reshapes the element at every move, and ends with resetAndGetUndo() or abortEdit().

    void beginEdit();
    /// `offset` counts from where the nodes were at beginEdit().
    void moveSelected(const QPointF& offset);
    void moveHandle(Handle handle, const QPointF& point);
    UndoActionPtr resetAndGetUndo();
    void abortEdit();

private:
    bool hasSelection() const;
    std::optional<int> startOfActiveSegment(int index) const;
    UndoActionPtr changeSelected(void (path::*change)(int));
    GeometryTabs remappedTabs(const ElementGeometry& from) const;
    UndoActionPtr replacement(const QString& name, const GeometryTabs& tabs);
    void showLive(const ElementGeometryPtr& geometry);
    void nodesChanged();
    void updateBounds();

    void paintDirection(QPainter& painter, const QRectF& visible);
    void paintMarker(QPainter& painter, int index) const;
    void paintHandles(QPainter& painter, int index) const;

    const CADDoc* m_doc;
    DocElementExPtr m_element;
    path m_nodes;
    /// The geometry that the nodes stand for.
    ElementGeometryPtr m_syncedGeometry;
    ElementGeometryPtr m_savedGeometry;
    path m_savedPath;

    double m_markerSize = 0.0;
    QRectF m_bounds;
    bool m_showDirection = false;

    // Made on first use, and dropped when the nodes change.
    mutable std::optional<PathSegments> m_flattened;
    std::vector<CPolyline2d> m_arrowOutlines;
};

/// Shared, so that a drag or an open menu never outlives the item that it works on.
using CurveEditPtr = std::shared_ptr<CurveEdit>;
