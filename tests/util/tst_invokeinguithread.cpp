// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_InvokeInGuiThread.h"
#include "gqtest_main.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <atomic>
#include <climits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

bool inGuiThread()
{
    return QThread::currentThread() == qApp->thread();
}

// What happened to a group of invocations, counted from any thread.
struct Tally
{
    std::atomic<int> runs{0};
    std::atomic<int> runsOutsideGuiThread{0};
    std::atomic<int> cleanups{0};
    std::atomic<int> cleanupsInGuiThread{0};
    std::atomic<int> destroyed{0};
};

// Deletes itself in its clean-up, so a second clean-up would be a double deletion.
class CountedInvocation : public Gq_InvokeInGuiThread
{
public:
    explicit CountedInvocation(Tally& tally, std::atomic<bool>* ran = nullptr)
        : m_tally(tally)
        , m_ran(ran)
    {
    }
    ~CountedInvocation() override { ++m_tally.destroyed; }

protected:
    void runInGuiThread() override
    {
        if (!inGuiThread())
            ++m_tally.runsOutsideGuiThread;
        ++m_tally.runs;
        if (m_ran)
            *m_ran = true;
    }
    void doneWithBothThreads() override
    {
        ++m_tally.cleanups;
        if (inGuiThread())
            ++m_tally.cleanupsInGuiThread;
        delete this;
    }

private:
    Tally& m_tally;
    std::atomic<bool>* const m_ran;
};

class Target : public QObject
{
    Q_OBJECT

public:
    std::atomic<int> hits{0};
    std::atomic<int> hitsOutsideGuiThread{0};
    static inline std::atomic<int> hitsOnAnyTarget{0};

public Q_SLOTS:
    void hit()
    {
        if (!inGuiThread())
            ++hitsOutsideGuiThread;
        ++hits;
        ++hitsOnAnyTarget;
    }
    void take(int) { ++hitsOnAnyTarget; }
};

enum class Mode { Return, TimedWait, UnlimitedInvoke, WaitToComplete };

// Runs the mode on a new invocation; false when a wait ended without the action having run.
bool invokeIn(Mode mode, Tally& tally)
{
    std::atomic<bool> ran{false};
    // Without a wait the action runs after this function has returned, so it gets nothing of this frame.
    auto* const invocation = new CountedInvocation(tally, mode == Mode::Return ? nullptr : &ran);
    switch (mode) {
    case Mode::Return:
        invocation->invokeAndReturn();
        return true;
    case Mode::TimedWait:
        return invocation->invoke(60'000) && ran;
    case Mode::UnlimitedInvoke:
        return invocation->invoke(ULONG_MAX) && ran;
    case Mode::WaitToComplete:
        invocation->invokeAndWaitToComplete();
        delete invocation;
        return ran;
    }
    return false;
}

// Runs the job in several worker threads while this thread serves their invocations.
void runWorkers(int workerCount, const std::function<void()>& job)
{
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int worker = 0; worker < workerCount; ++worker) {
        workers.emplace_back([&] {
            job();
            ++finished;
        });
    }
    const bool allFinished = QTest::qWaitFor([&] { return finished == workerCount; }, 120'000);
    for (std::thread& worker : workers)
        worker.join();
    QVERIFY(allFinished);
}

} // namespace

Q_DECLARE_METATYPE(Mode)

class tst_InvokeInGuiThread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsAtOnceWhenCalledInGuiThread_data();
    void runsAtOnceWhenCalledInGuiThread();
    void servesSeveralWorkersInEveryMode_data();
    void servesSeveralWorkersInEveryMode();
    void timedWaitFailsWhileGuiThreadIsBusyAndActionRunsLater();
    void cleansUpOnceWhenTimeoutsRaceWithDelivery();

    void callsSlotAtOnceWhenAskedInGuiThread_data();
    void callsSlotAtOnceWhenAskedInGuiThread();
    void callsSlotForWorkers_data();
    void callsSlotForWorkers();
    void skipsSlotOfTargetDeletedMeanwhile();
    void refusesSlotTakingArguments();

    void losesAndRepeatsNothingUnderStressWithTargetsDeletedInFlight();
};

