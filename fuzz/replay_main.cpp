// SPDX-License-Identifier: BSD-3-Clause
// Runs a fuzz target over files, for compilers without a fuzzing engine and for the test suite's replay of the
// seed corpus: replay_<target> [--max-seconds-per-input SECONDS] FILE_OR_FOLDER...
// Each input's time is measured; an input slower than the limit fails the replay, so that an input that once
// froze the program keeps being checked.

#include "gqfuzz_fixture.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

struct Replay
{
    double maxSeconds = 0; // no limit
    int inputs = 0;
    int failures = 0;
    double slowestSeconds = 0;
    QString slowestInput;

    void run(const QString& path)
    {
        ++inputs;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            ++failures;
            return;
        }
        const QByteArray data = file.readAll();
        QElapsedTimer timer;
        timer.start();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size()));
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (seconds > slowestSeconds) {
            slowestSeconds = seconds;
            slowestInput = path;
        }
        if (maxSeconds > 0 && seconds > maxSeconds) {
            std::fprintf(stderr, "%s took %.3f s, more than %.3f s\n", qPrintable(path), seconds, maxSeconds);
            ++failures;
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    Replay replay;
    // Made before any input is timed: starting the application is not the inputs' cost.
    GqFuzz::application();
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--max-seconds-per-input") && i + 1 < argc) {
            replay.maxSeconds = QString::fromLocal8Bit(argv[++i]).toDouble();
            continue;
        }
        if (QFileInfo(argument).isDir()) {
            QDirIterator files(argument, QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext())
                replay.run(files.next());
        } else {
            replay.run(argument);
        }
    }
    GqFuzz::tearDown();
    std::printf("replayed %d inputs, slowest %.3f s (%s)\n", replay.inputs, replay.slowestSeconds,
                qPrintable(replay.slowestInput));
    return replay.failures == 0 && replay.inputs > 0 ? 0 : 1;
}
