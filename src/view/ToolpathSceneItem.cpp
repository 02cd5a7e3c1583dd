/*
 * Draws a toolpath's contours in stretches of up to 64 segments, each with its own box, so that
 * paint() can pass over those outside the exposed area. The stretches point into the points that
 * m_contours holds, so the two must be replaced together, as setContours() does.
 */
#include "view/ToolpathSceneItem.h"

#include "view/ExposedArea.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr QColor CutColor(30, 110, 215);
constexpr QColor HoveredColor(225, 30, 60);
constexpr qsizetype SegmentsPerStretch = 64;
constexpr double DotPixels = 2.5;

} // namespace

ToolpathSceneItem::ToolpathSceneItem()
{
    setZValue(SceneZ::Toolpaths);
    setFlag(ItemUsesExtendedStyleOption);
}

void ToolpathSceneItem::setContours(const QList<QPolygonF>& contours)
{
    // The same shared list again means the same contours, so the stretches still hold.
    if (contours.isSharedWith(m_contours))
        return;
    prepareGeometryChange();
    m_contours = contours;
    m_stretches.clear();
    QPolygonF corners;
    // Iterating as const keeps the list from detaching, which could move the points that the
    // stretches refer to.
    for (const QPolygonF& contour : std::as_const(m_contours)) {
        // A contour of 130 points gives runs from 0, 64 and 128, with 65, 65 and 2 points;
        // neighbours share a point so that no segment is lost. A single point still gives one run,
        // an empty contour none.
        for (qsizetype first = 0; first < std::max(contour.size() - 1, std::min<qsizetype>(contour.size(), 1));
             first += SegmentsPerStretch) {
            const QPolygonF run = contour.mid(first, SegmentsPerStretch + 1);
            const QRectF box = run.boundingRect();
            m_stretches.push_back({box, contour.constData() + first, static_cast<int>(run.size())});
            // Corners are collected because uniting rectangles would ignore the null box of a
            // plunge.
            corners << box.topLeft() << box.bottomRight();
        }
    }
    m_bounds = corners.boundingRect();
}

void ToolpathSceneItem::setHighlighted(bool highlighted)
{
    if (std::exchange(m_highlighted, highlighted) == highlighted)
        return;
    setZValue(SceneZ::Toolpaths + (highlighted ? 1 : 0));
    update();
}

void ToolpathSceneItem::setPixelSize(double millimetres)
{
    prepareGeometryChange();
    m_pixelSize = millimetres;
}

QRectF ToolpathSceneItem::boundingRect() const
{
    return grown(m_bounds, (DotPixels + 1) * m_pixelSize);
}

void ToolpathSceneItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    const ExposedArea exposed(*painter, *option, (DotPixels + 1) * m_pixelSize);
    painter->setPen(cosmeticPen(m_highlighted ? HoveredColor : CutColor));
    for (const Stretch& stretch : m_stretches) {
        if (!exposed.meets(stretch.box))
            continue;
        // A plunge is a single point from above.
        if (stretch.box.isNull())
            painter->drawEllipse(squareAround(stretch.box.topLeft(), DotPixels * m_pixelSize));
        else
            painter->drawPolyline(stretch.points, stretch.count);
    }
}