void tst_InvokeInGuiThread::runsAtOnceWhenCalledInGuiThread_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("cleanups");

    QTest::newRow("return") << Mode::Return << 1;
    QTest::newRow("timed wait") << Mode::TimedWait << 1;
    QTest::newRow("unlimited invoke") << Mode::UnlimitedInvoke << 1;
    QTest::newRow("wait to complete") << Mode::WaitToComplete << 0;
}

void tst_InvokeInGuiThread::runsAtOnceWhenCalledInGuiThread()
{
    QFETCH(Mode, mode);
    QFETCH(int, cleanups);
    Tally tally;
    // No event is delivered here: waiting for one would wait for this very thread.
    QVERIFY(invokeIn(mode, tally));
    QCOMPARE(tally.runs, 1);
    QCOMPARE(tally.cleanups, cleanups);
    QCOMPARE(tally.destroyed, 1);
}

void tst_InvokeInGuiThread::servesSeveralWorkersInEveryMode_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<bool>("cleansUp");

    QTest::newRow("return") << Mode::Return << true;
    QTest::newRow("timed wait") << Mode::TimedWait << true;
    QTest::newRow("unlimited invoke") << Mode::UnlimitedInvoke << true;
    QTest::newRow("wait to complete") << Mode::WaitToComplete << false;
}

void tst_InvokeInGuiThread::servesSeveralWorkersInEveryMode()
{
    QFETCH(Mode, mode);
    QFETCH(bool, cleansUp);
    constexpr int workerCount = 4;
    constexpr int invocationsPerWorker = 50;
    constexpr int total = workerCount * invocationsPerWorker;

    Tally tally;
    std::atomic<int> failedWaits{0};
    runWorkers(workerCount, [&] {
        for (int invocation = 0; invocation < invocationsPerWorker; ++invocation) {
            if (!invokeIn(mode, tally))
                ++failedWaits;
        }
    });

    QTRY_COMPARE(tally.destroyed.load(), total);
    QCOMPARE(failedWaits.load(), 0);
    QCOMPARE(tally.runs.load(), total);
    QCOMPARE(tally.runsOutsideGuiThread.load(), 0);
    QCOMPARE(tally.cleanups.load(), cleansUp ? total : 0);
}

void tst_InvokeInGuiThread::timedWaitFailsWhileGuiThreadIsBusyAndActionRunsLater()
{
    Tally tally;
    bool result = true;
    std::thread worker([&] { result = (new CountedInvocation(tally))->invoke(100); });
    // Joining keeps this thread busy: it delivers no events until the worker has given up.
    worker.join();
    QVERIFY(!result);
    QCOMPARE(tally.runs, 0);
    QCOMPARE(tally.cleanups, 0);

    QTRY_COMPARE(tally.runs.load(), 1);
    QCOMPARE(tally.cleanups, 1);
    QCOMPARE(tally.cleanupsInGuiThread, 1);
    QCOMPARE(tally.destroyed, 1);
}

void tst_InvokeInGuiThread::cleansUpOnceWhenTimeoutsRaceWithDelivery()
{
    // Short limits: some waits end before the action has run and some after, so either thread may be the last
    // one done with an object.
    constexpr int workerCount = 4;
    constexpr int invocationsPerWorker = 100;
    constexpr int total = workerCount * invocationsPerWorker;

    Tally tally;
    runWorkers(workerCount, [&] {
        for (int invocation = 0; invocation < invocationsPerWorker; ++invocation)
            (new CountedInvocation(tally))->invoke(invocation % 3);
    });

    QTRY_COMPARE(tally.destroyed.load(), total);
    QCOMPARE(tally.runs.load(), total);
    QCOMPARE(tally.cleanups.load(), total);
}

