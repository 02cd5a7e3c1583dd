/*
 * Draws a placed rectangle with four corner handles and a rotation handle, and turns a press on it
 * into a drag. Everything starts from handles(), which maps the rectangle through the placement
 * and then the drag's transform; picking, painting and the bounding rectangle use the same points
 * and so agree. handleBeginDrag() fixes the mode and pivot at the press, each move replaces the
 * handle transform, and the release emits endDrag(). The owner then has to call setFrame(), which
 * clears that transform for the next drag.
 */
#include "commands/model/frames/DragRect.h"

#include "cad2d/QtPoints.h"
#include "elements/Transforms.h"
#include "view/CADView.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {

constexpr int CornerCount = 4;
// The corners take indices 0 to 3 in handles(), so the rotation handle follows at 4.
constexpr int RotationHandle = CornerCount;
// Sizes in screen pixels. Multiplied by m_pixelSize they become design units: at 0.5 mm a pixel,
// the 24 pixel stalk is 12 mm long.
constexpr double HandlePixels = 5.0;
constexpr double PickPixels = 8.0;
constexpr double StalkPixels = 24.0;
/// A corner dragged past the opposite one neither mirrors the frame nor collapses it.
constexpr double SmallestFactor = 0.01;

/// The transform that takes the grabbed point `from` as near to `to` as the mode allows.
QTransform dragTransform(DragRect::Mode mode, const QPointF& pivot, const QPointF& from, const QPointF& to)
{
    if (mode == DragRect::Mode::Move)
        return QTransform::fromTranslate(to.x() - from.x(), to.y() - from.y());
    // A point on the pivot has no direction to turn from, and its zero length would be the divisor
    // of the scale factor below.
    if (from == to || from == pivot)
        return {};

    const Point2d before = toPoint2d(from - pivot);
    const Point2d after = toPoint2d(to - pivot);
    // The factor is the pointer's projection on the line from the pivot to the grabbed point. With
    // the pivot at (0, 0), a drag from (10, 0) to (15, 7) gives 150 / 100 = 1.5; one to (-5, 0)
    // gives -0.5, which is raised to 0.01.
    if (mode == DragRect::Mode::Scale)
        return uniformScaleTransform(std::max(SmallestFactor, after.Dot(before) / before.Dot(before)),
                                     toPoint2d(pivot));
    return rotationTransform(qRadiansToDegrees(std::atan2(after.y, after.x) - std::atan2(before.y, before.x)),
                             toPoint2d(pivot));
}

void drawHandle(QPainter* painter, DragRect::Mode mode, const QPointF& at, double radius)
{
    // The diamond's tips reach 1.3 radii, or 6.5 pixels, which the margin in boundingRect() must
    // cover.
    const QPointF across(radius * 1.3, 0.0);
    const QPointF up = across.transposed();
    switch (mode) {
    case DragRect::Mode::Move:
        painter->drawPolygon(QPolygonF{at + across, at + up, at - across, at - up});
        break;
    case DragRect::Mode::Scale:
        painter->drawRect(squareAround(at, radius));
        break;
    case DragRect::Mode::Rotate:
        painter->drawEllipse(at, radius, radius);
        break;
    }
}

} // namespace

DragRect::DragRect(CADView* view) : m_view(view), m_pixelSize(view->pixelSize())
{
    setZValue(SceneZ::Bounds);
    hide();
    view->scene()->addItem(this);
}

void DragRect::setMode(Mode mode)
{
    m_mode = mode;
    update();
}

void DragRect::setFrame(const QRectF& rect, const QTransform& placement)
{
    // boundingRect() depends on the members set here, so the scene has to be told before they
    // change, or its index goes stale.
    prepareGeometryChange();
    m_rect = rect;
    m_placement = placement;
    // The new placement is taken to include the last drag already; keeping the transform would
    // apply it twice.
    m_handleTransform = {};
    show();
}

void DragRect::setHandleTransform(const QTransform& transform)
{
    prepareGeometryChange();
    m_handleTransform = transform;
}

void DragRect::setPixelSize(double millimetres)
{
    prepareGeometryChange();
    m_pixelSize = millimetres;
}

