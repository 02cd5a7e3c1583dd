/*
 * Loads SVG and native files into a design, reporting each load as a LoadResult, and turns bare
 * polygons into elements. openFile() and importFile() choose a loader by the end of the file's
 * name: SVG goes through loadSVGFromFile() and svgResult(), a native file through
 * loadNativeFile(), which opens the container and hands it to VLD_LoadV2(). Opening then drops
 * empty elements and marks the design saved, in that order. The functions that load from a path
 * run inside unlessMemoryRunsOut(), so a lack of memory comes back as a failed result.
 */
#include "files/DocLoaders.h"

#include "cad2d/Polygons.h"
#include "document/CADDoc.h"
#include "elements/CircleGeometry.h"
#include "elements/NewElements.h"
#include "elements/PathGeometry.h"
#include "elements/TextGeometry.h"
#include "files/ApplicationFile.h"
#include "files/NativeReader.h"
#include "files/SvgImport.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <new>

namespace DocLoaders {
namespace {

constexpr char CannotOpen[] = "The file cannot be opened for reading.";
constexpr char NotADesign[] = "The file is not a Velmora design.";
constexpr char DamagedFile[] = "The file is damaged, or breaks off before its end.";

/// Polygons are simplified by this share of their common extent, within these limits in millimetres.
constexpr double ToleranceShare = 0.001;
constexpr double FinestTolerance = 0.003;
constexpr double CoarsestTolerance = 0.025;

// Skipped paths are reported whether or not the load succeeded, ahead of the failure or warning
// text. A result carries one follow-up, and pictures take precedence: a drawing with both pictures
// and text gets OfferTrace.
LoadResult svgResult(const SvgImport& svg)
{
    LoadResult result;
    result.loaded = svg.loaded();
    if (svg.skippedPaths > 0)
        result.warnings.append(
            QStringLiteral("Paths skipped because their coordinates are out of range: %1").arg(svg.skippedPaths));
    if (!result) {
        if (!svg.failure.isEmpty())
            result.warnings.append(svg.failure);
        return result;
    }

    if (!svg.warning.isEmpty())
        result.warnings.append(svg.warning);
    result.images = svg.images;
    if (!svg.images.isEmpty())
        result.followUp = FollowUp::OfferTrace;
    else if (svg.hasText)
        result.followUp = FollowUp::WarnSvgText;
    return result;
}

LoadResult insertedSvg(CADDoc* document, const SvgImport& svg)
{
    if (svg.loaded())
        document->markNeedsSave();
    return svgResult(svg);
}

LoadResult openSvg(CADDoc* document, const QString& path)
{
    const SvgImport svg = loadSVGFromFile(path, document, LoadMode::Open);
    if (!svg.loaded())
        return svgResult(svg);
    // A drawing of pictures alone opens as an empty design, for them to be traced into.
    if (svg.pathCount == 0)
        document->clear();
    // An opened SVG leaves the design without a file name, whereas loadNativeFile() gives it the
    // path.
    document->setLoadedFileName({});
    return svgResult(svg);
}

/// A load that runs out of memory fails, instead of ending the program.
template <typename Load>
LoadResult unlessMemoryRunsOut(Load load)
{
    // These calls nest: openFile() reaches loadNativeFile(), whose own handler answers first, and
    // the outer call then passes on an ordinary failed result. Exceptions other than
    // std::bad_alloc go through.
    try {
        return load();
    } catch (const std::bad_alloc&) {
        LoadResult failed;
        failed.warnings.append(NotEnoughMemoryToOpen);
        return failed;
    }
}

/// The first bytes of every SQLite database.
constexpr char DatabaseSignature[] = "SQLite format 3";

bool startsLikeDatabase(const QString& path)
{
    QFile file(path);
    // sizeof counts the terminating zero, so 16 bytes are compared: 15 characters and the zero
    // byte that belongs to the signature. A shorter file yields fewer bytes and compares unequal.
    return file.open(QIODevice::ReadOnly) &&
           file.read(sizeof DatabaseSignature) == QByteArray(DatabaseSignature, sizeof DatabaseSignature);
}

/// Why a file is no design to open, in the words of the other imports.
QString whyNotOpened(const QString& path, const db::ApplicationFile& file)
{
    // The file system is asked before SQLite's verdict is used, so that a missing path, a folder
    // and an empty file each get a plain answer.
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("File does not exist.");
    if (!info.isFile())
        return CannotOpen;
    // SQLite accepts a file of no bytes as an empty database, so its verdict would not tell this
    // case from a database that lacks the tables.
    if (info.size() == 0)
        return QStringLiteral("The file is empty.");

    using Failure = db::ApplicationFile::OpenFailure;
    switch (file.openFailure()) {
    case Failure::CannotOpen:
        return CannotOpen;
    case Failure::NotADatabase:
        // SQLite says so too of a database whose header is damaged.
        if (startsLikeDatabase(path))
            return DamagedFile;
        return NotADesign;
    case Failure::LacksTables:
        return NotADesign;
    case Failure::Damaged:
        return DamagedFile;
    case Failure::None:
    case Failure::Other:
        break;
    }
    return QStringLiteral("The file could not be read: %1").arg(QString::fromStdString(file.error()));
}

LoadResult openNative(CADDoc* document, const QString& path)
{
    LoadResult result = loadNativeFile(document, path, LoadMode::Open);
    if (result && document->showNotes() && !document->notes().isEmpty())
        result.followUp = FollowUp::ShowNotes;
    return result;
}

} // namespace

LoadResult openFile(CADDoc* document, const QString& path)
{
    return unlessMemoryRunsOut([&] {
        const QString suffix = QFileInfo(path).suffix().toLower();
        // The default result is a failure without warnings, so the caller has nothing to show and
        // the design stays as it was.
        if (suffix == "dxf")
            return LoadResult();

        const LoadResult result = suffix == "svg" ? openSvg(document, path) : openNative(document, path);
        if (result) {
            // The removal comes before markSaved(), so that it counts as part of the saved state
            // of a freshly opened design.
            removeEmptyElements(document);
            document->markSaved();
        }
        return result;
    });
}

LoadResult importFile(CADDoc* document, const QString& path)
{
    return unlessMemoryRunsOut([&] {
        // Compares just the last letters, without the dot and in either case. A name with neither
        // ending fails without a warning.
        if (path.endsWith("svg", Qt::CaseInsensitive))
            return insertedSvg(document, loadSVGFromFile(path, document, LoadMode::Insert));
        if (path.endsWith("vld", Qt::CaseInsensitive))
            return loadNativeFile(document, path, LoadMode::Insert);
        return LoadResult();
    });
}

LoadResult loadNativeFile(CADDoc* document, const QString& path, LoadMode mode)
{
    return unlessMemoryRunsOut([&] {
        LoadResult result;
        db::ApplicationFile file;
        // A relative name could pass for one of SQLite's special ones.
        if (!file.openExisting(QFileInfo(path).absoluteFilePath().toStdString())) {
            result.warnings.append(whyNotOpened(path, file));
            return result;
        }
        result.loaded = VLD_LoadV2(document, file, mode, result.warnings);
        if (result && mode == LoadMode::Open)
            document->setLoadedFileName(path);
        return result;
    });
}

LoadResult insertSvgString(CADDoc* document, const QString& svg)
{
    return insertedSvg(document, loadSVGFromString(svg, document, LoadMode::Insert));
}

bool insertFromPolygons(CADDoc* document, const QList<QPolygonF>& closed, const QList<QPolygonF>& open)
{
    if (closed.isEmpty() && open.isEmpty())
        return false;

    // A null QRectF united with another gives the other, so the box starts from the polygons' own
    // extent and does not reach back to the origin.
    QRectF box;
    for (const QPolygonF& polygon : closed + open)
        box |= polygon.boundingRect();
    // One tolerance serves all the polygons, taken from the longer side of their common box: 10 mm
    // gives 0.01, 1 mm gives 0.001 and is raised to 0.003, 100 mm gives 0.1 and is cut to 0.025.
    const double tolerance =
        std::clamp(std::max(box.width(), box.height()) * ToleranceShare, FinestTolerance, CoarsestTolerance);

    ElementList elements;
    for (const QPolygonF& polygon : closed)
        elements.append(elementFromPolygon(polygon, Close::Yes, tolerance));
    for (const QPolygonF& polygon : open)
        elements.append(elementFromPolygon(polygon, Close::No, tolerance));

    // Both steps hold the same element pointers, so undo removes exactly what redo added. The
    // active layer is looked up whenever redo runs, not when the step is made.
    document->pushUndo(CreateUndoRedo(
        "Insert Polygons",
        [elements](CADDoc* doc) {
            for (const DocElementExPtr& element : elements)
                element->setLayer(doc->activeLayer());
            doc->addElements(elements);
            doc->setSelection(elements);
        },
        [elements](CADDoc* doc) { doc->removeElements(elements); }));
    return true;
}

DocElementExPtr elementFromPolygon(const QPolygonF& polygon, Close close, double tolerance)
{
    Point2d centre;
    // The circle test sees the points before they are simplified, and does not look at `close`.
    // What passes keeps a centre and a radius instead of becoming a path.
    if (double radius = 0.0; IsCircle(polygon, tolerance, centre, radius))
        return makeElement(newUuid(), CircleGeometry::create(centre, radius));

    CPolyline polyline = PolylineFromPolygon(polygon);
    polyline.Simplify(tolerance);
    path outline = path::fromPolygon(PolygonFromPolyline(polyline));
    if (close == Close::Yes)
        outline.close();
    return elementFromPath(outline);
}

DocElementExPtr elementFromPath(const path& outline)
{
    return makeElement(newUuid(), PathGeometry::create(outline));
}

void removeEmptyElements(CADDoc* document)
{
    ElementList empty = document->elements();
    // The predicate picks the elements to keep: text and whatever has a first path are struck from
    // this list, and what is left in it gets removed from the document.
    empty.removeIf([](const DocElementExPtr& element) {
        return asTextGeometry(element->geometry()) || !element->geometry()->firstPath().isEmpty();
    });
    if (!empty.isEmpty())
        document->removeElements(empty);
}

} // namespace DocLoaders
