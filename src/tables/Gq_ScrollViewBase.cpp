// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ScrollViewBase.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <limits>

namespace {

// Pixels moved by one scroll-bar step on either axis.
constexpr int scrollStep = 20;

// Scroll-bar ranges are int, so 64-bit extents are clamped to 0..INT_MAX. A negative difference,
// as when the contents are smaller than the viewport, becomes 0 and collapses the range to 0..0.
int clampToInt(qint64 value)
{
    return int(qBound(qint64(0), qint64(value), qint64(std::numeric_limits<int>::max())));
}

// Qt's mouse events cannot be moved to other coordinates, so each one is rebuilt in contents coordinates;
// the caller copies the accepted state back.
QMouseEvent translated(const QMouseEvent* event, const QPoint& contentsPos)
{
    return QMouseEvent(event->type(), QPointF(contentsPos), event->scenePosition(), event->globalPosition(),
                       event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
}

} // namespace

// Contents sizes are kept in 64 bits so that contentsWidth64 and contentsHeight64 can report sizes
// beyond int, while the int accessors clamp them.
class Gq_ScrollViewBasePrivate
{
public:
    qint64 contentsWidth = 0;
    qint64 contentsHeight = 0;
    QMargins margins;
};

Gq_ScrollViewBase::Gq_ScrollViewBase(QWidget* parent)
    : QAbstractScrollArea(parent)
    , d(std::make_unique<Gq_ScrollViewBasePrivate>())
{
    // Static contents lets Qt repaint only newly exposed areas on resize. Mouse tracking delivers
    // move events with no button held to contentsMouseMoveEvent. The focus proxy sends viewport
    // focus to this widget.
    viewport()->setAttribute(Qt::WA_StaticContents);
    viewport()->setMouseTracking(true);
    viewport()->setFocusProxy(this);
}

Gq_ScrollViewBase::~Gq_ScrollViewBase() = default;

// The scroll-bar values are the contents coordinates of the viewport's top-left corner.
int Gq_ScrollViewBase::contentsX() const
{
    return horizontalScrollBar()->value();
}

int Gq_ScrollViewBase::contentsY() const
{
    return verticalScrollBar()->value();
}

int Gq_ScrollViewBase::contentsWidth() const
{
    return clampToInt(d->contentsWidth);
}

int Gq_ScrollViewBase::contentsHeight() const
{
    return clampToInt(d->contentsHeight);
}

qint64 Gq_ScrollViewBase::contentsWidth64() const
{
    return d->contentsWidth;
}

qint64 Gq_ScrollViewBase::contentsHeight64() const
{
    return d->contentsHeight;
}

int Gq_ScrollViewBase::visibleWidth() const
{
    return viewport()->width();
}

int Gq_ScrollViewBase::visibleHeight() const
{
    return viewport()->height();
}

// The early return skips scroll-bar and repaint work when the size is unchanged. Negative sizes
// are stored as 0.
void Gq_ScrollViewBase::resizeContents(qint64 width, qint64 height)
{
    if (d->contentsWidth == width && d->contentsHeight == height)
        return;
    d->contentsWidth = qMax<qint64>(0, width);
    d->contentsHeight = qMax<qint64>(0, height);
    updateScrollBars();
    viewport()->update();
}

// The maximum is the contents extent minus the visible one. For example, contents 1000 wide in a
// 300-wide viewport give a range of 0..700 with a page step of 300. This must rerun whenever the
// viewport size changes.
void Gq_ScrollViewBase::updateScrollBars()
{
    const QSize visible = viewport()->size();
    horizontalScrollBar()->setRange(0, clampToInt(d->contentsWidth - visible.width()));
    horizontalScrollBar()->setPageStep(visible.width());
    horizontalScrollBar()->setSingleStep(scrollStep);
    verticalScrollBar()->setRange(0, clampToInt(d->contentsHeight - visible.height()));
    verticalScrollBar()->setPageStep(visible.height());
    verticalScrollBar()->setSingleStep(scrollStep);
}

// QScrollBar::setValue clamps to the range, so positions past the edges stop there. A value change
// reaches scrollContentsBy through QAbstractScrollArea.
void Gq_ScrollViewBase::setContentsPos(int x, int y)
{
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
}

void Gq_ScrollViewBase::scrollBy(int dx, int dy)
{
    setContentsPos(contentsX() + dx, contentsY() + dy);
}

// The view moves the least amount that puts (x,y) at least the margin inside the visible area.
// Capping each margin at half the viewport keeps the two tests from both holding. Example: w=300,
// cx=0, xMargin=50, x=400; since 400>=250, cx=400+50-300+1=151, which puts x at viewport column
// 249, just left of the margin.
void Gq_ScrollViewBase::ensureVisible(int x, int y, int xMargin, int yMargin)
{
    const int w = visibleWidth();
    const int h = visibleHeight();
    int cx = contentsX();
    int cy = contentsY();
    xMargin = qMin(xMargin, w / 2);
    yMargin = qMin(yMargin, h / 2);
    if (x < cx + xMargin)
        cx = x - xMargin;
    else if (x >= cx + w - xMargin)
        cx = x + xMargin - w + 1;
    if (y < cy + yMargin)
        cy = y - yMargin;
    else if (y >= cy + h - yMargin)
        cy = y + yMargin - h + 1;
    setContentsPos(cx, cy);
}

// setValue clamps at the edges, so points near the contents borders cannot be centred exactly.
void Gq_ScrollViewBase::center(int x, int y)
{
    setContentsPos(x - visibleWidth() / 2, y - visibleHeight() / 2);
}

// The conversions only offset by the scroll position. Viewport coordinates begin inside the
// viewport margins, so the margins play no part.
QPoint Gq_ScrollViewBase::contentsToViewport(const QPoint& p) const
{
    return p - QPoint(contentsX(), contentsY());
}

QPoint Gq_ScrollViewBase::viewportToContents(const QPoint& p) const
{
    return p + QPoint(contentsX(), contentsY());
}

// Viewport margins are set first so that layoutMargins and updateScrollBars work with the viewport
// geometry that results from the new margins.
void Gq_ScrollViewBase::setMargins(int left, int top, int right, int bottom)
{
    d->margins = QMargins(left, top, right, bottom);
    setViewportMargins(d->margins);
    layoutMargins();
    updateScrollBars();
}

QMargins Gq_ScrollViewBase::margins() const
{
    return d->margins;
}

// cx and cy are contents coordinates, but the painter is untranslated on the viewport, so an
// override subtracts contentsX and contentsY when drawing.
void Gq_ScrollViewBase::drawContents(QPainter* painter, int cx, int cy, int cw, int ch)
{
    Q_UNUSED(painter)
    Q_UNUSED(cx)
    Q_UNUSED(cy)
    Q_UNUSED(cw)
    Q_UNUSED(ch)
}

// Unlike drawContents, this rectangle is in viewport coordinates; it is filled with the viewport's
// background brush.
void Gq_ScrollViewBase::paintEmptyArea(QPainter* painter, int cx, int cy, int cw, int ch)
{
    painter->fillRect(cx, cy, cw, ch, viewport()->palette().brush(viewport()->backgroundRole()));
}

// Hook for placing widgets in the margins; it runs after the margins change and on every resize.
void Gq_ScrollViewBase::layoutMargins()
{
}

// The default handlers ignore the event. viewportEvent copies that state back to the original
// event, so Qt passes it on to the parent.
void Gq_ScrollViewBase::contentsMousePressEvent(QMouseEvent* event)
{
    event->ignore();
}

void Gq_ScrollViewBase::contentsMouseReleaseEvent(QMouseEvent* event)
{
    event->ignore();
}

// By default a double-click is handled as a second press.
void Gq_ScrollViewBase::contentsMouseDoubleClickEvent(QMouseEvent* event)
{
    contentsMousePressEvent(event);
}

void Gq_ScrollViewBase::contentsMouseMoveEvent(QMouseEvent* event)
{
    event->ignore();
}

// Forwards to the scroll area, which scrolls through the scroll bars.
void Gq_ScrollViewBase::contentsWheelEvent(QWheelEvent* event)
{
    QAbstractScrollArea::wheelEvent(event);
}

void Gq_ScrollViewBase::contentsContextMenuEvent(QContextMenuEvent* event)
{
    event->ignore();
}

void Gq_ScrollViewBase::contentsDragEnterEvent(QDragEnterEvent* event)
{
    event->ignore();
}

void Gq_ScrollViewBase::contentsDragMoveEvent(QDragMoveEvent* event)
{
    event->ignore();
}

void Gq_ScrollViewBase::contentsDragLeaveEvent(QDragLeaveEvent* event)
{
    event->ignore();
}

void Gq_ScrollViewBase::contentsDropEvent(QDropEvent* event)
{
    event->ignore();
}

// Each exposed rectangle is split: the part over the contents goes to drawContents and the rest to
// paintEmptyArea. Example: contents 500 wide with cx=200 cover viewport x 0..299; an exposed
// rectangle (250,0,100,50) draws contents x 450..499 and paints (300,0,50,50) as empty.
bool Gq_ScrollViewBase::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Paint: {
        auto* paint = static_cast<QPaintEvent*>(event);
        QPainter painter(viewport());
        const int cx = contentsX();
        const int cy = contentsY();
        const QRect contents(0, 0, contentsWidth() - cx, contentsHeight() - cy); // viewport coordinates
        for (const QRect& exposed : paint->region()) {
            const QRect inside = exposed & contents;
            if (!inside.isEmpty())
                drawContents(&painter, inside.x() + cx, inside.y() + cy, inside.width(), inside.height());
            const QRegion outside = QRegion(exposed) - QRegion(contents);
            for (const QRect& empty : outside)
                paintEmptyArea(&painter, empty.x(), empty.y(), empty.width(), empty.height());
        }
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QMouseEvent contentsEvent = translated(mouse, viewportToContents(mouse->position().toPoint()));
        // The copy starts accepted, following Qt's convention that handlers accept unless they
        // call ignore.
        contentsEvent.setAccepted(true);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            contentsMousePressEvent(&contentsEvent);
            break;
        case QEvent::MouseButtonRelease:
            contentsMouseReleaseEvent(&contentsEvent);
            break;
        case QEvent::MouseButtonDblClick:
            contentsMouseDoubleClickEvent(&contentsEvent);
            break;
        default:
            contentsMouseMoveEvent(&contentsEvent);
            break;
        }
        // Copying the accepted state back lets propagation follow what the handler decided.
        event->setAccepted(contentsEvent.isAccepted());
        return true;
    }
    case QEvent::Wheel:
        contentsWheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    case QEvent::ContextMenu: {
        auto* menu = static_cast<QContextMenuEvent*>(event);
        // The menu event is rebuilt at the contents position, with the global position unchanged.
        QContextMenuEvent contentsEvent(menu->reason(), viewportToContents(menu->pos()), menu->globalPos(),
                                        menu->modifiers());
        contentsContextMenuEvent(&contentsEvent);
        event->setAccepted(contentsEvent.isAccepted());
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        const QPointF pos = QPointF(viewportToContents(drag->position().toPoint()));
        // Drag copies start unaccepted and carry the current drop action. The handler's action and
        // acceptance are then copied back, which tells Qt whether a drop is allowed here.
        if (event->type() == QEvent::DragEnter) {
            QDragEnterEvent contentsEvent(pos.toPoint(), drag->possibleActions(), drag->mimeData(), drag->buttons(),
                                          drag->modifiers());
            contentsEvent.setDropAction(drag->dropAction());
            contentsEvent.setAccepted(false);
            contentsDragEnterEvent(&contentsEvent);
            drag->setDropAction(contentsEvent.dropAction());
            drag->setAccepted(contentsEvent.isAccepted());
        } else {
            QDragMoveEvent contentsEvent(pos.toPoint(), drag->possibleActions(), drag->mimeData(), drag->buttons(),
                                         drag->modifiers());
            contentsEvent.setDropAction(drag->dropAction());
            contentsEvent.setAccepted(false);
            contentsDragMoveEvent(&contentsEvent);
            drag->setDropAction(contentsEvent.dropAction());
            drag->setAccepted(contentsEvent.isAccepted());
        }
        return true;
    }
    case QEvent::DragLeave:
        // A drag-leave event has no position, so it is passed on as it is.
        contentsDragLeaveEvent(static_cast<QDragLeaveEvent*>(event));
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        QDropEvent contentsEvent(QPointF(viewportToContents(drop->position().toPoint())), drop->possibleActions(),
                                 drop->mimeData(), drop->buttons(), drop->modifiers());
        contentsEvent.setDropAction(drop->dropAction());
        contentsEvent.setAccepted(false);
        contentsDropEvent(&contentsEvent);
        drop->setDropAction(contentsEvent.dropAction());
        drop->setAccepted(contentsEvent.isAccepted());
        return true;
    }
    default:
        return QAbstractScrollArea::viewportEvent(event);
    }
}

// The base class resizes the viewport first, so the margins and scroll ranges are computed for its
// new size.
void Gq_ScrollViewBase::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    layoutMargins();
    updateScrollBars();
}

// QAbstractScrollArea calls this when a scroll-bar value changes. viewport()->scroll shifts the
// pixels already painted and repaints only the strip that is exposed.
void Gq_ScrollViewBase::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, dy);
}
