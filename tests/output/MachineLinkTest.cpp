/*
 * Tests the client that finds machines and sends them jobs, using real sockets on the loopback
 * address. Link plays the machine: it announces itself by UDP, accepts the client's TCP connection
 * and answers as each test decides. Client signals are collected in changes and reports, which the
 * tests compare with what a user should see. Time passes for the machine list only through tick(),
 * and eventually() waits for the network.
 */
#include "output/IPCClient.h"

#include <doctest/doctest.h>

#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtCore/qtestsupport_core.h>

using namespace std::chrono_literals;

namespace {

template <class Condition>
bool eventually(Condition condition)
{
    // Runs the event loop while waiting, without which neither the sockets nor the client would
    // get any further. The 20 seconds are spent only when the condition stays false.
    return QTest::qWaitFor(condition, 20'000);
}

/// A client and a Runvel on the loopback address. The client's clock stands still until tick() is called.
struct Link {
    explicit Link(std::chrono::milliseconds replyTimeout = 20s)
    {
        REQUIRE(server.listen(QHostAddress::LocalHost));
        // Binding without a port lets the system pick a free one. The probe must be closed again
        // before the client is made, so that the client can listen there.
        QUdpSocket probe;
        REQUIRE(probe.bind(QHostAddress::LocalHost));
        settings.discoveryPort = probe.localPort();
        probe.close();
        settings.discoveryAddress = QHostAddress::LocalHost;
        settings.runvelPort = server.serverPort();
        // Far longer than a test, so the client's own timer does not interfere with the ticks
        // counted by hand.
        settings.tick = 1h;
        settings.replyTimeout = replyTimeout;

        client = std::make_unique<IPCClient>(settings);
        client->setMachineChooser([](const QStringList&, QString&) { return 0; });
        QObject::connect(client.get(), &IPCClient::changed, [this] { ++changes; });
        QObject::connect(client.get(), &IPCClient::sendError, [this](const QString& text) { reports.append(text); });
        QObject::connect(client.get(), &IPCClient::fileStatus, [this](const QString& name, bool sent) {
            reports.append(name + (sent ? " sent" : " failed"));
        });
    }

    void tick(int times = 1)
    {
        // The slot is called by name, so renaming it shows up here as a failed test and not as a
        // compile error.
        while (times-- > 0)
            REQUIRE(QMetaObject::invokeMethod(client.get(), "onTimer"));
    }

    void announce(const QByteArray& text, const QString& from = "127.0.0.1")
    {
        QUdpSocket socket;
        REQUIRE(socket.bind(QHostAddress(from)));
        socket.writeDatagram(text, QHostAddress::LocalHost, settings.discoveryPort);
    }

    void announceReady()
    {
        announce("Runvel:1;state:INIT;name:Bench");
        REQUIRE(eventually([&] { return client->canSend(); }));
    }

    /// Calls `answer` whenever more of a request has arrived.
    void serve(std::function<void(QTcpSocket&)> answer)
    {
        QObject::connect(&server, &QTcpServer::newConnection, [this, answer] {
            QTcpSocket* peer = server.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [this, answer, peer] {
                // A request may arrive in pieces. They are gathered here, and an answer that needs
                // the whole request has to look for its end in received.
                received += peer->readAll();
                answer(*peer);
            });
        });
    }

    QString jobFile(const QByteArray& gcode)
    {
        QFile file(client->getTempFilename());
        REQUIRE(file.open(QIODevice::WriteOnly));
        file.write(gcode);
        // The file is closed, and its contents written out, when it goes out of scope on return,
        // before the client opens it.
        return file.fileName();
    }

    QByteArray received;
    QStringList reports;
    int changes = 0;
    MachineLinkSettings settings;
    QTcpServer server;
    // Declared last and so destroyed first, while the lists that its signal handlers write to
    // still exist.
    std::unique_ptr<IPCClient> client;
};

} // namespace

TEST_CASE("machines are listed while they announce themselves, and readiness is signalled")
{
    Link link;
    link.server.close();
    // White space in the name is dropped, the first of two names counts, and empty or unknown
    // fields are passed over.
    link.announce("Runvel:7;state: INIT;name:Left \tBench;name:a:b;;other:1");
    REQUIRE(eventually([&] { return link.client->canSend(); }));
    CHECK(link.client->machines().first().name == "LeftBench");
    CHECK(link.client->machines().first().number == 7);
    link.tick(2);
    CHECK(link.changes == 1);

    link.announce("name:Renamed;state:RUN");
    REQUIRE(eventually([&] { return !link.client->canSend(); }));
    // A new announcement restarts the count: the machine has now seen seven ticks in all but only
    // five since it last spoke, and is still listed. The sixth removes it.
    link.tick(5);
    CHECK(link.changes == 2);
    REQUIRE(link.client->machines().size() == 1);
    CHECK(link.client->machines().first().name == "LeftBench");
    link.tick();
    CHECK(link.client->machines().isEmpty());
}

