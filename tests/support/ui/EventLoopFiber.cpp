/*
 * Switches a single thread between the test's stack and a second one that runs a Qt event loop.
 * turn() enters the loop, and the dispatcher's aboutToBlock signal leads back through
 * customEvent(). Both ways pass through switchSides(), with m_inProgram telling which side is
 * running.
 */
#include "support/ui/EventLoopFiber.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr std::size_t StackBytes = 16 * 1024 * 1024;

/// makecontext() cannot pass a pointer.
EventLoopFiber* starting = nullptr;

} // namespace

EventLoopFiber::EventLoopFiber()
    : m_stack(std::make_unique_for_overwrite<std::byte[]>(StackBytes)),
      m_ownLoopLevel(QThread::currentThread()->loopLevel() + 1)
{
    m_program.stack = m_stack.get();
    m_program.stackSize = StackBytes;
    getcontext(&m_program.context);
    m_program.context.uc_stack.ss_sp = m_stack.get();
    m_program.context.uc_stack.ss_size = StackBytes;
    makecontext(&m_program.context, runLoop, 0);

    m_heartbeat.setTimerType(Qt::PreciseTimer);
    connect(&m_heartbeat, &QTimer::timeout, this, [this] { ++m_ticks; });
    // A resumed loop goes on to block for events; this timer ends that wait, so turn() comes back
    // even when nothing else happens.
    m_heartbeat.start(1);

    // By way of an event, so that Qt treats the test like any event handler, as deleteLater() needs.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        QEvent handOver(QEvent::User);
        // The signal also comes from loops that the test itself runs, and those must not switch.
        if (m_inProgram)
            QCoreApplication::sendEvent(this, &handOver);
    });

    starting = this;
    turn();
}

EventLoopFiber::~EventLoopFiber()
{
    m_loop.quit();
    while (!m_finished)
        turn();
}

void EventLoopFiber::runLoop()
{
    EventLoopFiber* self = std::exchange(starting, nullptr);
    self->finishSwitch(nullptr);
    self->m_loop.exec();
    self->m_finished = true;
    // Must not return, as no successor context is set. turn() never resumes this side once
    // m_finished is true.
    self->switchSides();
}

void EventLoopFiber::post(std::function<void()> action)
{
    ++m_pendingActions;
    const auto run = [this, action = std::move(action)] {
        // Counted down before the call, since an action that opens a dialog may not return for
        // many turns.
        --m_pendingActions;
        action();
    };
    QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
}

void EventLoopFiber::turn()
{
    if (m_inProgram)
        qFatal("The window driver was used from within the program's event loop");
    if (!m_finished)
        switchSides();
}

bool EventLoopFiber::isNested() const
{
    // If the test runs at level 0, m_loop is level 1 and a dialog inside it level 2.
    return QThread::currentThread()->loopLevel() > m_ownLoopLevel;
}

void EventLoopFiber::customEvent(QEvent*)
{
    switchSides();
}

void EventLoopFiber::switchSides()
{
    Side& from = m_inProgram ? m_program : m_test;
    Side& to = m_inProgram ? m_test : m_program;
    // Flipped before the swap, because the other side reads it as soon as it resumes.
    m_inProgram = !m_inProgram;

    void* fakeStack = nullptr;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_start_switch_fiber(m_finished ? nullptr : &fakeStack, to.stack, to.stackSize);
#endif
    swapcontext(&from.context, &to.context);
    finishSwitch(fakeStack);
}

void EventLoopFiber::finishSwitch([[maybe_unused]] void* fakeStack)
{
#if defined(__SANITIZE_ADDRESS__)
    // The flag already names the side arrived at, so the other one was left. This also fills in
    // the test's stack bounds, which the constructor does not set.
    Side& left = m_inProgram ? m_test : m_program;
    __sanitizer_finish_switch_fiber(fakeStack, &left.stack, &left.stackSize);
#endif
}
