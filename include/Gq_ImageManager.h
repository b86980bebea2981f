// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QBitmap>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>

class QPalette;
class Gq_ImageManagerPrivate;

/**
 * The process-wide store of the images of the library and its programs, found by base name: first in a
 * cache that ignores case, then in the installation's data directory "images" as name.png, name.xpm or
 * name.bmp, in that order. A name is a single file name without extension; names holding a directory
 * separator or ".." are refused, so a name can never reach outside the images directory. Images without
 * an alpha channel are shown transparent wherever they have the colour of their top-left pixel.
 * GUI thread only; images are kept until the process ends.
 *
 * @code
 * QPixmap logo = Gq_ImageManager::getInstance()->getOrLoadCachedPixmap(QStringLiteral("my-logo"));
 * if (logo.isNull())
 *     qCWarning(myCategory) << "image my-logo is not installed";
 * @endcode
 */
class GQ_EXPORT Gq_ImageManager
{
    Q_DISABLE_COPY(Gq_ImageManager)

public:
    /** One image compiled into a program. An array of records ends with a record whose size is 0. */
    struct Embed
    {
        unsigned int size; ///< the number of bytes at data; 0 ends an array of records
        const unsigned char* data; ///< the image file's bytes (PNG, XPM or BMP)
        const char* name; ///< the base name to store the image under
    };

    /** The process-wide manager, made on the first call. */
    static Gq_ImageManager* getInstance();

    /** The cached image, whatever the case of the name; null when there is none. */
    QImage getImage(const QString& name) const;
    /** Stores under the lower-cased name, replacing an earlier image. */
    void addImage(const QString& name, const QImage& image);
    /** Grows with every image added, so that what was made from the images can be told to be made again. */
    quint64 changeCount() const;
    /**
     * Decodes and stores every record up to the closing one. recordSize is the caller's sizeof(Embed): when
     * it differs from this library's, the records were laid out for another build and nothing is added.
     * @param records the records, ended by one of size 0; read, not kept
     * @param recordSize sizeof(Gq_ImageManager::Embed) as the caller was compiled
     */
    void addImages(const Embed* records, unsigned int recordSize);
    /** The cached image, else the installed one, which is then cached; null when neither exists. */
    QImage getOrLoadImage(const QString& name);
    /** The image as pixmap (made transparent as described above), kept in QPixmapCache. */
    QPixmap getOrLoadCachedPixmap(const QString& name);

    /** Loads from the installation's "images" directory, trying png, xpm and bmp in that order; the
     * library's own images are compiled in too and found last, after every installation.
     */
    static QImage loadTelvarImage(const QString& name);
    /**
     * Loads \<directory\>/\<name\>.\<extension\> from the installation's data directories, trying the extensions
     * of the null-terminated list in order, each first with the name as given and then lower-cased; then
     * the same under the library's compiled-in data (":/gq/data/\<directory\>/...").
     * @param name the base name; refused when it holds a directory separator or ".."
     * @param directory the directory below "data" in each installation root
     * @param extensions the extensions to try, without dots, ended by null
     * @return the image, or a null image when none is found
     */
    static QImage loadTelvarImage(const QString& name, const char* directory, const char* const extensions[]);

    /** A mask of the size with every pixel cleared (transparent), for drawing a mask into. */
    static QBitmap createEmptyMask(const QSize& size);
    /** Opaque everywhere except where the image has exactly this colour. */
    static QBitmap createMaskWithColor(const QImage& image, const QColor& color);
    /** The same with the colour of the image's pixel at the point (a null mask outside the image). */
    static QBitmap createMaskWithPoint(const QImage& image, const QPoint& point);
    /** The image as pixmap, transparent where it has exactly this colour. */
    static QPixmap createPixmapWithMaskWithColor(const QImage& image, const QColor& color);
    /** The image as pixmap, transparent where it has the colour of its pixel at the point. */
    static QPixmap createPixmapWithMaskWithPoint(const QImage& image, const QPoint& point);
    /**
     * The embossed disabled look, in the disabled colours of the palette (the application's when null): the
     * darker visible pixels (grey value at most three quarters of the lightest one) become the foreground
     * colour (all of them when the glyph has a single grey), everything else the window colour, and
     * window-coloured pixels right of or below the foreground turn white. A mask made with the window colour
     * leaves the glyph and its highlight.
     */
    static QImage createDisabledImage(const QImage& image, const QPalette* palette = nullptr);

private:
    Gq_ImageManager();
    ~Gq_ImageManager();

    std::unique_ptr<Gq_ImageManagerPrivate> d;
};
