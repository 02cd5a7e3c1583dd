#pragma once

#include "commands/framework/CadCommandContext.h"
#include "commands/framework/Result.h"

#include <QObject>
#include <QQueue>
#include <QTimer>

#include <functional>

class VelmoraWindow;

/// Decides when the window's commands run: one at a time, from a queue or at once, and never across a change of design.
class CommandRunner : public QObject {
    Q_OBJECT

public:
    explicit CommandRunner(VelmoraWindow& window);

    void enqueue(const CadCommandContext& request);
    /// Runs the command and those that it names to follow, showing their messages. Gives the last result.
    Result execute(const CadCommandContext& request);

    /// Ends all commands, drops the queue and calls `change`, during which the queue stands still. Running commands sit
    /// in event loops further down the stack, so with any of those `change` is called only after they have returned.
    void endAllThen(std::function<void()> change);
    bool isBusy() const;
    bool isIdle() const;

private:
    Result runOne(const CadCommandContext& request);
    void showResult(const Result& result);
    void applyPendingChange();
    void checkSoon();
    void runNext();

    VelmoraWindow& m_window;
    QQueue<CadCommandContext> m_queue;
    QTimer m_timer;
    std::function<void()> m_pendingChange;
    bool m_changing = false;
    int m_depth = 0;
};
