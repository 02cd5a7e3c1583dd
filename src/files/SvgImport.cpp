/*
 * Brings the paths of an SVG drawing into a design as elements and collects its embedded pictures
 * on the side. loadSVGFromString parses the text, and toElements makes an outline of each path,
 * then scales and flips them together once their common bounds are known. The design changes only
 * when at least one element results: it is either replaced as a whole or extended by one undoable
 * step. The pictures and the hint about text come from a search of the raw text, not from the
 * parsed drawing.
 */
#include "files/SvgImport.h"

#include "document/CADDoc.h"
#include "elements/CoordinateRange.h"
#include "files/DocLoaders.h"
#include "files/ParsedSvg.h"
#include "files/StringScanner.h"
#include "foundation/Dimension.h"
#include "geometry/Bezier.h"
#include "geometry/Bounds2d.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <utility>

namespace {

/// Points nearer to each other than this coincide.
constexpr double Tolerance = 0.0025f;
/// A drawing smaller than this, in millimetres, is taken to be in inches.
constexpr double InchThreshold = 1.0;

// Looking for the tail of the attribute name finds href and xlink:href alike. A picture that is
// linked, of another type or without a closing quote adds nothing.
QStringList embeddedImages(const QString& svg)
{
    QStringList images;
    StringScanner scanner(svg);
    while (scanner.findAfter(u"<image") && scanner.findAfter(u"href=\"")) {
        const bool isPicture = scanner.skipIfAt(u"data:") &&
                               (scanner.skipIfAt(u"image/png;") || scanner.skipIfAt(u"image/jpeg;")) &&
                               scanner.skipIfAt(u"base64,");
        QString data = isPicture ? scanner.readUntil(u"\"").toString() : QString();
        if (!data.isEmpty())
            images.append(data.remove(' ').remove('\\').remove('\n').remove('\r').remove("&#10;"));
    }
    return images;
}

// A control point that is not finite is replaced by the end point on its side, which keeps the
// segment drawable. Coordinates lie in pairs, x before y.
CubicBezier segmentAt(const NSVGpath& source, int first)
{
    const auto point = [&](int index) { return Point2d(source.pts[2 * index], source.pts[2 * index + 1]); };
    const Point2d start = point(first);
    const Point2d end = point(first + 3);
    return {start, point(first + 1).IsFinite() ? point(first + 1) : start,
            point(first + 2).IsFinite() ? point(first + 2) : end, end};
}

bool coincide(const Point2d& a, const Point2d& b)
{
    return std::abs(a.x - b.x) < Tolerance && std::abs(a.y - b.y) < Tolerance;
}

// A segment whose four points all coincide adds nothing. The next one then continues from the last
// point kept, since cubicTo is given no start.
void appendSegment(path& outline, const CubicBezier& curve)
{
    const auto append = [&](const CubicBezier& part) { outline.cubicTo(part[3], part[1], part[2]); };
    if (!coincide(curve[0], curve[3])) {
        append(curve);
    } else if (!coincide(curve[0], curve[1]) || !coincide(curve[0], curve[2])) {
        // A loop goes in two halves, because a path of one segment cannot be closed.
        const auto [firstHalf, secondHalf] = BezierSplit(curve, 0.5);
        append(firstHalf);
        append(secondHalf);
    }
}

path toPath(const NSVGpath& source)
{
    path outline;
    // Neighbouring segments share a point: 7 points give segments at 0 and 3, fewer than 4 points
    // give none.
    for (int first = 0; first + 3 < source.npts; first += 3) {
        const CubicBezier curve = segmentAt(source, first);
        if (first == 0)
            outline.moveTo(curve[0]);
        appendSegment(outline, curve);
    }
    if (source.closed)
        outline.close();
    return outline;
}

/// In millimetres with the y axis up, standing on y = 0.
ElementList toElements(const NSVGimage& image, int& skippedPaths)
{
    std::vector<path> outlines;
    Bounds2d bounds;
    forEachSvgPath(image, [&](const NSVGpath& source) {
        path outline = toPath(source);
        if (!isWithinCoordinateRange(outline)) {
            ++skippedPaths;
            return;
        }
        outlines.push_back(std::move(outline));
        const Point2d min(source.bounds[0], source.bounds[1]);
        const Point2d max(source.bounds[2], source.bounds[3]);
        if (min.IsFinite() && max.IsFinite())
            bounds.Include(min).Include(max);
    });

    // The larger side decides for the whole drawing: 0.8 by 0.5 becomes 20.32 by 12.7 mm, while
    // 0.8 by 3 stays as it is.
    const double factor = std::max(bounds.Width(), bounds.Height()) < InchThreshold ? kr::MillimetresPerInch : 1.0;
    // The largest y lands on 0, while x is scaled but not shifted. With a factor of 25.4 and a
    // largest y of 0.5, y = 0.5 gives 0 and y = 0.25 gives 6.35.
    const QTransform toDesign(factor, 0.0, 0.0, -factor, 0.0, factor * bounds.max.y);
    ElementList elements;
    for (path& outline : outlines) {
        outline.transform(toDesign);
        // Here the tolerance is in millimetres of the design. In coincide it applies before the
        // scaling, where it stands for 0.0635 mm if the drawing is in inches.
        outline.closeIfEndsMeet(Tolerance);
        outline.updateSmooth();
        elements.append(DocLoaders::elementFromPath(outline));
    }
    return elements;
}

void openAsDocument(CADDoc* document, const ElementList& elements)
{
    document->clear();
    document->ensureDefaultLayer();
    document->addElements(elements);
    document->fixOrphanedElementLayers();
    document->markSaved();
    // Comes last, so that receivers find the design complete.
    emit document->fileLoaded();
}

void insertIntoDocument(CADDoc* document, const ElementList& elements)
{
    const Layer active = document->activeLayer();
    for (const DocElementExPtr& element : elements)
        element->setLayer(active);

    // The elements reach the design only through the first closure. Both closures keep their own
    // copy of the list, so undo removes the very elements that were added.
    document->pushUndo(CreateUndoRedo(
        "Import SVG",
        [elements](CADDoc* doc) {
            doc->addElements(elements);
            doc->fixOrphanedElementLayers();
            doc->setSelection(elements);
        },
        [elements](CADDoc* doc) { doc->removeElements(elements); }));
}

} // namespace

