// SPDX-License-Identifier: BSD-3-Clause
// Recent-file entries, one per line of the input, as a settings file holds them: the list stays within its
// bounds, holds each file once, finds what was just added and reads back from the settings as it was written.

#include "gqfuzz_fixture.h"

#include <Gq_Application.h>
#include <Gq_RecentFileList.h>
#include <Gq_Settings.h>

#include <QSet>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Gq_Settings* settings = GqFuzz::application().getSettings();
    const QStringList entries = GqFuzz::textOf(data, size).split(QLatin1Char('\n'));

    Gq_RecentFileList list(4);
    for (const QString& entry : entries) {
        list.push_front(entry);
        if (!entry.isEmpty() && !list.contains(entry))
            std::abort();
        if (list.size() > list.capacity())
            std::abort();
    }
    const QStringList held = list.toStringList();
    if (QSet<QString>(held.cbegin(), held.cend()).size() != held.size())
        std::abort();

    // Entries as another version may have stored them: any names, in any number.
    const QString key = QStringLiteral("Fuzz Recent");
    settings->removeEntry(key);
    for (qsizetype i = 0; i < entries.size() && i < 16; ++i)
        settings->writeEntry(key + QStringLiteral("/File%1").arg(i + 1), entries.at(i));
    const Gq_RecentFileList read = settings->readRecentFileListEntry(key);
    const QStringList readNames = read.toStringList();
    if (QSet<QString>(readNames.cbegin(), readNames.cend()).size() != readNames.size())
        std::abort();

    if (settings->writeEntry(key, list) && settings->readRecentFileListEntry(key).toStringList() != held)
        std::abort();
    return 0;
}
