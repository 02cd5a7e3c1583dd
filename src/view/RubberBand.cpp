/*
 * Draws the band anew on each move, in a colour that tells which mode a release would use.
 */
#include "view/RubberBand.h"

#include "view/CADView.h"
#include "view/TempItem.h"

namespace {

constexpr QColor TouchingColor(30, 160, 90, 60);
constexpr QColor EnclosingColor(40, 110, 220, 60);

} // namespace

void RubberBand::move(CADMouseEvent& event)
{
    QPainterPath band;
    band.addRect(QRectF(m_start, event.scenePos).normalized());
    const bool touching = bandModeOf(m_start, event.scenePos) == BandMode::Touching;
    m_item = event.view->addTempItem(band, touching ? TouchingColor : EnclosingColor);
    m_item->setFilled(true);
}

void RubberBand::end(CADMouseEvent& event)
{
    m_item.reset();
    // The mode comes from the raw points, since normalized() loses the direction of the drag.
    m_handler(QRectF(m_start, event.scenePos).normalized(), bandModeOf(m_start, event.scenePos), event);
}
