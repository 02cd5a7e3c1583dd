/*
 * Checks how a document's toolpaths become G-code, both as text from the built-in post and as a
 * file saved through a script post. A Job holds the document, the post and a target file that
 * already has content, and its Slot toolpaths give one known cut, so expected coordinates can be
 * worked out by hand. Tests add slots, wait for their calculation and then write; a slot added
 * after the wait stands for unfinished work. The saved file is either run by an interpreter
 * against simulated stock or compared with its earlier content.
 */
#include "files/GcodeWriter.h"
#include "foundation/progress.h"
#include "machining/CTool.h"
#include "output/CPostBrantle.h"
#include "output/CPostJavaScript.h"
#include "output/PostProcessorList.h"
#include "support/FullDisk.h"
#include "support/model/Rs274.h"
#include "support/model/Toolpaths.h"
#include "toolpaths/IToolpath.h"

#include <QFile>
#include <QTemporaryDir>

using doctest::Approx;
using Status = DocWriters::GcodeSaveResult::Status;

namespace {

/// Cuts 2 mm deep from (20, 630) to (40, 630), unless it is given a reason to fail.
class Slot : public IToolpath {
public:
    Slot(ToolpathDocument* document, const QString& uuid) : IToolpath(document, uuid, 1) {}

    const char* typeIdLiteral() const override { return "slot"; }
    const char* typeDisplayName() const override { return "Slot"; }
    std::shared_ptr<IToolpath> clone(const QString& uuid) const override
    {
        // The copying constructor is private, which make_shared could not reach.
        return std::shared_ptr<Slot>(new Slot(*this, uuid));
    }
    vlTool tool() const override { return cutter; }

    std::shared_ptr<ToolpathResult> calculate(const ToolpathInputs&,
                                              const std::shared_ptr<kr::progress>&) const override
    {
        // A failure text set before the calculation replaces the moves, and is the reason the save
        // later quotes in its warning.
        if (!failure.empty())
            return ToolpathResult::failure(failure);
        auto result = std::make_shared<ToolpathResult>();
        // The rapid ends above the first point of the polyline, so the cutter goes straight down
        // to -2 before it moves sideways. Heights here count from the top of the stock.
        result->moves = {MoveToolChange{cutter.toCTool()}, MoveRapidAtClearance(20, 630), MoveSetFeedrate(500),
                         MovePolyline{{{20, 630, -2}, {40, 630, -2}}}};
        return result;
    }

