// SPDX-License-Identifier: BSD-3-Clause
// Settings reads and writes through Gq_Settings against plain QSettings on the same file. The stores are used in
// the GUI thread only, so each iteration runs a batch of 1,000 operations there; the figure is the time of the
// batch.

#include "BenchApplication.h"

#include <Gq_Settings.h>

#include <QSettings>

#include <benchmark/benchmark.h>

namespace {

// Each timed iteration makes 1,000 reads from each of the two stores, or 1,000 writes. The keys
// cycle through the 64 prepared ones, so each key is hit about 15 or 16 times per batch (1000 / 64
// ≈ 15.6).
constexpr int batch = 1000;

// One settings object for the whole run, as a program keeps it; made and used in the GUI thread.
QSettings& plainSettings()
{
    // Built on the first call, which happens inside a GUI-thread lambda. The same object serves
    // every later iteration, so its construction stays out of the timed batches. Its organization
    // and scope are those Gq_Settings reports, so it opens the same file the stores write.
    static QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Gq_Settings::organizationName());
    return settings;
}

void prepareEntries()
{
    // Writes the integers 0 to 63 under Bench/Key0 to Bench/Key63 into both stores, so that every
    // read in the batches finds a value. The time this takes is discarded.
    secondsInGuiThread([] {
        Gq_Settings application("BenchApp");
        Gq_Settings library("Gq");
        for (int i = 0; i < 64; ++i) {
            application.writeEntry(QStringLiteral("Bench/Key%1").arg(i), i);
            library.writeEntry(QStringLiteral("Bench/Key%1").arg(i), i);
        }
    });
}

const QStringList& keys()
{
    // Built once and returned by reference, so the timed loops index a ready list instead of
    // formatting a key string for each operation.
    static const QStringList made = [] {
        QStringList list;
        for (int i = 0; i < 64; ++i)
            list << QStringLiteral("Bench/Key%1").arg(i);
        return list;
    }();
    return made;
}

void BM_GqSettings_ReadAlternatingStores(benchmark::State& state)
{
    prepareEntries();
    for (auto _ : state) {
        // Only the lambda's time counts, because the benchmark uses manual time. Both stores are
        // constructed inside it, so their construction is part of each batch's figure.
        state.SetIterationTime(secondsInGuiThread([] {
            const Gq_Settings application("BenchApp");
            const Gq_Settings library("Gq");
            for (int i = 0; i < batch; ++i) {
                // For non-negative i, i & 63 equals i % 64; for example, i = 70 picks Bench/Key6.
                const QString& key = keys().at(i & 63);
                benchmark::DoNotOptimize(application.readNumEntry(key));
                benchmark::DoNotOptimize(library.readNumEntry(key));
            }
        }));
    }
}
BENCHMARK(BM_GqSettings_ReadAlternatingStores)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_QSettings_ReadAlternatingStores(benchmark::State& state)
{
    prepareEntries();
    QString applicationPath;
    QString libraryPath;
    secondsInGuiThread([&] {
        // Each store's path plus '/' is worked out once, outside the timed loop. The plain reads
        // then address the entries stored under each store, for example path + "/Bench/Key5".
        applicationPath = Gq_Settings("BenchApp").getStorePath() + QLatin1Char('/');
        libraryPath = Gq_Settings("Gq").getStorePath() + QLatin1Char('/');
        // Flushes the default store before the plain QSettings reads begin, so that those reads
        // meet the entries written by prepareEntries.
        Gq_Settings().flush();
    });
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([&] {
            QSettings& qs = plainSettings();
            for (int i = 0; i < batch; ++i) {
                const QString& key = keys().at(i & 63);
                benchmark::DoNotOptimize(qs.value(applicationPath + key).toInt());
                benchmark::DoNotOptimize(qs.value(libraryPath + key).toInt());
            }
        }));
    }
}
BENCHMARK(BM_QSettings_ReadAlternatingStores)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_GqSettings_Write(benchmark::State& state)
{
    // Counts up across all iterations, so each write stores a value that the key does not already
    // hold.
    int value = 0;
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([&value] {
            Gq_Settings store("BenchApp");
            for (int i = 0; i < batch; ++i)
                benchmark::DoNotOptimize(store.writeEntry(keys().at(i & 63), ++value));
        }));
    }
}
BENCHMARK(BM_GqSettings_Write)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_QSettings_Write(benchmark::State& state)
{
    QString prefix;
    // Computes the same prefix the store uses, outside the timing, so the plain writes land on the
    // keys that BM_GqSettings_Write updates.
    secondsInGuiThread([&prefix] { prefix = Gq_Settings("BenchApp").getStorePath() + QLatin1Char('/'); });
    int value = 0;
    for (auto _ : state) {
        state.SetIterationTime(secondsInGuiThread([&] {
            QSettings& qs = plainSettings();
            for (int i = 0; i < batch; ++i) {
                qs.setValue(prefix + keys().at(i & 63), ++value);
                // Consumes status() after each write, so that the loop has an observable result as
                // the Gq side does with writeEntry's return value.
                benchmark::DoNotOptimize(qs.status());
            }
        }));
    }
}
BENCHMARK(BM_QSettings_Write)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
