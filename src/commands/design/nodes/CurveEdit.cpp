/*
 * Holds a working copy of an element's outline and turns changes to it into undo actions. A single
 * edit alters m_nodes and returns an action that replaces the geometry, leaving the element to
 * that action. A drag goes through beginEdit(), then moves that write live geometry to the
 * element, then resetAndGetUndo() or abortEdit(). m_syncedGeometry is the geometry that the nodes
 * were read from or last showed, and it decides whether syncFromGeometry() reads them again.
 */
#include "commands/design/nodes/CurveEdit.h"

#include "cad2d/QtPoints.h"
#include "document/DocActions.h"
#include "editing/Outlines.h"
#include "elements/PathGeometry.h"

#include <QLineF>

#include <algorithm>

namespace {

constexpr double MarkerPixels = 10.0;
/// How far the drawing reaches beyond a node or a handle, in marker sizes.
constexpr double BoundsMargin = 0.6;
constexpr double HitTestTolerance = 0.1;
constexpr char NodeEdit[] = "Node edit";

UndoActionPtr geometryAction(const QString& name, const DocElementExPtr& element, const ElementGeometryPtr& before,
                             const ElementGeometryPtr& after)
{
    const UndoActionPtr action = createReplaceGeometryAction({{element, before, after}});
    action->name = name;
    return action;
}

// Counts every handle, drawn or not, so the bounds need no update when the selection changes. With
// 10-pixel markers the margin is 6 pixels, one more than half a marker.
QRectF computeBounds(const path& nodes, double markerSize)
{
    QRectF bounds;
    for (const path::node& node : nodes) {
        if (node.isClose())
            continue;
        for (const Point2d& point : {node.end, node.control1, node.control2})
            bounds |= squareAround(toQPointF(point), BoundsMargin * markerSize);
    }
    return bounds;
}

} // namespace

// Until setPixelSize() supplies the zoom, the marker size is as if one pixel were one millimetre.
CurveEdit::CurveEdit(const CADDoc* doc, DocElementExPtr element)
    : m_doc(doc), m_element(std::move(element)), m_markerSize(MarkerPixels)
{
    setZValue(SceneZ::Editor);
    // Without this flag Qt passes the full bounding rectangle as the exposed one, and paint()
    // could not skip what is out of view.
    setFlag(ItemUsesExtendedStyleOption);
    syncFromGeometry();
    m_nodes.clearSelection();
}

void CurveEdit::syncFromGeometry()
{
    // Compares geometry objects, not shapes. If nothing was replaced, the nodes keep their
    // selection and any cached data.
    if (m_element->geometry() == m_syncedGeometry)
        return;
    m_syncedGeometry = m_element->geometry();
    m_nodes = m_syncedGeometry->firstPath();
    m_nodes.updateSmooth();
    nodesChanged();
}

void CurveEdit::setShowDirection(bool show)
{
    m_showDirection = show;
    update();
}

void CurveEdit::setPixelSize(double millimetres)
{
    // Keeps markers the same size on screen: at 0.2 mm per pixel they are 2 mm wide.
    m_markerSize = MarkerPixels * millimetres;
    updateBounds();
}

void CurveEdit::nodesChanged()
{
    // Both caches derive from the outline, so any change to the nodes must pass through here or
    // hit tests and arrows would use the old shape.
    m_flattened.reset();
    m_arrowOutlines.clear();
    updateBounds();
    update();
}

void CurveEdit::updateBounds()
{
    const QRectF bounds = computeBounds(m_nodes, m_markerSize);
    if (bounds == m_bounds)
        return;
    // Qt needs this call before the bounds change, while boundingRect() still returns the old
    // area; otherwise the scene's index goes stale.
    prepareGeometryChange();
    m_bounds = bounds;
}

std::optional<int> CurveEdit::nodeNear(const QPointF& point, double reach) const
{
    return nearestNode(m_nodes, toPoint2d(point), reach);
}

/// Where the segment that ends at the node begins, provided that one of its two ends is selected.
std::optional<int> CurveEdit::startOfActiveSegment(int index) const
{
    // previousNode() moves this index back in place and returns false when no node comes before
    // it.
    int previous = index;
    if (m_nodes.previousNode(previous) && (m_nodes.isSelected(index) || m_nodes.isSelected(previous)))
        return previous;
    return std::nullopt;
}

std::optional<CurveEdit::Handle> CurveEdit::handleAt(const QPointF& point) const
{
    // Returns the first handle within a marker size, not the nearest one. Segments without a
    // selected end are passed over, as their handles are not drawn either.
    for (int index = 0; index < m_nodes.drawingNodeCount(); ++index) {
        if (!startOfActiveSegment(index))
            continue;
        for (const path::Handle which : {path::Handle::First, path::Handle::Second}) {
            if (QLineF(point, m_nodes.controlPoint(index, which)).length() < m_markerSize)
                return Handle{index, which};
        }
    }
    return std::nullopt;
}

double CurveEdit::distanceTo(const QPointF& point) const
{
    // The outline is flattened to within 0.1 once and reused for later hit tests until
    // nodesChanged() drops it.
    if (!m_flattened)
        m_flattened = m_nodes.segments(HitTestTolerance);
    return m_flattened->distanceTo(toPoint2d(point));
}

void CurveEdit::toggleNode(int index)
{
    m_nodes.setSelected(index, !m_nodes.isSelected(index));
    update();
}

