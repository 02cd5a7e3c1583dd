// Tells ThreadSanitizer of the order that Qt guarantees between threads. The system's Qt is not instrumented and
// locks with futexes, so all that is handed over through it would look like a race. Suppressing those reports would
// take the names of our own jobs, and hide their real races too.
//
// The linker sends our calls of these Qt functions here (--wrap, in CMakeLists.txt). The symbols are Qt 6.4's.

#include <QEvent>
#include <QFutureInterface>
#include <QObject>

#include <sanitizer/tsan_interface.h>

/// Declares `real_<name>`, which is Qt's function, and opens the definition of the one that stands in for it.
#define WRAP(symbol, Result, name, parameters)                                                                         \
    Result real_##name parameters asm("__real_" symbol);                                                               \
    Result wrap_##name parameters asm("__wrap_" symbol);                                                               \
    Result wrap_##name parameters

namespace {

/// Stands for the locks of all event queues.
char eventQueues;

bool beforeDelivery(void** receiverAndEvent)
{
    if (static_cast<const QEvent*>(receiverAndEvent[1])->type() == QEvent::MetaCall)
        __tsan_acquire(&eventQueues);
    return false;
}

[[maybe_unused]] const bool watchingDeliveries =
    QInternal::registerCallback(QInternal::EventNotifyCallback, beforeDelivery);

/// Qt counts the users of a slot, and the last one destroys it, on whichever thread that is.
class CountedSlot : public QtPrivate::QSlotObjectBase {
public:
    explicit CountedSlot(QSlotObjectBase* slot) : QSlotObjectBase(&dispatch), m_slot(slot) { __tsan_release(this); }

private:
    static void dispatch(int operation, QSlotObjectBase* base, QObject* receiver, void** arguments, bool* equal)
    {
        auto* self = static_cast<CountedSlot*>(base);
        __tsan_acquire(self);
        if (operation == Destroy) {
            self->m_slot->destroyIfLastRef();
            delete self;
            return;
        }
        if (operation == Call)
            self->m_slot->call(receiver, arguments);
        else if (operation == Compare)
            *equal = self->m_slot->compare(arguments);
        __tsan_release(self);
    }

    QSlotObjectBase* m_slot;
};

/// An address that all copies of a future share.
void* sharedState(QFutureInterfaceBase* future)
{
    return &future->resultStoreBase();
}

} // namespace

// A queued call comes after all that its sender did before.

WRAP("_ZN11QMetaObject8activateEP7QObjectPKS_iPPv", void, activate,
     (QObject * sender, const QMetaObject* type, int signal, void** arguments))
{
    __tsan_release(&eventQueues);
    real_activate(sender, type, signal, arguments);
}

WRAP("_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv", bool,
     invokeMethod, (QObject * receiver, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type, void* result))
{
    return real_invokeMethod(receiver, new CountedSlot(slot), type, result);
}

WRAP("_ZN7QObject11connectImplEPKS_PPvS1_S3_PN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPKiPK11QMetaObject",
     QMetaObject::Connection, connect,
     (const QObject* sender, void** signal, const QObject* receiver, void** member, QtPrivate::QSlotObjectBase* slot,
      Qt::ConnectionType type, const int* argumentTypes, const QMetaObject* senderType))
{
    return real_connect(sender, signal, receiver, member, new CountedSlot(slot), type, argumentTypes, senderType);
}

// A task of QtConcurrent comes after its start. The first thing that it does is to ask whether it was cancelled.

WRAP("_ZN20QFutureInterfaceBase13reportStartedEv", void, reportStarted, (QFutureInterfaceBase * promise))
{
    __tsan_release(promise);
    real_reportStarted(promise);
}

WRAP("_ZNK20QFutureInterfaceBase10isCanceledEv", bool, isCanceled, (QFutureInterfaceBase * promise))
{
    __tsan_acquire(promise);
    return real_isCanceled(promise);
}

// Whoever has waited for a task comes after it.

WRAP("_ZN20QFutureInterfaceBase14reportFinishedEv", void, reportFinished, (QFutureInterfaceBase * promise))
{
    __tsan_release(sharedState(promise));
    real_reportFinished(promise);
}

WRAP("_ZN20QFutureInterfaceBase15waitForFinishedEv", void, waitForFinished, (QFutureInterfaceBase * future))
{
    real_waitForFinished(future);
    __tsan_acquire(sharedState(future));
}

// The last owner of a task's result destroys it after all others have let go.

WRAP("_ZNK20QFutureInterfaceBase6derefTEv", bool, derefT, (QFutureInterfaceBase * future))
{
    __tsan_release(sharedState(future));
    const bool stillShared = real_derefT(future);
    if (!stillShared)
        __tsan_acquire(sharedState(future));
    return stillShared;
}

// QProcess starts its child in our own memory. The sanitizer's clone() takes that for a fork, believes from then on
// that we are the child, and stops watching. This one goes past it.

extern "C" int __clone(int (*)(void*), void*, int, void*, ...);
int cloneUnseen(int (*child)(void*), void* stack, int flags, void* argument, int* processHandle) asm("clone");

int cloneUnseen(int (*child)(void*), void* stack, int flags, void* argument, int* processHandle)
{
    return __clone(child, stack, flags, argument, processHandle, nullptr, nullptr);
}
