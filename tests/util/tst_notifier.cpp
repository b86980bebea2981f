// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_Initializable.h"
#include "Gq_Notifier.h"
#include "gqtest_main.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QThread>

#include <memory>
#include <new>
#include <stdexcept>
#include <thread>

namespace {

// Every initialize() that ran, in order, by the name of the object and the class whose override ran.
QStringList initializationLog;

void deliverPostedEvents()
{
    QCoreApplication::sendPostedEvents();
}

class InitializationProbe : public Gq_Initializable
{
public:
    explicit InitializationProbe(QString name)
        : m_name(std::move(name))
    {
    }

    // Stays null until initialize() has run; tests read it to see which thread ran the
    // initialization.
    QThread* initializedIn = nullptr;

protected:
    // Logs only the bare name; overrides below replace this entry rather than add to it, except
    // NestingProbe, which calls this first.
    void initialize() override
    {
        initializedIn = QThread::currentThread();
        initializationLog << m_name;
    }

    const QString m_name;
};

// A QObject with the mix-in, as frames, models and views are; the derived class sets a member in its constructor
// body, which initialize() must already see.
class ObjectProbe
    : public QObject
    , public InitializationProbe
{
public:
    using InitializationProbe::InitializationProbe;

protected:
    // The ":base" suffix would show that this intermediate override ran instead of the most
    // derived one; no test expects to see it.
    void initialize() override { initializationLog << m_name + QStringLiteral(":base"); }
};

class DerivedObjectProbe : public ObjectProbe
{
public:
    explicit DerivedObjectProbe(const QString& name)
        : ObjectProbe(name)
    {
        // Set only in the constructor body, after every base is built, so a ":derived" entry
        // proves initialize() ran on the finished object.
        m_constructed = true;
    }

protected:
    void initialize() override
    {
        initializationLog << m_name + (m_constructed ? QStringLiteral(":derived") : QStringLiteral(":unfinished"));
    }

private:
    // The default member initializer applies before the constructor body, so ":unfinished" would
    // mean initialize() ran from inside construction.
    bool m_constructed = false;
};

// Its initialize() builds and initializes another object and queues a call: all of which take the notifier's lock.
class NestingProbe : public InitializationProbe
{
public:
    using InitializationProbe::InitializationProbe;
    // Built and initialized inside the outer initialize(), so the two initializations nest.
    std::unique_ptr<InitializationProbe> inner;

protected:
    void initialize() override
    {
        // Logs the outer name before creating the inner object, which fixes the expected order as
        // "outer" then "outer/inner".
        InitializationProbe::initialize();
        inner = std::make_unique<InitializationProbe>(m_name + QStringLiteral("/inner"));
        // Runs the inner initialization at once, inside the outer one, without waiting for
        // delivery.
        inner->ensureInitializedNow();
    }
};

// Its initialize() fails.
class ThrowingProbe : public InitializationProbe
{
public:
    using InitializationProbe::InitializationProbe;

protected:
    // Throws before logging anything, so a failed initialization leaves no entry in the log.
    void initialize() override { throw std::runtime_error("initialize failed"); }
};

// Its initialize() spins the event loop, as showing a splash screen or a modal dialog does.
class SpinningProbe : public InitializationProbe
{
public:
    using InitializationProbe::InitializationProbe;

protected:
    void initialize() override
    {
        initializationLog << m_name + QStringLiteral(":begin");
        // Delivers posted events while inside initialize(); the event for any object built earlier
        // is then delivered here, and the test expects it not to initialize that object between
        // ":begin" and ":end".
        QCoreApplication::processEvents();
        initializationLog << m_name + QStringLiteral(":end");
    }
};

class Receiver : public QObject
{
    Q_OBJECT

public:
    // Counted statically so a test can check destruction after the object is gone; init() resets
    // it.
    ~Receiver() override { ++destroyedCount; }

    QList<int> values;
    int pings = 0;
    QThread* calledIn = nullptr;
    // Static so calls reaching a deleted receiver would still be counted after its deletion.
    static inline int callsOnAnyReceiver = 0;
    static inline int destroyedCount = 0;