void CurveEdit::toggleNodeAt(const QPointF& point)
{
    if (const std::optional<int> index = nodeNear(point, m_markerSize))
        toggleNode(*index);
}

void CurveEdit::selectNodesIn(const QRectF& rect)
{
    for (int index = 0; index < m_nodes.drawingNodeCount(); ++index) {
        // A square of size zero stands for the node, so the box test also takes nodes on the edge.
        if (boxesMeet(rect, squareAround(toQPointF(m_nodes.nodePoint(index)), 0.0)))
            m_nodes.setSelected(index, true);
    }
    update();
}

void CurveEdit::selectAll()
{
    m_nodes.selectAll();
    update();
}

void CurveEdit::clearSelection()
{
    m_nodes.clearSelection();
    update();
}

bool CurveEdit::hasSelection() const
{
    return std::ranges::any_of(m_nodes, &path::node::selected);
}

UndoActionPtr CurveEdit::deleteSelected()
{
    if (!hasSelection())
        return nullptr;
    m_nodes.deleteSelected();
    if (m_nodes.drawingNodeCount() == 0)
        return DocActions::deleteElement(m_element, m_doc);
    // The working copy has already changed, so the caller must push this action or the nodes no
    // longer match the element. Tabs are carried over from the old outline to the new one.
    return replacement(NodeEdit, remappedTabs(*m_syncedGeometry));
}

UndoActionPtr CurveEdit::changeSelected(void (path::*change)(int))
{
    if (!hasSelection())
        return nullptr;
    // Changes every selected node in the working copy first, so that together they make one undo
    // step.
    for (int index = 0; index < m_nodes.drawingNodeCount(); ++index) {
        if (m_nodes.isSelected(index))
            (m_nodes.*change)(index);
    }
    return replacement(NodeEdit, remappedTabs(*m_syncedGeometry));
}

UndoActionPtr CurveEdit::insertAtPoint(const QPointF& point, double tolerance)
{
    // A negative index means that the outline has no place within the tolerance; nothing has
    // changed then.
    const int index = m_nodes.addNodeAt(point.x(), point.y(), tolerance);
    if (index < 0)
        return nullptr;
    m_nodes.clearSelection();
    m_nodes.setSelected(index, true);
    return replacement("Insert node", m_syncedGeometry->tabs());
}

/// The shape stays, so the tabs do: remapping them by length would send them round the other way.
UndoActionPtr CurveEdit::reverse()
{
    m_nodes.reverse();
    m_nodes.updateSmooth();
    return replacement("Reverse vector", m_syncedGeometry->tabs());
}

GeometryTabs CurveEdit::remappedTabs(const ElementGeometry& from) const
{
    GeometryTabs tabs = from.tabs();
    // Adjusts the copy in place, so the tabs of the source geometry stay as they were.
    remapTabs(from.firstPath(), m_nodes, tabs);
    return tabs;
}

UndoActionPtr CurveEdit::replacement(const QString& name, const GeometryTabs& tabs)
{
    return geometryAction(name, m_element, m_element->geometry(), PathGeometry::create(m_nodes, tabs));
}

void CurveEdit::beginEdit()
{
    syncFromGeometry();
    // The geometry is kept for undo and the path for restarting each move; the path also remembers
    // which nodes were selected.
    m_savedGeometry = m_syncedGeometry;
    m_savedPath = m_nodes;
}

void CurveEdit::moveSelected(const QPointF& offset)
{
    if (!hasSelection())
        return;
    // Each offset is measured from the start of the drag. Without this restart, offsets of 1, 2
    // and 3 would add up to 6 instead of ending at 3.
    m_nodes = m_savedPath;
    // The last point of a closed path moves with the first.
    const int distinctNodes = m_nodes.drawingNodeCount() - (m_nodes.isClosed() ? 1 : 0);
    for (int index = 0; index < distinctNodes; ++index) {
        if (m_nodes.isSelected(index))
            m_nodes.moveNode(index, toPoint2d(offset));
    }
    showLive(PathGeometry::create(m_nodes, remappedTabs(*m_savedGeometry)));
}

void CurveEdit::moveHandle(Handle handle, const QPointF& point)
{
    // Takes an absolute position, so unlike moveSelected() it need not go back to the saved path
    // first.
    m_nodes.moveControlPoint(handle.node, toPoint2d(point), handle.which);
    // Tabs are remapped from the geometry at the start of the drag, so errors do not pile up from
    // move to move.
    showLive(PathGeometry::create(m_nodes, remappedTabs(*m_savedGeometry)));
}

/// Counts as synced, so that no node changes its kind in the middle of a drag.
void CurveEdit::showLive(const ElementGeometryPtr& geometry)
{
    // Set before the element is changed, so a sync set off by that change finds nothing new to
    // read.
    m_syncedGeometry = geometry;
    m_element->setGeometry(geometry);
    nodesChanged();
}

UndoActionPtr CurveEdit::resetAndGetUndo()
{
    // A drag that ended without any move leaves no undo step.
    if (m_element->geometry() == m_savedGeometry)
        return nullptr;
    // The node kinds were held still during the drag and are worked out again now that the shape
    // is final.
    m_nodes.updateSmooth();
    update();
    // The element already has its final shape; undo takes it back to the one from beginEdit(),
    // across all the moves between.
    return geometryAction(NodeEdit, m_element, m_savedGeometry, m_element->geometry());
}

void CurveEdit::abortEdit()
{
    m_nodes = m_savedPath;
    showLive(m_savedGeometry);
}
