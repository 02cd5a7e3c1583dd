/*
 * Turns a design, held in millimetres with the y axis up, into SVG text in pixels with y down.
 * svgText builds the picture in one pass over the elements, writing those that isExported lets
 * through. writeSvg takes that text, refuses an empty or out-of-range drawing before it touches
 * the file, and hands the bytes to ReplacementFile. writeSvgFile wraps it so that running out of
 * memory becomes an error text too.
 */
#include "files/SvgExport.h"

#include "document/CADDoc.h"
#include "elements/CoordinateRange.h"
#include "files/ReplacementFile.h"
#include "foundation/Dimension.h"

#include <algorithm>
#include <new>

namespace DocWriters {
namespace {

// About 3.78, as 25.4 mm come to 96 pixels.
constexpr double PixelsPerMillimetre = 96.0 / kr::MillimetresPerInch;

// The recount after a failed export uses this too, so both counts follow the same rule.
bool isExported(const CADDoc& document, const DocElementExPtr& element, SvgSelection selection)
{
    switch (selection) {
    case SvgSelection::VisibleLayers:
        return isLayerVisible(element);
    case SvgSelection::SelectedElements:
        return document.isSelected(element);
    case SvgSelection::AllElements:
        break;
    }
    return true;
}

// The canvas starts at the origin, so its size is the position of the far corner and not the width
// of the box: elements from x = 10 to x = 30 mm get a canvas 30 mm wide.
QString opening(const QRectF& canvas)
{
    // A negative size is no valid SVG, and NanoSVG would mirror the drawing by it.
    const auto pixels = [](double millimetres) { return std::max(0.0, millimetres) * PixelsPerMillimetre; };
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
               "<svg  version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\" width=\"%1px\" height=\"%2px\">\n")
        .arg(pixels(canvas.right()))
        .arg(pixels(canvas.bottom()));
}

} // namespace

QString svgText(const CADDoc* document, SvgSelection selection, int* count)
{
    const ElementList elements = document->elements();
    const QRectF canvas = elementsBoundingRect(elements);
    // The shift applies before the scaling. With the top of the design at 25.4 mm, y = 25.4 gives
    // 0 and y = 0 gives 96 pixels.
    QTransform toPixels = QTransform::fromScale(PixelsPerMillimetre, -PixelsPerMillimetre);
    toPixels.translate(0.0, -canvas.bottom());

    QString text = opening(canvas);
    int written = 0;
    for (const DocElementExPtr& element : elements) {
        if (isExported(*document, element, selection)) {
            text += element->geometry()->toSvg(toPixels) + "\n\n";
            ++written;
        }
    }
    if (count)
        *count = written;
    return text + "</svg>\n";
}

namespace {

SvgFileResult writeSvg(const CADDoc* document, const QString& path, SvgSelection selection)
{
    int count = 0;
    const QString text = svgText(document, selection, &count);
    if (count == 0)
        return {0, "Export failed, no vectors to save."};

    // The canvas reaches every element, so one out of range spoils the picture even when it is not drawn.
    const ElementList elements = document->elements();
    const auto outOfRange = std::ranges::find_if(
        elements, [](const DocElementExPtr& element) { return !isWithinCoordinateRange(*element->geometry()); });
    if (outOfRange != elements.end())
        return {count, QStringLiteral("The %1 %2 lies outside the range that a drawing can hold.")
                           .arg((*outOfRange)->geometry()->typeName(), (*outOfRange)->id())};

    ReplacementFile file(path);
    if (file.write(text.toUtf8()) && file.commit())
        return {count, {}};
    return {count, QStringLiteral("The file could not be saved: %1").arg(file.errorString())};
}

} // namespace

SvgFileResult writeSvgFile(const CADDoc* document, const QString& path, SvgSelection selection)
try {
    // When memory runs out in here, the text built so far is freed before the handler goes through
    // the elements again.
    return writeSvg(document, path, selection);
} catch (const std::bad_alloc&) {
    // Not 0, which would tell that there was nothing to export.
    const ElementList elements = document->elements();
    const auto count = std::ranges::count_if(
        elements, [&](const DocElementExPtr& element) { return isExported(*document, element, selection); });
    return {static_cast<int>(count), "The file could not be saved: Not enough memory"};
}

} // namespace DocWriters
