// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_IconFactory.h"

#include "Gq_ImageToPixmapEngine.h"

#include <QHash>

#include <algorithm>

// Large once the longer side reaches largeIconSize().
Gq_IconFactory::Size Gq_IconFactory::sizeFor(const QSize& size)
{
    return std::max(size.width(), size.height()) >= largeIconSize() ? Large : Small;
}

// Each icon is built on a Gq_ImageToPixmapEngine for the name as first asked, and later calls that
// differ only in case share that one QIcon.
QIcon Gq_IconFactory::loadIconSet(const QString& name)
{
    // Keyed like the image manager, by lower-cased name; kept until the process ends.
    static QHash<QString, QIcon> icons;
    const QString key = name.toLower();
    const auto found = icons.constFind(key);
    if (found != icons.cend())
        return *found;
    const QIcon icon(new Gq_ImageToPixmapEngine(name));
    icons.insert(key, icon);
    return icon;
}

QString Gq_IconFactory::getImageName(const QString& name, Size size, QIcon::Mode mode, QIcon::State state)
{
    // Example: "open" with Large, Active and On gives "open-la1". Any Size other than Small or
    // Large gives 'a'.
    const QLatin1Char sizeLetter(size == Small ? 's' : size == Large ? 'l' : 'a');
    const QLatin1Char modeLetter(mode == QIcon::Disabled ? 'd' : mode == QIcon::Active ? 'a' : 'n');
    const QLatin1Char stateDigit(state == QIcon::On ? '1' : '0');
    return name + QLatin1Char('-') + sizeLetter + modeLetter + stateDigit;
}

QPixmap Gq_IconFactory::createPixmap(const QIcon& icon, const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    // Disabled pixmaps are derived from the normal one through createDisabledPixmap. When no
    // normal pixmap exists, the icon's own disabled mode is used.
    if (mode == QIcon::Disabled) {
        const QPixmap normal = icon.pixmap(size, QIcon::Normal, state);
        if (!normal.isNull())
            return Gq_ImageToPixmapEngine::createDisabledPixmap(normal.toImage());
    }
    return icon.pixmap(size, mode, state);
}