TEST_CASE("the local state follows whole lines, and goes with the connection")
{
    Link link;
    link.tick();
    REQUIRE(eventually([&] { return link.server.hasPendingConnections() && link.client->isConnected(); }));
    QTcpSocket* peer = link.server.nextPendingConnection();

    // The last line has no end yet, so the state must remain INIT until the line break arrives in
    // the next write.
    peer->write("hello\nSTATE: INIT\r\nSTATE: RUN");
    REQUIRE(eventually([&] { return link.client->canSend(); }));
    peer->write("\r\n");
    CHECK(eventually([&] { return link.client->localState() == "RUN"; }));
    peer->close();
    CHECK(eventually([&] { return link.client->localState().isEmpty() && !link.client->isConnected(); }));
}

TEST_CASE("the machine receives exactly the job, under a name that cannot add lines to it")
{
    Link link;
    link.announceReady();
    link.serve([&](QTcpSocket& peer) {
        // The state line comes before the acknowledgement and must not be taken for the reply.
        if (link.received.endsWith("M02\n"))
            peer.write("STATE: INIT\nGCODE_ACK\n");
    });
    link.client->setMachineChooser([](const QStringList& labels, QString& name) {
        CHECK(labels == QStringList{"This Computer"});
        // The line breaks must go, or the rest of the name would become a line of its own in the
        // job. The %1 must come through unchanged and not be filled in as a placeholder.
        name = "a\r\nG0Z-9%1";
        return 0;
    });
    link.client->sendLoadFile(link.jobFile("(é)\r\nM02\r\n"), "sign.nc");
    CHECK(link.received == "GCODE: aG0Z-9%1:8\n(é)\nM02\n");
    CHECK(link.reports == QStringList{"sign.nc sent"});
}

TEST_CASE("the job goes to the machine that was offered, though the list changed meanwhile")
{
    Link link;
    link.announce("name:Gone;state:RUN", "127.0.0.2");
    link.announceReady();
    link.serve([](QTcpSocket& peer) { peer.write("GCODE_ACK\n"); });
    link.client->setMachineChooser([&](const QStringList& labels, QString&) {
        CHECK(labels == QStringList{"Gone - 127.0.0.2", "This Computer"});
        // Six ticks are enough to drop a silent machine while the choice is still open. The
        // returned 1 must therefore be looked up among the labels offered, not in the list as it
        // is now.
        link.tick(6);
        return 1;
    });
    link.client->sendLoadFile(link.jobFile("M02\n"), "");
    CHECK(link.reports == QStringList{"Gcode_File_1.nc sent"});
}

TEST_CASE("each way in which a transfer fails has its message")
{
    const auto reportsOf = [](Link& link, const QString& path) {
        link.announceReady();
        link.client->sendLoadFile(path, "job");
        return link.reports.join('|').toStdString();
    };
    // The test body runs again for each subcase, so each starts with a new client and no reports.
    Link link;

    SUBCASE("refusal")
    {
        link.serve([](QTcpSocket& peer) { peer.write("GCODE_NAK busy\n"); });
        CHECK(reportsOf(link, link.jobFile("M02\n")) == "GCode not accepted|job failed");
    }
    SUBCASE("silence")
    {
        // The server listens but nothing ever answers, so the short reply timeout is what ends the
        // transfer.
        Link impatient(50ms);
        CHECK(reportsOf(impatient, impatient.jobFile("M02\n")) == "Timeout|job failed");
    }
    SUBCASE("a connection dropped half way")
    {
        link.serve([](QTcpSocket& peer) { peer.abort(); });
        // The job is 30 MB so that it is still being sent when the peer aborts on the first data.
        CHECK(reportsOf(link, link.jobFile(QByteArray(30'000'000, 'X'))) == "Connection terminated|job failed");
    }
    SUBCASE("nobody listening")
    {
        // Announcements go by UDP, so the machine still looks ready although its TCP port is
        // closed.
        link.server.close();
        CHECK(reportsOf(link, link.jobFile("M02\n")) == "Couldn't connect to Runvel");
    }
    SUBCASE("a missing file")
    {
        CHECK(reportsOf(link, link.client->tempFolder() + "/missing") == "Cannot open file|job failed");
    }
    SUBCASE("cancelling is silent")
    {
        link.client->setMachineChooser([](const QStringList&, QString&) { return -1; });
        CHECK(reportsOf(link, link.jobFile("M02\n")).empty());
    }
}

TEST_CASE("job files are new, private, and go with the client")
{
    Link link;
    const QFileInfo first(link.client->getTempFilename());
    CHECK(first.fileName() == "tmp_gcode_0.nc");
    CHECK(link.client->getTempFilename().endsWith("/tmp_gcode_1.nc"));
    // On a folder, the execute permission is what lets others reach the files inside.
    CHECK_FALSE(QFile::permissions(first.path()).testAnyFlags(QFile::ExeGroup | QFile::ExeOther));
    // Destroying the client must remove the folder together with its files.
    link.client.reset();
    CHECK_FALSE(QFile::exists(first.path()));
}
