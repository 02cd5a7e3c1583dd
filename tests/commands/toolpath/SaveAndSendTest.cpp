/*
 * Drives the Toolpaths tab through saving G-code to a file and sending it to a machine, and checks
 * the files, messages and bytes that result. Small helpers click through the dialogs or install a
 * post script, while a TCP server on the loopback address plays the machine and records what
 * arrives. A test that sends builds that server first, because the window is given its ports and
 * timeout on construction, and announces the machine before using the send button. Saving and
 * sending share the application's last post processor, which a test sets in advance to skip the
 * choice of a post.
 */
#include "ToolpathsTab.h"
#include "app/VelmoraApp.h"
#include "output/IPCClient.h"
#include "output/PostProcessorList.h"
#include "support/model/TextFiles.h"

#include <QDir>
#include <QFileDialog>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

using namespace std::chrono_literals;

namespace {

const QString GrblPost = QString(BuiltinPostsFolder) + "grbl.post";

// In JavaScript the later of two function declarations with the same name wins, so the appended
// onClose replaces one that the copied text may have. The post is then picked as the first in the
// list, which relies on own.post being listed ahead of any other.
void usePostThatClosesWith(const QByteArray& script)
{
    QDir().mkpath(VelmoraApp::postsFolder());
    makeFile(VelmoraApp::postsFolder() + "own.post", contentOf(GrblPost) + "\nfunction onClose() {" + script + "}");
    VelmoraApp::instance()->setLastPostProcessor(VelmoraApp::postProcessorList().first().path);
}

void useFailingPost()
{
    usePostThatClosesWith("throw new Error('broken');");
}

// Returns with the file dialog still open, so the caller has to choose a file or cancel.
void startSavingGcode(ToolpathsTab& ui)
{
    ui.clickOn("Save Toolpaths");
    ui.clickOn("Save as G-code");
    ui.screenshot("save-location");
    ui.answer("OK");
}

void saveGcode(ToolpathsTab& ui, const QString& path)
{
    startSavingGcode(ui);
    ui.chooseFile(path);
}

/// A Runvel on the loopback address.
struct Runvel {
    Runvel()
    {
        REQUIRE(server.listen(QHostAddress::LocalHost));
        QUdpSocket probe;
        // Without a port given, the system picks a free one. The probe dies with the constructor,
        // which frees that port for the listener that announceTo() writes to.
        REQUIRE(probe.bind(QHostAddress::LocalHost));
        // The link's clock stands still, so the machine never ages out.
        link = {server.serverPort(), probe.localPort(), QHostAddress(QHostAddress::LocalHost), 1h};

        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* peer = server.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [this, peer] {
                if (hangsUp) {
                    peer->abort();
                    return;
                }
                received += peer->readAll();
                const qsizetype headerEnd = received.indexOf('\n');
                // A job may arrive in pieces, so the reply waits until the bytes after the header
                // match the size at its end. For "GCODE: lid.nc:5\nG1 X2" the line break is at 15
                // and 21 bytes are in, so 21 - 15 - 1 = 5 and the reply goes out.
                if (received.size() - headerEnd - 1 == received.left(headerEnd).split(':').last().toInt())
                    peer->write(reply);
            });
        });
    }

    void announceTo(ToolpathsTab& ui) const
    {
        auto* client = ui.window().findChild<IPCClient*>();
        QUdpSocket().writeDatagram("Runvel:1;state:INIT;name:Bench", QHostAddress::LocalHost, link.discoveryPort);
        ui.waitUntil([&] { return client->canSend(); });
        // The method is looked up by name at run time, so it has to stay a slot or otherwise
        // invokable; REQUIRE catches a rename that the compiler would let pass.
        REQUIRE(QMetaObject::invokeMethod(client, "onTimer"));
    }

    MachineLinkSettings link;
    // Left empty, nothing is written back and the machine stays silent.
    QByteArray reply;
    bool hangsUp = false;
    QByteArray received;
    // Declared last and so destroyed first: the accepted sockets are its children, and their
    // handlers use the members above.
    QTcpServer server;
};

QString sendJob(ToolpathsTab& ui)
{
    ui.clickOn("Send to Runvel");
    ui.fill("filename", "lid.nc");
    ui.screenshot("select-machine");
    ui.answer("Send File");
    ui.waitUntil([&] { return !ui.message().isEmpty(); });
    const QString message = ui.message();
    ui.answer("OK");
    return message;
}

} // namespace

TEST_CASE("the first save asks for a post, which is the highlighted one however it was reached")
{
    ToolpathsTab ui;
    ui.addPocket();
    saveGcode(ui, ui.file("lid.gcode"));
    ui.answer("Cancel");
    CHECK(ui.dismissMessage() == "The selected post processor could not be initialized");

    saveGcode(ui, ui.file("lid.gcode"));
    ui.press("Down");
    CHECK(ui.text("postName") == "<b>Name:</b> grbl.post");
    ui.choose("unitsCombo", "Inch");
    ui.screenshot("select-post");
    ui.answer("OK");
    ui.waitUntil([&] { return QFile::exists(ui.file("lid.gcode.nc")); });
    CHECK(VelmoraApp::instance()->lastPostProcessor() == GrblPost);
    CHECK(contentOf(ui.file("lid.gcode.nc")).contains("G20"));
}

