// SPDX-License-Identifier: BSD-3-Clause
// The notifier and the cross-thread invocation before, between and after application objects. This program
// builds its own application objects, one after another, so it has its own main().

#include "Gq_Initializable.h"
#include "Gq_InvokeInGuiThread.h"
#include "Gq_Notifier.h"

#include <QCoreApplication>
#include <QTest>

#include <climits>
#include <thread>

namespace {

// Counts initialize() calls across every Probe; init() resets it before each test function, so
// each count below starts at zero.
int initializations = 0;

class Probe : public Gq_Initializable
{
public:
    using Gq_Initializable::Gq_Initializable;

protected:
    void initialize() override { ++initializations; }
};

class Receiver : public QObject
{
    Q_OBJECT

public:
    int pings = 0;

public Q_SLOTS:
    void ping() { ++pings; }
};

class Invocation : public Gq_InvokeInGuiThread
{
public:
    int runs = 0;
    int cleanups = 0;

protected:
    void runInGuiThread() override { ++runs; }
    void doneWithBothThreads() override { ++cleanups; }
};

Probe* builtBeforeApplication = nullptr;

// QCoreApplication keeps references to argc and argv, so they live in static storage that outlasts
// each application object built from them.
int applicationArgc = 1;
char applicationName[] = "tst_withoutapplication";
char* applicationArgv[] = {applicationName, nullptr};

} // namespace

class tst_WithoutApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void neverInitializesObjectBuiltBeforeApplication();
    void doesNothingWhileNoApplicationExists();
    void laterApplicationGetsItsOwnNotifier();
    void invokesOnlyInLoadingThreadWithoutApplication();
};

void tst_WithoutApplication::init()
{
    initializations = 0;
}

// Runs first, since QTest runs the slots in declaration order; builtBeforeApplication was made in
// main() before any application existed.
void tst_WithoutApplication::neverInitializesObjectBuiltBeforeApplication()
{
    QCoreApplication application(applicationArgc, applicationArgv);
    // Even with an application now present and its posted events delivered, the pre-application
    // object is expected to stay uninitialized.
    builtBeforeApplication->ensureInitializedNow();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(initializations, 0);

    // A Probe made once the application exists is initialized through a posted event, so it counts
    // only after sendPostedEvents().
    Probe builtAfterwards;
    QCoreApplication::sendPostedEvents();
    QCOMPARE(initializations, 1);
}

void tst_WithoutApplication::doesNothingWhileNoApplicationExists()
{
    // The previous test's application was destroyed when that test returned, so neither it nor a
    // notifier exists here.
    QVERIFY(!QCoreApplication::instance());
    QVERIFY(!Gq_Notifier::getInstance());
    Probe probe;
    probe.ensureInitializedNow();
    Receiver receiver;
    // With no notifier, the slot call is expected to be dropped rather than queued for a later
    // application.
    Gq_Notifier::appendSlotCall(&receiver, SLOT(ping()), 0);
    QCOMPARE(initializations, 0);
    QCOMPARE(receiver.pings, 0);
}

void tst_WithoutApplication::laterApplicationGetsItsOwnNotifier()
{
    Probe builtBetweenApplications;
    QCoreApplication application(applicationArgc, applicationArgv);
    // The second application gets a new notifier, living in that application's thread.
    Gq_Notifier* const notifier = Gq_Notifier::getInstance();
    QVERIFY(notifier);
    QCOMPARE(notifier->thread(), application.thread());

    builtBetweenApplications.ensureInitializedNow();
    Probe probe;
    Receiver receiver;
    Gq_Notifier::appendSlotCall(&receiver, SLOT(ping()), 0);
    QCoreApplication::sendPostedEvents();
    // Two probes exist here but one initialization is expected, so one of them stays
    // uninitialized.
    QCOMPARE(initializations, 1);
    QCOMPARE(receiver.pings, 1);
}

void tst_WithoutApplication::invokesOnlyInLoadingThreadWithoutApplication()
{
    QVERIFY(!QCoreApplication::instance());
    Invocation here;
    // With no application, a call from the loading thread runs the job directly: one run and one
    // cleanup.
    QVERIFY(here.invoke(100));
    QCOMPARE(here.runs, 1);
    QCOMPARE(here.cleanups, 1);

    // No event loop could ever serve a worker: nothing runs and nothing waits.
    Invocation fromWorker;
    bool result = true;
    // The worker makes three calls; none may run the job or block, since no event loop exists to
    // serve them, and two of them are expected to reach doneWithBothThreads().
    std::thread worker([&] {
        fromWorker.invokeAndWaitToComplete();
        fromWorker.invokeAndReturn();
        result = fromWorker.invoke(ULONG_MAX);
    });
    // join() before checking ensures the worker has finished writing result and the counters.
    worker.join();
    QVERIFY(!result);
    QCOMPARE(fromWorker.runs, 0);
    QCOMPARE(fromWorker.cleanups, 2);
}

int main(int argc, char** argv)
{
    // Built before any application object exists, as a global object of a program would be.
    Probe probe;
    // Set before qExec() so the first test can reach it; probe lives on main's stack until qExec()
    // returns.
    builtBeforeApplication = &probe;
    tst_WithoutApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_withoutapplication.moc"
