// SPDX-License-Identifier: BSD-3-Clause
// Long recent-file lists: filled one file at a time, read from the settings file and written to it, beside the
// plain Qt way of keeping such a list (a QStringList with a hash of normalized names, QSettings entries File1,
// File2, ...). The lists are far longer than real ones so that a cost growing with the square of the length
// shows plainly; the application's list is read at every start-up.

#include "BenchApplication.h"
#include "BenchSizes.h"

#include <Gq_RecentFileList.h>
#include <Gq_Settings.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

QString fileName(int i)
{
    return QStringLiteral("/work/project%1/sources/../data/file%2.txt").arg(i % 7).arg(i);
}

QString plainNormalized(const QString& name)
{
    return QDir::cleanPath(QFileInfo(name).absoluteFilePath());
}

// The plain counterpart of the library's list: most recent first, each file once.
struct PlainRecentFiles
{
    void pushBack(const QString& name)
    {
        const QString normalized = plainNormalized(name);
        if (known.contains(normalized))
            files.removeOne(normalized);
        else
            known.insert(normalized);
        files.append(normalized);
    }
    void pushFront(const QString& name)
    {
        const QString normalized = plainNormalized(name);
        if (known.contains(normalized))
            files.removeOne(normalized);
        else
            known.insert(normalized);
        files.prepend(normalized);
    }

    QStringList files;
    QSet<QString> known;
};

// One settings object for the whole run, as a program keeps it; made and used in the GUI thread.
QSettings& plainSettings()
{
    static QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Gq_Settings::organizationName());
    return settings;
}

QString listKey(int count)
{
    return QStringLiteral("Bench Recent %1").arg(count);
}

void BM_GqRecentFileList_AddOneByOne(benchmark::State& state)
{
    const int count = int(state.range(0));
    timeEachIterationInGuiThread(state, [count] {
        Gq_RecentFileList list(static_cast<unsigned int>(count));
        for (int i = 0; i < count; ++i)
            list.push_front(fileName(i));
        benchmark::DoNotOptimize(list.size());
    });
    state.SetComplexityN(count);
}
BENCHMARK(BM_GqRecentFileList_AddOneByOne)
    ->Apply(benchSizes::recentFileCounts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_PlainStringList_AddOneByOne(benchmark::State& state)
{
    const int count = int(state.range(0));
    timeEachIterationInGuiThread(state, [count] {
        PlainRecentFiles list;
        for (int i = 0; i < count; ++i)
            list.pushFront(fileName(i));
        benchmark::DoNotOptimize(list.files.size());
    });
    state.SetComplexityN(count);
}
BENCHMARK(BM_PlainStringList_AddOneByOne)
    ->Apply(benchSizes::recentFileCounts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Stores a list of the size once, for the read benchmarks of both sides.
void storeList(int count)
{
    secondsInGuiThread([count] {
        Gq_RecentFileList list(static_cast<unsigned int>(count));
        for (int i = 0; i < count; ++i)
            list.push_back(fileName(i));
        Gq_Settings("BenchApp").writeEntry(listKey(count), list);
    });
}

void BM_GqSettings_ReadRecentFileList(benchmark::State& state)
{
    const int count = int(state.range(0));
    storeList(count);
    timeEachIterationInGuiThread(state, [count] {
        benchmark::DoNotOptimize(Gq_Settings("BenchApp").readRecentFileListEntry(listKey(count)).size());
    });
    state.SetComplexityN(count);
}
BENCHMARK(BM_GqSettings_ReadRecentFileList)
    ->Apply(benchSizes::recentFileCounts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

long long trailingNumber(const QString& name)
{
    qsizetype start = name.size();
    while (start > 0 && name.at(start - 1).isDigit())
        --start;
    return QStringView(name).mid(start).toLongLong();
}

void BM_PlainQSettings_ReadRecentFileList(benchmark::State& state)
{
    const int count = int(state.range(0));
    storeList(count);
    timeEachIterationInGuiThread(state, [count] {
        QSettings& qs = plainSettings();
        qs.beginGroup(Gq_Settings("BenchApp").getStorePath() + QLatin1Char('/') + listKey(count));
        QStringList names = qs.childKeys();
        std::stable_sort(names.begin(), names.end(),
                         [](const QString& a, const QString& b) { return trailingNumber(a) < trailingNumber(b); });
        PlainRecentFiles list;
        for (const QString& name : std::as_const(names)) {
            const QString file = qs.value(name).toString();
            if (!file.isEmpty() && !list.known.contains(plainNormalized(file)))
                list.pushBack(file);
        }
        qs.endGroup();
        benchmark::DoNotOptimize(list.files.size());
    });
    state.SetComplexityN(count);
}
BENCHMARK(BM_PlainQSettings_ReadRecentFileList)
    ->Apply(benchSizes::recentFileCounts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_GqSettings_WriteRecentFileList(benchmark::State& state)
{
    const int count = int(state.range(0));
    Gq_RecentFileList list(static_cast<unsigned int>(count));
    for (int i = 0; i < count; ++i)
        list.push_back(fileName(i));
    timeEachIterationInGuiThread(state, [count, &list] {
        benchmark::DoNotOptimize(Gq_Settings("BenchApp").writeEntry(listKey(count) + QStringLiteral(" W"), list));
    });
    state.SetComplexityN(count);
}
BENCHMARK(BM_GqSettings_WriteRecentFileList)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PlainQSettings_WriteRecentFileList(benchmark::State& state)
{
    const int count = int(state.range(0));
    QStringList files;
    for (int i = 0; i < count; ++i)
        files.append(plainNormalized(fileName(i)));
    timeEachIterationInGuiThread(state, [count, &files] {
        QSettings& qs = plainSettings();
        const QString group = Gq_Settings("BenchApp").getStorePath() + QLatin1Char('/') + listKey(count)
            + QStringLiteral(" P");
        qs.remove(group);
        for (int i = 0; i < files.size(); ++i)
            qs.setValue(group + QStringLiteral("/File%1").arg(i + 1), files.at(i));
    });
    state.SetComplexityN(count);
}
BENCHMARK(BM_PlainQSettings_WriteRecentFileList)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
