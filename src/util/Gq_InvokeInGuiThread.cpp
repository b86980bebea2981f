// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_InvokeInGuiThread.h"

#include "Gq_GuiThread.h"
#include "Gq_InvokeSlotInGui.h"

#include <Port/Port_Thr.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <climits>
#include <limits>
#include <mutex>
#include <unordered_set>
#include <vector>

static_assert(QEvent::User == 1000, "the library's event numbers start at QEvent::User");

namespace {

Q_LOGGING_CATEGORY(lcInvoke, "gq.util")

constexpr QEvent::Type invocationEventType = QEvent::Type(1010);

class Gq_InvocationEvent : public QEvent
{
public:
    Gq_InvocationEvent(quint64 ticket, bool holdsGuiShare)
        : QEvent(invocationEventType)
        , ticket(ticket)
        , holdsGuiShare(holdsGuiShare)
    {
    }

    const quint64 ticket;
    // Whether the GUI side holds one of the two shares of the user count for this invocation.
    const bool holdsGuiShare;
};

// Where the relay objects live: the thread of the application object. Before one exists, the thread that loaded
// the library.
bool isGuiThread()
{
    if (const QCoreApplication* const application = QCoreApplication::instance())
        return QThread::currentThread() == application->thread();
    return Gq_GuiThread::isCurrent();
}

QDeadlineTimer deadlineIn(unsigned long milliseconds)
{
    if (milliseconds == ULONG_MAX || milliseconds > static_cast<unsigned long>(std::numeric_limits<qint64>::max()))
        return QDeadlineTimer(QDeadlineTimer::Forever);
    return QDeadlineTimer(static_cast<qint64>(milliseconds));
}

} // namespace

// The relay receives the invocation events in the GUI thread and pairs a waiting thread with the GUI side. It is
// always destroyed in the GUI thread, so a GUI side that has just woken a waiter may still use its mutex while
// the waiter goes on to destroy the invoking object.
class Gq_InvokeRelay : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_InvokeRelay)

public:
    explicit Gq_InvokeRelay(Gq_InvokeInGuiThread* owner);
    ~Gq_InvokeRelay() override;

    QObject* qObject() { return this; }

    // Posts one invocation; the caller holds the mutex. Returns its ticket, or 0 when nothing more may be handed
    // to the GUI thread.
    quint64 postWhileLocked(bool withUserCount);
    // Waits until the GUI side has completed the invocation, the deadline has passed or the application quits;
    // the caller holds the mutex. Returns whether it was completed.
    bool waitWhileLocked(quint64 ticket, QDeadlineTimer deadline);
    // At quit: releases the threads waiting here, and the actions still queued will not run. Returns the owner
    // when the GUI side held the last share of the user count, so that the caller runs its clean-up.
    Gq_InvokeInGuiThread* abandon();
    // Runs the owner's clean-up on behalf of the quit handling.
    static void cleanUp(Gq_InvokeInGuiThread* owner) { owner->doneWithBothThreads(); }
    // The invoking object is going; events still pending find nothing to run.
    void detachOwner();
    void dispose();

    QMutex mutex;
    QWaitCondition completion;
    // Two per invocation that counts users: one for the invoking thread and one for the GUI side; whoever lowers
    // it to 0 calls doneWithBothThreads().
    std::atomic<int> users{0};

protected:
    void customEvent(QEvent* event) override;

private:
    // Guarded by the mutex.
    Gq_InvokeInGuiThread* m_owner;
    quint64 m_lastTicket = 0;
    quint64 m_completedTicket = 0;
    int m_waiters = 0;
    bool m_abandoned = false;
    bool m_actionRunning = false;
    // Invocations posted with a GUI share of the user count and not yet handled.
    int m_pendingGuiShares = 0;

    // Touched only in the GUI thread: above 0 while the GUI side may still use this object (an action may run an
    // event loop that handles the next invocation), and left raised by a handler that cleaned up.
    int m_invocationsBeingHandled = 0;
};

