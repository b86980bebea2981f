// Menus and a tool bar made from a few hundred named commands through the command manager, beside the same
// menus and tool bar made from plain QActions.

#include "BenchApplication.h"

#include <Gq_CmdManager.h>

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int menuCount = 10;
constexpr int entriesPerMenu = 30;
constexpr int commandCount = menuCount * entriesPerMenu;

QString commandText(int i)
{
    return QStringLiteral("Command &%1").arg(i);
}

QString commandAccel(int i)
{
    // A key for every tenth command, as real menus have.
    return i % 10 == 0 ? QStringLiteral("Ctrl+Alt+%1").arg(QChar('A' + (i / 10) % 26)) : QString();
}

const std::vector<int>& definedCommands()
{
    static const std::vector<int> ids = [] {
        std::vector<int> made;
        Gq_CmdManager* manager = Gq_CmdManager::getInstance();
        for (int i = 0; i < commandCount; ++i) {
            const QByteArray name = "bench-command-" + QByteArray::number(i);
            made.push_back(manager->defineCmd(name.constData(), commandText(i), QStringLiteral("Status %1").arg(i),
                                              QStringLiteral("Tip %1").arg(i), commandAccel(i), true,
                                              "gq-cmd-file-open"));
        }
        return made;
    }();
    return ids;
}

void BM_GqCmdManager_BuildMenusAndToolBar(benchmark::State& state)
{
    secondsInGuiThread([] { definedCommands(); });
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([] {
            QMainWindow window;
            Gq_CmdManager* manager = Gq_CmdManager::getInstance();
            const std::vector<int>& ids = definedCommands();
            for (int m = 0; m < menuCount; ++m) {
                QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Menu %1").arg(m));
                for (int e = 0; e < entriesPerMenu; ++e)
                    manager->insertCmd(menu, ids[std::size_t(m * entriesPerMenu + e)]);
            }
            QToolBar* toolBar = window.addToolBar(QStringLiteral("Tools"));
            for (int id : ids)
                manager->insertCmd(toolBar, id);
        }));
    }
}
BENCHMARK(BM_GqCmdManager_BuildMenusAndToolBar)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PlainQActions_BuildMenusAndToolBar(benchmark::State& state)
{
    secondsInGuiThread([] { definedCommands(); }); // the same icons, already loaded
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([] {
            QMainWindow window;
            const QIcon icon = Gq_CmdManager::getInstance()->getIconSet(definedCommands().front());
            for (int m = 0; m < menuCount; ++m) {
                QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Menu %1").arg(m));
                for (int e = 0; e < entriesPerMenu; ++e) {
                    const int i = m * entriesPerMenu + e;
                    QAction* action = menu->addAction(icon, commandText(i));
                    action->setShortcut(QKeySequence(commandAccel(i)));
                    action->setStatusTip(QStringLiteral("Status %1").arg(i));
                }
            }
            QToolBar* toolBar = window.addToolBar(QStringLiteral("Tools"));
            for (int i = 0; i < commandCount; ++i) {
                QAction* action = toolBar->addAction(icon, commandText(i));
                action->setToolTip(QStringLiteral("Tip %1").arg(i));
            }
        }));
    }
}
BENCHMARK(BM_PlainQActions_BuildMenusAndToolBar)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
