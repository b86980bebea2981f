// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ImageToPixmapEngine.h"

#include "Gq_ImageManager.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

QSize edgeOf(Gq_IconFactory::Size size)
{
    const int edge = size == Gq_IconFactory::Large ? Gq_IconFactory::largeIconSize() : Gq_IconFactory::smallIconSize();
    return QSize(edge, edge);
}

// Images without an alpha channel are transparent wherever they have the colour of their top-left pixel.
// Done on the image rather than with a pixmap mask so that smooth scaling afterwards blends towards
// transparency instead of leaving a fringe of the key colour.
QImage withTopLeftTransparency(const QImage& image)
{
    if (image.isNull() || image.hasAlphaChannel())
        return image;
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = keyed.pixel(0, 0);
    for (int y = 0; y < keyed.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        std::replace(line, line + keyed.width(), key, QRgb(0));
    }
    return keyed;
}

QPixmap pixmapOf(const QImage& image)
{
    return image.isNull() ? QPixmap() : QPixmap::fromImage(withTopLeftTransparency(image));
}

// Qt's own derived look, as the style draws it for icons without a pixmap of that mode.
QPixmap generatedByStyle(QIcon::Mode mode, const QPixmap& normal)
{
    if (normal.isNull() || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return normal;
    QStyleOption option;
    option.palette = QApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, normal, &option);
}

// Qt never returns a pixmap larger than asked for; smaller ones are centred by the caller.
QPixmap fittedInto(const QPixmap& pixmap, const QSize& size)
{
    if (pixmap.isNull() || (pixmap.width() <= size.width() && pixmap.height() <= size.height()))
        return pixmap;
    return pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Desktop icon names of the standard commands. They stand in only for names of which neither the
// installation nor the image manager holds any image.
QString desktopThemeName(const QString& baseName)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("gq-cmd-file-new"), QStringLiteral("document-new")},
        {QStringLiteral("gq-cmd-file-open"), QStringLiteral("document-open")},
        {QStringLiteral("gq-cmd-file-save"), QStringLiteral("document-save")},
        {QStringLiteral("gq-cmd-file-save-as"), QStringLiteral("document-save-as")},
        {QStringLiteral("gq-cmd-file-print"), QStringLiteral("document-print")},
        {QStringLiteral("gq-cmd-file-print-preview"), QStringLiteral("document-print-preview")},
        {QStringLiteral("gq-cmd-file-exit"), QStringLiteral("application-exit")},
        {QStringLiteral("gq-cmd-edit-undo"), QStringLiteral("edit-undo")},
        {QStringLiteral("gq-cmd-edit-redo"), QStringLiteral("edit-redo")},
        {QStringLiteral("gq-cmd-edit-cut"), QStringLiteral("edit-cut")},
        {QStringLiteral("gq-cmd-edit-copy"), QStringLiteral("edit-copy")},
        {QStringLiteral("gq-cmd-edit-paste"), QStringLiteral("edit-paste")},
        {QStringLiteral("gq-cmd-edit-delete"), QStringLiteral("edit-delete")},
        {QStringLiteral("gq-cmd-edit-select-all"), QStringLiteral("edit-select-all")},
        {QStringLiteral("gq-cmd-edit-find"), QStringLiteral("edit-find")},
        {QStringLiteral("gq-cmd-edit-object-properties"), QStringLiteral("document-properties")},
        {QStringLiteral("gq-cmd-view-refresh"), QStringLiteral("view-refresh")},
        {QStringLiteral("gq-cmd-view-zoom-in"), QStringLiteral("zoom-in")},
        {QStringLiteral("gq-cmd-view-zoom-out"), QStringLiteral("zoom-out")},
        {QStringLiteral("gq-cmd-window-new"), QStringLiteral("window-new")},
        {QStringLiteral("gq-cmd-window-close"), QStringLiteral("window-close")},
        {QStringLiteral("gq-cmd-help-contents"), QStringLiteral("help-contents")},
        {QStringLiteral("gq-cmd-help-topics"), QStringLiteral("help-contents")},
        {QStringLiteral("gq-cmd-help-about"), QStringLiteral("help-about")},
    };
    return names.value(baseName.toLower());
}

// What stands in for a name of which neither the installation nor the image manager holds any image: the
// desktop theme's icon of a standard command, else a Qt resource (":/icons/open.png") or a theme icon of that
// very name ("document-open"), so that programs outside the suite can name their icons the usual Qt ways.
QIcon standInIcon(const QString& name)
{
    const QString standardName = desktopThemeName(name);
    if (!standardName.isEmpty())
        return QIcon::fromTheme(standardName);
    if (name.startsWith(QLatin1String(":/")))
        return QFile::exists(name) ? QIcon(name) : QIcon();
    return QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : QIcon();
}

} // namespace

Gq_ImageToPixmapEngine::Gq_ImageToPixmapEngine(const QString& name)
    : m_name(name)
{
}

void Gq_ImageToPixmapEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const QPixmap made = pixmap(rect.size(), mode, state);
    if (made.isNull())
        return;
    const QPoint topLeft = rect.topLeft()
        + QPoint((rect.width() - made.width()) / 2, (rect.height() - made.height()) / 2);
    painter->drawPixmap(topLeft, made);
}

