/*
 * Turns left-button input in the design view into clicks, moves, resizes and selection bands. A
 * press is merely remembered in m_press; once the pointer has travelled far enough with the button
 * down, follow() trades it for a drag target in m_drag, which then gets the moves and the release.
 * If no drag has begun, a release close to the press is a click instead. The handles are derived
 * from the document's selection by showHandles(), which a timer delays so that a burst of
 * selection signals costs one update.
 */
#include "view/SelectionTool.h"

#include "document/CADDoc.h"
#include "elements/RectangleGeometry.h"
#include "view/CADView.h"
#include "view/GeometryDrag.h"
#include "view/RubberBand.h"

#include <cmath>

namespace {

// Multiplied by the event's pixel size before use, so the reach stays the same on screen at any
// zoom: with 0.5 mm to a pixel, 8 pixels reach 4 mm.
constexpr double PickPixels = 8.0;
constexpr double HandlePixels = 6.0;
constexpr int DragStartPixels = 4;
/// Below this size on screen the handles would leave nothing to grab the selection by.
constexpr double SmallestFramedPixels = 30.0;
constexpr double SmallestFactor = 1e-3;

/// By how much an axis grows when its handle goes from `from` to `to`; 1 for an axis without extent.
double growth(double anchor, double from, double to)
{
    // With the anchor at 10 and the handle at 30, a pointer at 50 gives 40 / 20 = 2. A pointer at
    // 0 gives -0.5, a mirrored shape, which beginResize() refuses.
    return std::abs(from - anchor) < 1e-9 ? 1.0 : (to - anchor) / (from - anchor);
}

} // namespace

SelectionTool::SelectionTool(CADView* view)
    : m_view(view), m_doc(view->document()), m_handles(std::make_unique<BoundsItem>(view))
{
    m_handles->setCenterHidden(true);
    showHandles();

    // Moving many elements signals once for each.
    m_handleUpdate.setSingleShot(true);
    connect(&m_handleUpdate, &QTimer::timeout, this, &SelectionTool::showHandles);
    connect(m_doc, &CADDoc::selectedElementsChanged, this, [this] {
        // The interval is zero, so the timer fires once control is back in the event loop, after
        // all signals of the running change.
        if (!m_handleUpdate.isActive())
            m_handleUpdate.start();
    });
    // Zooming changes how large the selection is on screen, and with it whether the handles fit.
    connect(view, &CADView::visibleAreaChanged, &m_handleUpdate, qOverload<>(&QTimer::start));
}

void SelectionTool::setEditing(bool editing)
{
    m_editing = editing;
    showHandles();
}

void SelectionTool::mouseEvent(CADMouseEvent& event)
{
    switch (event.type) {
    case CADMouseEvent::Type::Press:
        // A press of any button cancels a drag still in progress.
        abort();
        m_press = event;
        break;
    case CADMouseEvent::Type::Move:
        follow(event);
        break;
    case CADMouseEvent::Type::Release:
        if (event.button == Qt::LeftButton)
            release(event);
        break;
    case CADMouseEvent::Type::DoubleClick:
        doubleClick(event);
        break;
    }
}

// A command that only watches a press, in case a drag of its own follows, may still leave the click or band to us.
void SelectionTool::yield(const CADMouseEvent& event)
{
    // A consumed release or double click drops the press, so it can't turn into a click later. A
    // consumed move does so only once a drag runs.
    if (event.type == CADMouseEvent::Type::Press && event.button == Qt::LeftButton)
        m_press = event;
    else if (event.type != CADMouseEvent::Type::Move || m_drag)
        abort();
}

void SelectionTool::abort()
{
    m_press.reset();
    // m_drag is emptied first, so a nested abort() finds nothing left to undo.
    if (const DragTargetPtr drag = std::exchange(m_drag, nullptr))
        drag->abort();
}

void SelectionTool::follow(CADMouseEvent& event)
{
    // The button is up but its release never reached release(), so a drag still held is undone,
    // not completed.
    if (!event.buttons.testFlag(Qt::LeftButton)) {
        abort();
        return;
    }
    // Going 3 pixels across and 2 down counts as 5 and starts a drag. It begins from the stored
    // press, so it takes hold of what lay under the pointer then, not now.
    if (m_press && !m_drag && (event.viewPos - m_press->viewPos).manhattanLength() > DragStartPixels)
        m_drag = beginDrag(*std::exchange(m_press, std::nullopt));
    // The local copy keeps the target alive if its move() leads to abort().
    if (const DragTargetPtr drag = m_drag)
        drag->move(event);
}

void SelectionTool::release(CADMouseEvent& event)
{
    const auto press = std::exchange(m_press, std::nullopt);
    if (const DragTargetPtr drag = std::exchange(m_drag, nullptr)) {
        drag->end(event);
        m_view->markSnapPoint({});
    } else if (press && (event.viewPos - press->viewPos).manhattanLength() <= DragStartPixels) {
        click(event);
    }
}

void SelectionTool::click(const CADMouseEvent& event)
{
    // A plain click on empty space clears the selection; with Shift it changes nothing, and on an
    // element Shift toggles it.
    const DocElementExPtr element = elementUnder(event);
    if (!event.shift())
        m_doc->setSelection(element ? ElementList{element} : ElementList());
    else if (element && m_doc->isSelected(element))
        m_doc->removeFromSelection({element});
    else if (element)
        m_doc->addToSelection({element});
}

