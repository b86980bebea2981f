// SPDX-License-Identifier: BSD-3-Clause
// Help map files come with installations and may be damaged or hand-edited: reading one may not crash or hang,
// and what it reads must keep the reader's promises about names and values.

#include "help/Gq_HelpMap.h"

#include <Port/TelvarPath.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool hasBlankAtEnds(const QByteArray& text)
{
    return !text.isEmpty()
        && (text.front() == ' ' || text.front() == '\t' || text.back() == ' ' || text.back() == '\t');
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Includes are looked up in a root that does not exist, so only the input itself is read.
    static const bool rootsSet = [] {
        Port::TelvarPath::SetPaths({"/nonexistent/gq-fuzz-root"});
        return true;
    }();
    (void)rootsSet;

    const QByteArray contents(reinterpret_cast<const char*>(data), qsizetype(size));
    Gq_HelpMap map;
    check(map.loadData(contents, QStringLiteral("/nonexistent/gq-fuzz-root/data/helpmap/fuzz.map")));
    for (const QByteArray& name : map.sectionNames()) {
        check(!hasBlankAtEnds(name) && !name.contains('\t') && !name.contains("  ") && !name.contains('[')
              && !name.contains(']'));
        const Gq_HelpMapEntry* entry = map.entry(name);
        check(entry != nullptr);
        for (const QList<QByteArray>* values : {&entry->files, &entry->titles}) {
            for (const QByteArray& value : *values)
                check(!value.isEmpty() && !hasBlankAtEnds(value));
        }
        check(!entry->type.contains(' ') && !entry->type.contains('\t') && !entry->type.contains('='));
        // A section is found under its own name, whatever the blanks of the id.
        check(map.hasEntry(QString::fromUtf8(name)) || QString::fromUtf8(name).toUtf8() != name);
    }
    const QString id = QString::fromUtf8(contents.left(64));
    map.hasTopic(id);
    map.hasIndex(id);
    return 0;
}
