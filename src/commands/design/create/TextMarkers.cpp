/*
 * Rebuilds the markers from the text's current geometry on each call, and hit-tests them for
 * dragging.
 */
#include "commands/design/create/TextMarkers.h"

#include "cad2d/QtPoints.h"
#include "elements/LineGeometry.h"
#include "elements/TextGeometry.h"
#include "view/CADView.h"
#include "view/TempMarkerItem.h"

namespace {

constexpr double MarkerPixels = 5.0;
constexpr QColor MarkerColor(255, 0, 0);

} // namespace

// Drops all earlier markers first, so show() leaves no centre or line behind once the arc is
// switched off.
void TextMarkers::showOrigin(CADView* view, const TextGeometry& text)
{
    *this = {};
    m_origin = view->addTempMarker(text.mappedOrigin(), MarkerPixels, MarkerColor);
}

void TextMarkers::show(CADView* view, const TextGeometry& text)
{
    showOrigin(view, text);
    if (!text.arc().enabled)
        return;
    // Both ends are mapped points, as the markers are, so the line joins them.
    const QPointF center = text.mappedArcCenter();
    m_arcCenter = view->addTempMarker(center, MarkerPixels, MarkerColor);
    m_link = view->addTempItem(LineGeometry::create(toPoint2d(center), toPoint2d(text.mappedOrigin())), MarkerColor);
}

std::optional<TextMarkers::Marker> TextMarkers::markerUnder(const CADMouseEvent& event) const
{
    // Tested first, so the origin wins where both markers are near.
    if (m_origin && event.isNear(m_origin->pos()))
        return Marker::Origin;
    if (m_arcCenter && event.isNear(m_arcCenter->pos()))
        return Marker::ArcCenter;
    return std::nullopt;
}
