// SPDX-License-Identifier: BSD-3-Clause
// The installation's version.ini, which names the product and its version: any content gives some values, and
// the settings path made from them stays a path of groups inside the program's own settings.

#include "gqfuzz_fixture.h"

#include <Gq_Settings.h>
#include <Port/TelvarPath.h>
#include <Port/Version.h>

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString root = [] {
        GqFuzz::application();
        const QString folder = GqFuzz::scratchFolder() + QStringLiteral("/install");
        QDir().mkpath(folder + QStringLiteral("/data"));
        return folder;
    }();
    QFile file(root + QStringLiteral("/data/version.ini"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    Port::TelvarPath::SetPaths({root.toStdString()});
    Port::Version::reset();
    for (const char* key : {"version", "product", "pdfViewer", ""})
        Port::Version::getValue(key);

    for (const bool productSpecific : {false, true}) {
        const Gq_Settings settings("fuzz", productSpecific, true);
        const QString path = settings.getStorePath();
        if (path.isEmpty())
            std::abort();
    }
    return 0;
}
