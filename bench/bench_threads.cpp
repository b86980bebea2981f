// SPDX-License-Identifier: BSD-3-Clause
// Work handed from a worker to the GUI thread: a round trip that waits for the GUI side, through
// Gq_InvokeInGuiThread against a blocking queued QMetaObject::invokeMethod. The benchmarks run on a worker
// thread while the GUI thread serves events (see main.cpp).

#include <Gq_InvokeInGuiThread.h>

#include <QCoreApplication>
#include <QObject>

#include <benchmark/benchmark.h>

#include <climits>

namespace {

class Counter : public QObject
{
    Q_OBJECT

public:
    int count = 0;

public Q_SLOTS:
    void tick() { ++count; }
};

// Lives in the GUI thread, so that its slot runs there.
Counter* guiCounter()
{
    static Counter* counter = [] {
        auto* made = new Counter;
        made->moveToThread(QCoreApplication::instance()->thread());
        return made;
    }();
    return counter;
}

void BM_GqInvokeInGuiThread_BlockingRoundTrip(benchmark::State& state)
{
    Counter* counter = guiCounter();
    for (auto _ : state)
        benchmark::DoNotOptimize(Gq_InvokeInGuiThread::invokeInGuiThread(counter, SLOT(tick()), ULONG_MAX));
}
BENCHMARK(BM_GqInvokeInGuiThread_BlockingRoundTrip)->UseRealTime();

void BM_GqInvokeInGuiThread_TimedRoundTrip(benchmark::State& state)
{
    Counter* counter = guiCounter();
    for (auto _ : state)
        benchmark::DoNotOptimize(Gq_InvokeInGuiThread::invokeInGuiThread(counter, SLOT(tick()), 10000));
}
BENCHMARK(BM_GqInvokeInGuiThread_TimedRoundTrip)->UseRealTime();

void BM_QMetaObject_BlockingRoundTrip(benchmark::State& state)
{
    Counter* counter = guiCounter();
    for (auto _ : state)
        benchmark::DoNotOptimize(QMetaObject::invokeMethod(counter, "tick", Qt::BlockingQueuedConnection));
}
BENCHMARK(BM_QMetaObject_BlockingRoundTrip)->UseRealTime();

} // namespace

#include "bench_threads.moc"
