// SPDX-License-Identifier: BSD-3-Clause
// Help maps: reading a map of 10,000 sections beside reading the same file's lines with QFile, and 1,000
// availability queries (as menu updates make them) on a loaded map and on a missing one, beside as many look-ups
// in a QHash of the section names.

#include "BenchApplication.h"

#include <Gq_HelpManager.h>

#include "help/Gq_HelpMap.h"

#include <Port/TelvarPath.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

constexpr int sectionCount = 10000;
constexpr int queryCount = 1000;

// An installation with data/helpmap/bench.map: each section a topic with a type, a document and a title.
struct HelpInstallation
{
    HelpInstallation()
    {
        QDir().mkpath(root.path() + QStringLiteral("/data/helpmap"));
        QFile file(mapPath());
        if (!file.open(QIODevice::WriteOnly))
            return;
        for (int i = 0; i < sectionCount; ++i) {
            file.write(QStringLiteral("[topic Topic%1]\ntype=html\nfile=bench/page%1.htm#part\ntitle=Page %1\n\n")
                           .arg(i)
                           .toLatin1());
        }
    }
    QString mapPath() const { return root.path() + QStringLiteral("/data/helpmap/bench.map"); }

    QTemporaryDir root;
};

HelpInstallation& installation()
{
    static HelpInstallation instance;
    return instance;
}

void BM_GqHelpMap_Load10000Sections(benchmark::State& state)
{
    const QString path = installation().mapPath();
    for (auto _ : state) {
        Gq_HelpMap map;
        benchmark::DoNotOptimize(map.load(path));
    }
}
BENCHMARK(BM_GqHelpMap_Load10000Sections)->Unit(benchmark::kMillisecond);

void BM_QFile_ReadLines10000Sections(benchmark::State& state)
{
    const QString path = installation().mapPath();
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot read the map");
        QList<QByteArray> lines;
        while (!file.atEnd())
            lines << file.readLine().trimmed();
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_QFile_ReadLines10000Sections)->Unit(benchmark::kMillisecond);

// The queries run in the GUI thread, where the help manager lives.
void queryTopics(benchmark::State& state, const QString& helpFile)
{
    Port::TelvarPath::SetPaths({installation().root.path().toStdString()});
    Gq_HelpManager* help = nullptr;
    secondsInGuiThread([&] {
        // A missing map is reported once in a message box; nobody is there to close it, and closing the only
        // window would end the event loop that serves the benchmarks.
        QApplication::setQuitOnLastWindowClosed(false);
        static QTimer* closer = [] {
            auto* timer = new QTimer(qApp);
            QObject::connect(timer, &QTimer::timeout, [] {
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
            });
            timer->start(10);
            return timer;
        }();
        Q_UNUSED(closer);
        help = Gq_HelpManager::getInstance();
        help->isHelpTopicAvailable(helpFile, QStringLiteral("Topic1"));
    });
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([&] {
            for (int i = 0; i < queryCount; ++i)
                benchmark::DoNotOptimize(help->isHelpTopicAvailable(helpFile, QStringLiteral("Topic%1").arg(i * 7)));
        }));
    }
}

void BM_GqHelpManager_1000QueriesLoadedMap(benchmark::State& state)
{
    queryTopics(state, QStringLiteral("bench"));
}
BENCHMARK(BM_GqHelpManager_1000QueriesLoadedMap)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_GqHelpManager_1000QueriesMissingMap(benchmark::State& state)
{
    queryTopics(state, QStringLiteral("benchmissing"));
}
BENCHMARK(BM_GqHelpManager_1000QueriesMissingMap)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_QHash_1000Lookups(benchmark::State& state)
{
    QHash<QByteArray, int> sections;
    for (int i = 0; i < sectionCount; ++i)
        sections.insert("topic Topic" + QByteArray::number(i), i);
    for (auto _ : state) {
        for (int i = 0; i < queryCount; ++i)
            benchmark::DoNotOptimize(sections.contains("topic " + QStringLiteral("Topic%1").arg(i * 7).toUtf8()));
    }
}
BENCHMARK(BM_QHash_1000Lookups)->Unit(benchmark::kMicrosecond);

} // namespace
