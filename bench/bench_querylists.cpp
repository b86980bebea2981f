// SPDX-License-Identifier: BSD-3-Clause
// Ten thousand entries added to a query list dialog, in each of its two lists, beside the same entries appended
// to a plain QListWidget and QTreeWidget.

#include "BenchApplication.h"

#include <Gq_QueryListDialog.h>

#include <QElapsedTimer>
#include <QListWidget>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

// Entries added per iteration; SetItemsProcessed multiplies it by the iteration count to report a
// rate.
constexpr int entryCount = 10000;

// Gives each entry a distinct text, for example "Window 42" for i = 42.
QString entryText(int i)
{
    return QStringLiteral("Window %1").arg(i);
}

// Times `fill` alone, on the GUI thread, on a widget made by `make` beforehand and destroyed afterwards.
template <typename Widget>
double secondsToFill(const std::function<std::unique_ptr<Widget>()>& make, const std::function<void(Widget&)>& fill)
{
    // Written inside the GUI-thread lambda and read after secondsInGuiThread returns.
    double seconds = 0;
    secondsInGuiThread([&] {
        // make runs before the timer starts and the widget is destroyed after the time is read, so
        // only fill is measured.
        std::unique_ptr<Widget> widget = make();
        QElapsedTimer timer;
        timer.start();
        fill(*widget);
        seconds = double(timer.nsecsElapsed()) / 1e9;
    });
    return seconds;
}

void BM_GqQueryListDialog_AddItems(benchmark::State& state)
{
    // range(0) carries the enum value given by the Arg lines of the registration below, one run
    // for each list type.
    const auto listType = Gq_QueryListDialog::ListType(state.range(0));
    for (auto _ : state) {
        state.SetIterationTime(
            secondsToFill<Gq_QueryListDialog>([listType] { return std::make_unique<Gq_QueryListDialog>(listType); },
                                              [](Gq_QueryListDialog& dialog) {
                                                  for (int i = 0; i < entryCount; ++i)
                                                      dialog.addItem(entryText(i), nullptr);
                                              }));
    }
    state.SetItemsProcessed(state.iterations() * entryCount);
}
// ArgName labels each run with the list type it used.
BENCHMARK(BM_GqQueryListDialog_AddItems)
    ->ArgName("listView")
    ->Arg(Gq_QueryListDialog::ListBoxType)
    ->Arg(Gq_QueryListDialog::ListViewType)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_PlainQListWidget_AddItems(benchmark::State& state)
{
    for (auto _ : state) {
        state.SetIterationTime(secondsToFill<QListWidget>([] { return std::make_unique<QListWidget>(); },
                                                          [](QListWidget& list) {
                                                              for (int i = 0; i < entryCount; ++i)
                                                                  list.addItem(entryText(i));
                                                              // Selecting the first row is part of the timed fill
                                                              // on the plain side.
                                                              list.setCurrentRow(0);
                                                          }));
    }
    state.SetItemsProcessed(state.iterations() * entryCount);
}
BENCHMARK(BM_PlainQListWidget_AddItems)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PlainQTreeWidget_AddItems(benchmark::State& state)
{
    for (auto _ : state) {
        state.SetIterationTime(secondsToFill<QTreeWidget>([] { return std::make_unique<QTreeWidget>(); },
                                                          [](QTreeWidget& list) {
                                                              for (int i = 0; i < entryCount; ++i)
                                                                  list.addTopLevelItem(
                                                                      new QTreeWidgetItem(QStringList{entryText(i)}));
                                                              // Selecting the first item is part of the timed
                                                              // fill, as with the QListWidget.
                                                              list.setCurrentItem(list.topLevelItem(0));
                                                          }));
    }
    // Entries per iteration times iterations, giving an entries-per-second figure comparable
    // across the three benchmarks.
    state.SetItemsProcessed(state.iterations() * entryCount);
}
BENCHMARK(BM_PlainQTreeWidget_AddItems)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
