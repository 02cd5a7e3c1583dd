#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace kr {

/// Runs one repeatable task on a thread of its own: once for any number of requests made before it looks, and again
/// for as long as the task returns true. A task that throws counts as having returned false.
class async_task_loop {
public:
    async_task_loop(std::string name, std::function<bool()> task);
    ~async_task_loop();

    async_task_loop(const async_task_loop&) = delete;
    async_task_loop& operator=(const async_task_loop&) = delete;

    /// Asks for a run. Any thread may call it, and so may the task.
    void request();

    /// Ends the loop for good after the current run, without waiting. A pending request is dropped.
    void stop();

    /// Stops and waits for the worker. Like the destructor, it must not be called from the task.
    void stop_and_join();

private:
    void run(const std::string& name);
    bool wait_for_request();
    bool run_task() noexcept;

    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    bool requested = false;
    std::function<bool()> task;
    std::mutex join_mutex;
    std::thread worker; ///< Last, so that it starts when all else exists.
};

} // namespace kr
