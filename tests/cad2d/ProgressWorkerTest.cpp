/*
 * Runs small callables through a worker, on a background thread and in step with the caller, and
 * checks where they ran, what was logged and how often the end was signalled. Task passes the
 * worker's run hook on to a stored function.
 */
#include "cad2d/ProgressWorker.h"
#include "foundation/Exception.h"
#include "support/CapturedLog.h"

#include <doctest/doctest.h>

#include <QThread>

#include <functional>

namespace {

class Task : public ProgressWorker {
public:
    explicit Task(std::function<void()> work) : work(std::move(work)) {}

private:
    void doRun() override { work(); }

    std::function<void()> work;
};

} // namespace

TEST_CASE("a worker runs on the thread it is given, running already or not")
{
    for (const bool alreadyRunning : {false, true}) {
        QThread thread;
        if (alreadyRunning)
            thread.start();
        const QThread* ranOn = nullptr;
        auto* task = new Task([&] { ranOn = QThread::currentThread(); });
        // The thread object belongs to the test's thread, which sits in wait() without an event
        // loop. A queued quit would not be delivered there and wait() would not return, so quit is
        // called directly from the worker's thread.
        QObject::connect(task, &Task::finished, &thread, &QThread::quit, Qt::DirectConnection);
        QObject::connect(&thread, &QThread::finished, task, &QObject::deleteLater);
        REQUIRE(task->startOn(&thread));
        thread.wait();
        CHECK(ranOn == &thread);
    }
}

TEST_CASE("a worker that throws is logged, finishes, and does not run again")
{
    Task task([] { throw kr::Exception("no room"); });
    int finishes = 0;
    QObject::connect(&task, &Task::finished, [&] { ++finishes; });
    const std::string log = capturedLog([&] {
        task.startSync();
        task.startSync();
    });
    // One log line and one finish after two starts show that the second start did nothing.
    CHECK(log == "Error: Progress task failed: no room\n");
    CHECK(finishes == 1);
}

TEST_CASE("a worker refuses to start where it could not run in the background")
{
    QObject parent;
    QThread thread;
    Task task([] {});
    CHECK_FALSE(task.startOn(nullptr));
    CHECK_FALSE(task.startOn(QThread::currentThread()));
    // Qt cannot move an object that has a parent to another thread.
    task.setParent(&parent);
    CHECK_FALSE(task.startOn(&thread));
    CHECK_FALSE(thread.isRunning());
}
