// How the node editor draws nodes, handles and the direction of an outline.

#include "commands/design/nodes/CurveEdit.h"

#include "cad2d/QtPoints.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace {

// In marker sizes.
constexpr double HandleDotRadius = 0.25;
// With 10-pixel markers this asks for at least 150 pixels between arrows on a long outline.
constexpr double ArrowSpacing = 15.0;
constexpr double ArrowHalfWidth = 0.4;

// The direction must have length 1, as it scales the arrow. A size of 10 gives a triangle 10 long
// and 8 wide, centred on the given point.
void paintArrow(QPainter& painter, const QPointF& center, const QPointF& direction, double size)
{
    const QPointF along = direction * size / 2.0;
    const QPointF across = QPointF(-direction.y(), direction.x()) * ArrowHalfWidth * size;
    painter.drawPolygon(QPolygonF{center + along, center - along + across, center - along - across});
}

/// Spreads arrows evenly along the outline, at least one.
void paintArrows(QPainter& painter, const CPolyline2d& outline, double size, const QRectF& visible)
{
    const double length = outline.Length();
    // Written as a negation so that it also catches NaN, for which every comparison is false.
    if (!(length > 0.0) || !std::isfinite(length))
        return;
    // Rounds the count down and stretches the gaps to fit: length 400 at size 10 gives floor(400 /
    // 150) = 2 arrows, 200 apart. A length of 60 gives one.
    const double step = length / std::max(1.0, std::floor(length / (ArrowSpacing * size)));

    // Distance from the start of the present segment to the next arrow. Half a step at first,
    // which puts the arrows of the example at 100 and 300.
    double ahead = step / 2.0;
    for (int index = 1; index < outline.Size(); ++index) {
        const QLineF segment(toQPointF(outline[index - 1]), toQPointF(outline[index]));
        const double span = segment.length();
        // A segment out of view draws nothing, but the distance below still advances, so arrows
        // stay in place while the view scrolls.
        if (boxesMeet(QRectF(segment.p1(), segment.p2()).normalized(), visible)) {
            const QPointF direction = segment.p2() - segment.p1();
            // A segment of length zero never enters this loop, so the divisions by span are sound.
            for (double at = ahead; at < span; at += step)
                paintArrow(painter, segment.pointAt(at / span), direction / span, size);
        }
        ahead -= span;
        // Moves on to the next arrow beyond this segment. With step 200, ahead 100 and span 350,
        // ahead becomes -250, and two steps bring it to 150, which is 500 along the outline.
        if (ahead < 0.0)
            ahead += step * std::ceil(-ahead / step);
    }
}

} // namespace

void CurveEdit::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    // Widened by a marker, so that one centred just outside the exposed area still draws the part
    // that reaches in.
    const QRectF visible = grown(option->exposedRect, m_markerSize);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_showDirection)
        paintDirection(*painter, visible);

    painter->setPen(cosmeticPen(Qt::black));
    for (int index = 0; index < m_nodes.drawingNodeCount(); ++index) {
        if (visible.contains(toQPointF(m_nodes.nodePoint(index))))
            paintMarker(*painter, index);
        // Tested apart from the marker, since a handle can be in view when its node is not.
        // Straight segments have no handles to show.
        if (m_nodes.at(index).type != path::NodeType::LineTo)
            paintHandles(*painter, index);
    }
    painter->restore();
}

void CurveEdit::paintDirection(QPainter& painter, const QRectF& visible)
{
    // Filled when arrows are first wanted and emptied by nodesChanged(), so repainting alone does
    // not flatten the outline again.
    if (m_arrowOutlines.empty())
        m_syncedGeometry->appendPolylines(m_arrowOutlines);
    painter.setPen(cosmeticPen(highlightColor()));
    painter.setBrush(highlightColor());
    for (const CPolyline2d& outline : m_arrowOutlines)
        paintArrows(painter, outline, m_markerSize, visible);
}

void CurveEdit::paintMarker(QPainter& painter, int index) const
{
    const QPointF point = toQPointF(m_nodes.nodePoint(index));
    const double half = m_markerSize / 2.0;
    // Selected nodes are filled; an empty brush leaves the others hollow.
    painter.setBrush(m_nodes.isSelected(index) ? QBrush(Qt::black) : QBrush());
    switch (m_nodes.at(index).smooth) {
    case path::Smooth::Sharp:
        painter.drawRect(squareAround(point, half));
        break;
    case path::Smooth::Cusp:
        painter.drawPolygon(QPolygonF{{0.0, half}, {half, 0.0}, {0.0, -half}, {-half, 0.0}}.translated(point));
        break;
    case path::Smooth::Aligned:
    case path::Smooth::Symmetric:
        painter.drawEllipse(point, half, half);
        break;
    }
}

void CurveEdit::paintHandles(QPainter& painter, int index) const
{
    const std::optional<int> start = startOfActiveSegment(index);
    // The start of a closed path stands for the closing segment, which its last node draws.
    if (!start || index == 0)
        return;
    painter.setBrush(Qt::black);
    const auto paintHandle = [&](path::Handle which, int anchor) {
        const QPointF tip = m_nodes.controlPoint(index, which);
        painter.drawLine(tip, toQPointF(m_nodes.nodePoint(anchor)));
        painter.drawEllipse(tip, HandleDotRadius * m_markerSize, HandleDotRadius * m_markerSize);
    };
    // Each handle is tied to its own end of the segment: for node 3 the first leads to node 2 and
    // the second to node 3.
    paintHandle(path::Handle::First, *start);
    paintHandle(path::Handle::Second, index);
}