    // Counts the connections to this object's destroyed signal; queuing calls must leave this
    // number unchanged.
    int destroyedConnections() const { return receivers(SIGNAL(destroyed(QObject*))); }

public Q_SLOTS:
    void record(int value)
    {
        ++callsOnAnyReceiver;
        calledIn = QThread::currentThread();
        values << value;
    }
    void ping()
    {
        ++callsOnAnyReceiver;
        ++pings;
    }
    // Queues its next step from inside the call.
    void countDown(int value)
    {
        values << value;
        // Each call queues the next with one less, so starting at 3 records 3, 2, 1, 0, and the
        // call with 0 queues nothing, which ends the chain.
        if (value > 0)
            Gq_Notifier::appendSlotCall(this, SLOT(countDown(int)), value - 1);
    }
    // Takes a pointer, not an int, so a queued call with an int argument cannot reach it.
    void takeObject(QObject*) { ++callsOnAnyReceiver; }
};

// Sees the events the notifier receives.
class EventTypeRecorder : public QObject
{
public:
    QList<int> types;

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Keeps only user event types, so Qt's own events sent to the notifier do not enter the
        // list.
        if (event->type() >= QEvent::User)
            types << event->type();
        // Returning false lets the notifier still handle every event it is sent.
        return false;
    }
};

} // namespace

class tst_Notifier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void notifierLivesInGuiThread();
    void initializesOnceAfterConstructionThroughMostDerivedOverride();
    void ensureInitializedNowRunsInitializeOnce();
    void neverInitializesObjectDeletedBeforeDelivery();
    void initializesInConstructionOrderWhenAddressIsReused();
    void initializesObjectBuiltByWorkerInGuiThread();
    void initializeMayBuildAndInitializeFurtherObjects();
    void initializesNothingElseInsideAnInitializeThatSpinsTheLoop();
    void keepsInitializingAfterAnInitializeFailed();

    void deliversQueuedCallsInOrderWithArgument();
    void dropsQueuedCallForDeletedObject();
    void acceptsCallQueuedFromInsideCalledSlot();
    void deliversCallQueuedByWorkerInGuiThread();
    void queuesNothingForUnknownSlotOrNullObject();
    void dropsCallOfSlotThatCannotTakeInt();
    void leavesNoConnectionsBehind();
    void usesEventNumbers1000And1001();
};

void tst_Notifier::initializesNothingElseInsideAnInitializeThatSpinsTheLoop()
{
    SpinningProbe first(QStringLiteral("first"));
    InitializationProbe second(QStringLiteral("second"));
    // By the time this returns, "second" is expected in the log after "first:end" and not between
    // the two entries of the spinning initialize().
    first.ensureInitializedNow();
    QCOMPARE(initializationLog, (QStringList{"first:begin", "first:end", "second"}));
    deliverPostedEvents();
    // Later delivery adds nothing: "second" must not be initialized twice.
    QCOMPARE(initializationLog.size(), 3);
}

void tst_Notifier::keepsInitializingAfterAnInitializeFailed()
{
    ThrowingProbe failing(QStringLiteral("failing"));
    // The exception must come out of ensureInitializedNow() itself for this check to pass.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, failing.ensureInitializedNow());
    InitializationProbe later(QStringLiteral("later"));
    deliverPostedEvents();
    // "failing" never appears because its override throws before logging; an object built after
    // the failure must still be initialized.
    QCOMPARE(initializationLog, QStringList{"later"});
}

void tst_Notifier::init()
{
    // Every test starts with an empty log and zeroed counters, because these are shared by every
    // test function.
    initializationLog.clear();
    Receiver::callsOnAnyReceiver = 0;
    Receiver::destroyedCount = 0;
}

void tst_Notifier::cleanup()
{
    // Delivers whatever a test left queued, so none of it reaches the next test after init() has
    // cleared the log.
    deliverPostedEvents();
}

void tst_Notifier::notifierLivesInGuiThread()
{
    Gq_Notifier* const notifier = Gq_Notifier::getInstance();
    QVERIFY(notifier);
    QCOMPARE(notifier->thread(), qApp->thread());
    // A second call must return the same object.
    QCOMPARE(Gq_Notifier::getInstance(), notifier);
    QCOMPARE(notifier->qObject(), notifier);
}

