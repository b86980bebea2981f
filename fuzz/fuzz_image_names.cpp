// SPDX-License-Identifier: BSD-3-Clause
// Image names, which programs take from command tables and settings: a name finds an image inside the
// installation's image folder or none, and never reaches a file outside it.

#include "gqfuzz_fixture.h"

#include <Gq_ImageManager.h>
#include <Port/TelvarPath.h>

#include <QDir>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The installed image is 5 pixels wide; images outside the image folder are 7 pixels wide, and finding one of them
// is a finding.
constexpr int outsideWidth = 7;

void writeImage(const QString& fileName, int width)
{
    QImage image(width, width, QImage::Format_RGB32);
    image.fill(Qt::red);
    if (!image.save(fileName))
        std::abort();
}

void setUpInstallation()
{
    GqFuzz::application();
    const QString scratch = GqFuzz::scratchFolder();
    const QString root = scratch + QStringLiteral("/install");
    QDir().mkpath(root + QStringLiteral("/data/images"));
    QDir().mkpath(root + QStringLiteral("/data/other"));
    writeImage(root + QStringLiteral("/data/images/inside.png"), 5);
    writeImage(root + QStringLiteral("/data/other/secret.png"), outsideWidth);
    writeImage(root + QStringLiteral("/data/secret.png"), outsideWidth);
    writeImage(scratch + QStringLiteral("/secret.png"), outsideWidth);
    Port::TelvarPath::SetPaths({root.toStdString()});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = (setUpInstallation(), true);
    Q_UNUSED(ready);
    const QString name = GqFuzz::textOf(data, size);

    if (Gq_ImageManager::loadTelvarImage(name).width() == outsideWidth)
        std::abort();
    if (Gq_ImageManager::getInstance()->getOrLoadImage(name).width() == outsideWidth)
        std::abort();
    if (Gq_ImageManager::getInstance()->getOrLoadCachedPixmap(name).width() == outsideWidth)
        std::abort();
    return 0;
}
