#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kr {

/// A fixed set of worker threads that start jobs in the order in which they were added. Each user owns its pool.
/// A job may add jobs to its own pool, but must not wait for it (WaitIdle, Join, parallel_for).
class ThreadPool {
public:
    /// With fewer than one worker asked for, starts one per hardware thread and at least two.
    explicit ThreadPool(int workers = 0);
    /// Finishes the outstanding jobs first.
    ~ThreadPool();

    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    /// Throws std::runtime_error once the pool is joined. An exception that leaves the job is logged and dropped.
    void AddJob(std::function<void()> job);

    /// Stops the pool for good. Running jobs always complete; queued ones run only when `wait` is set.
    void Join(bool wait = true);

    void WaitIdle();
    bool IsIdle() const;
    int WorkerCount() const { return static_cast<int>(threads.size()); }

private:
    void Work();

    std::vector<std::thread> threads;
    mutable std::mutex mutex;
    std::deque<std::function<void()>> jobs;
    int pending = 0; ///< Queued plus running.
    bool finished = false;
    std::atomic<bool> joined{false};
    std::condition_variable job_available;
    std::condition_variable job_done;
};

/// Calls `fn(begin, end)` on the pool for ranges of `chunk` indices that cover [0, count), and returns when the pool
/// is idle. A chunk below 1 gives each worker about twenty ranges. If `fn` throws, the ranges not yet started are
/// skipped and the first exception is rethrown here.
void parallel_for(ThreadPool& pool, int count, std::function<void(int, int)> fn, int chunk = 0);

/// parallel_for on a temporary pool of `threads` workers; -1 lets the pool choose.
void run_parallel(int count, std::function<void(int, int)> body, int threads = -1);

} // namespace kr