TEST_CASE("a failed save is reported and leaves the old file, as does declining to replace it")
{
    ToolpathsTab ui;
    ui.addPocket();
    makeFile(ui.file("lid.nc"), "old");
    useFailingPost();

    saveGcode(ui, ui.file("lid"));
    ui.answer("No");
    saveGcode(ui, ui.file("lid"));
    ui.answer("Yes");
    ui.waitUntil([&] { return !ui.message().isEmpty(); });
    CHECK(ui.message().startsWith("Post Error"));
    ui.answer("OK");
    CHECK(contentOf(ui.file("lid.nc")) == "old");

    QDir().mkpath(ui.file("folder.nc"));
    saveGcode(ui, ui.file("folder"));
    // The directory counts as an existing file, hence the question. The failing post is still set,
    // yet the report is about the file.
    ui.answer("Yes");
    CHECK(ui.dismissMessage().startsWith("The G-code could not be written"));
}

TEST_CASE("the name of another design's G-code file is not proposed")
{
    ToolpathsTab ui;
    VelmoraApp::instance()->setLastOutputFolder(ui.file("lid.nc"));
    const auto proposesName = [&] {
        startSavingGcode(ui);
        const auto* dialog = qobject_cast<QFileDialog*>(ui.dialog());
        REQUIRE(dialog);
        CHECK(dialog->directory() == QDir(ui.file("")));
        const bool proposed = dialog->selectedFiles().contains(ui.file("lid.nc"));
        ui.answer("Cancel");
        return proposed;
    };
    CHECK_FALSE(proposesName());
    // The same path, set again after a save was started in this design, now counts as the design's
    // own.
    VelmoraApp::instance()->setLastOutputFolder(ui.file("lid.nc"));
    CHECK(proposesName());
    ui.menu("File", "New");
    CHECK_FALSE(proposesName());
}

TEST_CASE("the machine receives exactly the saved G-code, and nothing after a post error")
{
    Runvel runvel;
    ToolpathsTab ui(runvel.link);
    ui.addPocket();
    VelmoraApp::instance()->setLastPostProcessor(GrblPost);
    saveGcode(ui, ui.file("lid.nc"));
    ui.waitUntil([&] { return QFile::exists(ui.file("lid.nc")); });
    const QByteArray saved = contentOf(ui.file("lid.nc"));
    // Keeps the comparison below from passing on a program without any cuts.
    REQUIRE(saved.contains("G1"));

    CHECK_FALSE(ui.shows("sendToRunvel"));
    ui.showTab("Design");
    runvel.announceTo(ui);
    ui.showTab("Toolpaths");

    runvel.reply = "GCODE_ACK\n";
    CHECK(sendJob(ui).contains("' was sent"));
    CHECK(runvel.received == "GCODE: lid.nc:" + QByteArray::number(saved.size()) + '\n' + saved);

    // The server looks for the header at the start of what it holds, so leftovers of the last job
    // would spoil the size count and no reply would come.
    runvel.received.clear();
    runvel.reply = "GCODE_NAK\n";
    CHECK(sendJob(ui) == "Error\nGCode not accepted");

    runvel.received.clear();
    useFailingPost();
    ui.clickOn("Send to Runvel");
    ui.waitUntil([&] { return !ui.message().isEmpty(); });
    ui.answer("OK");
    CHECK(ui.dialog() == nullptr);
    CHECK(runvel.received.isEmpty());
}

TEST_CASE("a machine that stays silent, or hangs up in the middle of the job, is reported")
{
    Runvel runvel;
    QString expected;
    QByteArray closingScript;
    // doctest runs the test from the top for each subcase, so the link can still be changed before
    // the window is built.
    SUBCASE("silence")
    {
        runvel.link.replyTimeout = 50ms;
        expected = "Error\nTimeout";
    }
    // The script writes 200 lines of 100000 characters, about 20 MB, so the client is still
    // sending when the machine aborts at the first bytes.
    SUBCASE("hanging up")
    {
        runvel.hangsUp = true;
        // More than the system's buffers take.
        closingScript = "var line = 'X'.repeat(100000); for (var i = 0; i < 200; ++i) writeLn(line);";
        expected = "Error\nConnection terminated";
    }
    ToolpathsTab ui(runvel.link);
    ui.addPocket();
    usePostThatClosesWith(closingScript);
    runvel.announceTo(ui);

    CHECK(sendJob(ui) == expected);
    CHECK(ui.dialog() == nullptr);
}

TEST_CASE("a toolpath that is missing from the program is named")
{
    ToolpathsTab ui;
    ui.addPocket();
    addToolpath<PocketToolpath>(ui.doc())->setName("Nothing to clear");
    ui.waitForResults();
    VelmoraApp::instance()->setLastPostProcessor(GrblPost);

    saveGcode(ui, ui.file("lid.nc"));
    CHECK(ui.dismissMessage().contains("Nothing to clear"));
}