namespace {

// The live relays, so that quitting can release every waiter.
struct RelayRegistry
{
    std::mutex mutex;
    std::unordered_set<Gq_InvokeRelay*> relays;
    // Set from aboutToQuit() until the next application object is built: the GUI thread's event loop may never
    // run again, so nothing more is handed to it.
    std::atomic<bool> applicationQuitting{false};
};

RelayRegistry& relayRegistry()
{
    static RelayRegistry* const registry = new RelayRegistry;
    return *registry;
}

// At quit, work still queued for the GUI thread is dropped, not run: the program is past the point where its
// actions could do their job, and waiters are released with false. Objects handed over without waiting still
// get their clean-up (doneWithBothThreads()), here in the GUI thread, so nothing they hold is left behind.
void releaseAllWaiters()
{
    RelayRegistry& registry = relayRegistry();
    std::vector<Gq_InvokeInGuiThread*> cleanUps;
    {
        std::lock_guard<std::mutex> lock(registry.mutex);
        registry.applicationQuitting = true;
        for (Gq_InvokeRelay* relay : registry.relays) {
            if (Gq_InvokeInGuiThread* const owner = relay->abandon())
                cleanUps.push_back(owner);
        }
    }
    const int droppedSlotCalls = Gq_InvokeSlotInGui::dropPendingCalls();
    if (!cleanUps.empty() || droppedSlotCalls > 0)
        qCInfo(lcInvoke, "At quit, dropped %d slot calls and %d actions still queued for the GUI thread",
               droppedSlotCalls, int(cleanUps.size()));
    // Outside the lock: a clean-up may destroy its object and with it the relay, which leaves the registry.
    for (Gq_InvokeInGuiThread* const owner : cleanUps)
        Gq_InvokeRelay::cleanUp(owner);
}

void watchApplication()
{
    QCoreApplication* const application = QCoreApplication::instance();
    relayRegistry().applicationQuitting = false;
    Gq_InvokeSlotInGui::setAccepting(true);
    QObject::connect(application, &QCoreApplication::aboutToQuit, application, &releaseAllWaiters);
    QObject::connect(application, &QObject::destroyed, &releaseAllWaiters);
}
Q_COREAPP_STARTUP_FUNCTION(watchApplication)

} // namespace

Gq_InvokeRelay::Gq_InvokeRelay(Gq_InvokeInGuiThread* owner)
    : m_owner(owner)
{
}

Gq_InvokeRelay::~Gq_InvokeRelay()
{
    RelayRegistry& registry = relayRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.relays.erase(this);
}

quint64 Gq_InvokeRelay::postWhileLocked(bool withUserCount)
{
    if (m_abandoned || relayRegistry().applicationQuitting)
        return 0;
    if (withUserCount) {
        Port::SafeIncr(users);
        Port::SafeIncr(users);
        ++m_pendingGuiShares;
    }
    const quint64 ticket = ++m_lastTicket;
    QCoreApplication::postEvent(this, new Gq_InvocationEvent(ticket, withUserCount));
    return ticket;
}

bool Gq_InvokeRelay::waitWhileLocked(quint64 ticket, QDeadlineTimer deadline)
{
    // A loop: wake-ups may be spurious, and the GUI side may have completed before the wait began.
    ++m_waiters;
    while (m_completedTicket < ticket && !m_abandoned) {
        if (!completion.wait(&mutex, deadline))
            break;
    }
    --m_waiters;
    return m_completedTicket >= ticket;
}

Gq_InvokeInGuiThread* Gq_InvokeRelay::abandon()
{
    QMutexLocker lock(&mutex);
    // An action already running completes and releases its waiter itself.
    if (m_actionRunning || (m_waiters == 0 && m_pendingGuiShares == 0))
        return nullptr;
    m_abandoned = true;
    completion.wakeAll();
    // The GUI side gives up its shares of the invocations it will now skip.
    bool lastShare = false;
    for (; m_pendingGuiShares > 0; --m_pendingGuiShares)
        lastShare = Port::SafeDecr(users) == 0;
    return lastShare ? m_owner : nullptr;
}

void Gq_InvokeRelay::detachOwner()
{
    QMutexLocker lock(&mutex);
    m_owner = nullptr;
}

void Gq_InvokeRelay::dispose()
{
    // Deleted at once only in its own thread and outside its own event handler; otherwise by its event loop,
    // which also discards its pending events.
    if (thread() == QThread::currentThread() && m_invocationsBeingHandled == 0)
        delete this;
    else
        deleteLater();
}

