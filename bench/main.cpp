// SPDX-License-Identifier: BSD-3-Clause
// Runs the benchmarks on a worker thread while this thread runs the application's event loop, so that work
// handed to the GUI thread is served as in a real program. At the end it prints each library benchmark beside
// its plain-Qt counterpart with their ratio, and the growth of every benchmark run at several sizes.
//
//   gqbench [--scaling] [Google Benchmark options, e.g. --benchmark_filter=Settings --benchmark_repetitions=5]
//
// --scaling runs only the benchmarks that run at growing sizes (menus, tool bars, recent-file lists, menu
// updates), so that a cost growing faster than the size shows in one short run.

#include "BenchApplication.h"
#include "BenchSummary.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

int main(int argc, char** argv)
{
    // Taken out before the others see the command line.
    bool scaling = false;
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scaling") == 0)
            scaling = true;
        else
            arguments.push_back(argv[i]);
    }
    int argumentCount = int(arguments.size());
    arguments.push_back(nullptr);

    Gq_Application::setCmdArgs(argumentCount, arguments.data());
    BenchApplication app(argumentCount, arguments.data());
    // Benchmarks show and destroy their own top-level windows: the run ends when the benchmarks are done, not
    // when the last of those windows goes (the GUI thread would leave its loop and the runner would wait forever).
    QApplication::setQuitOnLastWindowClosed(false);

    // Keep the user's own settings out of the measurements.
    QTemporaryDir settingsDir;
    qputenv("XDG_CONFIG_HOME", settingsDir.path().toLocal8Bit());

    benchmark::Initialize(&argumentCount, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments.data()))
        return 1;

    BenchSummaryReporter reporter;
    std::thread runner([&reporter, scaling] {
        // The sized benchmarks are those with a size in their name ("BM_.../1000").
        if (scaling)
            benchmark::RunSpecifiedBenchmarks(&reporter, "/[0-9]");
        else
            benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.printSummary();
        benchmark::Shutdown();
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    const int result = app.exec();
    runner.join();
    return result;
}
