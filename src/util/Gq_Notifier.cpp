// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_Notifier.h"

#include "Gq_Initializable.h"
#include "Gq_SignalSlot.h"

#include <Port/Port_Thr.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>

#include <deque>
#include <mutex>
#include <optional>
#include <unordered_map>

// The event numbers are part of the library's observable behaviour; Qt must not hand them out by registration.
// Other receivers use the same numbers for their own events, which is why every customEvent() looks at the type
// only within its own class.
static_assert(QEvent::User == 1000, "the library's event numbers start at QEvent::User");

namespace {

constexpr QEvent::Type initializeEventType = QEvent::Type(1000);
constexpr QEvent::Type slotCallEventType = QEvent::Type(1001);

// The ticket tells this object's event from a stale one left by an earlier object at the same address, which
// would otherwise initialize the newcomer ahead of its turn.
class Gq_InitializeEvent : public QEvent
{
public:
    Gq_InitializeEvent(Gq_Initializable* object, quint64 ticket)
        : QEvent(initializeEventType)
        , object(object)
        , ticket(ticket)
    {
    }

    Gq_Initializable* const object;
    const quint64 ticket;
};

// The guarded pointer drops the call when its object is gone, whatever now lives at that address.
class Gq_SlotCallEvent : public QEvent
{
public:
    Gq_SlotCallEvent(QObject* target, int slotId, int argument)
        : QEvent(slotCallEventType)
        , target(target)
        , slotId(slotId)
        , argument(argument)
    {
    }

    const QPointer<QObject> target;
    const int slotId;
    const int argument;
};

// Process-wide, and never destroyed, so that objects destroyed during static destruction still find the lock.
struct NotifierState
{
    Port_ThrMutex mutex;
    Gq_Notifier* instance = nullptr;
    quint64 lastTicket = 0;
    bool libraryUnloading = false;
};

NotifierState& notifierState()
{
    static NotifierState* const state = new NotifierState;
    return *state;
}

} // namespace

class Gq_NotifierPrivate
{
public:
    // Takes the object's pending initialization if this ticket (or, without one, any ticket) is still its own.
    bool takePending(const Gq_Initializable* object, std::optional<quint64> ticket);
    // Runs initialize(); events that arrive meanwhile from a nested event loop wait until it has returned.
    void runInitialize(Gq_Initializable* object);

    // Objects whose initialize() has not run yet, with the ticket of their event. Guarded by the notifier lock.
    std::unordered_map<const Gq_Initializable*, quint64> pendingInitializations;

    // GUI thread only. An initialize() that shows a splash screen (which spins the event loop before the program
    // has entered it) or a modal dialog must not have other objects initialized in the middle of it: the
    // application sets up settings and commands before any frame may use them.
    int initializing = 0;
    bool runningPostponed = false;
    std::deque<std::pair<Gq_Initializable*, quint64>> postponed;
};

namespace {

using NotifierLock = std::lock_guard<Port_ThrMutex>;

// From here on no notifier is made, and objects destroyed later find nothing pending.
struct LibraryUnloadGuard
{
    ~LibraryUnloadGuard()
    {
        NotifierState& state = notifierState();
        NotifierLock lock(state.mutex);
        state.libraryUnloading = true;
    }
} libraryUnloadGuard;

// Every application object gets its notifier while it is being built, in its own thread.
void createNotifierForApplication()
{
    Gq_Notifier::getInstance();
}
Q_COREAPP_STARTUP_FUNCTION(createNotifierForApplication)

} // namespace

Gq_Notifier::Gq_Notifier()
    : d(std::make_unique<Gq_NotifierPrivate>())
{
}

Gq_Notifier::~Gq_Notifier() = default;

QObject* Gq_Notifier::qObject()
{
    return this;
}

Gq_Notifier* Gq_Notifier::getInstance()
{
    NotifierLock lock(notifierState().mutex);
    return instanceWhileLocked(true);
}

