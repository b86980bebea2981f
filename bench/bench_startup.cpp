// Process start to the main window first shown: a main frame built on the library beside a QMainWindow with
// the same menus and tool bar built by hand. Each iteration starts the probe program afresh.

#include <QProcess>
#include <QProcessEnvironment>

#include <benchmark/benchmark.h>

namespace {

void runProbe(benchmark::State& state, const char* mode)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TVR_INSTALL_DIRS"), QStringLiteral(GQ_SOURCE_DIR));
    for (auto _ : state) {
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(GQ_STARTUP_PROBE), {QString::fromLatin1(mode), QStringLiteral("nosplash")});
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
            state.SkipWithError("the probe program failed");
            return;
        }
    }
}

void BM_ProcessStartToFirstShow_GqMainFrame(benchmark::State& state)
{
    runProbe(state, "gq");
}
BENCHMARK(BM_ProcessStartToFirstShow_GqMainFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ProcessStartToFirstShow_PlainMainWindow(benchmark::State& state)
{
    runProbe(state, "plain");
}
BENCHMARK(BM_ProcessStartToFirstShow_PlainMainWindow)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