    vlTool cutter;
    std::string failure;

private:
    // Carries the cutter and the failure text over, so a clone calculates to the same result as
    // its source.
    Slot(const Slot& other, const QString& uuid)
        : IToolpath(other, uuid, 1), cutter(other.cutter), failure(other.failure)
    {
    }
    void writeJson(QJsonObject&) const override {}
    bool readJson(const QJsonObject&, int) override { return true; }
};

/// A long board with its zero at the bottom, and a file from an earlier job.
struct Job {
    // The zero lies 12 below the top of stock 12 thick, so the program has its Z0 at the bottom
    // and the top at 12. The earlier content lets a test see whether a save touched the file.
    Job()
    {
        DocumentValues values;
        values.width = 300;
        values.height = 1200;
        values.thickness = 12;
        values.retract = 5;
        values.zero_x = 10;
        values.zero_y = 20;
        values.zero_z = -12;
        doc.setDocumentValues(values, 0);

        QFile file(path);
        REQUIRE(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }

    // The tool is named after its toolpath, which shows whose tool was listed when several share a
    // number. Set `failure` or disable the slot before waiting for the calculation.
    std::shared_ptr<Slot> add(const QString& name, int toolNumber = 1)
    {
        const auto slot = addToolpath<Slot>(doc);
        slot->setName(name);
        slot->cutter.setNumber(toolNumber);
        slot->cutter.setName("for " + name);
        slot->cutter.setDiameter(6.0);
        return slot;
    }

    DocWriters::GcodeSaveResult save()
    {
        const auto wait = [](const std::shared_ptr<kr::progress>&, QFuture<void> task) { task.waitForFinished(); };
        // The post is looked up when the save asks for it, so a test may replace or clear it after
        // the job is built.
        return DocWriters::saveGcodeToFile([this] { return post; }, wait, &doc, path);
    }

    std::string saved() const
    {
        QFile file(path);
        REQUIRE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    CADDoc doc;
    // Must stay above `path`, whose initialiser uses it.
    QTemporaryDir folder;
    QString path = folder.filePath("job.nc");
    std::shared_ptr<CPostJavaScript> post =
        loadPostProcessor(QString(BuiltinPostsFolder) + "tessmar.post", kr::Dimension::Millimetres);
};

bool contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

TEST_CASE("a program lists its tile and tools, then the toolpaths, measured from the program's zero")
{
    Job job;
    // A height of 1200 makes four tiles of 300. The index counts from 0, so 2 is the third tile,
    // which starts at Y 600.
    job.doc.setTileSettings({.tile_height = 300, .tile_current_index = 2, .tiling_enabled = true});
    job.add("A", 3);
    job.add("B", 1)->setEnabled(false);
    job.add("C", 3)->setEnabled(false);
    REQUIRE(waitForToolpaths(job.doc));

    const auto post = makeBuiltinPost(kr::Dimension::Millimetres);
    // Starts with text in it, so the check below also proves that success clears it.
    QString error = "stale";
    const std::string program = DocWriters::postProcessBuiltIn(&job.doc, post.get(), kr::progress::Create(), error);
    CAPTURE(program);
    CHECK(error.isEmpty());
    CHECK(contains(program, "(stockMin:-10.00mm, -20.00mm, 0.00mm)\n(stockMax:290.00mm, 1180.00mm, 12.00mm)\n"));
    // A and C share tool 3, which is listed once under C's name. Tools of disabled toolpaths are
    // listed too.
    CHECK(contains(program, "(Tile: 3 of 4)\n(TOOL 1: for B)\n(TOOL 3: for C)\n(Toolpath: A)\n"));
    // The slot's start (20, 630, -2) becomes X 20 - 10 = 10, Y 630 - 20 - 600 = 10 and Z -2 + 12 =
    // 10. The retract height is 5 + 12 = 17. B and C are disabled, so they leave their names but
    // no moves.
    CHECK(program.ends_with("G0X10.000Y10.000\nZ17.000\nG1Z10.000F500.0\nX30.000\n"
                            "(Toolpath: B)\n(Toolpath: C)\nZ17.000\nM05\nM02\n"));

    post->Begin();
    post->Open();
    // With true, the tile's offset is left out: Y is 630 - 20 = 610.
    CHECK(DocWriters::writeFile(&job.doc, true, post.get(), kr::progress::Create()));
    CHECK(contains(post->programText(), "G0X10.000Y610.000\n"));
}

TEST_CASE("cancelling skips the remaining toolpaths but still retracts")
{
    Job job;
    job.add("A");
    job.add("B");
    REQUIRE(waitForToolpaths(job.doc));

    const auto post = makeBuiltinPost(kr::Dimension::Millimetres);
    const auto progress = kr::progress::Create();
    // Cancelled before writing starts, so the outcome does not depend on timing.
    progress->Kill();
    post->Begin();
    // The retract of 5 above the top, counted from the zero at the bottom: 5 + 12.
    post->SetRetractHeight(17.0);
    post->Open();
    CHECK_FALSE(DocWriters::writeFile(&job.doc, false, post.get(), progress));
    CHECK_FALSE(contains(post->programText(), "Toolpath: B"));
    CHECK(contains(post->programText(), "G1Z17.000"));
}

TEST_CASE("a saved file cuts the design, and a failed toolpath is left out with a warning" * rs274::needed())
{
    Job job;
    job.add("Roughing")->failure = "No vectors selected";
    job.add("Off")->setEnabled(false);
    job.add("Finish");
    REQUIRE(waitForToolpaths(job.doc));

    const auto result = job.save();
    REQUIRE(result.written());
    // The whole list is compared, so the disabled toolpath must not cause a warning.
    CHECK(result.warnings == QStringList{"\"Roughing\" is not in the G-code: No vectors selected"});

    const rs274::Run run = rs274::interpretFile(job.path);
    REQUIRE_MESSAGE(run.accepted, run.complaint);
    // This piece of stock is laid out in program coordinates, where the slot runs from X 10 to 30
    // at Y 610. Its top is at 12, so a cut 2 deep leaves 10.
    Stock stock({0, 600}, {40, 620}, Cutter::flat(6.0), 0.1, 12.0);
    run.cut(stock);
    CHECK(stock.cutByRapids() == 0.0);
    CHECK(stock.heightAt(20, 610) == Approx(10.0));
}

TEST_CASE("a save that cannot be completed says why and leaves the earlier file")
{
    Job job;
    job.add("A");
    REQUIRE(waitForToolpaths(job.doc));

    SUBCASE("a toolpath is not calculated yet")
    {
        // Added after the wait and not waited for, so the save meets a toolpath without a result.
        job.add("B");
        CHECK(job.save().title == "Toolpaths Busy");
    }
    SUBCASE("no post is chosen")
    {
        job.post = nullptr;
        CHECK(job.save().status == Status::NoPost);
    }
    SUBCASE("the script fails")
    {
        // Loading succeeds, since the function throws only when it is called for a linear move
        // during the save.
        REQUIRE(job.post->loadText("onLinear = function () { throw new Error('too deep'); }"));
        const auto result = job.save();
        CHECK(result.title == "Post Error");
        CHECK(result.message.contains("too deep"));
    }
    SUBCASE("the disk is full")
    {
        const auto result = withFullDisk(100, [&] { return job.save(); });
        CHECK(result.status == Status::FileError);
        CHECK(result.message.contains(job.path));
        CHECK(result.message.endsWith(": File too large"));
    }
    // Doctest runs the case anew for each subcase, so these two checks follow each kind of
    // failure. The second one shows that no partial file is left beside the earlier one.
    CHECK(job.saved() == "earlier");
    CHECK(QDir(job.folder.path()).entryList(QDir::Files) == QStringList{"job.nc"});
}
