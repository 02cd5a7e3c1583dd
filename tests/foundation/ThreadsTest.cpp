/*
 * Checks the thread pool, parallel_for, the log and the repeating task loop while several threads
 * are at work. Jobs report through atomics, locked containers or captured log text, and the test
 * thread reads plain results after a join or an idle wait. Where timing matters, a latch or a
 * spinning wait brings the threads to a known point, so the cases need no sleeps. Failing jobs are
 * mixed in to show that workers outlive them.
 */
#include "foundation/Exception.h"
#include "foundation/Log.h"
#include "foundation/Str.h"
#include "foundation/ThreadPool.h"
#include "foundation/async_task_loop.h"
#include "support/CapturedLog.h"
#include "support/FailingAllocations.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <latch>
#include <pthread.h>
#include <set>

namespace {

using Ranges = std::set<std::pair<int, int>>;

// Collects the ranges that eight workers are handed. They arrive concurrently and in no fixed
// order, hence the lock and the sorted set.
Ranges rangesOf(int count, int chunk)
{
    kr::ThreadPool pool(8);
    std::mutex mutex;
    Ranges ranges;
    const auto record = [&](int begin, int end) {
        const std::lock_guard lock(mutex);
        ranges.emplace(begin, end);
    };
    kr::parallel_for(pool, count, record, chunk);
    return ranges;
}

// Spins without a time limit, so a condition that stays false hangs the test instead of failing
// it.
template <class Condition>
void waitUntil(Condition holds)
{
    while (!holds())
        std::this_thread::yield();
}

} // namespace

TEST_CASE("parallel_for cuts the indices into about twenty ranges for each worker")
{
    CHECK(rangesOf(120, 50) == Ranges{{0, 50}, {50, 100}, {100, 120}});
    // Eight workers times twenty makes 160 ranges to aim for. 1000 / 160 rounds up to 7 indices a
    // range, which gives 143 ranges; 161 indices need 2 a range, which gives 81.
    CHECK(rangesOf(1000, 0).size() == 143);
    CHECK(rangesOf(160, 0).size() == 160);
    CHECK(rangesOf(161, 0).size() == 81);
    CHECK(rangesOf(0, 0).empty());
    CHECK(rangesOf(-3, 0).empty());

    std::vector<int> visits(1001);
    // Ranges don't overlap, so the increments need no lock; an index visited twice or skipped
    // would show as a count other than 1. The end is formed from data() because visits[1001] is
    // out of bounds.
    kr::run_parallel(
        1001, [&](int begin, int end) { std::for_each(&visits[begin], visits.data() + end, [](int& n) { ++n; }); });
    CHECK(visits == std::vector<int>(1001, 1));
}

TEST_CASE("an exception of any type reaches the caller of parallel_for and leaves the pool usable")
{
    kr::ThreadPool pool;
    CHECK_THROWS_AS(kr::parallel_for(pool, 100, [](int, int) { throw kr::Exception("bad"); }), kr::Exception);
    CHECK_THROWS_AS(kr::parallel_for(pool, 100, [](int, int) { throw 7; }), int);
    // A job added directly has no caller waiting for its exception, so the error goes to the log.
    // WaitIdle stays inside the capture so that the job is finished before the capture ends.
    const std::string log = capturedLog([&] {
        pool.AddJob([] { throw kr::Exception("lost"); });
        pool.WaitIdle();
    });
    CHECK(log == "Error: Thread pool job failed: lost\n");
    CHECK(pool.IsIdle());
}

TEST_CASE("a pool runs its jobs in order and takes none once it is joined")
{
    kr::ThreadPool pool(1);
    std::vector<int> order;
    for (int i = 0; i < 3; ++i)
        pool.AddJob([&order, i] { order.push_back(i); });
    pool.Join(true);
    pool.Join(true);
    CHECK(order == std::vector{0, 1, 2});

    CHECK_THROWS_WITH(pool.AddJob([] {}), "Cannot add job to finished queue");
    CHECK_THROWS_AS(kr::parallel_for(pool, 2, [](int, int) {}), std::runtime_error);
    // One index gets by without adding a job, so even a joined pool accepts it.
    CHECK_NOTHROW(kr::parallel_for(pool, 1, [](int, int) {}));
}

