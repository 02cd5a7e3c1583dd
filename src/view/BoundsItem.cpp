/*
 * Draws a dashed frame with eight square handles and an optional centre mark, and finds the handle
 * near a point. Painting, snapping and hit tests all take their positions from handles(), so they
 * agree. Marks are sized in pixels and scaled by the pixel size, which has to be updated on zoom
 * for them to keep their size on screen.
 */
#include "view/BoundsItem.h"

#include "view/CADView.h"

#include <QPainter>

namespace {

constexpr double HandlePixels = 3.5;
constexpr double CenterPixels = 8.0;
constexpr QColor FrameColor(70, 90, 120);
constexpr QPoint BothAxes(1, 1);

} // namespace

BoundsItem::BoundsItem(CADView* view) : m_view(view), m_pixelSize(view->pixelSize())
{
    // The scene takes ownership of the item; the view is only referenced and must outlive its use
    // here.
    setZValue(SceneZ::Bounds);
    view->scene()->addItem(this);
}

void BoundsItem::setRect(const QRectF& rect)
{
    // Must come before the change, since the scene still needs the old bounding rectangle to
    // update its index and repaint.
    prepareGeometryChange();
    m_rect = rect.normalized();
}

void BoundsItem::setCenter(const QPointF& center)
{
    prepareGeometryChange();
    m_center = center;
}

void BoundsItem::setCenterHidden(bool hidden)
{
    prepareGeometryChange();
    m_centerHidden = hidden;
}

void BoundsItem::setPixelSize(double millimetres)
{
    prepareGeometryChange();
    m_pixelSize = millimetres;
}

std::array<BoundsItem::Handle, 8> BoundsItem::handles() const
{
    const auto at = [this](double u, double v) {
        return QPointF(std::lerp(m_rect.left(), m_rect.right(), u), std::lerp(m_rect.top(), m_rect.bottom(), v));
    };
    // The axes are 1 where the handle lies off the middle: on a rectangle from (0, 0) to (10, 4),
    // handle(1, 0) sits at (10, 0), has its opposite at (0, 4) and axes (1, 1). Edges are listed
    // before corners, so handleNear() prefers an edge when both are in reach.
    const auto handle = [&](double u, double v) { return Handle{at(u, v), at(1 - u, 1 - v), {u != 0.5, v != 0.5}}; };
    return {handle(0, 0.5), handle(1, 0.5), handle(0.5, 0), handle(0.5, 1),
            handle(1, 0),   handle(0, 1),   handle(0, 0),   handle(1, 1)};
}

QList<SnapPoint> BoundsItem::anchorPoints() const
{
    QList<SnapPoint> points;
    if (!m_centerHidden)
        points.emplace_back(m_center, SnapKind::Center);
    for (const SnapKind kind : {SnapKind::Corner, SnapKind::Edge}) {
        for (const Handle& handle : handles()) {
            // Corners move both axes, so the first pass takes them and the second takes the edges.
            if ((handle.axes == BothAxes) == (kind == SnapKind::Corner))
                points.emplace_back(handle.position, kind);
        }
    }
    return points;
}

std::optional<BoundsItem::Handle> BoundsItem::handleNear(const QPointF& pos, double reach) const
{
    for (const Handle& handle : handles()) {
        if (QLineF(handle.position, pos).length() <= reach)
            return handle;
    }
    return std::nullopt;
}

QPoint BoundsItem::handleAt(const QPointF& pos) const
{
    const auto handle = handleNear(pos, m_view->snapDistance());
    // A miss gives the same answer as a corner; oppositeHandle() tells the two apart.
    return handle ? handle->axes : BothAxes;
}

std::optional<QPointF> BoundsItem::oppositeHandle(const QPointF& pos) const
{
    const auto handle = handleNear(pos, m_view->snapDistance());
    return handle ? std::optional(handle->opposite) : std::nullopt;
}

QRectF BoundsItem::boundingRect() const
{
    // Room for the larger centre circle plus a pixel for the pen. The centre may lie outside the
    // rectangle, hence the union below.
    const double margin = (CenterPixels + 1) * m_pixelSize;
    return m_centerHidden ? grown(m_rect, margin) : grown(m_rect, margin) | squareAround(m_center, margin);
}

void BoundsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(cosmeticPen(FrameColor, 1.0, Qt::DashLine));
    painter->drawRect(m_rect);

    painter->setPen(cosmeticPen(FrameColor));
    painter->setBrush(Qt::white);
    for (const Handle& handle : handles())
        painter->drawRect(squareAround(handle.position, HandlePixels * m_pixelSize));

    if (m_centerHidden)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    // Without a fill, the larger circle, drawn second, leaves the smaller one visible.
    painter->setBrush(Qt::NoBrush);
    for (const double pixels : {HandlePixels, CenterPixels})
        painter->drawEllipse(squareAround(m_center, pixels * m_pixelSize));
}
