/*
 * Runs the velmora-drive program as a child process and judges it by its exit code, its messages
 * and the files it leaves. Each case starts from a SavedDesign, whose file is read by the driver
 * or overwritten as its output. To look at a result, a case loads that file back into the
 * fixture's `doc`.
 */
#include "Designs.h"
#include "files/DocLoaders.h"
#include "files/NativeSave.h"
#include "support/model/Meshes.h"
#include "support/model/Reliefs.h"
#include "support/model/Toolpaths.h"
#include "toolpaths/kinds/ContourToolpath.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QtEndian>

#include <sys/resource.h>

namespace {

struct Drive : QProcess {
    explicit Drive(const QStringList& arguments)
    {
        // The driver is looked for beside the test program, so both must be in one folder.
        setProgram(QCoreApplication::applicationDirPath() + "/velmora-drive");
        setArguments(arguments);
    }

    /// -1 when it was killed.
    int run()
    {
        start();
        REQUIRE(waitForFinished(-1));
        return exitStatus() == NormalExit ? exitCode() : -1;
    }
};

} // namespace

TEST_CASE_FIXTURE(SavedDesign, "the driver converts drawings and writes G-code")
{
    const QString output = folder.filePath("out.nc");
    addToolpath<ContourToolpath>(doc, doc.elements().first(1));
    // The fixture saved the design before it had a toolpath, so it is saved again for the driver
    // to find one.
    REQUIRE(DocWriters::saveAsV2({}, &doc, path).saved());
    REQUIRE(Drive({"gcode", path, "tessmar.post", output, "--inch"}).run() == 0);
    // G20 is the G-code word for inches.
    CHECK(contentOf(output).contains("G20"));
    CHECK(contentOf(output).count('\n') > 20);

    CHECK(Drive({"convert", TEST_DATA_DIR "/inserts.dxf", path}).run() == 0);
    CHECK(Drive({"convert", path, folder.filePath("out.svg")}).run() == 0);
    CHECK(contentOf(folder.filePath("out.svg")).count("<path") == 10);

    Drive failing({"convert", "no/such.dxf", path});
    CHECK(failing.run() == 1);
    CHECK(failing.readAllStandardError().contains("no/such.dxf"));
}

