// Settings reads and writes through Gq_Settings against plain QSettings on the same file.

#include <Gq_RecentFileList.h>
#include <Gq_Settings.h>

#include <QSettings>

#include <benchmark/benchmark.h>

namespace {

QSettings plainSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, Gq_Settings::organizationName());
}

void prepareEntries(Gq_Settings& first, Gq_Settings& second)
{
    for (int i = 0; i < 64; ++i) {
        first.writeEntry(QStringLiteral("Bench/Key%1").arg(i), i);
        second.writeEntry(QStringLiteral("Bench/Key%1").arg(i), i);
    }
}

void BM_GqSettings_ReadAlternatingStores(benchmark::State& state)
{
    Gq_Settings application("BenchApp");
    Gq_Settings library("Gq");
    prepareEntries(application, library);
    int i = 0;
    for (auto _ : state) {
        const QString key = QStringLiteral("Bench/Key%1").arg(i++ & 63);
        benchmark::DoNotOptimize(application.readNumEntry(key));
        benchmark::DoNotOptimize(library.readNumEntry(key));
    }
}
BENCHMARK(BM_GqSettings_ReadAlternatingStores);

void BM_QSettings_ReadAlternatingGroups(benchmark::State& state)
{
    Gq_Settings application("BenchApp");
    Gq_Settings library("Gq");
    prepareEntries(application, library);
    const QString applicationPath = application.getStorePath() + QLatin1Char('/');
    const QString libraryPath = library.getStorePath() + QLatin1Char('/');
    QSettings qs = plainSettings();
    application.initQSettings(qs, QString());
    qs.endGroup();
    int i = 0;
    for (auto _ : state) {
        const QString key = QStringLiteral("Bench/Key%1").arg(i++ & 63);
        benchmark::DoNotOptimize(qs.value(applicationPath + key).toInt());
        benchmark::DoNotOptimize(qs.value(libraryPath + key).toInt());
    }
}
BENCHMARK(BM_QSettings_ReadAlternatingGroups);

void BM_GqSettings_Write(benchmark::State& state)
{
    Gq_Settings store("BenchApp");
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.writeEntry(QStringLiteral("Bench/Write%1").arg(i & 1023), i));
        ++i;
    }
}
BENCHMARK(BM_GqSettings_Write);

void BM_QSettings_Write(benchmark::State& state)
{
    QSettings qs = plainSettings();
    const QString prefix = Gq_Settings("BenchApp").getStorePath() + QLatin1Char('/');
    int i = 0;
    for (auto _ : state) {
        qs.setValue(prefix + QStringLiteral("Bench/Write%1").arg(i & 1023), i);
        ++i;
    }
}
BENCHMARK(BM_QSettings_Write);

void BM_GqSettings_ReadRecentFileList(benchmark::State& state)
{
    Gq_Settings store("BenchApp");
    Gq_RecentFileList list(16);
    for (int i = 0; i < 16; ++i)
        list.push_front(QStringLiteral("/work/project/file%1.txt").arg(i));
    store.writeEntry("Bench Recent", list);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.readRecentFileListEntry("Bench Recent").size());
}
BENCHMARK(BM_GqSettings_ReadRecentFileList);

} // namespace