SvgImport loadSVGFromString(const QString& svg, CADDoc* document, LoadMode mode)
{
    SvgImport result;
    const ParsedSvg image = parseSvg(svg.toUtf8(), "mm", &result.failure, &result.warning);
    if (!image)
        return result;

    result.images = embeddedImages(svg);
    result.hasText = svg.contains("<text", Qt::CaseInsensitive) || svg.contains("<tspan", Qt::CaseInsensitive);
    const ElementList elements = toElements(*image, result.skippedPaths);
    result.pathCount = static_cast<int>(elements.size());

    // Returning here leaves the design untouched, even in Open mode. With no pictures either, a
    // warning becomes the failure, as nothing was loaded that it could apply to. If paths were
    // skipped, skippedPaths gives the reason instead of the general text.
    if (elements.isEmpty()) {
        if (result.images.isEmpty() && !result.warning.isEmpty())
            result.failure = std::exchange(result.warning, {});
        else if (result.images.isEmpty() && result.skippedPaths == 0)
            result.failure = NoSvgGeometry;
        return result;
    }
    if (mode == LoadMode::Open)
        openAsDocument(document, elements);
    else
        insertIntoDocument(document, elements);
    return result;
}

// A file that cannot be opened gives a result that is not loaded and has an empty failure text.
SvgImport loadSVGFromFile(const QString& path, CADDoc* document, LoadMode mode)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The stream reads UTF-8 unless a byte-order mark says otherwise.
    return loadSVGFromString(QTextStream(&file).readAll(), document, mode);
}