Gq_Notifier* Gq_Notifier::instanceWhileLocked(bool create)
{
    NotifierState& state = notifierState();
    if (state.instance || !create || state.libraryUnloading)
        return state.libraryUnloading ? nullptr : state.instance;
    QCoreApplication* const application = QCoreApplication::instance();
    if (!application)
        return nullptr;

    auto* const notifier = new Gq_Notifier;
    // Events are delivered in the thread an object belongs to; made by a worker (one that loaded the library
    // while the application object existed), the notifier would wait for that worker's event loop.
    if (notifier->thread() != application->thread())
        notifier->moveToThread(application->thread());
    // The notifier goes with its application object, and a later application object gets a new one. Its
    // events die with it: they were meant for the event loop that is gone.
    QObject::connect(application, &QObject::destroyed, [notifier] {
        {
            NotifierState& state = notifierState();
            NotifierLock lock(state.mutex);
            if (state.instance == notifier)
                state.instance = nullptr;
        }
        delete notifier;
    });
    state.instance = notifier;
    return notifier;
}

void Gq_Notifier::appendInitializeCall(Gq_Initializable* object)
{
    NotifierState& state = notifierState();
    NotifierLock lock(state.mutex);
    Gq_Notifier* const notifier = instanceWhileLocked(true);
    if (!notifier)
        return;
    const quint64 ticket = ++state.lastTicket;
    notifier->d->pendingInitializations[object] = ticket;
    // Posted under the lock, so that the notifier cannot go in between.
    QCoreApplication::postEvent(notifier, new Gq_InitializeEvent(object, ticket));
}

void Gq_Notifier::removeInitializeCall(Gq_Initializable* object)
{
    NotifierLock lock(notifierState().mutex);
    if (Gq_Notifier* const notifier = instanceWhileLocked(false))
        notifier->d->pendingInitializations.erase(object);
}

void Gq_Notifier::ensureInitializedNow(Gq_Initializable* object)
{
    Gq_Notifier* notifier = nullptr;
    {
        NotifierLock lock(notifierState().mutex);
        notifier = instanceWhileLocked(false);
    }
    if (notifier && notifier->d->takePending(object, std::nullopt))
        notifier->d->runInitialize(object);
}

void Gq_Notifier::appendSlotCall(QObject* object, const char* slot, int argument)
{
    const int slotId = Gq_SignalSlot::getSlotId(object, slot);
    if (slotId < 0)
        return;
    NotifierLock lock(notifierState().mutex);
    if (Gq_Notifier* const notifier = instanceWhileLocked(true))
        QCoreApplication::postEvent(notifier, new Gq_SlotCallEvent(object, slotId, argument));
}

bool Gq_NotifierPrivate::takePending(const Gq_Initializable* object, std::optional<quint64> ticket)
{
    NotifierLock lock(notifierState().mutex);
    const auto entry = pendingInitializations.find(object);
    if (entry == pendingInitializations.end() || (ticket && entry->second != *ticket))
        return false;
    pendingInitializations.erase(entry);
    return true;
}

void Gq_NotifierPrivate::runInitialize(Gq_Initializable* object)
{
    // Counted for as long as initialize() runs, however it ends.
    struct Running
    {
        explicit Running(int& depth)
            : depth(depth)
        {
            ++depth;
        }
        ~Running() { --depth; }
        int& depth;
    };

    // Outside the lock: initialize() may build further objects or queue calls.
    {
        const Running running(initializing);
        object->initialize();
    }
    if (initializing > 0 || runningPostponed)
        return;
    runningPostponed = true;
    while (!postponed.empty()) {
        const auto [waiting, ticket] = postponed.front();
        postponed.pop_front();
        if (takePending(waiting, ticket)) {
            const Running running(initializing);
            waiting->initialize();
        }
    }
    runningPostponed = false;
}

void Gq_Notifier::customEvent(QEvent* event)
{
    switch (int(event->type())) {
    case initializeEventType: {
        const auto* const initializeEvent = static_cast<Gq_InitializeEvent*>(event);
        if (d->initializing > 0)
            d->postponed.emplace_back(initializeEvent->object, initializeEvent->ticket);
        else if (d->takePending(initializeEvent->object, initializeEvent->ticket))
            d->runInitialize(initializeEvent->object);
        break;
    }
    case slotCallEventType: {
        const auto* const slotCallEvent = static_cast<Gq_SlotCallEvent*>(event);
        if (QObject* const target = slotCallEvent->target.data())
            Gq_SignalSlot::callSlot(target, slotCallEvent->slotId, slotCallEvent->argument);
        break;
    }
    default:
        QObject::customEvent(event);
        break;
    }
}
