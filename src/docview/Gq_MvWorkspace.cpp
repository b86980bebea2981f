// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MvWorkspace.h"

#include "Gq_ImageManager.h"
#include "Gq_MvMdiViewFrame.h"
#include "Gq_MvTabBar.h"
#include "Gq_MvView.h"
#include "core/Gq_LibraryHooks.h"

#include <QDesktopServices>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <utility>

// Per-workspace state behind d.
class Gq_MvWorkspacePrivate
{
public:
    QPointer<Gq_MvTabBar> tabBar;
    // Frames queued by queueAddedWindow() and waiting for the next flush; QPointer lets a frame
    // deleted before then be skipped.
    QList<QPointer<Gq_MvMdiViewFrame>> added;
    // True while a flush is posted, so all frames queued before it runs share one flush.
    bool flushQueued = false;
    QString webText;
    QUrl webAddress;
    // Where the link text was last painted. It is empty until the first paint after
    // setWebAddress(), and mouse hit tests use it.
    QRect webRect;
    QImage tile;
    QImage splash;
    // The images are loaded lazily, on the first paint.
    bool imagesLoaded = false;
};

Gq_MvWorkspace::Gq_MvWorkspace(QWidget* parent)
    : QMdiArea(parent)
    , d(std::make_unique<Gq_MvWorkspacePrivate>())
{
    setObjectName(QStringLiteral("Gq_MvWorkspace"));
    setViewMode(QMdiArea::SubWindowView);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setMouseTracking(true);
}

Gq_MvWorkspace::~Gq_MvWorkspace() = default;

Gq_MvTabBar* Gq_MvWorkspace::getTabBar() const
{
    return d->tabBar;
}

// The old tab bar's connections to this workspace are cut before switching. Tab selection then
// activates sub-windows, and sub-window activation tells the tab bar which frame is current. That
// lambda's context is the tab bar, so its connection ends when the tab bar is destroyed.
void Gq_MvWorkspace::setTabBar(Gq_MvTabBar* tabBar)
{
    if (d->tabBar)
        disconnect(d->tabBar, nullptr, this, nullptr);
    d->tabBar = tabBar;
    if (!tabBar)
        return;
    connect(tabBar, &Gq_MvTabBar::selected, this, &Gq_MvWorkspace::onTabBarSelectionChanged);
    connect(this, &QMdiArea::subWindowActivated, tabBar, [tabBar](QMdiSubWindow* subWindow) {
        if (subWindow)
            tabBar->onMdiViewFrameActivated(subWindow->widget());
    });
}

// Frames come in the requested order, leaving out sub-windows that hold another widget and frames
// whose close was accepted but which are not yet deleted.
QList<Gq_MvMdiViewFrame*> Gq_MvWorkspace::getViewFrames(QMdiArea::WindowOrder order) const
{
    QList<Gq_MvMdiViewFrame*> frames;
    const QList<QMdiSubWindow*> subWindows = subWindowList(order);
    for (QMdiSubWindow* subWindow : subWindows) {
        auto* frame = qobject_cast<Gq_MvMdiViewFrame*>(subWindow->widget());
        if (frame && !frame->isCloseAccepted())
            frames << frame;
    }
    return frames;
}

void Gq_MvWorkspace::setWebAddress(const QString& text, const QUrl& address)
{
    d->webText = text;
    d->webAddress = address;
    // Resetting the rect turns off clicks until the next paint places the new text.
    d->webRect = QRect();
    viewport()->update();
}

QRect Gq_MvWorkspace::getWebAddressRect() const
{
    return d->webRect;
}

// The whole queue is taken first, so frames queued while the signals below run wait for the next
// flush instead of changing the list being walked. Frames that are gone or closing are dropped;
// the rest go to the tab bar, if there is one, and are announced by windowAdded.
void Gq_MvWorkspace::flushAddedWindows()
{
    const QList<QPointer<Gq_MvMdiViewFrame>> added = std::exchange(d->added, {});
    for (const QPointer<Gq_MvMdiViewFrame>& frame : added) {
        if (!frame || frame->isCloseAccepted())
            continue;
        if (d->tabBar)
            d->tabBar->addMdiViewFrame(frame, true);
        Q_EMIT windowAdded(frame);
    }
}

