// velmora-drive runs the model floor from a shell, without a screen: for end-to-end tests and for runs over folders of
// drawings. It is no part of the product.

#include "document/CADDoc.h"
#include "editing/Nest.h"
#include "editing/Outlines.h"
#include "editing/Tracing.h"
#include "elements/Fonts.h"
#include "files/DocLoaders.h"
#include "files/DxfImport.h"
#include "files/DxfReader.h"
#include "files/GcodeWriter.h"
#include "files/NativeSave.h"
#include "files/SvgExport.h"
#include "foundation/Dimension.h"
#include "foundation/progress.h"
#include "geometry/ClipperPaths.h"
#include "output/PostProcessorList.h"
#include "relief/StlImport.h"
#include "relief/StlPlacement.h"
#include "relief/vlArtDoc.h"
#include "toolpaths/ToolpathManager.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>

#include <iostream>

namespace {

constexpr char UsageText[] = "Usage: velmora-drive gcode JOB.vld POST OUT.nc [--inch]\n"
                             "       velmora-drive convert IN.(dxf|svg|vld|png|jpg) OUT.(svg|vld)\n"
                             "       velmora-drive convert IN.stl OUT.vld\n"
                             "       velmora-drive nest IN.vld OUT.vld SPACING";
// How often the waiting loops are woken to look at their conditions again.
constexpr int PollMilliseconds = 10;

/// Ends the run with status 1.
struct Failure {
    QString message;
};

// Writes to standard error and skips empty lines, so callers can pass an optional message or
// warning without testing it first.
void tell(const QStringList& lines)
{
    for (const QString& line : lines) {
        if (!line.isEmpty())
            std::cerr << line.toStdString() << '\n';
    }
}

// Takes what follows the last dot in lower case, so "PART.DXF" gives "dxf".
QString suffixOf(const QString& path)
{
    return QFileInfo(path).suffix().toLower();
}

// Reduces the picture to black and white with the default trace settings and adds the outlines
// found directly, without an undo step.
void trace(CADDoc& document, const QString& path)
{
    const QImage picture(path);
    if (picture.isNull())
        throw Failure{"Could not read " + path};
    const TraceSettings defaults;
    const QImage monochrome = toMonochrome(picture, defaults.threshold, defaults.invert);
    document.addElements(tracedElements(&document, traceShapes(monochrome, defaults, false).paths));
}

// Pictures are traced, DXF files go through their own reader and import action, and everything
// else is left to the general loader. Warnings are printed and do not end the run, whereas an
// error throws.
void load(CADDoc& document, const QString& path)
{
    if (QStringList{"png", "jpg", "jpeg"}.contains(suffixOf(path))) {
        trace(document, path);
        return;
    }
    if (suffixOf(path) == "dxf") {
        const DxfImport import = convertDxf(readDxf(path));
        if (!import.error.isEmpty())
            throw Failure{import.error};
        tell({import.warnings});
        document.pushUndo(importDxfAction(&document, import));
        return;
    }

    const DocLoaders::LoadResult result = DocLoaders::openFile(&document, path);
    if (!result)
        throw Failure{(QStringList("Could not read " + path) + result.warnings).join("\n")};
    tell(result.warnings);
    if (result.followUp == DocLoaders::FollowUp::WarnSvgText)
        tell({DocLoaders::SvgTextWarning});
}

/// The stock of the mesh's size, as far as the job setup takes it, and the mesh fitted to it as its import fits it.
void importMesh(CADDoc& document, const QString& path)
{
    const StlFile file = readStlForImport(path, StlWithoutMeshMessage);
    if (!file.error.isEmpty())
        throw Failure{file.error};
    const auto shape = std::make_shared<StlShape>();
    kr::progress progress;
    // A returned text is an error and an empty one means success, so the shape is used only after
    // this test.
    if (const QString error = renderStlSource(*shape, file.faces, MeshOrientation::Top, progress); !error.isEmpty())
        throw Failure{error};

    // The source rectangle counts samples, so it is multiplied by the size of a sample to get a
    // length.
    const QSizeF size = sourceRect(*shape).size() * shape->sourceSampleSize();
    // Each side is capped on its own, so a capped stock can differ in proportion from the mesh.
    // This must come before the fitting, which reads the document's width and height.
    document.setDocumentSize(std::min(size.width(), LargestStockSide), std::min(size.height(), LargestStockSide),
                             static_cast<int>(document.artDoc()->resolution()));
    const StlShape::Placement placement =
        fittedPlacement(*shape, QRectF(0.0, 0.0, document.width(), document.height()));
    // Written as a negated range so that a scale that is not a number is refused too, since
    // comparisons with it are false.
    if (!(placement.xyScale >= SmallestXyScale && placement.xyScale <= LargestXyScale))
        throw Failure{QString("The mesh cannot be fitted to the stock: that takes an XY scale of %1, and the import "
                              "takes %2 to %3.")
                          .arg(placement.xyScale)
                          .arg(SmallestXyScale)
                          .arg(LargestXyScale)};
    shape->setPlacement(placement);
    // Read after the placement is set, because the height wanted is the one at the fitted scale.
    document.setThickness(std::min(shape->scaledHeight(), LargestThickness));
    shape->rebuildRelief(*document.artDoc());

    QString error;
    QTimer wakeUp;
    // Connected before the component is added, so that no report is missed. The timer is also the
    // context of the connection: declared after the text, it is destroyed first, which disconnects
    // the lambda before its reference dangles.
    QObject::connect(&document, &CADDoc::errorReported, &wakeUp,
                     [&](const QString&, const QString& text) { error = text; });
    wakeUp.start(PollMilliseconds);
    document.artDoc()->addComponent(shape, vlArtDoc::Rebuild::Now);
    // Waiting for events blocks until one arrives. The timer has no slot of its own; its ticks
    // just make the loop test its condition again, even if the work ends without an event for this
    // thread.
    while (document.artDoc()->isCompositeBusy() && error.isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!error.isEmpty())
        throw Failure{error};
}

void waitForToolpaths(CADDoc& document)
{
    // A relief that fails to rebuild would leave the toolpaths waiting for ever.
    QString error;
    QTimer wakeUp;
    QObject::connect(&document, &CADDoc::errorReported, &wakeUp,
                     [&](const QString&, const QString& text) { error = text; });
    wakeUp.start(PollMilliseconds);

    ToolpathManager* toolpaths = document.toolpathManager();
    // Asks for a check once, then alternates between handling events and calling rebuild until the
    // manager is up to date or an error is reported. If it is up to date straight after the
    // request, the body does not run.
    for (toolpaths->requestCheck(); !toolpaths->isUpToDate() && error.isEmpty();
         toolpaths->rebuild(ToolpathManager::Check::Now))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!error.isEmpty())
        throw Failure{error};
}