void Gq_InvokeRelay::customEvent(QEvent* event)
{
    if (event->type() != invocationEventType) {
        QObject::customEvent(event);
        return;
    }
    const auto* const invocation = static_cast<const Gq_InvocationEvent*>(event);

    Gq_InvokeInGuiThread* owner = nullptr;
    {
        QMutexLocker lock(&mutex);
        // Abandoned at quit, the share was given up then.
        if (m_abandoned)
            return;
        if (invocation->holdsGuiShare)
            --m_pendingGuiShares;
        if (!m_owner)
            return;
        owner = m_owner;
        m_actionRunning = true;
    }
    ++m_invocationsBeingHandled;
    owner->runInGuiThread();

    // The decision to clean up is taken before waking the waiter: once woken, an unlimited waiter may destroy
    // the owner, so neither the owner nor the user count may be read after that.
    bool cleanUp = false;
    {
        QMutexLocker lock(&mutex);
        m_actionRunning = false;
        m_completedTicket = invocation->ticket;
        if (invocation->holdsGuiShare)
            cleanUp = Port::SafeDecr(users) == 0;
        completion.wakeAll();
    }
    if (!cleanUp) {
        --m_invocationsBeingHandled;
        return;
    }
    // Last: the clean-up may destroy the owner, which then leaves this relay to the event loop.
    owner->doneWithBothThreads();
}

class Gq_InvokeInGuiThreadPrivate
{
public:
    // The relay, made on first need with the GUI thread's affinity (the invoking thread has no event loop that
    // could serve it); null when nothing can be handed to the GUI thread.
    Gq_InvokeRelay* relayFor(Gq_InvokeInGuiThread* owner);

    Gq_InvokeRelay* relay = nullptr;
    // Whether the last invokeAndWaitToComplete() saw the action run; not if it was refused or released at quit.
    bool actionCompleted = false;
};

Gq_InvokeRelay* Gq_InvokeInGuiThreadPrivate::relayFor(Gq_InvokeInGuiThread* owner)
{
    if (relay)
        return relay;
    RelayRegistry& registry = relayRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    QCoreApplication* const application = QCoreApplication::instance();
    if (!application || registry.applicationQuitting)
        return nullptr;
    relay = new Gq_InvokeRelay(owner);
    relay->moveToThread(application->thread());
    registry.relays.insert(relay);
    return relay;
}

Gq_InvokeInGuiThread::Gq_InvokeInGuiThread()
    : d(std::make_unique<Gq_InvokeInGuiThreadPrivate>())
{
}

Gq_InvokeInGuiThread::~Gq_InvokeInGuiThread()
{
    if (Gq_InvokeRelay* const relay = d->relay) {
        relay->detachOwner();
        relay->dispose();
    }
}

void Gq_InvokeInGuiThread::invokeAndWaitToComplete()
{
    // Posting from the GUI thread and waiting there would wait for itself forever.
    if (isGuiThread()) {
        runInGuiThread();
        d->actionCompleted = true;
        return;
    }
    d->actionCompleted = false;
    Gq_InvokeRelay* const relay = d->relayFor(this);
    if (!relay)
        return;
    QMutexLocker lock(&relay->mutex);
    if (const quint64 ticket = relay->postWhileLocked(false))
        d->actionCompleted = relay->waitWhileLocked(ticket, QDeadlineTimer(QDeadlineTimer::Forever));
}

void Gq_InvokeInGuiThread::invokeAndReturn()
{
    if (isGuiThread()) {
        runInGuiThread();
        doneWithBothThreads();
        return;
    }
    Gq_InvokeRelay* const relay = d->relayFor(this);
    quint64 ticket = 0;
    if (relay) {
        QMutexLocker lock(&relay->mutex);
        ticket = relay->postWhileLocked(true);
    }
    // Refused, the GUI side never sees the object: both threads are done with it.
    if (ticket == 0 || Port::SafeDecr(relay->users) == 0)
        doneWithBothThreads();
}

bool Gq_InvokeInGuiThread::invoke(unsigned long milliseconds)
{
    if (isGuiThread()) {
        runInGuiThread();
        doneWithBothThreads();
        return true;
    }
    Gq_InvokeRelay* const relay = d->relayFor(this);
    if (!relay) {
        doneWithBothThreads();
        return false;
    }
    bool completed = false;
    {
        QMutexLocker lock(&relay->mutex);
        const quint64 ticket = relay->postWhileLocked(true);
        if (ticket == 0) {
            lock.unlock();
            doneWithBothThreads();
            return false;
        }
        // Released at quit, the GUI side has given up its share already (see Gq_InvokeRelay::abandon()).
        completed = relay->waitWhileLocked(ticket, deadlineIn(milliseconds));
    }
    if (Port::SafeDecr(relay->users) == 0)
        doneWithBothThreads();
    return completed;
}

void Gq_InvokeInGuiThread::doneWithBothThreads()
{
}

bool Gq_InvokeInGuiThread::invokeInGuiThread(QObject* target, const char* slot, unsigned long milliseconds)
{
    return Gq_InvokeSlotInGui::call(target, slot, milliseconds);
}

#include "Gq_InvokeInGuiThread.moc"
