// SPDX-License-Identifier: BSD-3-Clause
// Menus and tool bars made from named commands through the command manager, beside the same menus and tool bars
// made from plain QActions, at 300, 1,000 and 5,000 commands. Both sides do the same work: an entry with icon,
// text and key (the key parsed beforehand on both sides, as the manager parses it when the command is defined),
// and a tool button with icon and text. Tool bars and menus are measured apart, so that the growth of either
// shows on its own.

#include "BenchApplication.h"
#include "BenchSizes.h"

#include <Gq_CmdManager.h>

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int entriesPerMenu = 30;

QString commandText(int i)
{
    return QStringLiteral("Command &%1").arg(i);
}

QString commandAccel(int i)
{
    // A key for every tenth command, as real menus have.
    return i % 10 == 0 ? QStringLiteral("Ctrl+Alt+%1").arg(QChar('A' + (i / 10) % 26)) : QString();
}

// The commands, defined once for all runs (the largest size), with their icon loaded.
const std::vector<int>& definedCommands()
{
    static const std::vector<int> ids = [] {
        std::vector<int> made;
        Gq_CmdManager* manager = Gq_CmdManager::getInstance();
        for (int i = 0; i < benchSizes::largestCommandCount; ++i) {
            const QByteArray name = "bench-command-" + QByteArray::number(i);
            made.push_back(manager->defineCmd(name.constData(), commandText(i), QStringLiteral("Status %1").arg(i),
                                              QStringLiteral("Tip %1").arg(i), commandAccel(i), true,
                                              "gq-cmd-file-open"));
        }
        return made;
    }();
    return ids;
}

struct PlainCommand
{
    QString text;
    QKeySequence keys;
};

const std::vector<PlainCommand>& plainCommands()
{
    static const std::vector<PlainCommand> commands = [] {
        std::vector<PlainCommand> made;
        for (int i = 0; i < benchSizes::largestCommandCount; ++i)
            made.push_back({commandText(i), QKeySequence(commandAccel(i))});
        return made;
    }();
    return commands;
}

QIcon commandIcon()
{
    return Gq_CmdManager::getInstance()->getIconSet(definedCommands().front());
}

void BM_GqCmdManager_BuildMenus(benchmark::State& state)
{
    const int count = int(state.range(0));
    secondsInGuiThread([] { definedCommands(); });
    timeEachIterationInGuiThread(state, [count] {
        QMainWindow window;
        Gq_CmdManager* manager = Gq_CmdManager::getInstance();
        const std::vector<int>& ids = definedCommands();
        QMenu* menu = nullptr;
        for (int i = 0; i < count; ++i) {
            if (i % entriesPerMenu == 0)
                menu = window.menuBar()->addMenu(QStringLiteral("Menu %1").arg(i / entriesPerMenu));
            manager->insertCmd(menu, ids[std::size_t(i)]);
        }
    });
    state.SetComplexityN(count);
}
BENCHMARK(BM_GqCmdManager_BuildMenus)->Apply(benchSizes::commandCounts)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PlainQActions_BuildMenus(benchmark::State& state)
{
    const int count = int(state.range(0));
    secondsInGuiThread([] {
        definedCommands();
        plainCommands();
    }); // the same icon, already loaded
    timeEachIterationInGuiThread(state, [count] {
        QMainWindow window;
        const QIcon icon = commandIcon();
        const std::vector<PlainCommand>& commands = plainCommands();
        QMenu* menu = nullptr;
        for (int i = 0; i < count; ++i) {
            if (i % entriesPerMenu == 0)
                menu = window.menuBar()->addMenu(QStringLiteral("Menu %1").arg(i / entriesPerMenu));
            QAction* action = menu->addAction(icon, commands[std::size_t(i)].text);
            if (!commands[std::size_t(i)].keys.isEmpty())
                action->setShortcut(commands[std::size_t(i)].keys);
        }
    });
    state.SetComplexityN(count);
}
BENCHMARK(BM_PlainQActions_BuildMenus)
    ->Apply(benchSizes::commandCounts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_GqCmdManager_BuildToolBar(benchmark::State& state)
{
    const int count = int(state.range(0));
    secondsInGuiThread([] { definedCommands(); });
    timeEachIterationInGuiThread(state, [count] {
        QMainWindow window;
        Gq_CmdManager* manager = Gq_CmdManager::getInstance();
        const std::vector<int>& ids = definedCommands();
        QToolBar* toolBar = window.addToolBar(QStringLiteral("Tools"));
        for (int i = 0; i < count; ++i)
            manager->insertCmd(toolBar, ids[std::size_t(i)]);
    });
    state.SetComplexityN(count);
}
BENCHMARK(BM_GqCmdManager_BuildToolBar)
    ->Apply(benchSizes::commandCounts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_PlainQToolBar_BuildToolBar(benchmark::State& state)
{
    const int count = int(state.range(0));
    secondsInGuiThread([] {
        definedCommands();
        plainCommands();
    });
    timeEachIterationInGuiThread(state, [count] {
        QMainWindow window;
        const QIcon icon = commandIcon();
        const std::vector<PlainCommand>& commands = plainCommands();
        QToolBar* toolBar = window.addToolBar(QStringLiteral("Tools"));
        for (int i = 0; i < count; ++i)
            toolBar->addAction(icon, commands[std::size_t(i)].text);
    });
    state.SetComplexityN(count);
}
BENCHMARK(BM_PlainQToolBar_BuildToolBar)
    ->Apply(benchSizes::commandCounts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