TEST_CASE_FIXTURE(SavedDesign, "the driver traces a picture and nests the vectors")
{
    QImage picture(300, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The painter lives for this one statement, so it has let go of the picture before the picture
    // is saved.
    QPainter(&picture).fillRect(0, 0, 40, 40, Qt::black);
    QPainter(&picture).fillRect(260, 0, 40, 40, Qt::black);
    REQUIRE(picture.save(folder.filePath("squares.png")));

    const auto saved = [&] {
        // Each call reads the file again, and so sees what the last run of the driver wrote.
        REQUIRE(DocLoaders::openFile(&doc, path));
        REQUIRE(doc.elements().size() == 2);
        return elementsBoundingRect(doc.elements());
    };
    REQUIRE(Drive({"convert", folder.filePath("squares.png"), path}).run() == 0);
    CHECK(saved().width() == doctest::Approx(300));
    REQUIRE(Drive({"nest", path, path, "5"}).run() == 0);
    // Two squares of 40 with a gap of 5: 40 + 5 + 40. The same 5 is the distance from the left
    // edge.
    CHECK(saved().width() == doctest::Approx(85).epsilon(0.02));
    CHECK(saved().left() == doctest::Approx(5).epsilon(0.05));
    CHECK(Drive({"nest", path, path, "wide"}).run() == 1);
}

TEST_CASE_FIXTURE(SavedDesign, "the driver imports a mesh onto a stock of its size, and refuses one that is damaged")
{
    using namespace meshes;
    // x / 80 + y / 30 + z / 6 <= 1
    const QByteArray whole = stlBytes(wedge(80, 30, 6));
    REQUIRE(Drive({"convert", saved(folder.filePath("wedge.stl"), whole), path}).run() == 0);
    REQUIRE(DocLoaders::openFile(&doc, path));
    REQUIRE(reliefs::waitForComposite(*doc.artDoc()));
    CHECK(doc.width() == doctest::Approx(80).epsilon(0.001));
    CHECK(doc.height() == doctest::Approx(30).epsilon(0.001));
    CHECK(doc.thickness() == doctest::Approx(6).epsilon(0.001));
    REQUIRE(doc.artDoc()->componentCount() == 1);
    const auto* mesh = dynamic_cast<const StlShape*>(doc.artDoc()->component(0).get());
    REQUIRE(mesh);
    CHECK(mesh->placement().xyScale == doctest::Approx(1).epsilon(0.001));
    // At (10, 5), for example, 6 * (1 - 0.125 - 0.1667) is 4.25.
    for (const auto& [x, y] : {std::pair(10.0, 5.0), {40.0, 10.0}, {20.0, 20.0}})
        CHECK(doc.artDoc()->heightAt(x, y) == doctest::Approx(6 * (1 - x / 80 - y / 30)).epsilon(0.02));

    // A binary STL has a header of 80 bytes, then the facet count as a little-endian 32-bit
    // number.
    const auto counting = [&](std::uint32_t count) {
        QByteArray bytes = whole;
        qToLittleEndian(count, bytes.data() + 80);
        return bytes;
    };
    // A facet takes 50 bytes, so a cut of 30 ends the file inside the last one. A count of 9 asks
    // for more facets than there are, and 2 leaves some over.
    const std::pair<QByteArray, QByteArray> refusals[] = {
        {whole.chopped(30), "Error reading face data."},
        {counting(9), "Error reading face data."},
        {counting(2), "The facet count does not match the length of the file."},
        {stlBytes(wedge(80, NAN, 6)), "a coordinate is not a number"},
        {stlBytes(wedge(80, 30, 1e20f)), "a coordinate is out of range"},
        {stlBytes({}), "or the file is empty."},
        {stlBytes(wedge(0.01f, 0.01f, 0.01f)), "cannot be fitted to the stock"},
        {stlBytes(wedge(5e-8f, 3e-8f, 1e-8f)), "too small to fit: it is 5e-08 mm across"},
    };
    for (const auto& [bytes, message] : refusals) {
        CAPTURE(message);
        const QString output = folder.filePath("refused.vld");
        Drive drive({"convert", saved(folder.filePath("damaged.stl"), bytes), output});
        CHECK(drive.run() == 1);
        CHECK(drive.readAllStandardError().contains(message));
        CHECK_FALSE(QFileInfo::exists(output));
    }
}

TEST_CASE_FIXTURE(SavedDesign, "a process that is killed while it saves leaves a whole file")
{
    const QByteArray before = contentOf(path);
    const QStringList arguments = {"convert", TEST_DATA_DIR "/inserts.dxf", path};

    // The system kills a process at the very byte at which a file outgrows its limit.
    for (const rlim_t bytes : {1, 4096, 20'000, 40'000}) {
        Drive drive(arguments);
        // The modifier runs in the child before the driver starts, so the limits do not touch the
        // test program. The core limit of 0 keeps the kills from leaving core dumps.
        drive.setChildProcessModifier([bytes] {
            const rlimit size{bytes, bytes};
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_FSIZE, &size);
            setrlimit(RLIMIT_CORE, &noCore);
        });
        CHECK(drive.run() == -1);
        CHECK(drive.readAllStandardOutput().contains("Document save completed"));
        CHECK(contentOf(path) == before);
    }

    QElapsedTimer wholeRun;
    wholeRun.start();
    REQUIRE(Drive(arguments).run() == 0);
    const qint64 duration = wholeRun.elapsed();
    for (int tenths = 1; tenths <= 10; ++tenths) {
        // The run before may have replaced the file, so each one starts from the old contents.
        makeFile(path, before);
        Drive drive(arguments);
        drive.start();
        // If a whole run takes 200 ms, the kills come after 20 ms, 40 ms and so on up to 200 ms.
        drive.waitForFinished(static_cast<int>(duration * tenths / 10));
        drive.kill();
        drive.waitForFinished();
        // Here the new file was in place before the kill, so it has to be complete, with all 10
        // elements of the drawing.
        if (contentOf(path) != before) {
            CHECK(DocLoaders::openFile(&doc, path).warnings.isEmpty());
            CHECK(doc.elements().size() == 10);
        }
    }
}
