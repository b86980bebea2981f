// Runs the benchmarks on a worker thread while this thread runs the application's event loop, so that work
// handed to the GUI thread is served as in a real program.
//
//   gqbench [Google Benchmark options, e.g. --benchmark_filter=Settings]

#include "BenchApplication.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <thread>

int main(int argc, char** argv)
{
    Gq_Application::setCmdArgs(argc, argv);
    BenchApplication app(argc, argv);

    // Keep the user's own settings out of the measurements.
    QTemporaryDir settingsDir;
    qputenv("XDG_CONFIG_HOME", settingsDir.path().toLocal8Bit());

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    std::thread runner([] {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    const int result = app.exec();
    runner.join();
    return result;
}
