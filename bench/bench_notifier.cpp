// SPDX-License-Identifier: BSD-3-Clause
// Slot calls queued for the event loop: 10,000 calls through the notifier, then delivered, beside the same
// number of queued QMetaObject::invokeMethod calls; and direct slot calls by a looked-up index beside
// QMetaMethod::invoke.

#include "BenchApplication.h"

#include <Gq_Notifier.h>
#include <Gq_SignalSlot.h>

#include <QCoreApplication>
#include <QMetaMethod>

#include <benchmark/benchmark.h>

namespace {

// Each queued call adds 1, so after delivery the receiver's sum must equal this count. The checks
// in both queued benchmarks rely on that.
constexpr int queuedCalls = 10000;

// The Q_OBJECT macro needs the moc output included at the end of the file. Without it the add slot
// could not be found by name, either by SLOT(add(int)) or by "add".
class Receiver : public QObject
{
    Q_OBJECT

public:
    // Sums the values passed to add. It starts at zero for each Receiver, so each iteration's
    // check sees only its own deliveries.
    int sum = 0;

public Q_SLOTS:
    void add(int value) { sum += value; }
};

void BM_GqNotifier_Queue10000SlotCallsAndDeliver(benchmark::State& state)
{
    for (auto _ : state) {
        // The Receiver is a local of the timed lambda, so its construction and destruction count
        // toward the iteration time.
        state.SetIterationTime(secondsInGuiThread([] {
            Receiver receiver;
            for (int i = 0; i < queuedCalls; ++i)
                Gq_Notifier::appendSlotCall(&receiver, SLOT(add(int)), 1);
            // Delivers the posted calls in this thread before returning. Without it the receiver
            // would be destroyed with its calls still pending, and sum would stay at 0.
            QCoreApplication::sendPostedEvents();
            // A run that lost or doubled calls ends the process rather than reporting a time for
            // unfinished work.
            if (receiver.sum != queuedCalls)
                std::abort();
        }));
    }
}
BENCHMARK(BM_GqNotifier_Queue10000SlotCallsAndDeliver)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_QMetaObject_Queue10000InvokesAndDeliver(benchmark::State& state)
{
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([] {
            Receiver receiver;
            for (int i = 0; i < queuedCalls; ++i)
                QMetaObject::invokeMethod(&receiver, "add", Qt::QueuedConnection, Q_ARG(int, 1));
            QCoreApplication::sendPostedEvents();
            if (receiver.sum != queuedCalls)
                std::abort();
        }));
    }
}
BENCHMARK(BM_QMetaObject_Queue10000InvokesAndDeliver)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GqSignalSlot_CallSlotByIndex(benchmark::State& state)
{
    Receiver receiver;
    // The slot index is looked up once, outside the timed loop, so only the call itself is
    // measured.
    const int slot = Gq_SignalSlot::getSlotId(&receiver, SLOT(add(int)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Gq_SignalSlot::callSlot(&receiver, slot, 1));
}
BENCHMARK(BM_GqSignalSlot_CallSlotByIndex);

void BM_QMetaMethod_Invoke(benchmark::State& state)
{
    Receiver receiver;
    // indexOfSlot takes the bare signature, without the code prefix that SLOT adds.
    const QMetaMethod method = receiver.metaObject()->method(receiver.metaObject()->indexOfSlot("add(int)"));
    for (auto _ : state)
        benchmark::DoNotOptimize(method.invoke(&receiver, Qt::DirectConnection, Q_ARG(int, 1)));
}
BENCHMARK(BM_QMetaMethod_Invoke);

} // namespace

#include "bench_notifier.moc"
