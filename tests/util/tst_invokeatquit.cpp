// SPDX-License-Identifier: BSD-3-Clause
// Cross-thread invocation when the application quits. Once it has quit, this program's application object hands
// nothing more to the GUI thread, so these cases have their own program.

#include "Gq_InvokeInGuiThread.h"
#include "gqtest_main.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <climits>
#include <thread>
#include <vector>

namespace {

struct Tally
{
    std::atomic<int> runs{0};
    std::atomic<int> cleanups{0};
    std::atomic<int> destroyed{0};
};

class CountedInvocation : public Gq_InvokeInGuiThread
{
public:
    explicit CountedInvocation(Tally& tally)
        : m_tally(tally)
    {
    }
    ~CountedInvocation() override { ++m_tally.destroyed; }

protected:
    void runInGuiThread() override { ++m_tally.runs; }
    void doneWithBothThreads() override
    {
        ++m_tally.cleanups;
        delete this;
    }

private:
    Tally& m_tally;
};

class Target : public QObject
{
    Q_OBJECT

public:
    std::atomic<int> hits{0};

public Q_SLOTS:
    void hit() { ++hits; }
};

// What exec() does when its event loop ends; this thread then delivers no event before the workers are released.
void announceQuit()
{
    QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
}

void deliverRemainingEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class tst_InvokeAtQuit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // First: every case after it has the application quitting already.
    void dropsWorkStillQueuedAtQuitAndCleansItUp();
    void releasesUnlimitedWaitersWithFalseAtQuit();
    void handsNothingOverAfterQuit();
    void stillRunsAtOnceInGuiThreadAfterQuit();
};

void tst_InvokeAtQuit::dropsWorkStillQueuedAtQuitAndCleansItUp()
{
    constexpr int count = 1000;
    Tally tally;
    Target target;
    std::thread worker([&] {
        for (int i = 0; i < count; ++i) {
            (new CountedInvocation(tally))->invokeAndReturn();
            Gq_InvokeInGuiThread::invokeInGuiThread(&target, SLOT(hit()), 0);
        }
    });
    // This thread delivers nothing until the worker is done, so everything is still queued at quit.
    worker.join();
    QCOMPARE(tally.cleanups, 0);
    announceQuit();

    // Dropped, not run: every object handed over got its clean-up at quit, in this thread.
    QCOMPARE(tally.cleanups, count);
    QCOMPARE(tally.destroyed, count);
    deliverRemainingEvents();
    QCOMPARE(tally.runs, 0);
    QCOMPARE(target.hits, 0);
    QCOMPARE(tally.cleanups, count);
}

void tst_InvokeAtQuit::releasesUnlimitedWaitersWithFalseAtQuit()
{
    Tally tally;
    Target target;
    std::atomic<int> started{0};
    std::atomic<bool> unlimitedInvokeResult{true};
    std::atomic<bool> slotCallResult{true};
    std::vector<std::thread> workers;
    workers.emplace_back([&] {
        auto* const invocation = new CountedInvocation(tally);
        ++started;
        invocation->invokeAndWaitToComplete();
        delete invocation;
    });
    workers.emplace_back([&] {
        auto* const invocation = new CountedInvocation(tally);
        ++started;
        unlimitedInvokeResult = invocation->invoke(ULONG_MAX);
    });
    workers.emplace_back([&] {
        ++started;
        slotCallResult = Gq_InvokeInGuiThread::invokeInGuiThread(&target, SLOT(hit()), ULONG_MAX);
    });

    // Give the workers time to start waiting. One that is late is refused instead of released: either way it
    // must return false without its action having run, which is what this test checks.
    while (started < 3)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    announceQuit();
    for (std::thread& worker : workers)
        worker.join();

    QVERIFY(!unlimitedInvokeResult);
    QVERIFY(!slotCallResult);
    // The invocations they waited for are abandoned: still pending, they must not run now.
    deliverRemainingEvents();
    QCOMPARE(tally.runs, 0);
    QCOMPARE(target.hits, 0);
    QCOMPARE(tally.cleanups, 1);
    QCOMPARE(tally.destroyed, 2);
}

void tst_InvokeAtQuit::handsNothingOverAfterQuit()
{
    announceQuit();
    Tally tally;
    Target target;
    bool timedResult = true;
    bool unlimitedResult = true;
    bool returnResult = false;
    bool timedSlotResult = true;
    bool unlimitedSlotResult = true;
    std::thread worker([&] {
        (new CountedInvocation(tally))->invokeAndReturn();
        timedResult = (new CountedInvocation(tally))->invoke(60'000);
        unlimitedResult = (new CountedInvocation(tally))->invoke(ULONG_MAX);
        auto* const waiting = new CountedInvocation(tally);
        waiting->invokeAndWaitToComplete();
        delete waiting;
        returnResult = Gq_InvokeInGuiThread::invokeInGuiThread(&target, SLOT(hit()), 0);
        timedSlotResult = Gq_InvokeInGuiThread::invokeInGuiThread(&target, SLOT(hit()), 60'000);
        unlimitedSlotResult = Gq_InvokeInGuiThread::invokeInGuiThread(&target, SLOT(hit()), ULONG_MAX);
    });
    worker.join();
    deliverRemainingEvents();

    QVERIFY(!timedResult);
    QVERIFY(!unlimitedResult);
    QVERIFY(returnResult);
    QVERIFY(!timedSlotResult);
    QVERIFY(!unlimitedSlotResult);
    QCOMPARE(tally.runs, 0);
    QCOMPARE(target.hits, 0);
    // The worker cleans up what the GUI thread never saw.
    QCOMPARE(tally.cleanups, 3);
    QCOMPARE(tally.destroyed, 4);
}

void tst_InvokeAtQuit::stillRunsAtOnceInGuiThreadAfterQuit()
{
    announceQuit();
    Tally tally;
    QVERIFY((new CountedInvocation(tally))->invoke(ULONG_MAX));
    Target target;
    QVERIFY(Gq_InvokeInGuiThread::invokeInGuiThread(&target, SLOT(hit()), ULONG_MAX));
    QCOMPARE(tally.runs, 1);
    QCOMPARE(tally.cleanups, 1);
    QCOMPARE(target.hits, 1);
}

GQ_TEST_MAIN(tst_InvokeAtQuit)
#include "tst_invokeatquit.moc"
