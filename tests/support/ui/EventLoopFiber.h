#pragma once

#include <QEventLoop>
#include <QTimer>

#include <ucontext.h>

#include <cstddef>
#include <functional>
#include <memory>

/// Runs Qt's event loop on a second stack of this same thread, one turn at a time.
///
/// Commands and dialogs block in nested event loops, so a test that called them directly would never get to its next
/// line. Here they block on the other stack, and control comes back whenever the innermost loop has finished a turn.
class EventLoopFiber : public QObject {
public:
    EventLoopFiber();
    /// No nested loop may be left.
    ~EventLoopFiber() override;

    /// Has `action` called from the innermost loop, during one of the next turns.
    void post(std::function<void()> action);
    /// Takes a millisecond at most when there is nothing to do.
    void turn();

    /// Whether a posted action has yet to begin.
    bool hasPendingAction() const { return m_pendingActions > 0; }
    bool isNested() const;
    /// How often a timer of one millisecond has fired.
    int ticks() const { return m_ticks; }

protected:
    void customEvent(QEvent* event) override;

private:
    struct Side {
        ucontext_t context{};
        const void* stack = nullptr;
        std::size_t stackSize = 0;
    };

    static void runLoop();
    void switchSides();
    void finishSwitch(void* fakeStack);

    std::unique_ptr<std::byte[]> m_stack;
    Side m_test;
    Side m_program;
    bool m_inProgram = false;
    bool m_finished = false;

    QEventLoop m_loop;
    QTimer m_heartbeat;
    int m_ownLoopLevel = 0;
    int m_pendingActions = 0;
    int m_ticks = 0;
};
