// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <Gq_Application.h>

#include <QElapsedTimer>
#include <QMetaObject>

#include <benchmark/benchmark.h>

#include <functional>

// The benchmarks' application object: idle steps go to whatever the running benchmark wants.
class BenchApplication : public Gq_Application
{
public:
    using Gq_Application::Gq_Application;

    static BenchApplication* instance() { return static_cast<BenchApplication*>(Gq_Application::getInstance()); }

    bool onIdle(int step) override { return idleStep ? idleStep(step) : false; }

    std::function<bool(int)> idleStep;
};

// Runs work on the GUI thread on behalf of a benchmark running on its worker thread and returns the seconds the
// work took there, for benchmarks with manual timing.
inline double secondsInGuiThread(const std::function<void()>& work)
{
    double seconds = 0;
    QMetaObject::invokeMethod(
        BenchApplication::instance(),
        [&] {
            QElapsedTimer timer;
            timer.start();
            work();
            seconds = double(timer.nsecsElapsed()) / 1e9;
        },
        Qt::BlockingQueuedConnection);
    return seconds;
}

// Times the work in the GUI thread, once per iteration of a benchmark with manual timing.
inline void timeEachIterationInGuiThread(benchmark::State& state, const std::function<void()>& work)
{
    for (auto _ : state)
        state.SetIterationTime(secondsInGuiThread(work));
}
