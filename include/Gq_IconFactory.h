// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

/**
 * Icons made from the image manager's images by base name. The pixmaps of an icon are made only when Qt asks
 * for them: the base image for the normal look (scaled smoothly to the large size for large requests), else
 * a variant image in the image manager's cache named by getImageName, else for the disabled look an
 * embossed image in the palette's disabled colours; the remaining cases get the style's generated look.
 * Made pixmaps are kept in QPixmapCache. GUI thread only.
 *
 * @code
 * QToolButton* button = new QToolButton(bar);
 * button->setIcon(Gq_IconFactory::loadIconSet(QStringLiteral("gq-cmd-file-open")));
 * @endcode
 */
class GQ_EXPORT Gq_IconFactory
{
public:
    /**
     * Size classes of icon pixmaps: variant images are drawn per class, and a requested pixmap size falls
     * into one of them (sizeFor).
     */
    enum Size { Automatic, Small, Large };

    Gq_IconFactory() = delete;

    /**
     * Edge lengths in pixels of the library's small and large icons (menus and small tool bars; large tool
     * bars).
     */
    static constexpr int smallIconSize() { return 16; }
    /** See smallIconSize(). */
    static constexpr int largeIconSize() { return 24; }
    /** Large when the longer side reaches the large icon size, else small. */
    static Size sizeFor(const QSize& size);

    /**
     * The one icon of a base name, shared by everyone who asks for that name (whatever its case). Its pixmaps
     * come from the images of that name (image manager, installation, the library's compiled-in images); a name
     * with none of those may instead be a Qt resource path (":/icons/open.png") or a desktop theme icon name
     * ("document-open").
     */
    static QIcon loadIconSet(const QString& name);
    /**
     * "\<name\>-\<size\>\<mode\>\<state\>" with size "a", "s" or "l", mode "n", "d" or "a" (the selected mode counts
     * as normal) and state "1" for on, "0" for off: "gq-cmd-file-open-ld0" is the large disabled off variant.
     */
    static QString getImageName(const QString& name, Size size, QIcon::Mode mode, QIcon::State state);
    /**
     * The library's embossed disabled look for any icon, made from its normal pixmap; other modes, and icons
     * without a normal pixmap, get the icon's own pixmap.
     */
    static QPixmap createPixmap(const QIcon& icon, const QSize& size, QIcon::Mode mode, QIcon::State state);
};
