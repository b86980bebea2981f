// SPDX-License-Identifier: BSD-3-Clause
// Command templates come from settings and desktop entries, documents from help maps and messages: whatever
// they hold, a document stays one argument and never becomes the program.

#include "help/Gq_DesktopAssociations.h"
#include "help/Gq_ExternalLauncher.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The input is the template, a NUL, and the document.
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype separator = input.indexOf('\0');
    const QString commandTemplate = QString::fromUtf8(separator < 0 ? input : input.left(separator));
    const QString document = separator < 0 ? QStringLiteral("https://h/a b\"c")
                                           : QString::fromUtf8(input.mid(separator + 1));

    const QStringList split = Gq_ExternalLauncher::splitCommand(commandTemplate);
    check(Gq_ExternalLauncher::splitCommand(Gq_ExternalLauncher::joinCommand(split)) == split);

    const QStringList composed = Gq_ExternalLauncher::composeArguments(commandTemplate, document);
    if (split.isEmpty() || split.first().contains(QStringLiteral("%1"))) {
        check(composed.isEmpty());
    } else {
        qsizetype placeholderAt = -1;
        for (qsizetype i = 0; i < split.size() && placeholderAt < 0; ++i) {
            if (split.at(i).contains(QStringLiteral("%1")))
                placeholderAt = i;
        }
        check(composed.first() == split.first());
        if (placeholderAt < 0) {
            check(composed == split + QStringList{document});
        } else {
            check(composed.size() == split.size());
            QString expected = split.at(placeholderAt);
            expected.replace(expected.indexOf(QStringLiteral("%1")), 2, document);
            check(composed.at(placeholderAt) == expected);
        }
    }
    Gq_DesktopAssociations::splitExec(commandTemplate);
    Gq_ExternalLauncher::isOpenableAddress(document);
    return 0;
}
