/*
 * Gathers the rectangles to repaint in the item's coordinates once, so that testing many boxes
 * against them stays cheap.
 */
#include "view/ExposedArea.h"

#include "view/SceneStyle.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace {

constexpr int MostRects = 8;

} // namespace

ExposedArea::ExposedArea(const QPainter& painter, const QStyleOptionGraphicsItem& option, double margin)
{
    const QRegion clip = painter.paintEngine()->systemClip();
    // Without several rectangles the exposed one says as much; with more than MostRects, testing
    // each box against all would cost too much.
    if (clip.rectCount() < 2 || clip.rectCount() > MostRects) {
        m_rects.push_back(grown(option.exposedRect, margin));
        return;
    }
    const QTransform toItem = painter.deviceTransform().inverted();
    for (const QRect& rect : clip)
        m_rects.push_back(grown(toItem.mapRect(grown(rect, 1.0)), margin));
}

bool ExposedArea::meets(const QRectF& box) const
{
    return std::ranges::any_of(m_rects, [&](const QRectF& rect) { return boxesMeet(box, rect); });
}
