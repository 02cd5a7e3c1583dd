/*
 * Shows a document's scene in millimetres with the y axis up, and converts between scene and
 * viewport. Fitting, the zoom steps and the wheel all end in lookAt(), which sets the pixel size,
 * transform and scroll range together and passes the pixel size to the scene; panBy() merely moves
 * the scroll bars. A fitted rectangle is remembered so that resizeEvent() can fit it again, until
 * a pan or zoom clears it. Whether the selection tool may edit depends on both m_command and
 * m_selectOnly, so a change to either goes through setSelectOnly().
 */
#include "view/CADView.h"

#include "document/CADDoc.h"
#include "view/CADEventHandler.h"
#include "view/DocScene.h"
#include "view/Ruler.h"
#include "view/SelectionTool.h"
#include "view/SnapMarkItem.h"
#include "view/TempItem.h"
#include "view/TempMarkerItem.h"

#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// Reach on the screen, so it shrinks in the scene as the user zooms in: at 0.5 mm per pixel it is
// 10 mm.
constexpr double SnapPixels = 20.0;
constexpr double ZoomStep = 1.25;
constexpr double SmallestPixel = 1e-4;
constexpr double LargestPixel = 1e4;
constexpr double FitMarginPixels = 30.0;
/// How far the view can be panned between two zooms.
constexpr double ScrollRangePixels = 1e6;

/// The scene deletes its items when it goes, which may be before the last pointer does.
template <class Item>
std::shared_ptr<Item> addSharedItem(CADView& view, Item* item)
{
    view.scene()->addItem(item);
    return std::shared_ptr<Item>(item, [guard = QPointer<Item>(item)](Item*) { delete guard.data(); });
}

QPointF middleOf(const QWidget* widget)
{
    // QRect::center() rounds to whole pixels; for a width of 801 this gives 400.5, not 400.
    return QRectF(widget->rect()).center();
}

} // namespace

CADView::CADView(CADDoc* doc, QWidget* parent)
    : QGraphicsView(parent), m_doc(doc), m_scene(new DocScene(doc, this)), m_topRuler(new Ruler(Qt::Horizontal, this)),
      m_leftRuler(new Ruler(Qt::Vertical, this)), m_snapMark(new SnapMarkItem)
{
    setObjectName("designView");
    // Without a rectangle of its own the view would ask the items for theirs, which some of them take from the view.
    setSceneRect(doc->jobBoundingRect());
    setScene(m_scene);
    m_scene->addItem(m_snapMark);
    m_selectionTool = std::make_unique<SelectionTool>(this);

    setFrameShape(QFrame::NoFrame);
    // The margins hold the rulers, which resizeEvent() lays out around the viewport.
    setViewportMargins(Ruler::Thickness, Ruler::Thickness, 0, 0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // lookAt() does its own centring, so Qt must not shift the view when the transform changes.
    setTransformationAnchor(NoAnchor);
    setResizeAnchor(AnchorViewCenter);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setInteractive(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    // Without tracking, moves would arrive only while a button is held, and neither pointerMoved()
    // nor snapping would follow a free pointer.
    viewport()->setMouseTracking(true);

    connect(doc, &CADDoc::closeCurrentFile, this, &CADView::guiNormal);
    fitToJob();
}

CADView::~CADView()
{
    // The handler may outlive the view. Clearing its back pointer keeps its destructor from
    // calling into a view that is gone.
    if (m_eventHandler)
        m_eventHandler->m_handledView = nullptr;
}

void CADView::setCommand(ViewCommand* command)
{
    m_command = command;
    markSnapPoint({});
    // The flag stays the same, but the call gives up a running drag and works out editing again
    // from the new m_command, which must therefore be set first.
    setSelectOnly(m_selectOnly);
}

void CADView::setEventHandler(CADEventHandler* handler)
{
    // Both sides are updated before onRemoved() runs, so the old handler already finds itself
    // detached and the new one in place.
    CADEventHandler* previous = std::exchange(m_eventHandler, handler);
    if (previous == handler)
        return;
    if (handler)
        handler->m_handledView = this;
    if (previous) {
        previous->m_handledView = nullptr;
        previous->onRemoved();
    }
}

void CADView::guiNormal()
{
    m_panPos.reset();
    unsetCursor();
    viewport()->unsetCursor();
    setSelectOnly(m_restsSelectOnly);
}

void CADView::guiSelectOnly()
{
    setSelectOnly(true);
}

void CADView::setRestsSelectOnly(bool selectOnly)
{
    m_restsSelectOnly = selectOnly;
    guiNormal();
}

void CADView::setSelectOnly(bool selectOnly)
{
    m_selectOnly = selectOnly;
    m_selectionTool->abort();
    m_selectionTool->setEditing(!m_selectOnly && !m_command);
}

QPointF CADView::getCenterOfView() const
{
    return toScene(middleOf(viewport()));
}

QPointF CADView::toScene(const QPointF& viewportPos) const
{
    return viewportTransform().inverted().map(viewportPos);
}

QPointF CADView::toViewport(const QPointF& scenePos) const
{
    return viewportTransform().map(scenePos);
}

void CADView::fitToJob()
{
    fitToRect(m_doc->jobBoundingRect());
}

void CADView::resetView()
{
    fitToRect({0.0, 0.0, m_doc->width(), m_doc->height()});
}

// A rectangle with an infinite or NaN size is ignored. The larger of the two ratios wins so that
// both sides fit: a viewport of 860 x 660 leaves 800 x 600 inside the margins, and a 400 x 150 mm
// rectangle gives 0.5 and 0.25, so 0.5 mm per pixel is used.
void CADView::fitToRect(const QRectF& rect)
{
    if (!std::isfinite(rect.width() + rect.height()))
        return;
    m_fittedRect = rect;
    const auto room = [](int pixels) { return std::max(1.0, pixels - 2 * FitMarginPixels); };
    lookAt(rect.center(),
           std::max(rect.width() / room(viewport()->width()), rect.height() / room(viewport()->height())));
}

void CADView::zoomIn()
{
    zoomAt(middleOf(viewport()), ZoomStep);
}

void CADView::zoomOut()
{
    zoomAt(middleOf(viewport()), 1.0 / ZoomStep);
}

void CADView::panBy(const QPoint& pixels)
{
    // Otherwise the next resize would jump back to the fitted rectangle.
    m_fittedRect.reset();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - pixels.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() - pixels.y());
    emit visibleAreaChanged();
}

void CADView::zoomAt(const QPointF& viewportPos, double factor)
{
    m_fittedRect.reset();
    const QPointF anchor = toScene(viewportPos);
    const double pixelSize = std::clamp(m_pixelSize / factor, SmallestPixel, LargestPixel);
    // Keeps the anchor under the same pixel by scaling its distance to the centre. Going from 1.0
    // to 0.8 mm per pixel, a centre 100 mm away moves to 80 mm, still 100 pixels. The ratio uses
    // the clamped size, so the view doesn't drift at the zoom limits.
    lookAt(anchor + (getCenterOfView() - anchor) * (pixelSize / m_pixelSize), pixelSize);
}

void CADView::lookAt(const QPointF& center, double pixelSize)
{
    m_pixelSize = std::clamp(pixelSize, SmallestPixel, LargestPixel);
    // Scroll positions are ints. Measuring them from the centre keeps them small, however far out a design lies.
    setTransform(QTransform::fromScale(1.0 / m_pixelSize, -1.0 / m_pixelSize).translate(-center.x(), -center.y()));
    // The scene rectangle bounds scrolling, so it must be renewed around the centre before
    // centerOn(), which could not reach a point outside the old one.
    setSceneRect(squareAround(center, ScrollRangePixels * m_pixelSize));
    centerOn(center);
    m_scene->setPixelSize(m_pixelSize);
    emit visibleAreaChanged();
}

void CADView::wheelEvent(QWheelEvent* event)
{
    // Fine wheels and touchpads send parts of a notch: half a notch zooms by 1.25^0.5, about
    // 1.118, and a negative delta zooms out.
    const double notches = event->angleDelta().y() / double(QWheelEvent::DefaultDeltasPerStep);
    zoomAt(event->position(), std::pow(ZoomStep, notches));
}

void CADView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    // Read after the base class has handled the resize, so the rulers line up with the viewport's
    // new place.
    const QRect area = viewport()->geometry();
    m_topRuler->setGeometry(0, 0, width(), area.top());
    m_leftRuler->setGeometry(0, area.top(), area.left(), area.height());
    if (m_fittedRect)
        fitToRect(*m_fittedRect);
    else
        emit visibleAreaChanged();
}

