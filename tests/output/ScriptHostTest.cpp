/*
 * Checks how a post definition written in JavaScript is run. EchoScript writes down each callback
 * it receives with its arguments, so the program text becomes a record of what the host called and
 * in which order. The tests compare that record, append faulty code to the same script to see how
 * failures are reported, and send the output to files. The last test covers the list of
 * definitions found in folders and whether each can be loaded.
 */
#include "Jobs.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Several lines probe the host. The numeric notes must not be taken as text, and outputMetric =
// false must be overwritten before onOpen, which reports true. writeLn() without an argument adds
// no line, and of two arguments the second is written. The join is borrowed from an array because
// arguments is not one; it puts commas between the values.
const std::string EchoScript = R"js(
    description = "Echo"; notes = 7;
    outputMetric = false;
    function echo(name) { return function () { writeLn(name + " " + [].join.call(arguments)); }; }
    onLinear = echo("linear"); onRapid = echo("rapid"); onSpindleSpeed = echo("speed"); onComment = echo("comment");
    function onOpen() { writeLn(); writeLn(""); writeLn("\n"); writeLn("not this", outputMetric + " " + stockMaxX); }
    function onSection() { writeLn([toolNumber, toolDiameter, toolFluteLength, forceToolChange].join()); }
    function onClose() { writeLn("close"); log("closed"); }
    function onTerminate() {}
)js";

bool contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

TEST_CASE("a definition is told the job and every move")
{
    CPostJavaScript post;
    REQUIRE(post.loadText(EchoScript));
    CHECK(post.description() == "Echo");
    CHECK(post.notes().empty());

    beginJob(post);
    // An inch tool in a metric job: the script must see 0.5 as 12.7 and the flute length 1.0 as
    // 25.4.
    const auto inchTool = endMill(2, 0.5, 900);
    inchTool->SetUnits(kr::Dimension::Inches);
    inchTool->SetFluteLength(1.0);
    post.ToolChange(inchTool);
    // Selecting the same tool again still calls onSection and onSpindleSpeed, but with
    // forceToolChange false.
    post.ToolChange(inchTool);
    // The height 99 is ignored, and the script gets only two arguments. Once RapidZ has given a
    // height, onRapid receives all three.
    post.RapidXY({1, 2, 99});
    post.RapidZ(3);
    post.Comment("");
    post.Comment("a(b");
    // Arrives as a linear move from the last X and Y to Z 5 at the feed rate 100: "linear
    // 1,2,5,100".
    post.Retract();
    CHECK(post.Close());
    CHECK(post.programText() == "true 300\n2,12.7,25.4,true\nspeed 900\n2,12.7,25.4,false\nspeed 900\n"
                                "rapid 1,2\nrapid 1,2,3\ncomment a.b\nlinear 1,2,5,100\nclose\n");
    CHECK(post.logText() == "closed\n");
}

TEST_CASE("the first failure of a script is reported and ends all output")
{
    // Each fault is appended to EchoScript, so its assignment or function replaces the earlier one
    // of that name. The endless recursion must end as a RangeError instead of exhausting the
    // program's own stack, and the read-only toolNumber makes the host's own assignment fail.
    const std::pair<std::string, std::string> faults[] = {
        {"onLinear = function () { throw new Error('too deep'); }", "too deep"},
        {"onLinear = function () { throw ''; }", "Error"},
        {"onLinear = undefined", "onLinear is not a function"},
        {"onLinear = function () { onLinear(); writeLn('x'); }", "RangeError"},
        {"Object.defineProperty(this, 'toolNumber', { value: 1 })", "not writable"},
        {"function onClose() { throw 'no end'; }", "no end"},
    };
    for (const auto& [fault, message] : faults) {
        CAPTURE(fault);
        CPostJavaScript post;
        REQUIRE(post.loadText(EchoScript + fault));
        beginJob(post);
        post.ToolChange(endMill(1, 3.0));
        post.Linear({1, 1, 1});
        CHECK_FALSE(post.Close());
        CHECK_MESSAGE(contains(post.errorText(), message), post.errorText());
        // For the faults before the end, this shows that onClose is not run, or at least writes
        // nothing, once the script has failed.
        CHECK_FALSE(contains(post.programText(), "close"));
    }
}

TEST_CASE("a definition can write straight to a file, and a full disk is an error")
{
    const QTemporaryDir folder;
    CPostJavaScript post;
    REQUIRE(post.loadText(EchoScript));
    // The folder "missing" does not exist, and OpenFile does not create it.
    CHECK_FALSE(post.OpenFile(folder.filePath("missing/job.nc").toStdWString()));

    QFile file(folder.filePath("jöb.nc"));
    REQUIRE(post.OpenFile(file.fileName().toStdWString()));
    CHECK(post.Close());
    REQUIRE(file.open(QIODevice::ReadOnly));
    // No job was begun, so onClose is the only callback that wrote. The text went to the file,
    // which leaves programText empty.
    CHECK(file.readAll() == "close\n");
    CHECK(post.programText().empty());

    // Linux opens this device normally but fails writes to it for lack of space, so the error can
    // only show up by the time of Close.
    REQUIRE(post.OpenFile(L"/dev/full"));
    CHECK_FALSE(post.Close());
}

TEST_CASE("the list holds the user's definitions, broken ones too, and the four built-in ones")
{
    const QTemporaryDir folder;
    QFile broken(folder.filePath("broken.post"));
    REQUIRE(broken.open(QIODevice::WriteOnly));
    broken.write("function (");
    // Closing flushes the text, so that the list reads the broken script and not an empty file.
    broken.close();

    const QList<PostProcessorInfo> posts = postProcessorList({folder.path(), BuiltinPostsFolder});
    QStringList descriptions;
    for (const PostProcessorInfo& post : posts) {
        descriptions.append(post.description);
        // Paths starting with a colon are Qt resources, here the built-in definitions. The flag in
        // the list must agree with what loadPostProcessor really manages.
        CHECK(post.loaded == post.path.startsWith(':'));
        CHECK(post.loaded == bool(loadPostProcessor(post.path, kr::Dimension::Inches)));
    }
    // Required, not just checked, because the lines below index into the list. The user's folder
    // was passed first, so its broken definition leads.
    REQUIRE(descriptions ==
            QStringList{"Error Loading Post", "Basic G-code", "GRBL", "Brantle Tessmar", "Brantle Velliq Pro"});
    CHECK(posts[0].notes.startsWith("ERROR: SyntaxError"));
    CHECK(posts[2].path == ":/r/resources/posts/grbl.post");
    CHECK(posts[2].extension == "nc");
    CHECK_FALSE(loadPostProcessor(folder.filePath("missing.post"), kr::Dimension::Inches));
}
