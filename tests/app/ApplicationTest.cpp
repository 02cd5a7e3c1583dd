/*
 * Checks what the application keeps between sessions, when it asks for a post-processor, and which
 * answers of an update server it announces. The first two tests store values through the
 * application object and call restart() before reading them back. The update test runs a small
 * HTTP server of its own on the local host.
 */
#include "app/UpdateCheck.h"
#include "app/VelmoraApp.h"
#include "output/PostProcessorList.h"
#include "support/ui/WindowDriver.h"
#include "toolpaths/vlTool.h"

#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

TEST_CASE("a new design starts from the stored settings, as far as they make sense")
{
    WindowDriver ui;
    VelmoraApp* app = VelmoraApp::instance();
    app->setLastWidth(500.0);
    app->setLastMachine("Tessmar Pro");
    // Neither a negative height nor a word for a number can be used, so the new design is expected
    // to have 25.0 and 12.7 instead.
    app->settings().setValue("lastHeight", -3);
    app->settings().setValue("retractHeight", "high");

    ui.restart();

    CHECK(QFile::exists(ui.file("config/Brantle/Velmora/settings.ini")));
    CHECK(ui.doc().width() == 500.0);
    CHECK(ui.doc().height() == 25.0);
    CHECK(ui.doc().retract() == 12.7);
    CHECK(ui.doc().machineType() == "Tessmar");
}

TEST_CASE("the last V-bit is remembered apart from the last of the other tools")
{
    WindowDriver ui;
    vlTool vee = VelmoraApp::defaultVeeTool();
    vee.setReadOnly(false);
    vee.setAngle(45.0);
    VelmoraApp::instance()->setLastTool(vee);

    ui.restart();

    CHECK(VelmoraApp::instance()->lastVeeTool() == vee);
    // Storing the V-bit must leave the other remembered tool at its own diameter.
    CHECK(VelmoraApp::instance()->lastTool().diameter() == 3.175);
}

TEST_CASE("the user is asked for a post-processor only until one has been chosen")
{
    QList<int> offered;
    int answer = -1;
    WindowDriver ui({.choosePostProcessor = [&](QWidget*, const QList<PostProcessorInfo>&, bool& metric, int current) {
        offered.append(current);
        metric = false;
        // While `answer` is -1 nothing is chosen, so the next call asks again. Once it is 1, the
        // second of the two calls must not ask; the menu entry does, and offers 1 as the current
        // choice.
        return answer;
    }});

    CHECK_FALSE(ui.window().currentPost());
    answer = 1;
    CHECK(ui.window().currentPost());
    CHECK(ui.window().currentPost());
    ui.menu("Edit", "Select Post Processor");

    CHECK(offered == QList{-1, -1, 1});
    CHECK_FALSE(VelmoraApp::instance()->lastPostProcessorMetric());
}

TEST_CASE("the update check announces only a newer revision")
{
    const auto announced = [](int ownRevision, const QByteArray& answer) {
        QTcpServer server;
        REQUIRE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, [&] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [=] {
                socket->write("HTTP/1.0 200 OK\r\n\r\n" + answer);
                // The reply states no length, so closing the connection is what marks its end.
                socket->disconnectFromHost();
            });
        });

        int revision = 0;
        UpdateCheck check(ownRevision, nullptr);
        QObject::connect(&check, &UpdateCheck::updateAvailable, [&](int newer) { revision = newer; });
        check.start(QUrl(QString("http://127.0.0.1:%1/").arg(server.serverPort())));
        // Waits for the check's children to go, not for its signal, as three of the four cases
        // below differ in whether one comes at all.
        REQUIRE(QTest::qWaitFor([&] { return check.children().isEmpty(); }, 60'000));
        return revision;
    };
    const QByteArray news = R"({"revision_win": 10, "beta_revision_win": "14"})";

    // Revision 9 is told of the release 10 and not of the beta 14. Revision 12 is already past the
    // release, so it hears of the beta, whose number is given as a string.
    CHECK(announced(9, news) == 10);
    CHECK(announced(10, news) == 0);
    CHECK(announced(12, news) == 14);
    CHECK(announced(1, "<html>") == 0);
}