void tst_InvokeInGuiThread::callsSlotAtOnceWhenAskedInGuiThread_data()
{
    QTest::addColumn<unsigned long>("milliseconds");

    QTest::newRow("no wait") << 0UL;
    QTest::newRow("timed wait") << 100UL;
    QTest::newRow("unlimited wait") << ULONG_MAX;
}

void tst_InvokeInGuiThread::callsSlotAtOnceWhenAskedInGuiThread()
{
    QFETCH(unsigned long, milliseconds);
    Target target;
    QVERIFY(Gq_InvokeInGuiThread::invokeInGuiThread(&target, SLOT(hit()), milliseconds));
    QCOMPARE(target.hits, 1);
    QVERIFY(Gq_InvokeInGuiThread::invokeInGuiThread(&target, "hit()", milliseconds));
    QCOMPARE(target.hits, 2);
}

void tst_InvokeInGuiThread::callsSlotForWorkers_data()
{
    QTest::addColumn<unsigned long>("milliseconds");

    QTest::newRow("no wait") << 0UL;
    QTest::newRow("timed wait") << 60'000UL;
    QTest::newRow("unlimited wait") << ULONG_MAX;
}

void tst_InvokeInGuiThread::callsSlotForWorkers()
{
    QFETCH(unsigned long, milliseconds);
    constexpr int workerCount = 3;
    constexpr int callsPerWorker = 20;

    Target target;
    std::atomic<int> falseResults{0};
    runWorkers(workerCount, [&] {
        for (int call = 0; call < callsPerWorker; ++call) {
            if (!Gq_InvokeInGuiThread::invokeInGuiThread(&target, SLOT(hit()), milliseconds))
                ++falseResults;
        }
    });

    QTRY_COMPARE(target.hits.load(), workerCount * callsPerWorker);
    QCOMPARE(target.hitsOutsideGuiThread.load(), 0);
    QCOMPARE(falseResults.load(), 0);
}

void tst_InvokeInGuiThread::skipsSlotOfTargetDeletedMeanwhile()
{
    Target::hitsOnAnyTarget = 0;
    auto* const doomed = new Target;
    Target survivor;
    bool returned = false;
    bool timedOut = false;
    std::thread worker([&] {
        returned = Gq_InvokeInGuiThread::invokeInGuiThread(doomed, SLOT(hit()), 0);
        timedOut = !Gq_InvokeInGuiThread::invokeInGuiThread(doomed, SLOT(hit()), 50);
        Gq_InvokeInGuiThread::invokeInGuiThread(&survivor, SLOT(hit()), 0);
    });
    // This thread delivers nothing until the first target is gone.
    worker.join();
    QVERIFY(returned);
    QVERIFY(timedOut);
    delete doomed;

    // The survivor's call was handed over last, so once it has run, so have the others.
    QTRY_COMPARE(survivor.hits.load(), 1);
    QCOMPARE(Target::hitsOnAnyTarget.load(), 1);
}

void tst_InvokeInGuiThread::refusesSlotTakingArguments()
{
    Target::hitsOnAnyTarget = 0;
    Target target;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("take\\(int\\) takes arguments")));
    QVERIFY(Gq_InvokeInGuiThread::invokeInGuiThread(&target, SLOT(take(int)), ULONG_MAX));
    QCOMPARE(Target::hitsOnAnyTarget.load(), 0);
}