TEST_CASE("joining without waiting abandons the queue")
{
    kr::ThreadPool pool(1);
    std::function<void()> endless = [&] { pool.AddJob(endless); };
    pool.AddJob(endless);
    pool.Join(false);
    CHECK_FALSE(pool.IsIdle());
    // Must return although abandoned jobs remain, since no worker is left to run them.
    pool.WaitIdle();
}

TEST_CASE("lines logged by many threads stay whole")
{
    // The braces in the message must come out untouched, and a chunk of 1 turns 200 indices into
    // 200 separate log calls.
    const auto lines = separateIntoLines(capturedLog([] {
        kr::ThreadPool pool;
        kr::parallel_for(
            pool, 200, [](int, int) { kr::LogWarn("a {} b"); }, 1);
    }));
    CHECK(lines == std::vector<std::string>(200, "Warn: a {} b"));
    CHECK(capturedLog([] { kr::LogFixme(2090, "a.cpp", "arcs"); }) == "Info: FIXME: a.cpp, line 2090: arcs\n");
}

TEST_CASE("requests made while the task runs collapse into one more run")
{
    std::atomic<int> runs = 0;
    std::latch release(1);
    kr::async_task_loop loop("collapse", [&] {
        ++runs;
        release.wait();
        return false;
    });
    loop.request();
    waitUntil([&] { return runs == 1; });
    // The latch still holds the first run here, so the three requests fall within it and together
    // earn one further run.
    for (int i = 0; i < 3; ++i)
        loop.request();
    release.count_down();
    waitUntil([&] { return runs >= 2; });
    loop.stop_and_join();
    loop.stop_and_join();
    CHECK(runs == 2);
}

TEST_CASE("a job that fails for want of memory, with none left to report it, ends neither the program nor its thread")
{
    // Allocations go on failing after the throw, so whatever catches the exception cannot rely on
    // allocating a report.
    const auto failForWantOfMemory = [] {
        failNextAllocations(1000);
        throw std::bad_alloc();
    };
    SUBCASE("a pool job")
    {
        kr::ThreadPool pool(1);
        std::atomic<bool> ranAfter = false;
        pool.AddJob(failForWantOfMemory);
        // With a single worker the jobs run in order, so the count is back at 0 before the last
        // job runs.
        pool.AddJob([] { failNextAllocations(0); });
        pool.AddJob([&] { ranAfter = true; });
        pool.WaitIdle();
        CHECK(ranAfter);
    }
    SUBCASE("a task loop")
    {
        std::atomic<int> runs = 0;
        kr::async_task_loop loop("short of memory", [&] {
            if (++runs == 1)
                failForWantOfMemory();
            failNextAllocations(0);
            return false;
        });
        loop.request();
        waitUntil([&] { return runs == 1; });
        loop.request();
        waitUntil([&] { return runs == 2; });
        loop.stop_and_join();
    }
}

TEST_CASE("a task loop survives an exception, repeats when asked to and stops for good")
{
    std::atomic<int> runs = 0;
    // Written by the loop's thread and read after stop_and_join, so it needs no lock. Linux thread
    // names hold 15 characters plus the terminator, which cuts the name to "SimulationWidge".
    char name[16] = {};
    kr::async_task_loop loop("SimulationWidget - Prep sim data", [&] {
        pthread_getname_np(pthread_self(), name, sizeof name);
        if (++runs == 1)
            throw kr::Exception("first run");
        return true;
    });
    loop.request();
    waitUntil([&] { return runs == 1; });
    // The throwing run returned no true and so asked for no repeat; a fresh request has to start
    // the next one.
    loop.request();
    waitUntil([&] { return runs > 10; });
    loop.stop();
    const int runsAtStop = runs;
    loop.request();
    loop.stop_and_join();
    // A run already under way at the stop may still raise the count by one; the request made after
    // the stop must not.
    CHECK(runs <= runsAtStop + 1);
    CHECK(std::string(name) == "SimulationWidge");
}
