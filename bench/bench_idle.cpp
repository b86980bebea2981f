// SPDX-License-Identifier: BSD-3-Clause
// An idle pass of many steps beside the same number of steps run as a chain of zero-time timers, the plain
// way to do work a piece per event-loop turn. And an idle update pass over a tool bar of 500 command buttons
// (each button's enabled and checked state set from its command's state when the pass starts, as a document
// program does) beside the same states set on a plain tool bar's actions from a zero-time timer.

#include "BenchApplication.h"

#include <Gq_CmdManager.h>
#include <Gq_ToolButton.h>

#include <QAction>
#include <QHash>
#include <QMainWindow>
#include <QTimer>
#include <QToolBar>

#include <benchmark/benchmark.h>

#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace {

constexpr int stepsPerPass = 1000;

// Each iteration hands the GUI thread a queued call that installs the step callback and requests
// an idle pass, then blocks on the promise. The callback keeps the pass going while step + 1 <
// 1000; at step 999 it fulfils the promise and returns false, ending the pass.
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
        // The benchmark thread sleeps here while the GUI thread runs the pass; UseRealTime makes
        // the wall time, event-loop turns included, the measure.
        finished.get_future().wait();
    }
    // Blocking, so the callback that captures a dead promise is cleared in the GUI thread before
    // the next benchmark starts.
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
        // The lambda captures itself by reference and reschedules itself. The queued first call
        // sets step to 1, and each timer adds one, so 999 timers follow; at step 1000 the promise
        // is fulfilled.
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

constexpr int toolButtonCount = 500;

// The commands' states of one update pass: every pass flips them, so every button changes.
struct CommandStates
{
    QHash<int, bool> enabled;
    QHash<int, bool> checked;
    // With on true every command is enabled and even-indexed ones checked. With on false, indices
    // divisible by 3 are disabled and none checked: i = 4 gives enabled true, checked true for on,
    // and enabled true, checked false for off.
    void flip(const std::vector<int>& ids, bool on)
    {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            enabled[ids[i]] = on || i % 3 != 0;
            checked[ids[i]] = on && i % 2 == 0;
        }
    }
};

const std::vector<int>& toolCommands()
{
    // Defines the 500 commands once, on first call, and keeps the ids defineCmd returns; both
    // tool-bar benchmarks reuse them.
    static const std::vector<int> ids = [] {
        std::vector<int> made;
        for (int i = 0; i < toolButtonCount; ++i) {
            const QByteArray name = "bench-tool-" + QByteArray::number(i);
            made.push_back(Gq_CmdManager::getInstance()->defineCmd(name.constData(), QStringLiteral("Tool %1").arg(i)));
        }
        return made;
    }();
    return ids;
}

// The buttons are built once in the GUI thread. Each iteration flips the states, connects a
// handler to idleLoopStarted, and then times only the queued idle request up to the handler's
// promise.
void BM_GqIdlePass_Update500ToolButtons(benchmark::State& state)
{
    std::unique_ptr<QMainWindow> window;
    std::vector<Gq_ToolButton*> buttons;
    CommandStates states;
    QMetaObject::Connection updater;
    secondsInGuiThread([&] {
        window = std::make_unique<QMainWindow>();
        QToolBar* toolBar = window->addToolBar(QStringLiteral("Tools"));
        for (int id : toolCommands()) {
            Gq_ToolButton* button = Gq_CmdManager::getInstance()->insertCmd(toolBar, id);
            // Without this, setChecked in the update would have no effect.
            button->setCheckable(true);
            buttons.push_back(button);
        }
    });
    // Alternates per iteration so each pass sets different states from the last.
    bool on = false;
    for (auto _ : state) {
        on = !on;
        std::promise<void> finished;
        secondsInGuiThread([&] {
            states.flip(toolCommands(), on);
            // The pass's update: what a document main frame does when the idle pass starts.
            updater = QObject::connect(BenchApplication::instance(), &Gq_Application::idleLoopStarted, [&] {
                for (Gq_ToolButton* button : buttons) {
                    // value() yields false for an id missing from the hash.
                    button->setEnabled(states.enabled.value(button->getCmdId()));
                    button->setChecked(states.checked.value(button->getCmdId()));
                }
                // Disconnects itself, so the handler runs once and the next iteration's connection
                // is the only one.
                QObject::disconnect(updater);
                finished.set_value();
            });
        });
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(
            BenchApplication::instance(), [] { BenchApplication::instance()->requestIdleProcessing(); },
            Qt::QueuedConnection);
        finished.get_future().wait();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    // The window is destroyed in the GUI thread, where it was made.
    secondsInGuiThread([&] { window.reset(); });
}
BENCHMARK(BM_GqIdlePass_Update500ToolButtons)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same flip and timing as the idle-pass version, but the states go straight onto QActions,
// paired with their ids, from a zero-time timer started by a queued call.
void BM_PlainZeroTimer_Update500ToolButtons(benchmark::State& state)
{
    std::unique_ptr<QMainWindow> window;
    std::vector<std::pair<int, QAction*>> actions;
    CommandStates states;
    secondsInGuiThread([&] {
        window = std::make_unique<QMainWindow>();
        QToolBar* toolBar = window->addToolBar(QStringLiteral("Tools"));
        for (int id : toolCommands()) {
            QAction* action = toolBar->addAction(QStringLiteral("Tool %1").arg(id));
            action->setCheckable(true);
            actions.emplace_back(id, action);
        }
    });
    bool on = false;
    for (auto _ : state) {
        on = !on;
        // Flipping runs in the GUI thread, outside the timed span.
        secondsInGuiThread([&] { states.flip(toolCommands(), on); });
        std::promise<void> finished;
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(
            BenchApplication::instance(),
            [&] {
                QTimer::singleShot(0, BenchApplication::instance(), [&] {
                    for (const auto& [id, action] : actions) {
                        action->setEnabled(states.enabled.value(id));
                        action->setChecked(states.checked.value(id));
                    }
                    finished.set_value();
                });
            },
            Qt::QueuedConnection);
        finished.get_future().wait();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    secondsInGuiThread([&] { window.reset(); });
}
BENCHMARK(BM_PlainZeroTimer_Update500ToolButtons)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
