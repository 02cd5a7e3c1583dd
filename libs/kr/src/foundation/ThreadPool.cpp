#include "foundation/ThreadPool.h"

#include "foundation/Exception.h"
#include "foundation/Log.h"
#include "foundation/ThreadName.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

namespace kr {

namespace {

constexpr int MinWorkers = 2;
constexpr int RangesPerWorker = 20;

/// Takes the job by value, so that what it captured is released before it counts as complete.
void RunJob(std::function<void()> job)
{
    try {
        job();
    } catch (...) {
        LogCurrentException("Thread pool job failed");
    }
}

int AutomaticChunk(int count, int workers)
{
    return std::max(1, 1 + (count - 1) / (RangesPerWorker * workers));
}

/// What the jobs of one parallel_for share.
class ParallelLoop {
public:
    explicit ParallelLoop(std::function<void(int, int)> loopBody) : body(std::move(loopBody)) {}

    void Run(int begin, int end)
    {
        if (failed)
            return;
        try {
            body(begin, end);
        } catch (...) {
            if (!failed.exchange(true))
                firstError = std::current_exception();
        }
    }

    /// For when every job is complete.
    void RethrowError() const
    {
        if (firstError)
            std::rethrow_exception(firstError);
    }

private:
    std::function<void(int, int)> body;
    std::atomic<bool> failed{false};
    std::exception_ptr firstError;
};

} // namespace

ThreadPool::ThreadPool(int workers)
{
    if (workers < 1)
        workers = std::max(MinWorkers, static_cast<int>(std::thread::hardware_concurrency()));
    try {
        for (int i = 0; i < workers; ++i)
            threads.emplace_back(&ThreadPool::Work, this);
    } catch (...) {
        Join(false);
        throw;
    }
}

ThreadPool::~ThreadPool()
{
    Join(true);
}

void ThreadPool::AddJob(std::function<void()> job)
{
    if (joined)
        throw std::runtime_error("Cannot add job to finished queue");
    {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        ++pending;
    }
    job_available.notify_one();
}

void ThreadPool::Join(bool wait)
{
    if (joined)
        return;
    if (wait)
        WaitIdle();
    {
        const std::lock_guard lock(mutex);
        finished = true;
    }
    job_available.notify_all();
    for (std::thread& thread : threads) {
        if (thread.joinable())
            thread.join();
    }
    const std::lock_guard lock(mutex);
    joined = true;
    // Jobs left in the queue will never complete, so nobody may go on waiting for them.
    job_done.notify_all();
}

void ThreadPool::WaitIdle()
{
    std::unique_lock lock(mutex);
    job_done.wait(lock, [this] { return pending == 0 || joined; });
}

bool ThreadPool::IsIdle() const
{
    const std::lock_guard lock(mutex);
    return pending == 0;
}

void ThreadPool::Work()
{
    const thread_name_scope name("kr::ThreadPool");
    std::unique_lock lock(mutex);
    while (true) {
        job_available.wait(lock, [this] { return finished || !jobs.empty(); });
        if (finished)
            return;
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();

        lock.unlock();
        RunJob(std::move(job));
        lock.lock();

        if (--pending == 0)
            job_done.notify_all();
    }
}

void parallel_for(ThreadPool& pool, int count, std::function<void(int, int)> fn, int chunk)
{
    if (count == 0)
        return;
    if (count == 1)
        return fn(0, 1);
    if (chunk < 1)
        chunk = AutomaticChunk(count, pool.WorkerCount());

    const auto loop = std::make_shared<ParallelLoop>(std::move(fn));
    try {
        for (int begin = 0; begin < count;) {
            const int end = begin + std::min(chunk, count - begin);
            pool.AddJob([loop, begin, end] { loop->Run(begin, end); });
            begin = end;
        }
    } catch (...) {
        // The jobs already queued refer to the caller's locals.
        pool.WaitIdle();
        throw;
    }
    pool.WaitIdle();
    loop->RethrowError();
}

void run_parallel(int count, std::function<void(int, int)> body, int threads)
{
    if (count < 1)
        return;
    if (count == 1)
        return body(0, 1);
    ThreadPool pool(threads);
    parallel_for(pool, count, std::move(body));
}

} // namespace kr
