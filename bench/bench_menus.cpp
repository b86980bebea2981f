// SPDX-License-Identifier: BSD-3-Clause
// Placeholder replacement as a menu goes through it before and after every showing: 1,000 do/undo cycles on a
// 40-entry menu with two groups, beside the same edits made on plain QActions. And the update of every entry of
// a large menu by its identity, as before each showing, beside the same states set on the QActions directly.

#include "BenchApplication.h"
#include "BenchSizes.h"

#include <Gq_MenuItems.h>
#include <Gq_MenuManipulator.h>

#include <QAction>
#include <QMenu>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int entryCount = 40;
constexpr int cycles = 1000;
// Where the two placeholders stand, and how many entries replace each: a recent-file list and a window list.
constexpr int firstPlaceholder = 8;
constexpr int secondPlaceholder = 30;
constexpr int firstGroupSize = 4;
constexpr int secondGroupSize = 9;
constexpr int firstPlaceholderId = 5000;
constexpr int secondPlaceholderId = 5001;

std::unique_ptr<QMenu> makeMenu()
{
    auto menu = std::make_unique<QMenu>();
    for (int i = 0; i < entryCount; ++i) {
        if (i % 10 == 9) {
            Gq_MenuItems::insertSeparator(menu.get());
            continue;
        }
        const int id = i == firstPlaceholder ? firstPlaceholderId
            : i == secondPlaceholder         ? secondPlaceholderId
                                             : 1000 + i;
        QAction* entry = Gq_MenuItems::insertItem(menu.get(), QStringLiteral("Entry %1").arg(i), id);
        if (i == firstPlaceholder)
            entry->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+R")));
    }
    return menu;
}

void BM_GqMenuManipulator_DoUndo(benchmark::State& state)
{
    Gq_MenuManipulator manipulator;
    for (int i = 0; i < firstGroupSize; ++i)
        manipulator.addReplacement(firstPlaceholderId, 6000 + i, QStringLiteral("&%1 file.txt").arg(i + 1));
    for (int i = 0; i < secondGroupSize; ++i)
        manipulator.addReplacement(secondPlaceholderId, 7000 + i, QStringLiteral("&%1 Window").arg(i + 1), QString(),
                                   QIcon(), nullptr, i == 0);
    for (auto _ : state) {
        std::unique_ptr<QMenu> menu;
        secondsInGuiThread([&] { menu = makeMenu(); });
        state.SetIterationTime(secondsInGuiThread([&] {
            for (int cycle = 0; cycle < cycles; ++cycle) {
                manipulator.doReplacements(menu.get());
                manipulator.undoReplacements(menu.get());
            }
        }));
        secondsInGuiThread([&] { menu.reset(); });
    }
}
BENCHMARK(BM_GqMenuManipulator_DoUndo)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same edits by hand, keeping pointers instead of identities: take the placeholder out and put new actions
// in its place, then put it back and delete them.
void BM_PlainQActions_DoUndo(benchmark::State& state)
{
    struct Group
    {
        QAction* placeholder;
        int size;
        QList<QAction*> made;
    };
    for (auto _ : state) {
        std::unique_ptr<QMenu> menu;
        QList<Group> groups;
        secondsInGuiThread([&] {
            menu = makeMenu();
            groups = {{menu->actions().at(firstPlaceholder), firstGroupSize, {}},
                      {menu->actions().at(secondPlaceholder), secondGroupSize, {}}};
        });
        state.SetIterationTime(secondsInGuiThread([&] {
            for (int cycle = 0; cycle < cycles; ++cycle) {
                for (Group& group : groups) {
                    const QList<QAction*> entries = menu->actions();
                    QAction* before = entries.value(entries.indexOf(group.placeholder) + 1);
                    menu->removeAction(group.placeholder);
                    for (int i = 0; i < group.size; ++i) {
                        auto* entry = new QAction(QStringLiteral("&%1 Item").arg(i + 1), menu.get());
                        menu->insertAction(before, entry);
                        group.made.append(entry);
                    }
                }
                for (Group& group : groups) {
                    menu->insertAction(group.made.first(), group.placeholder);
                    qDeleteAll(group.made);
                    group.made.clear();
                }
            }
        }));
        secondsInGuiThread([&] { menu.reset(); });
    }
}
BENCHMARK(BM_PlainQActions_DoUndo)->UseManualTime()->Unit(benchmark::kMillisecond);

// A menu whose entries carry identities 1000, 1001, ...
std::unique_ptr<QMenu> makeLargeMenu(int count)
{
    auto menu = std::make_unique<QMenu>();
    for (int i = 0; i < count; ++i)
        Gq_MenuItems::insertItem(menu.get(), QStringLiteral("Entry %1").arg(i), 1000 + i);
    return menu;
}

// Each update pass flips every entry's state, so that every call changes something on both sides.
void BM_GqMenuItems_UpdateEveryEntry(benchmark::State& state)
{
    const int count = int(state.range(0));
    std::unique_ptr<QMenu> menu;
    secondsInGuiThread([&] { menu = makeLargeMenu(count); });
    bool on = false;
    for (auto _ : state) {
        on = !on;
        state.SetIterationTime(secondsInGuiThread([&] {
            for (int i = 0; i < count; ++i) {
                Gq_MenuItems::setItemEnabled(menu.get(), 1000 + i, on);
                Gq_MenuItems::setItemChecked(menu.get(), 1000 + i, on);
            }
        }));
    }
    secondsInGuiThread([&] { menu.reset(); });
    state.SetComplexityN(count);
}
BENCHMARK(BM_GqMenuItems_UpdateEveryEntry)
    ->Apply(benchSizes::menuEntryCounts)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_PlainQActions_UpdateEveryEntry(benchmark::State& state)
{
    const int count = int(state.range(0));
    std::unique_ptr<QMenu> menu;
    secondsInGuiThread([&] { menu = makeLargeMenu(count); });
    bool on = false;
    for (auto _ : state) {
        on = !on;
        state.SetIterationTime(secondsInGuiThread([&] {
            const QList<QAction*> entries = menu->actions();
            for (QAction* entry : entries) {
                entry->setEnabled(on);
                if (on)
                    entry->setCheckable(true);
                entry->setChecked(on);
            }
        }));
    }
    secondsInGuiThread([&] { menu.reset(); });
    state.SetComplexityN(count);
}
BENCHMARK(BM_PlainQActions_UpdateEveryEntry)
    ->Apply(benchSizes::menuEntryCounts)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