double CADView::snapDistance() const
{
    return SnapPixels * m_pixelSize;
}

SnapPoint CADView::findSnapPoint(const QPointF& scenePos, SnapToSelection selection) const
{
    if (!m_snapping)
        return {};

    // The first of equally near points wins, so the grid comes last.
    QList<SnapPoint> candidates = m_commandSnapPoints;
    for (const ElementItem* item : m_scene->elementItemsNear(squareAround(scenePos, snapDistance()))) {
        // The search area is a square and elements offer their own nearest points, so a candidate
        // may still be out of reach; the last line measures the true distance.
        if (selection == SnapToSelection::Include || !item->isSelected())
            candidates << item->element()->geometry()->nearestSnapPoint(scenePos);
    }
    if (m_doc->gridEnabled()) {
        // Rounds to the nearest grid line: with a spacing of 10, 23.7 becomes 20 and 26 becomes
        // 30.
        const auto onGrid = [spacing = m_doc->gridSpacing()](double v) { return std::round(v / spacing) * spacing; };
        candidates << SnapPoint({onGrid(scenePos.x()), onGrid(scenePos.y())}, SnapKind::Grid);
    }

    const SnapPoint nearest = nearestSnapPoint(candidates, scenePos);
    return QLineF(nearest.position, scenePos).length() <= snapDistance() ? nearest : SnapPoint();
}

void CADView::markSnapPoint(const SnapPoint& point)
{
    m_snapMark->setSnapPoint(point);
}

std::shared_ptr<TempItem> CADView::addTempItem(const ElementGeometryPtr& geometry, const QColor& color)
{
    return addTempItem(geometry->painterPath(), color);
}

std::shared_ptr<TempItem> CADView::addTempItem(const std::vector<CPolyline2d>& polylines, const QColor& color)
{
    return addTempItem(painterPathOf(polylines), color);
}

std::shared_ptr<TempItem> CADView::addTempItem(const QPainterPath& outline, const QColor& color)
{
    auto item = addSharedItem(*this, new TempItem(outline, color));
    // The scene passes on the pixel size only when the zoom changes, so a new item has to be given
    // the current one.
    item->setPixelSize(m_pixelSize);
    return item;
}

std::shared_ptr<TempMarkerItem> CADView::addTempMarker(const QPointF& position, double radius, const QColor& color)
{
    return addSharedItem(*this, new TempMarkerItem(position, radius, color));
}

std::optional<QPointF> cursorScenePosition(const CADView* view)
{
    const QPoint pos = view->viewport()->mapFromGlobal(QCursor::pos());
    if (!view->isVisible() || !view->viewport()->rect().contains(pos))
        return std::nullopt;
    return view->toScene(pos);
}