void tst_Notifier::initializesOnceAfterConstructionThroughMostDerivedOverride()
{
    DerivedObjectProbe probe(QStringLiteral("probe"));
    // Construction alone must not run initialize(); it only arranges a later run.
    QVERIFY(initializationLog.isEmpty());

    deliverPostedEvents();
    QCOMPARE(initializationLog, QStringList{QStringLiteral("probe:derived")});

    // Neither a second delivery nor an explicit call may run initialize() again.
    deliverPostedEvents();
    probe.ensureInitializedNow();
    QCOMPARE(initializationLog.size(), 1);
}

void tst_Notifier::ensureInitializedNowRunsInitializeOnce()
{
    InitializationProbe probe(QStringLiteral("probe"));
    probe.ensureInitializedNow();
    QCOMPARE(initializationLog, QStringList{QStringLiteral("probe")});
    probe.ensureInitializedNow();
    deliverPostedEvents();
    QCOMPARE(initializationLog.size(), 1);
}

void tst_Notifier::neverInitializesObjectDeletedBeforeDelivery()
{
    auto* const probe = new DerivedObjectProbe(QStringLiteral("deleted"));
    // Deleted with its initialization still pending, so delivery must find nothing to initialize.
    delete probe;
    deliverPostedEvents();
    QVERIFY(initializationLog.isEmpty());
}

void tst_Notifier::initializesInConstructionOrderWhenAddressIsReused()
{
    // The event left by the first object must not initialize the third, built at the same address, ahead of
    // the second.
    alignas(InitializationProbe) unsigned char storage[sizeof(InitializationProbe)];
    // Placement new into a fixed buffer, so that third can later be built at exactly the same
    // address.
    auto* const first = new (storage) InitializationProbe(QStringLiteral("first"));
    InitializationProbe second(QStringLiteral("second"));
    first->~InitializationProbe();
    auto* const third = new (storage) InitializationProbe(QStringLiteral("third"));
    // Confirms the address really is reused; otherwise the test would not exercise the case.
    QCOMPARE(static_cast<void*>(third), static_cast<void*>(first));

    deliverPostedEvents();
    QCOMPARE(initializationLog, (QStringList{QStringLiteral("second"), QStringLiteral("third")}));
    // Objects built by placement new are destroyed by an explicit destructor call; the buffer
    // itself lives on the stack.
    third->~InitializationProbe();
}

void tst_Notifier::initializesObjectBuiltByWorkerInGuiThread()
{
    std::unique_ptr<InitializationProbe> probe;
    // Built in a worker thread; initialize() must still run in the GUI thread, which QTRY_COMPARE
    // serves by spinning the event loop until the entry appears.
    std::thread worker([&probe] { probe = std::make_unique<InitializationProbe>(QStringLiteral("worker")); });
    worker.join();
    QTRY_COMPARE(initializationLog, QStringList{QStringLiteral("worker")});
    QCOMPARE(probe->initializedIn, qApp->thread());
}

void tst_Notifier::initializeMayBuildAndInitializeFurtherObjects()
{
    NestingProbe probe(QStringLiteral("outer"));
    deliverPostedEvents();
    QCOMPARE(initializationLog, (QStringList{QStringLiteral("outer"), QStringLiteral("outer/inner")}));
}

void tst_Notifier::deliversQueuedCallsInOrderWithArgument()
{
    Receiver receiver;
    Gq_Notifier::appendSlotCall(&receiver, SLOT(record(int)), 1);
    // A signature string with spaces must resolve to the same slot.
    Gq_Notifier::appendSlotCall(&receiver, "record( int )", 2);
    // ping() takes no argument, so 99 is dropped; the expected values show that the calls run in
    // the order they were queued.
    Gq_Notifier::appendSlotCall(&receiver, "ping()", 99);
    Gq_Notifier::appendSlotCall(&receiver, SLOT(record(int)), 3);
    QVERIFY(receiver.values.isEmpty());
    QCOMPARE(receiver.pings, 0);

    deliverPostedEvents();
    QCOMPARE(receiver.values, (QList<int>{1, 2, 3}));
    QCOMPARE(receiver.pings, 1);
    QCOMPARE(receiver.calledIn, qApp->thread());
}