void SelectionTool::doubleClick(const CADMouseEvent& event)
{
    const DocElementExPtr element = elementUnder(event);
    // The second press of a double click arrives as this event in place of a press, so unless it
    // opens a text it is remembered like one.
    if (m_editing && element && element->geometry()->typeName() == std::string_view("text"))
        emit m_view->tryRunCommand("CreateText", {element->id()});
    else
        m_press = event;
}

DragTargetPtr SelectionTool::beginDrag(const CADMouseEvent& press)
{
    // Handles go before elements because they may lie on top of one. Shift skips both, which lets
    // a band start over an element.
    if (m_editing && !press.shift()) {
        if (const auto handle = handleUnder(press))
            return beginResize(*handle);
        if (const DocElementExPtr element = elementUnder(press))
            return beginMove(press, element);
    }
    return beginBand(press);
}

DragTargetPtr SelectionTool::beginMove(const CADMouseEvent& press, const DocElementExPtr& grabbed)
{
    if (!m_doc->isSelected(grabbed))
        m_doc->setSelection({grabbed});

    // Grabbed at one of its own points, the shape lands with that point on whatever the pointer snaps to.
    CADMouseEvent start = press;
    // With a corner at (10, 10) grabbed at (10.2, 10), a snap to (20, 10) moves the shape by
    // exactly (10, 0), not by 9.8.
    const SnapPoint own = grabbed->geometry()->nearestSnapPoint(press.scenePos);
    const bool snaps = m_view->isSnappingEnabled() && !press.modifiers.testFlag(Qt::AltModifier);
    const QPointF from =
        snaps && own.isValid() && press.isNear(own.position) ? own.position : start.snap(SnapToSelection::Exclude);
    return std::make_shared<GeometryDrag>(m_doc, m_doc->selectedElements(), [from](CADMouseEvent& event) {
        // The offset is the whole way from the grab, not the step since the last move.
        const QPointF offset = event.snap(SnapToSelection::Exclude) - from;
        return [offset](const ElementGeometryPtr& geometry) { return geometry->translated(offset); };
    });
}

// Sides stretch. Corners keep the proportions, except on a lone rectangle, whose corner follows the pointer.
DragTargetPtr SelectionTool::beginResize(const BoundsItem::Handle& handle)
{
    const ElementList elements = m_doc->selectedElements();
    const bool loneRectangle = elements.size() == 1 && asRectangleGeometry(elements.first()->geometry());
    const bool uniform = handle.axes == QPoint(1, 1) && !loneRectangle;

    return std::make_shared<GeometryDrag>(m_doc, elements, [handle, uniform](CADMouseEvent& event) -> GeometryFunction {
        const QPointF to = event.snap(SnapToSelection::Exclude);
        const QPointF anchor = handle.opposite;
        if (uniform) {
            const QPointF diagonal = handle.position - anchor;
            // Projects the pointer onto the diagonal. With the anchor at (0, 0), the handle at
            // (40, 30) and the pointer at (50, 50), s is 3500 / 2500 = 1.4.
            const double s = QPointF::dotProduct(to - anchor, diagonal) / QPointF::dotProduct(diagonal, diagonal);
            if (!(s > SmallestFactor))
                return {};
            return [=](const ElementGeometryPtr& geometry) { return geometry->scaledUniform(s, anchor); };
        }
        const double sx = growth(anchor.x(), handle.position.x(), to.x());
        const double sy = growth(anchor.y(), handle.position.y(), to.y());
        if (!(std::min(sx, sy) > SmallestFactor))
            return {};
        return [=](const ElementGeometryPtr& geometry) { return geometry->scaled(sx, sy, anchor); };
    });
}

DragTargetPtr SelectionTool::beginBand(const CADMouseEvent& press)
{
    return std::make_shared<RubberBand>(press.scenePos, [this](const QRectF& rect, BandMode mode, CADMouseEvent& end) {
        ElementList taken;
        for (const ElementItem* item : elementItemsInRect(m_view->docScene(), rect, mode))
            taken << item->element();
        // Shift is read at the release, so it may be pressed or let go while the band is open.
        if (end.shift())
            m_doc->addToSelection(taken);
        else
            m_doc->setSelection(taken);
    });
}

DocElementExPtr SelectionTool::elementUnder(const CADMouseEvent& event) const
{
    return m_view->docScene()->elementAt(event.scenePos, PickPixels * event.pixelSize);
}

std::optional<BoundsItem::Handle> SelectionTool::handleUnder(const CADMouseEvent& event) const
{
    if (!m_handles->isVisible())
        return std::nullopt;
    const auto handle = m_handles->handleNear(event.scenePos, HandlePixels * event.pixelSize);
    // A handle that coincides with its opposite has no extent to scale, and its zero diagonal
    // would be a divisor in beginResize().
    return handle && handle->position != handle->opposite ? handle : std::nullopt;
}

void SelectionTool::showHandles()
{
    const QRectF box = m_editing && m_doc->selectedCount() > 0 ? m_doc->selectionBoundingRect() : QRectF();
    m_handles->setRect(box);
    // The longer side decides, so a flat line keeps its handles. The empty box of no selection
    // falls below the limit and hides them.
    m_handles->setVisible(std::max(box.width(), box.height()) >= SmallestFramedPixels * m_view->pixelSize());
}