void Gq_MvWorkspace::onTabBarSelectionChanged(int index)
{
    Gq_MvMdiViewFrame* frame = d->tabBar ? d->tabBar->frameAt(index) : nullptr;
    QMdiSubWindow* subWindow = frame ? frame->mdiSubWindow() : nullptr;
    // Nothing happens for an unknown index, a hidden sub-window or the sub-window that is already
    // current.
    if (!subWindow || subWindow->isHidden() || currentSubWindow() == subWindow)
        return;
    if (subWindow->isMinimized())
        subWindow->showNormal();
    setActiveSubWindow(subWindow);
    if (Gq_MvView* view = frame->getFirstView())
        view->setFocus();
}

// Paints in order: the background (tiled image or the default), then the splash image centred in
// the viewport, then the link text 20 pixels from the bottom-right corner. For example, text 100
// wide and 18 high in an 800x600 viewport (right 799, bottom 599) gets the rect at (679, 561).
void Gq_MvWorkspace::paintEvent(QPaintEvent* event)
{
    if (!d->imagesLoaded) {
        d->imagesLoaded = true;
        Gq_ImageManager* images = Gq_ImageManager::getInstance();
        d->tile = images->getImage(QStringLiteral("gq-tilebackground"));
        d->splash = images->getImage(QStringLiteral("gq-splash"));
    }
    if (d->tile.isNull()) {
        QMdiArea::paintEvent(event);
    } else {
        QPainter painter(viewport());
        painter.drawTiledPixmap(viewport()->rect(), QPixmap::fromImage(d->tile));
    }
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    if (!d->splash.isNull()) {
        QRect target(QPoint(), d->splash.size());
        target.moveCenter(area.center());
        painter.drawImage(target, d->splash);
    }
    if (d->webText.isEmpty())
        return;
    QFont font = painter.font();
    font.setPointSize(12);
    font.setUnderline(true);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::Link));
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(d->webText);
    const int height = metrics.height();
    d->webRect = QRect(area.right() - 20 - width, area.bottom() - 20 - height, width, height);
    // Text is drawn from its baseline, which lies one font descent above the rect's bottom edge.
    painter.drawText(d->webRect.left(), d->webRect.bottom() - metrics.descent(), d->webText);
}

bool Gq_MvWorkspace::viewportEvent(QEvent* event)
{
    // Mouse handling applies only once a link has been painted and has an address.
    if (!d->webRect.isEmpty() && !d->webAddress.isEmpty()) {
        if (event->type() == QEvent::MouseMove) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            viewport()->setCursor(d->webRect.contains(at) ? Qt::PointingHandCursor : Qt::ArrowCursor);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (d->webRect.contains(at)) {
                // A fixed address handed to the desktop's browser: nothing of it is ever run as a command.
                const QString address = d->webAddress.toString();
                // The hook is tried first; QDesktopServices opens the address when no hook is set
                // or the hook returns false. The release is consumed either way.
                if (!Gq_LibraryHooks::runWebBrowser || !Gq_LibraryHooks::runWebBrowser(address))
                    QDesktopServices::openUrl(d->webAddress);
                return true;
            }
        }
    }
    return QMdiArea::viewportEvent(event);
}

void Gq_MvWorkspace::queueAddedWindow(Gq_MvMdiViewFrame* frame)
{
    // Should the frame go without its sub-window, the sub-window goes too: no empty shell is left. When the
    // sub-window itself is being destroyed (and takes the frame with it) it is no longer a QMdiSubWindow here.
    QPointer<QObject> subWindow = frame->mdiSubWindow();
    connect(frame, &QObject::destroyed, this, [subWindow] {
        if (auto* alive = qobject_cast<QMdiSubWindow*>(subWindow.data()))
            alive->deleteLater();
    });
    d->added.append(frame);
    if (d->flushQueued)
        return;
    d->flushQueued = true;
    // The queued invocation runs on a later event-loop pass, so all frames queued before then are
    // handed on in one batch.
    QMetaObject::invokeMethod(
        this,
        [this] {
            d->flushQueued = false;
            flushAddedWindows();
        },
        Qt::QueuedConnection);
}
