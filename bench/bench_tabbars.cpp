// SPDX-License-Identifier: BSD-3-Clause
// Tab-bar layout: a bar of n tabs (50, 200, 800) narrower than its tabs, resized by one pixel 100 times, each resize
// laying the tabs out again. The shrinking bar fits every tab into the bar; the plain QTabBar beside it does the same
// layout work with its scroll buttons.

#include "BenchApplication.h"

#include <Gq_ShrinkingTabBar.h>

#include <QApplication>
#include <QTabBar>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int resizesPerIteration = 100;

void tabCounts(benchmark::internal::Benchmark* family)
{
    family->Arg(50)->Arg(200)->Arg(800);
}

// A shown bar with n document-like tabs, half as wide as the tabs need.
template <class Bar>
std::unique_ptr<Bar> makeBar(int tabs)
{
    // Bars come and go as top-level windows; closing the last one must not end the benchmark run.
    QApplication::setQuitOnLastWindowClosed(false);
    auto bar = std::make_unique<Bar>();
    for (int i = 0; i < tabs; ++i)
        bar->addTab(QStringLiteral("Document %1.txt").arg(i));
    bar->resize(bar->sizeHint().width() / 2, bar->sizeHint().height());
    bar->show();
    return bar;
}

// One pixel narrower, then back, and so on: each resize lays the tabs out again.
void resizeByOnePixel(QTabBar& bar)
{
    const QSize size = bar.size();
    for (int i = 0; i < resizesPerIteration; ++i)
        bar.resize(size.width() - (i % 2 == 0 ? 1 : 0), size.height());
    bar.resize(size);
}

template <class Bar>
void relayout(benchmark::State& state)
{
    std::unique_ptr<Bar> bar;
    secondsInGuiThread([&] { bar = makeBar<Bar>(int(state.range(0))); });
    timeEachIterationInGuiThread(state, [&] { resizeByOnePixel(*bar); });
    secondsInGuiThread([&] { bar.reset(); });
    state.counters["relayouts"] = resizesPerIteration;
}

void BM_QtTabBar_Resize100Times(benchmark::State& state)
{
    relayout<QTabBar>(state);
}
BENCHMARK(BM_QtTabBar_Resize100Times)->Apply(tabCounts)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GqShrinkingTabBar_Resize100Times(benchmark::State& state)
{
    relayout<Gq_ShrinkingTabBar>(state);
}
BENCHMARK(BM_GqShrinkingTabBar_Resize100Times)->Apply(tabCounts)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
