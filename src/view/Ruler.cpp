/*
 * Draws a scale beside the view, with labels at round numbers of the display unit. paintScale()
 * chooses the step from the view's pixel size, then walks the ticks in millimetres. coordinateAt()
 * and offsetOf() convert between the ruler and the scene through the viewport, and are each
 * other's inverse. Nothing is cached but the pointer's place, so a repaint after a change of view,
 * unit or pointer is enough.
 */
#include "view/Ruler.h"

#include "document/CADDoc.h"
#include "forms/FieldValues.h"
#include "view/CADView.h"
#include "view/SceneStyle.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr QColor FaceColor(246, 247, 249);
constexpr QColor TickColor(150, 156, 165);
constexpr QColor TextColor(80, 86, 96);
constexpr double ClosestLabelPixels = 64.0;
constexpr int TicksPerLabel = 10;

/// The smallest of 1, 2 and 5 times a power of ten that is not below `least`.
double roundStep(double least)
{
    // For 6.4 the power is 1, and 1, 2 and 5 are all too small, so the result is 10; for 0.3 the
    // power is 0.1 and the result 0.5. `least` must be above zero.
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= least)
            return factor * power;
    }
    return 10.0 * power;
}

} // namespace

Ruler::Ruler(Qt::Orientation orientation, CADView* view)
    : QWidget(view), m_horizontal(orientation == Qt::Horizontal), m_view(view)
{
    QFont small = font();
    small.setPixelSize(10);
    setFont(small);
    setAttribute(Qt::WA_NoMousePropagation);

    connect(view, &CADView::visibleAreaChanged, this, qOverload<>(&Ruler::update));
    connect(view->document(), &CADDoc::displayUnitsChanged, this, qOverload<>(&Ruler::update));
    connect(view, &CADView::pointerMoved, this, [this](const QPointF& scenePos) {
        m_pointer = scenePos;
        update();
    });
    connect(view, &CADView::pointerLeft, this, [this] {
        m_pointer.reset();
        update();
    });
}

void Ruler::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), FaceColor);
    paintScale(painter);
    if (m_pointer) {
        painter.setPen(highlightColor());
        painter.drawLine(tick(offsetOf(m_horizontal ? m_pointer->x() : m_pointer->y()), Thickness));
    }

    // The top ruler also covers the corner, where the unit is named.
    if (m_horizontal) {
        const QRect corner(0, 0, Thickness, Thickness);
        painter.fillRect(corner, FaceColor);
        painter.setPen(TextColor);
        painter.drawText(corner, Qt::AlignCenter, m_view->document()->displayUnitName());
    }
    painter.setPen(TickColor);
    painter.drawLine(m_horizontal ? rect().bottomLeft() : rect().topRight(), rect().bottomRight());
}

void Ruler::paintScale(QPainter& painter) const
{
    const bool metric = m_view->document()->displayMM();
    const double labelStep = roundStep(toDisplayUnits(ClosestLabelPixels * m_view->pixelSize(), metric));
    // A step of 0.5 needs one decimal, 0.02 two and 10 none. The small addend keeps rounding in
    // log10 from giving a step such as 0.001 one decimal too many.
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(labelStep) + 1e-9)));
    // labelStep counts display units, tickStep millimetres.
    const double tickStep = fromDisplayUnits(labelStep, metric) / TicksPerLabel;

    // The coordinate may fall as the offset grows, so the ends are put in order.
    const auto [low, high] = std::minmax({coordinateAt(0), coordinateAt(m_horizontal ? width() : height())});
    // Starts about one label early, because a label's text runs on from its tick and can reach
    // into view when the tick does not. Multiplying a whole number by the step keeps rounding
    // errors from adding up.
    for (auto i = std::llround(low / tickStep) - TicksPerLabel; i * tickStep <= high; ++i) {
        const double offset = offsetOf(i * tickStep);
        const bool labelled = i % TicksPerLabel == 0;
        painter.setPen(TickColor);
        painter.drawLine(tick(offset, labelled ? Thickness - 4 : i % (TicksPerLabel / 2) == 0 ? 7 : 4));
        if (labelled)
            paintLabel(painter, offset, formatNumber(i / TicksPerLabel * labelStep, decimals));
    }
}

void Ruler::paintLabel(QPainter& painter, double offset, const QString& text) const
{
    constexpr int Gap = 3;
    constexpr int Baseline = 12;
    painter.save();
    painter.translate(m_horizontal ? QPointF(offset, 0) : QPointF(0, offset));
    // On the left ruler the text runs upward from its tick.
    painter.rotate(m_horizontal ? 0 : -90);
    painter.setPen(TextColor);
    painter.drawText(Gap, Baseline, text);
    painter.restore();
}

QLineF Ruler::tick(double offset, double length) const
{
    return m_horizontal ? QLineF(offset, Thickness - length, offset, Thickness)
                        : QLineF(Thickness - length, offset, Thickness, offset);
}

double Ruler::coordinateAt(double offset) const
{
    // Ruler and viewport are both placed in the view, so the difference of their positions leads
    // from one to the other. The offset serves as x and y alike, and only the ruler's own axis is
    // read from the result.
    const QPointF scenePos = m_view->toScene(QPointF(offset, offset) + pos() - m_view->viewport()->pos());
    return m_horizontal ? scenePos.x() : scenePos.y();
}

double Ruler::offsetOf(double coordinate) const
{
    const QPointF local = m_view->toViewport({coordinate, coordinate}) + m_view->viewport()->pos() - pos();
    return m_horizontal ? local.x() : local.y();
}