void writeGcode(const QString& job, const QString& postName, const QString& output, int outputUnits)
{
    // A built-in post of that name wins over a file of the same name; otherwise the argument is
    // used as a path.
    const QString builtIn = BuiltinPostsFolder + postName;
    const auto post = loadPostProcessor(QFileInfo(builtIn).isFile() ? builtIn : postName, outputUnits);
    // Tested before the job is loaded, so a mistyped name fails without that work.
    if (!post)
        throw Failure{"Could not load the post-processor " + postName};

    CADDoc document;
    load(document, job);
    waitForToolpaths(document);
    // The first callable hands over the post loaded above. The second blocks until the writing
    // task has finished.
    const auto result = DocWriters::saveGcodeToFile(
        [&] { return post; }, [](const auto&, QFuture<void> task) { task.waitForFinished(); }, &document, output);
    if (!result.written())
        throw Failure{result.message};
    tell(result.warnings);
}

void save(CADDoc& document, const QString& output)
{
    // The toolpaths are brought up to date first, so that the file is not written while they are
    // still being rebuilt.
    waitForToolpaths(document);
    const DocWriters::SaveResult result = DocWriters::saveAsV2({}, &document, output);
    if (!result.saved())
        throw Failure{result.message};
    tell({result.message});
}

void convert(const QString& input, const QString& output)
{
    // The output type is settled before the input is read, so a wrong suffix costs no loading.
    const bool toSvg = suffixOf(output) == "svg";
    if (!toSvg && suffixOf(output) != "vld")
        throw Failure{UsageText};

    CADDoc document;
    if (suffixOf(input) == "stl") {
        // A mesh becomes a relief component and adds no vectors, so there would be nothing to
        // write as SVG.
        if (toSvg)
            throw Failure{UsageText};
        importMesh(document, input);
        save(document, output);
        return;
    }
    load(document, input);
    if (toSvg) {
        const auto result = DocWriters::writeSvgFile(&document, output, DocWriters::SvgSelection::AllElements);
        if (!result.written())
            throw Failure{result.count == 0 ? "There are no vectors to save." : result.error};
        return;
    }

    save(document, output);
}

void nest(const QString& input, const QString& output, const QString& spacing)
{
    NestSettings settings;
    settings.createCopies = false;
    bool isNumber = false;
    settings.spacing = spacing.toDouble(&isNumber);
    // Zero and the largest coordinate are both accepted. The negated range also refuses "nan",
    // which parses as a number but fails the comparisons.
    if (!isNumber || !(settings.spacing >= 0.0 && settings.spacing <= kr::MaxCoordinate))
        throw Failure{UsageText};

    CADDoc document;
    load(document, input);
    NestJob job(withoutText(document.elements()), settings, document.width(), document.height());
    // The job runs in a fixed order: prepare, which fails when there is nothing to nest, then
    // search, then the action that carries the result into the document.
    if (!job.prepare(kr::progress::Create()))
        throw Failure{"There are no closed vectors to nest."};
    job.search(kr::progress::Create());
    document.pushUndo(job.action(&document));
    tell({job.warning()});
    save(document, output);
}

void run(QStringList arguments)
{
    // Takes the flag out wherever it stands, so the rest can be matched by count and position:
    // "gcode --inch JOB POST OUT" leaves four arguments. The other commands refuse the flag and
    // show the usage.
    const bool inches = arguments.removeAll("--inch") > 0;
    if (arguments.size() == 4 && arguments[0] == "gcode")
        writeGcode(arguments[1], arguments[2], arguments[3],
                   inches ? kr::Dimension::Inches : kr::Dimension::Millimetres);
    else if (arguments.size() == 3 && arguments[0] == "convert" && !inches)
        convert(arguments[1], arguments[2]);
    else if (arguments.size() == 4 && arguments[0] == "nest" && !inches)
        nest(arguments[1], arguments[2], arguments[3]);
    else
        throw Failure{UsageText};
}

} // namespace

int main(int argc, char** argv)
{
    // Qt reads this variable when the application object is constructed, so it must be set before
    // that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    // Qt's font database needs the application object, and a drawing with text needs the fonts, so
    // this stands between the two.
    registerEmbeddedFonts();
    try {
        run(QCoreApplication::arguments().mid(1));
        return 0;
    } catch (const Failure& failure) {
        tell({failure.message});
        return 1;
    }
}
