/*
 * Carries a picture through three stages: toMonochrome reduces it to black, white and transparent
 * pixels, traceShapes turns those into curves, and tracedElements makes elements of them. The
 * first two depend only on their arguments, and tracing can be stopped through a shared atomic
 * flag. The last stage applies its scaling and grouping at once, by calling redo on the actions,
 * because the elements are new and need no undo step of their own.
 */
#include "editing/Tracing.h"

#include "document/CADDoc.h"
#include "editing/Grouping.h"
#include "editing/Transform.h"
#include "elements/NewElements.h"
#include "elements/PathGeometry.h"

#include <span>

namespace {

constexpr double LowestThreshold = 0.01;
constexpr double FullBrightness = 3 * 255;
constexpr int LowestOpaqueAlpha = 128;
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb TransparentWhite = qRgba(255, 255, 255, 0);

constexpr double TracedSize = 300.0;

} // namespace

QImage toMonochrome(const QImage& picture, double threshold, bool invert)
{
    // The floor keeps pure black dark even at a threshold of 0, since 0.01 is greater than 0.
    const double limit = std::max(threshold, LowestThreshold);
    // This format stores each pixel as one 32-bit QRgb, which the cast of the scan line below
    // relies on.
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    result.setDevicePixelRatio(1.0);
    for (int row = 0; row < result.height(); ++row) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(result.scanLine(row)), result.width())) {
            // Brightness is the plain mean of the channels. At a limit of 0.5, grey 127 gives 381
            // / 765 = 0.498 and is dark, while grey 128 gives 0.502 and is not.
            const bool dark = limit > (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / FullBrightness;
            if (qAlpha(pixel) < LowestOpaqueAlpha)
                pixel = TransparentWhite;
            else
                pixel = dark != invert ? Black : White;
        }
    }
    return result;
}

TracedShapes traceShapes(const QImage& monochrome, const TraceSettings& settings, const std::atomic<bool>& cancelled)
{
    TracedShapes shapes;
    RichTrace::Image bitmap;
    if (!RichTrace::FromQImage(monochrome, bitmap))
        return shapes;
    for (const RichTrace::Outline& outline : RichTrace::TraceAll(bitmap, settings.minArea, cancelled)) {
        if (cancelled)
            break;
        RichTrace::Polygon polygon = RichTrace::ToPoints(outline);
        // Fewer than three points enclose no area. Skipping here, before either list grows, keeps
        // paths and preview matched by index.
        if (!RichTrace::SimplifyPolygon(polygon, settings.simplify) || polygon.size() < 3)
            continue;
        const std::vector<RichTrace::Segment> segments = RichTrace::FitCurves(polygon, settings.curve);
        shapes.paths.push_back(RichTrace::ToPath(segments));
        shapes.preview.append(RichTrace::ToPainterPath(segments));
    }
    return shapes;
}

ElementList tracedElements(CADDoc* doc, const std::vector<path>& shapes)
{
    ElementList elements;
    for (const path& shape : shapes) {
        elements.append(makeElement(newUuid(), PathGeometry::create(shape)));
        elements.last()->setLayer(doc->activeLayer());
    }

    const QRectF inPixels = elementsBoundingRect(elements);
    // The larger side sets one factor for both axes, so proportions stay: 1200 by 800 pixels take
    // 0.25 and become 300 by 200. A side of zero is left alone, as it cannot be divided by.
    if (const double side = std::max(inPixels.width(), inPixels.height()); side > 0.0)
        scaleElements(elements, TracedSize / side, TracedSize / side)->redo(doc);
    // The box is measured again because scaling about its centre moved the corner: 1200 by 800 at
    // the origin ends up with its corner at (450,300). With y growing upwards, topLeft holds the
    // smallest x and y.
    const QPointF toOrigin = -elementsBoundingRect(elements).topLeft();
    for (const DocElementExPtr& element : elements)
        element->setGeometry(element->geometry()->translated(toOrigin));

    if (const UndoActionPtr grouping = groupElements(elements))
        grouping->redo(doc);
    return elements;
}
