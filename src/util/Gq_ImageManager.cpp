// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ImageManager.h"

#include <Port/FileName.h>
#include <Port/Port_Env.h>

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <QPixmapCache>

#include <algorithm>
#include <climits>
#include <string>

namespace {

// Names come from programs and command names; one with a path in it could reach files outside the images
// directory.
bool isPlainImageName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1String(".."));
}

const char* formatOfFile(const std::string& fileName)
{
    const QString extension = QString::fromStdString(Port::FileName(fileName).GetExt()).toLower();
    if (extension == QLatin1String("png"))
        return "PNG";
    if (extension == QLatin1String("xpm"))
        return "XPM";
    if (extension == QLatin1String("bmp"))
        return "BMP";
    return nullptr;
}

QImage loadInstalledImage(const std::string& path, const std::string& base, const std::string& extension)
{
    const std::string found = Port_Env::GetDataFileName(Port::FileName(path, base, extension).GetFullName());
    QImage image;
    if (!found.empty())
        image.load(QFile::decodeName(QByteArray::fromStdString(found)), formatOfFile(found));
    return image;
}

// The library's own images are compiled in under ":/gq/data" as well, found after every installation: a
// program then shows them whether it runs from an installation, a moved one or a build tree.
QImage loadShippedImage(const std::string& path, const std::string& base, const std::string& extension)
{
    const std::string relative = Port::FileName(path, base, extension).GetFullName();
    const QString resource = QLatin1String(":/gq/data/") + QString::fromStdString(relative);
    QImage image;
    if (QFile::exists(resource))
        image.load(resource, formatOfFile(relative));
    return image;
}

QPixmap pixmapWithTopLeftTransparency(const QImage& image)
{
    if (image.hasAlphaChannel())
        return QPixmap::fromImage(image);
    return Gq_ImageManager::createPixmapWithMaskWithPoint(image, QPoint(0, 0));
}

} // namespace

class Gq_ImageManagerPrivate
{
public:
    // Keyed by lower-cased name.
    QHash<QString, QImage> images;
    quint64 changes = 0;
};

Gq_ImageManager::Gq_ImageManager()
    : d(std::make_unique<Gq_ImageManagerPrivate>())
{
}

Gq_ImageManager::~Gq_ImageManager() = default;

Gq_ImageManager* Gq_ImageManager::getInstance()
{
    static Gq_ImageManager instance;
    return &instance;
}

QImage Gq_ImageManager::getImage(const QString& name) const
{
    return d->images.value(name.toLower());
}

void Gq_ImageManager::addImage(const QString& name, const QImage& image)
{
    d->images.insert(name.toLower(), image);
    ++d->changes;
}

quint64 Gq_ImageManager::changeCount() const
{
    return d->changes;
}

void Gq_ImageManager::addImages(const Embed* records, unsigned int recordSize)
{
    if (records == nullptr || recordSize != sizeof(Embed))
        return;
    for (const Embed* record = records; record->size != 0; ++record) {
        if (record->data == nullptr || record->name == nullptr || record->size > unsigned(INT_MAX))
            continue;
        const QImage image = QImage::fromData(record->data, int(record->size));
        if (!image.isNull())
            addImage(QString::fromUtf8(record->name), image);
    }
}

QImage Gq_ImageManager::getOrLoadImage(const QString& name)
{
    QImage image = getImage(name);
    if (image.isNull()) {
        image = loadTelvarImage(name);
        // Caching what the installation holds changes no icon, which already looks there itself.
        if (!image.isNull())
            d->images.insert(name.toLower(), image);
    }
    return image;
}

