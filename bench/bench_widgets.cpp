// SPDX-License-Identifier: BSD-3-Clause
// The keyboard monitor and the insert-mode pane filter every event of the program: 1,000,000 QEvent::None
// events sent through the application with both filters installed, beside the same events without them.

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

void BM_GqKeyboardFilters_Send1000000NoneEvents(benchmark::State& state)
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
BENCHMARK(BM_GqKeyboardFilters_Send1000000NoneEvents)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
