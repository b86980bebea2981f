// SPDX-License-Identifier: BSD-3-Clause
// Process start to the main window first shown, and process start to its end after the window is closed again:
// a main frame built on the library beside a QMainWindow with the same menus and tool bar built by hand. Each
// iteration starts the probe program afresh; on the way out both sides save the same settings (see
// startup_probe.cpp).

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

enum class Until { FirstShow, Exit };

void runProbe(benchmark::State& state, const char* mode, Until until)
{
    // A fresh settings folder per run, so that each side starts without settings and saves them in full.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TVR_INSTALL_DIRS"), QStringLiteral(GQ_SOURCE_DIR));
    for (auto _ : state) {
        QTemporaryDir settingsDir;
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settingsDir.path());
        QProcess probe;
        probe.setProcessEnvironment(environment);
        QElapsedTimer timer;
        timer.start();
        probe.start(QStringLiteral(GQ_STARTUP_PROBE), {QString::fromLatin1(mode), QStringLiteral("nosplash")});
        qint64 shownAfter = -1;
        while (shownAfter < 0 && probe.waitForReadyRead(30000)) {
            if (probe.readAll().contains("shown"))
                shownAfter = timer.nsecsElapsed();
        }
        const bool finished = probe.waitForFinished(30000);
        const qint64 exitedAfter = timer.nsecsElapsed();
        if (shownAfter < 0 || !finished || probe.exitCode() != 0) {
            state.SkipWithError("the probe program failed");
            return;
        }
        state.SetIterationTime(double(until == Until::FirstShow ? shownAfter : exitedAfter) / 1e9);
    }
}

void BM_GqMainFrame_ProcessStartToFirstShow(benchmark::State& state)
{
    runProbe(state, "gq", Until::FirstShow);
}
BENCHMARK(BM_GqMainFrame_ProcessStartToFirstShow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PlainMainWindow_ProcessStartToFirstShow(benchmark::State& state)
{
    runProbe(state, "plain", Until::FirstShow);
}
BENCHMARK(BM_PlainMainWindow_ProcessStartToFirstShow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GqMainFrame_ProcessStartToExit(benchmark::State& state)
{
    runProbe(state, "gq", Until::Exit);
}
BENCHMARK(BM_GqMainFrame_ProcessStartToExit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PlainMainWindow_ProcessStartToExit(benchmark::State& state)
{
    runProbe(state, "plain", Until::Exit);
}
BENCHMARK(BM_PlainMainWindow_ProcessStartToExit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
