#include "files/SvgExport.h"

#include "document/CADDoc.h"
#include "files/ReplacementFile.h"
#include "foundation/Dimension.h"

#include <algorithm>

namespace DocWriters {
namespace {

constexpr double PixelsPerMillimetre = 96.0 / kr::MillimetresPerInch;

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

bool writeSvgFile(const CADDoc* document, const QString& path, SvgSelection selection, int* count)
{
    int written = 0;
    const QString text = svgText(document, selection, &written);
    if (count)
        *count = written;
    if (written == 0)
        return false;

    ReplacementFile file(path);
    return file.write(text.toUtf8()) && file.commit();
}

} // namespace DocWriters
