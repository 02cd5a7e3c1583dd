/*
 * Runs the real program as a separate process and judges it from outside, by its window, its log,
 * its exit status and one pixel of the screen. The last case calls the command-line parsing
 * directly.
 */
#include "program/Startup.h"
#include "support/model/QtPrinting.h"
#include "support/ui/RunningProgram.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <csignal>

namespace {

/// An empty virtual screen is black.
bool screenShowsSomething()
{
    return QGuiApplication::primaryScreen()->grabWindow(0, 700, 400, 1, 1).toImage().pixelColor(0, 0) != Qt::black;
}

} // namespace

TEST_CASE("the program passes its self-checks and puts a window on the screen")
{
    // Something drawn earlier may still be on the screen; without this wait the pixel check below
    // could pass before the new window is painted.
    REQUIRE(QTest::qWaitFor([] { return !screenShowsSomething(); }, 60'000));

    RunningProgram program({"--desktop"});
    REQUIRE_MESSAGE(program.waitForWindow(), program.log());

    CHECK(QTest::qWaitFor(screenShowsSomething, 60'000));
    CHECK(program.log().contains("Info: Velmora Start"));
    CHECK(program.log().contains("Status: SUCCESS"));
    CHECK_FALSE_MESSAGE(program.log().contains("QT Warning"), program.log());
}

TEST_CASE("a self-check option can end the program before any window opens")
{
    RunningProgram program({"--dt-count"});

    CHECK_FALSE(program.waitForWindow());
    // A crash would leave no window either, so a normal exit is asked for as well.
    CHECK(program.process().exitStatus() == QProcess::NormalExit);
    CHECK(program.log().contains("test cases passing the current filters"));
}

TEST_CASE("a crash is logged with its cause")
{
    RunningProgram program;
    REQUIRE(program.waitForWindow());

    // The check below holds in both directions: a build that does not report crashes must not log
    // the line.
    kill(static_cast<pid_t>(program.process().processId()), SIGABRT);

    // Only a recent build reports crashes.
    CHECK(program.waitForLog("crashed: abort\nError: System Memory = ") == reportsCrashes());
}

TEST_CASE("the file to open is the last argument that is no switch")
{
    CHECK(fileArgument({"velmora", "--software", "--dt-exit=false"}) == "");
    // A switch does not swallow the argument after it, so b.vld counts although it follows
    // --angle.
    CHECK(fileArgument({"velmora", "a.vld", "--angle", "b.vld", "--desktop"}) == "b.vld");
    CHECK(fileArgument({"velmora", "file:///jobs/my%20sign.vld"}) == "/jobs/my sign.vld");
}