void tst_Notifier::dropsQueuedCallForDeletedObject()
{
    auto* const receiver = new Receiver;
    Gq_Notifier::appendSlotCall(receiver, SLOT(record(int)), 1);
    Gq_Notifier::appendSlotCall(receiver, SLOT(ping()), 0);
    // Deleted while both calls are still queued; neither may reach it.
    delete receiver;
    deliverPostedEvents();
    QCOMPARE(Receiver::callsOnAnyReceiver, 0);
}

void tst_Notifier::acceptsCallQueuedFromInsideCalledSlot()
{
    Receiver receiver;
    Gq_Notifier::appendSlotCall(&receiver, SLOT(countDown(int)), 3);
    // QTRY_COMPARE keeps delivering events, so each call queued from inside the slot runs in turn.
    QTRY_COMPARE(receiver.values, (QList<int>{3, 2, 1, 0}));
}

void tst_Notifier::deliversCallQueuedByWorkerInGuiThread()
{
    Receiver receiver;
    // Queued from a worker; the slot must still run in the GUI thread.
    std::thread worker([&receiver] { Gq_Notifier::appendSlotCall(&receiver, SLOT(record(int)), 7); });
    worker.join();
    QTRY_COMPARE(receiver.values, QList<int>{7});
    QCOMPARE(receiver.calledIn, qApp->thread());
}

void tst_Notifier::queuesNothingForUnknownSlotOrNullObject()
{
    EventTypeRecorder recorder;
    Gq_Notifier::getInstance()->installEventFilter(&recorder);
    Receiver receiver;
    // An unknown slot, a signal, a slot with a wrong parameter type, a null signature and a null
    // object: no event may be posted for any of them.
    Gq_Notifier::appendSlotCall(&receiver, "missing()", 1);
    Gq_Notifier::appendSlotCall(&receiver, SIGNAL(destroyed(QObject*)), 1);
    Gq_Notifier::appendSlotCall(&receiver, "record(QString)", 1);
    Gq_Notifier::appendSlotCall(&receiver, nullptr, 1);
    Gq_Notifier::appendSlotCall(nullptr, SLOT(record(int)), 1);
    deliverPostedEvents();
    QVERIFY(recorder.types.isEmpty());
    QCOMPARE(Receiver::callsOnAnyReceiver, 0);
}

void tst_Notifier::dropsCallOfSlotThatCannotTakeInt()
{
    Receiver receiver;
    // A real slot, but one that cannot take an int, so the queued call must never reach it.
    Gq_Notifier::appendSlotCall(&receiver, SLOT(takeObject(QObject*)), 1);
    deliverPostedEvents();
    QCOMPARE(Receiver::callsOnAnyReceiver, 0);
}

void tst_Notifier::leavesNoConnectionsBehind()
{
    Receiver receiver;
    const int before = receiver.destroyedConnections();
    for (int value = 0; value < 100; ++value)
        Gq_Notifier::appendSlotCall(&receiver, SLOT(record(int)), value);
    // Queuing 100 calls must not connect to destroyed.
    QCOMPARE(receiver.destroyedConnections(), before);
    deliverPostedEvents();
    QCOMPARE(receiver.values.size(), 100);
    QCOMPARE(receiver.destroyedConnections(), before);
}

void tst_Notifier::usesEventNumbers1000And1001()
{
    EventTypeRecorder recorder;
    Gq_Notifier::getInstance()->installEventFilter(&recorder);
    Receiver receiver;
    InitializationProbe probe(QStringLiteral("probe"));
    // The probe's construction and this call each post one event; the expected list gives their
    // types in the order they were posted.
    Gq_Notifier::appendSlotCall(&receiver, SLOT(ping()), 0);
    deliverPostedEvents();
    QCOMPARE(recorder.types, (QList<int>{1000, 1001}));
}

GQ_TEST_MAIN(tst_Notifier)
#include "tst_notifier.moc"
