// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_InvokeSlotInGui.h"

#include "Gq_GuiThread.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>

namespace {

Q_LOGGING_CATEGORY(lcInvoke, "gq.util")

// The library's number for work handed to the GUI thread.
constexpr QEvent::Type invocationEventType = QEvent::Type(1010);

void countHandledOrDropped();

// What a waiting thread learns about its call. Shared by the waiter and the event, as either may end first.
struct CallState
{
    enum class Outcome { Pending, Handled, Dropped };

    void finish(Outcome outcome)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (this->outcome != Outcome::Pending)
                return;
            this->outcome = outcome;
        }
        finished.notify_all();
    }

    std::mutex mutex;
    std::condition_variable finished;
    Outcome outcome = Outcome::Pending;
};

// One call. An event deleted without having been handled (dropped at quit, or discarded with its receiver)
// releases its waiter with false, so no waiter is left behind whichever way the event goes.
class Gq_SlotInvocationEvent : public QEvent
{
public:
    Gq_SlotInvocationEvent(QObject* target, const char* slot, std::shared_ptr<CallState> state)
        : QEvent(invocationEventType)
        , target(target)
        , slot(slot)
        , state(std::move(state))
    {
    }
    ~Gq_SlotInvocationEvent() override
    {
        if (state)
            state->finish(CallState::Outcome::Dropped);
        countHandledOrDropped();
    }

    const QPointer<QObject> target;
    const QByteArray slot;
    const std::shared_ptr<CallState> state;
};

// Only the digit the SLOT() macro writes is dropped, so that a plain "onOpen()" keeps its first letter.
QByteArray slotSignature(const char* slot)
{
    QByteArray signature = QMetaObject::normalizedSignature(slot);
    if (!signature.isEmpty() && signature.front() >= '0' && signature.front() <= '2')
        signature.remove(0, 1);
    return signature;
}

// The method index of the class's parameterless slot with the signature as the caller spelled it, or -1. Looked
// up once per class and spelling: normalizing and searching the meta-object costs more than the whole call.
// GUI thread only.
int slotIndexOf(const QMetaObject* metaObject, const QByteArray& spelling)
{
    static QHash<std::pair<const QMetaObject*, QByteArray>, int> known;
    const std::pair<const QMetaObject*, QByteArray> key(metaObject, spelling);
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;

    const QByteArray signature = slotSignature(spelling.constData());
    int index = metaObject->indexOfSlot(signature.constData());
    // indexOfSlot() also finds other invokable methods; only slots are called.
    if (index >= 0 && metaObject->method(index).methodType() != QMetaMethod::Slot)
        index = -1;
    if (index >= 0 && metaObject->method(index).parameterCount() != 0) {
        qCWarning(lcInvoke,
                  "Gq_InvokeInGuiThread: %s::%s takes arguments, but the call has none to pass; it is "
                  "not called",
                  metaObject->className(), signature.constData());
        index = -1;
    }
    known.insert(key, index);
    return index;
}

// Calls the slot if the target is alive and has it. GUI thread only.
void callSlotNow(QObject* target, const QByteArray& slot)
{
    if (!target)
        return;
    const int index = slotIndexOf(target->metaObject(), slot);
    if (index < 0)
        return;
    // Element 0 would receive a return value; null discards it.
    void* arguments[] = {nullptr};
    QMetaObject::metacall(target, QMetaObject::InvokeMetaMethod, index, arguments);
}

// Lives in the GUI thread and handles the calls there.
class Gq_SlotCallReceiver : public QObject
{
public:
    Gq_SlotCallReceiver() = default;

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() != invocationEventType) {
            QObject::customEvent(event);
            return;
        }
        const auto* const invocation = static_cast<const Gq_SlotInvocationEvent*>(event);
        callSlotNow(invocation->target.data(), invocation->slot);
        if (invocation->state)
            invocation->state->finish(CallState::Outcome::Handled);
    }
};

// The receiver and whether calls are taken. The lock makes posting and dropping at quit exclusive, so no call
// slips into the queue after it has been emptied. Never destroyed: workers may call during static destruction.
struct Dispatch
{
    std::mutex mutex;
    Gq_SlotCallReceiver* receiver = nullptr;
    bool accepting = false;
    // Calls posted and not yet handled or dropped.
    std::atomic<int> queued{0};
};

Dispatch& dispatch()
{
    static Dispatch* const instance = new Dispatch;
    return *instance;
}

void countHandledOrDropped()
{
    --dispatch().queued;
}

// The receiver, made now if needed; the caller holds the dispatch lock.
Gq_SlotCallReceiver* receiverWhileLocked(Dispatch& state)
{
    if (state.receiver)
        return state.receiver;
    QCoreApplication* const application = QCoreApplication::instance();
    if (!application)
        return nullptr;
    auto* const receiver = new Gq_SlotCallReceiver;
    if (receiver->thread() != application->thread())
        receiver->moveToThread(application->thread());
    // It goes with the application object; a later one gets a new receiver.
    QObject::connect(application, &QObject::destroyed, [receiver] {
        Dispatch& current = dispatch();
        {
            std::lock_guard<std::mutex> lock(current.mutex);
            if (current.receiver == receiver)
                current.receiver = nullptr;
        }
        delete receiver;
    });
    state.receiver = receiver;
    return receiver;
}

bool waitFor(CallState& state, unsigned long milliseconds)
{
    std::unique_lock<std::mutex> lock(state.mutex);
    const auto finished = [&state] { return state.outcome != CallState::Outcome::Pending; };
    // Limits beyond a few decades would overflow the clock's arithmetic; they are waits without limit.
    constexpr unsigned long longestLimit = 1UL << 40;
    if (milliseconds >= longestLimit)
        state.finished.wait(lock, finished);
    else
        state.finished.wait_for(lock, std::chrono::milliseconds(milliseconds), finished);
    return state.outcome == CallState::Outcome::Handled;
}

bool isGuiThread()
{
    if (const QCoreApplication* const application = QCoreApplication::instance())
        return QThread::currentThread() == application->thread();
    return Gq_GuiThread::isCurrent();
}

} // namespace

bool Gq_InvokeSlotInGui::call(QObject* target, const char* slot, unsigned long milliseconds)
{
    if (!slot)
        return milliseconds == 0;
    // Waiting in the GUI thread for the GUI thread would never end.
    if (isGuiThread()) {
        callSlotNow(target, QByteArray(slot));
        return true;
    }
    std::shared_ptr<CallState> state;
    if (milliseconds != 0)
        state = std::make_shared<CallState>();
    {
        Dispatch& current = dispatch();
        std::lock_guard<std::mutex> lock(current.mutex);
        Gq_SlotCallReceiver* const receiver = current.accepting ? receiverWhileLocked(current) : nullptr;
        if (!receiver)
            return milliseconds == 0;
        ++current.queued;
        QCoreApplication::postEvent(receiver, new Gq_SlotInvocationEvent(target, slot, state));
    }
    return !state || waitFor(*state, milliseconds);
}

void Gq_InvokeSlotInGui::setAccepting(bool accepting)
{
    Dispatch& current = dispatch();
    std::lock_guard<std::mutex> lock(current.mutex);
    current.accepting = accepting;
}

int Gq_InvokeSlotInGui::dropPendingCalls()
{
    Dispatch& current = dispatch();
    std::lock_guard<std::mutex> lock(current.mutex);
    current.accepting = false;
    if (!current.receiver)
        return 0;
    const int queuedBefore = current.queued;
    // Deleting the events releases their waiters with false.
    QCoreApplication::removePostedEvents(current.receiver, invocationEventType);
    return queuedBefore - current.queued;
}
