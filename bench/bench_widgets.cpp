// SPDX-License-Identifier: BSD-3-Clause
// The keyboard monitor filters every event of the program: 1,000,000 QEvent::None events sent through the
// application with the monitor (and with the monitor and an insert-mode pane, which adds no filter of its own to
// the application), beside the same events without a filter and with a plain Qt filter that looks at nothing.

#include "BenchApplication.h"

#include <Gq_KeyboardMonitor.h>
#include <Gq_TextEditInsertModeStatusPane.h>

#include <QCoreApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int sentEvents = 1000000;

void sendNoneEvents()
{
    QObject receiver;
    QEvent event(QEvent::None);
    for (int i = 0; i < sentEvents; ++i)
        QCoreApplication::sendEvent(&receiver, &event);
}

// Deleting the monitor removes its filter; the next getInstance() installs a new one.
void removeKeyboardMonitor()
{
    delete static_cast<QObject*>(Gq_KeyboardMonitor::getInstance());
}

void BM_QtApplication_Send1000000NoneEvents(benchmark::State& state)
{
    secondsInGuiThread(removeKeyboardMonitor);
    for (auto _ : state)
        state.SetIterationTime(secondsInGuiThread(sendNoneEvents));
}
BENCHMARK(BM_QtApplication_Send1000000NoneEvents)->UseManualTime()->Unit(benchmark::kMillisecond);

// The plain Qt counterpart of a filter: one application event filter that looks at nothing.
class PassingFilter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent*) override { return false; }
};

void BM_QtApplicationFilter_Send1000000NoneEvents(benchmark::State& state)
{
    PassingFilter filter;
    secondsInGuiThread([&] {
        removeKeyboardMonitor();
        QCoreApplication::instance()->installEventFilter(&filter);
    });
    for (auto _ : state)
        state.SetIterationTime(secondsInGuiThread(sendNoneEvents));
    secondsInGuiThread([&] { QCoreApplication::instance()->removeEventFilter(&filter); });
}
BENCHMARK(BM_QtApplicationFilter_Send1000000NoneEvents)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GqKeyboardMonitor_Send1000000NoneEvents(benchmark::State& state)
{
    secondsInGuiThread([] { Gq_KeyboardMonitor::getInstance(); });
    for (auto _ : state)
        state.SetIterationTime(secondsInGuiThread(sendNoneEvents));
    secondsInGuiThread(removeKeyboardMonitor);
}
BENCHMARK(BM_GqKeyboardMonitor_Send1000000NoneEvents)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GqKeyboardMonitorAndInsertPane_Send1000000NoneEvents(benchmark::State& state)
{
    std::unique_ptr<Gq_TextEditInsertModeStatusPane> pane;
    secondsInGuiThread([&] {
        Gq_KeyboardMonitor::getInstance();
        pane = std::make_unique<Gq_TextEditInsertModeStatusPane>();
    });
    for (auto _ : state)
        state.SetIterationTime(secondsInGuiThread(sendNoneEvents));
    secondsInGuiThread([&] {
        pane.reset();
        removeKeyboardMonitor();
    });
}
BENCHMARK(BM_GqKeyboardMonitorAndInsertPane_Send1000000NoneEvents)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
