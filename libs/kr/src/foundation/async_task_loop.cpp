/*
 * Runs the task on a worker that sleeps until a request or a stop is flagged under the shared
 * mutex. A task that returns true files a new request, so every run passes through the same wait,
 * where a stop wins over a request.
 */
#include "foundation/async_task_loop.h"

#include "foundation/Exception.h"
#include "foundation/Log.h"
#include "foundation/ThreadName.h"

namespace kr {

async_task_loop::async_task_loop(std::string name, std::function<bool()> task)
    : task(std::move(task)), worker(&async_task_loop::run, this, std::move(name))
{
}

async_task_loop::~async_task_loop()
{
    stop_and_join();
}

void async_task_loop::request()
{
    const std::lock_guard lock(mutex);
    requested = true;
    wake.notify_all();
}

void async_task_loop::stop()
{
    const std::lock_guard lock(mutex);
    stopping = true;
    wake.notify_all();
}

void async_task_loop::stop_and_join()
{
    stop();
    // Of two threads that join at once, the second waits here and then finds the worker no longer
    // joinable.
    const std::lock_guard lock(join_mutex);
    if (worker.joinable())
        worker.join();
}

void async_task_loop::run(const std::string& name)
{
    const thread_name_scope nameScope(name);
    while (wait_for_request()) {
        if (run_task())
            request();
    }
}

/// False when the loop is to end.
bool async_task_loop::wait_for_request()
{
    std::unique_lock lock(mutex);
    wake.wait(lock, [this] { return requested || stopping; });
    // Cleared before the task runs, so a request made during the run leads to another one.
    requested = false;
    return !stopping;
}

bool async_task_loop::run_task() noexcept
{
    try {
        return task();
    } catch (...) {
        LogCurrentException("Background task failed");
        return false;
    }
}

} // namespace kr