QPolygonF DragRect::handles() const
{
    QPolygonF points =
        (m_placement * m_handleTransform)
            .map(QPolygonF{m_rect.topLeft(), m_rect.topRight(), m_rect.bottomRight(), m_rect.bottomLeft()});
    // This side runs from corner 0 to corner 3, so it points out of the frame at the edge between
    // corners 2 and 3, where the stalk starts. It turns with the frame. A rectangle without height
    // has no such direction and uses (0, 1).
    const QPointF side = points[3] - points[0];
    const double length = std::hypot(side.x(), side.y());
    const QPointF outward = length > 0.0 ? side / length : QPointF(0.0, 1.0);
    points.append((points[2] + points[3]) / 2.0 + outward * StalkPixels * m_pixelSize);
    return points;
}

std::optional<int> DragRect::handleAt(const QPointF& point) const
{
    const QPolygonF points = handles();
    const auto distance = [&](const QPointF& handle) { return QLineF(handle, point).length(); };
    const auto nearest = std::ranges::min_element(points, {}, distance);
    // The nearest handle is chosen before the distance is tested, so in a frame small enough for
    // handles to overlap the closest one wins.
    if (!isVisible() || distance(*nearest) > PickPixels * m_pixelSize)
        return std::nullopt;
    return static_cast<int>(nearest - points.begin());
}

bool DragRect::encloses(const QPointF& point) const
{
    return isVisible() && QPolygonF(handles().first(CornerCount)).containsPoint(point, Qt::OddEvenFill);
}

DragRect::Mode DragRect::modeOf(int handle) const
{
    return handle == RotationHandle ? Mode::Rotate : m_mode;
}

QList<SnapPoint> DragRect::handleSnapPoints() const
{
    QList<SnapPoint> points;
    for (const QPointF& handle : handles())
        points.append({handle, SnapKind::Drag});
    return points;
}

DragTargetPtr DragRect::handleBeginDrag(const CADMouseEvent& press)
{
    const std::optional<int> handle = handleAt(press.scenePos);
    if (!handle && !encloses(press.scenePos))
        return nullptr;

    const Mode mode = handle ? modeOf(*handle) : Mode::Move;
    const QPolygonF points = handles();
    // Scaling holds the opposite corner still: handle 3 gives (3 + 2) % 4 = 1. The handle is set
    // in that case, as a press without one is a Move. Turning uses the centre, and moving ignores
    // the pivot.
    const QPointF pivot = mode == Mode::Scale ? points[(*handle + 2) % CornerCount] : (points[0] + points[2]) / 2.0;
    const auto follow = [this, mode, pivot, from = press.snappedPos](CADMouseEvent& event) {
        setHandleTransform(dragTransform(mode, pivot, from, event.snappedPos));
    };
    const auto finish = [this, follow](CADMouseEvent& event) {
        // The release point has to be in the handle transform before endDrag() is emitted, because
        // the slots read it there.
        follow(event);
        emit endDrag();
    };
    return make_drag_target(follow, finish, [this] { setHandleTransform({}); });
}

void DragRect::hover(const QPointF& point)
{
    m_view->viewport()->setCursor(encloses(point) ? Qt::SizeAllCursor : Qt::ArrowCursor);
    // The exchange stores the new handle and compares the old one, so a repaint is asked for only
    // when the highlight changes.
    if (const std::optional<int> handle = handleAt(point); std::exchange(m_highlighted, handle) != handle)
        update();
}

QRectF DragRect::boundingRect() const
{
    return grown(handles().boundingRect(), 2.0 * HandlePixels * m_pixelSize);
}

void DragRect::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QPolygonF points = handles();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(cosmeticPen(highlightColor(), 1.5));
    painter->setBrush(Qt::NoBrush);
    painter->drawPolygon(points.constData(), CornerCount);
    painter->drawLine((points[2] + points[3]) / 2.0, points[RotationHandle]);
    for (int i = 0; i < points.size(); ++i) {
        painter->setBrush(i == m_highlighted ? highlightColor() : QColor(Qt::white));
        drawHandle(painter, modeOf(i), points[i], HandlePixels * m_pixelSize);
    }
}