// Eight workers use every mode at once: invocation objects in the four modes, slot calls without waiting, with a
// time limit and without limit on a target that lives throughout, and slot calls without waiting on targets that
// this thread deletes while calls for them are still queued. Nothing may be lost or run twice: every invocation
// runs and is cleaned up exactly as its mode says, the lasting target gets exactly its calls, and a deleted target
// gets at most the calls made while it lived.
void tst_InvokeInGuiThread::losesAndRepeatsNothingUnderStressWithTargetsDeletedInFlight()
{
    constexpr int workerCount = 8;
    constexpr int roundsPerWorker = 60;
    constexpr int doomedCount = 24;

    Tally tally;
    Target lasting;
    std::atomic<int> lastingCalls{0};
    std::atomic<int> failedWaits{0};

    // The doomed targets: a worker calls one only while it lives, under the lock this thread deletes it under,
    // since a call must name a living object. Their hits are counted outside them, to be read after deletion.
    struct Doomed
    {
        Target* target = nullptr;
        int calls = 0;
    };
    std::mutex doomedLock;
    std::vector<Doomed> doomed(doomedCount);
    std::vector<int> doomedHits(doomedCount, 0);
    for (int i = 0; i < doomedCount; ++i)
        doomed[std::size_t(i)].target = new Target;

    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int worker = 0; worker < workerCount; ++worker) {
        workers.emplace_back([&, worker] {
            for (int round = 0; round < roundsPerWorker; ++round) {
                const Mode mode = Mode((worker + round) % 4);
                if (!invokeIn(mode, tally))
                    ++failedWaits;
                const unsigned long limits[] = {0UL, 60'000UL, ULONG_MAX};
                if (!Gq_InvokeInGuiThread::invokeInGuiThread(&lasting, SLOT(hit()), limits[round % 3]))
                    ++failedWaits;
                ++lastingCalls;
                {
                    std::lock_guard<std::mutex> lock(doomedLock);
                    Doomed& victim = doomed[std::size_t((worker * 7 + round) % doomedCount)];
                    if (victim.target) {
                        Gq_InvokeInGuiThread::invokeInGuiThread(victim.target, SLOT(hit()), 0);
                        ++victim.calls;
                    }
                }
            }
            ++finished;
        });
    }

    // This thread serves the calls and, now and then, deletes a doomed target with calls still queued for it.
    int nextVictim = 0;
    int turns = 0;
    const bool allFinished = QTest::qWaitFor(
        [&] {
            if (++turns % 3 == 0 && nextVictim < doomedCount) {
                std::lock_guard<std::mutex> lock(doomedLock);
                Doomed& victim = doomed[std::size_t(nextVictim)];
                doomedHits[std::size_t(nextVictim)] = victim.target->hits;
                delete victim.target;
                victim.target = nullptr;
                ++nextVictim;
            }
            return finished == workerCount;
        },
        120'000);
    for (std::thread& worker : workers)
        worker.join();
    QVERIFY(allFinished);

    const int invocations = workerCount * roundsPerWorker;
    QTRY_COMPARE(tally.destroyed.load(), invocations);
    QTRY_COMPARE(lasting.hits.load(), lastingCalls.load());
    QCOMPARE(failedWaits.load(), 0);
    QCOMPARE(tally.runs.load(), invocations);
    QCOMPARE(tally.runsOutsideGuiThread.load(), 0);
    QCOMPARE(lasting.hitsOutsideGuiThread.load(), 0);
    // Every mode but waiting to complete cleans up: one round in four waits to complete.
    QCOMPARE(tally.cleanups.load(), invocations - invocations / 4);

    // The survivors get all their calls; the deleted ones no more than were made while they lived.
    QCoreApplication::sendPostedEvents();
    for (int i = 0; i < doomedCount; ++i) {
        Doomed& entry = doomed[std::size_t(i)];
        if (entry.target) {
            QTRY_COMPARE(entry.target->hits.load(), entry.calls);
            doomedHits[std::size_t(i)] = entry.target->hits;
            delete entry.target;
            entry.target = nullptr;
        }
        QVERIFY2(doomedHits[std::size_t(i)] <= entry.calls, qPrintable(QString::number(i)));
    }
}

GQ_TEST_MAIN(tst_InvokeInGuiThread)
#include "tst_invokeinguithread.moc"