QSize Gq_ImageToPixmapEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    const QPixmap made = pixmap(size, mode, state);
    return made.isNull() ? QSize() : made.size();
}

QPixmap Gq_ImageToPixmapEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    if (size.isEmpty())
        return QPixmap();
    if (mode == QIcon::Selected)
        mode = QIcon::Normal;
    // The palette gives the disabled look its colours, and images added to the image manager may replace what
    // was made before: both belong to the key, so that nothing stale comes back from the cache.
    const QString cacheKey = QStringLiteral("gq-icon:%1:%2x%3:%4:%5:%6:%7")
                                 .arg(m_name.toLower())
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(int(mode))
                                 .arg(int(state))
                                 .arg(QGuiApplication::palette().cacheKey())
                                 .arg(Gq_ImageManager::getInstance()->changeCount());
    QPixmap made;
    if (QPixmapCache::find(cacheKey, &made))
        return made;
    if (hasOwnImages())
        made = fittedInto(createPixmap(Gq_IconFactory::sizeFor(size), mode, state), size);
    else
        made = desktopThemeIcon().pixmap(size, mode, state);
    if (!made.isNull())
        QPixmapCache::insert(cacheKey, made);
    return made;
}

QString Gq_ImageToPixmapEngine::key() const
{
    return QStringLiteral("Gq_ImageToPixmapEngine");
}

QIconEngine* Gq_ImageToPixmapEngine::clone() const
{
    return new Gq_ImageToPixmapEngine(m_name);
}

QList<QSize> Gq_ImageToPixmapEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    if (hasOwnImages())
        return {edgeOf(Gq_IconFactory::Small), edgeOf(Gq_IconFactory::Large)};
    return desktopThemeIcon().availableSizes(mode, state);
}

bool Gq_ImageToPixmapEngine::isNull()
{
    return !hasOwnImages() && desktopThemeIcon().isNull();
}

QPixmap Gq_ImageToPixmapEngine::createDisabledPixmap(const QImage& image)
{
    const QColor background = QGuiApplication::palette().color(QPalette::Disabled, QPalette::Window);
    return Gq_ImageManager::createPixmapWithMaskWithColor(Gq_ImageManager::createDisabledImage(image), background);
}

QPixmap Gq_ImageToPixmapEngine::createPixmap(Gq_IconFactory::Size size, QIcon::Mode mode, QIcon::State state)
{
    if (state == QIcon::Off && size != Gq_IconFactory::Large && mode == QIcon::Active)
        return generatedByStyle(mode, createPixmap(size, QIcon::Normal, state));

    QImage base = withTopLeftTransparency(baseImage());
    if (!base.isNull() && size == Gq_IconFactory::Large)
        base = base.scaled(edgeOf(size), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!base.isNull() && mode == QIcon::Normal)
        return QPixmap::fromImage(base);

    const QImage variant = variantImage(size, mode, state);
    if (!variant.isNull())
        return pixmapOf(variant);
    if (mode == QIcon::Disabled && !base.isNull())
        return createDisabledPixmap(base);
    return createMissingPixmap(size, mode, state);
}

// What an icon without a pixmap of its own shows: a normal pixmap of the on state falls back to the off
// state and one of a size to the variant of the other size; the other modes are derived from the normal
// pixmap by the style.
QPixmap Gq_ImageToPixmapEngine::createMissingPixmap(Gq_IconFactory::Size size, QIcon::Mode mode, QIcon::State state)
{
    if (mode != QIcon::Normal)
        return generatedByStyle(mode, createPixmap(size, QIcon::Normal, state));
    if (state == QIcon::On)
        return createPixmap(size, QIcon::Normal, QIcon::Off);
    const Gq_IconFactory::Size other = size == Gq_IconFactory::Large ? Gq_IconFactory::Small : Gq_IconFactory::Large;
    const QImage otherVariant = variantImage(other, QIcon::Normal, QIcon::Off);
    if (otherVariant.isNull())
        return QPixmap();
    return pixmapOf(otherVariant.scaled(edgeOf(size), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QImage Gq_ImageToPixmapEngine::baseImage()
{
    Gq_ImageManager* images = Gq_ImageManager::getInstance();
    if (m_installationSearched)
        return images->getImage(m_name);
    // Icons of commands without an image are asked for at every menu and tool-bar update; searching the
    // installation each time would cost a few file look-ups per icon and paint.
    m_installationSearched = true;
    return images->getOrLoadImage(m_name);
}

QImage Gq_ImageToPixmapEngine::variantImage(Gq_IconFactory::Size size, QIcon::Mode mode, QIcon::State state) const
{
    return Gq_ImageManager::getInstance()->getImage(Gq_IconFactory::getImageName(m_name, size, mode, state));
}

bool Gq_ImageToPixmapEngine::hasOwnImages()
{
    if (!baseImage().isNull())
        return true;
    for (const auto size : {Gq_IconFactory::Small, Gq_IconFactory::Large}) {
        for (const auto mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
            for (const auto state : {QIcon::Off, QIcon::On}) {
                if (!variantImage(size, mode, state).isNull())
                    return true;
            }
        }
    }
    return false;
}

QIcon Gq_ImageToPixmapEngine::desktopThemeIcon()
{
    if (!m_themeSearched) {
        m_themeSearched = true;
        m_themeIcon = standInIcon(m_name);
    }
    return m_themeIcon;
}