QPixmap Gq_ImageManager::getOrLoadCachedPixmap(const QString& name)
{
    // Prefixed so that an image name cannot collide with the keys Qt and programs put into the shared cache;
    // lower-cased because image names ignore case.
    const QString key = QLatin1String("gq-image:") + name.toLower();
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const QImage image = getOrLoadImage(name);
    if (!image.isNull())
        pixmap = pixmapWithTopLeftTransparency(image);
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QImage Gq_ImageManager::loadTelvarImage(const QString& name)
{
    static const char* const extensions[] = {"png", "xpm", "bmp", nullptr};
    return loadTelvarImage(name, "images", extensions);
}

QImage Gq_ImageManager::loadTelvarImage(const QString& name, const char* directory, const char* const extensions[])
{
    if (!isPlainImageName(name) || extensions == nullptr)
        return QImage();
    const std::string path = directory ? directory : "";
    const std::string base = QFile::encodeName(name).toStdString();
    // The cache ignores case but Linux file names do not, so a name asked for as "Open" still finds open.png.
    const std::string lowerBase = QFile::encodeName(name.toLower()).toStdString();
    for (const auto load : {&loadInstalledImage, &loadShippedImage}) {
        for (const char* const* extension = extensions; *extension != nullptr; ++extension) {
            QImage image = load(path, base, *extension);
            if (image.isNull() && lowerBase != base)
                image = load(path, lowerBase, *extension);
            if (!image.isNull())
                return image;
        }
    }
    return QImage();
}

QBitmap Gq_ImageManager::createEmptyMask(const QSize& size)
{
    QBitmap mask(size);
    mask.clear();
    return mask;
}

QBitmap Gq_ImageManager::createMaskWithColor(const QImage& image, const QColor& color)
{
    if (image.isNull())
        return QBitmap();
    // QImage's MaskInColor marks the matching pixels with white, which is the transparent colour of a bitmap.
    return QBitmap::fromImage(
        image.convertToFormat(QImage::Format_RGB32).createMaskFromColor(color.rgb(), Qt::MaskInColor));
}

QBitmap Gq_ImageManager::createMaskWithPoint(const QImage& image, const QPoint& point)
{
    if (!image.valid(point))
        return QBitmap();
    // The colour is read at the depth the mask is made at, so that it matches the pixels it came from.
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    return createMaskWithColor(opaque, QColor::fromRgb(opaque.pixel(point)));
}

QPixmap Gq_ImageManager::createPixmapWithMaskWithColor(const QImage& image, const QColor& color)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    if (!pixmap.isNull())
        pixmap.setMask(createMaskWithColor(image, color));
    return pixmap;
}

QPixmap Gq_ImageManager::createPixmapWithMaskWithPoint(const QImage& image, const QPoint& point)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    const QBitmap mask = createMaskWithPoint(image, point);
    if (!pixmap.isNull() && !mask.isNull())
        pixmap.setMask(mask);
    return pixmap;
}

QImage Gq_ImageManager::createDisabledImage(const QImage& image, const QPalette* palette)
{
    if (image.isNull())
        return QImage();
    const QPalette& colours = palette ? *palette : QGuiApplication::palette();
    const QRgb background = colours.color(QPalette::Disabled, QPalette::Window).rgb();
    const QRgb foreground = colours.color(QPalette::Disabled, QPalette::WindowText).rgb();
    const QRgb highlight = qRgb(255, 255, 255);

    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage result(source.size(), QImage::Format_ARGB32);
    result.fill(background);
    const int width = source.width();
    const int height = source.height();

    int lightest = 0;
    for (int y = 0; y < height; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(in[x]) == 0)
                continue;
            const int grey = int(0.3 * qRed(in[x]) + 0.59 * qGreen(in[x]) + 0.11 * qBlue(in[x]));
            out[x] = qRgb(grey, grey, grey);
            lightest = std::max(lightest, grey);
        }
    }

    // Only the pixels visible in the source are split into foreground and background: a dark palette's
    // window colour can lie below the threshold, and the untouched ground would then become one solid
    // foreground square.
    // A glyph of a single colour has no pixel below the threshold and would vanish; it is drawn whole in the
    // foreground colour instead.
    const double threshold = 0.75 * lightest;
    bool anyForeground = false;
    for (int y = 0; y < height; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(in[x]) == 0)
                continue;
            out[x] = qRed(out[x]) <= threshold ? foreground : background;
            anyForeground = anyForeground || out[x] == foreground;
        }
    }
    if (!anyForeground) {
        for (int y = 0; y < height; ++y) {
            const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(y));
            for (int x = 0; x < width; ++x) {
                if (qAlpha(in[x]) != 0)
                    out[x] = foreground;
            }
        }
    }

    for (int y = 0; y < height - 1; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        QRgb* below = reinterpret_cast<QRgb*>(result.scanLine(y + 1));
        for (int x = 0; x < width - 1; ++x) {
            if (line[x] != foreground)
                continue;
            if (line[x + 1] == background)
                line[x + 1] = highlight;
            if (below[x] == background)
                below[x] = highlight;
        }
    }
    return result;
}
