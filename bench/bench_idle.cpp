// An idle pass of many steps beside the same number of steps run as a chain of zero-time timers, the plain
// way to do work a piece per event-loop turn.

#include "BenchApplication.h"

#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>
#include <future>

namespace {

constexpr int stepsPerPass = 1000;

void BM_GqIdlePass_1000Steps(benchmark::State& state)
{
    for (auto _ : state) {
        std::promise<void> finished;
        QMetaObject::invokeMethod(
            BenchApplication::instance(),
            [&finished] {
                BenchApplication::instance()->idleStep = [&finished](int step) {
                    if (step + 1 < stepsPerPass)
                        return true;
                    finished.set_value();
                    return false;
                };
                BenchApplication::instance()->requestIdleProcessing();
            },
            Qt::QueuedConnection);
        finished.get_future().wait();
    }
    QMetaObject::invokeMethod(
        BenchApplication::instance(), [] { BenchApplication::instance()->idleStep = nullptr; },
        Qt::BlockingQueuedConnection);
}
BENCHMARK(BM_GqIdlePass_1000Steps)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_ZeroTimerChain_1000Steps(benchmark::State& state)
{
    for (auto _ : state) {
        std::promise<void> finished;
        int step = 0;
        std::function<void()> next = [&] {
            if (++step < stepsPerPass)
                QTimer::singleShot(0, BenchApplication::instance(), next);
            else
                finished.set_value();
        };
        QMetaObject::invokeMethod(BenchApplication::instance(), next, Qt::QueuedConnection);
        finished.get_future().wait();
    }
}
BENCHMARK(BM_ZeroTimerChain_1000Steps)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
