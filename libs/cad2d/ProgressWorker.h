#pragma once

#include <QObject>

#include <atomic>

class QThread;

/// The base of a task that runs once, usually on a thread of its own. `finished` follows whether it succeeds or throws.
class ProgressWorker : public QObject {
    Q_OBJECT

public:
    /// Moves the worker to `target`, starts that if need be, and runs the task there. Call it from the worker's own
    /// thread. Logs the reason when it returns false.
    bool startOn(QThread* target);

    /// Runs the task on the calling thread.
    void startSync() { run(); }

    bool isRunning() const { return m_started && !m_finished; }
    bool isFinished() const { return m_finished; }

public slots:
    void run();

signals:
    void progress(int value, int maximum);
    void finished();

protected:
    virtual void doRun() = 0;

private:
    const char* reasonNotToStartOn(const QThread* target) const;
    /// Those waiting for `finished` would wait for ever, so it is not given up at the first failure.
    void reportFinished() noexcept;

    std::atomic<bool> m_started{false};
    std::atomic<bool> m_finished{false};
};
