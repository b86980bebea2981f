// SPDX-License-Identifier: BSD-3-Clause
#include "widgets/Gq_PrintPreviewPageArea_p.h"

#include "Gq_PrintPreviewDialog.h"
#include "Gq_WidgetsLog_p.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Room around each page inside its grid cell, in unzoomed pixels: half of it on each side.
constexpr int cellMargin = 100;
constexpr int renderIntervalMs = 20;
constexpr int shadowWidth = 4;
// The scale stays positive so that the contents never collapse and the cursor anchor can divide by it.
constexpr double minScale = 0.001;
constexpr double maxScale = 1000.0;

// Page pixmaps of every preview of the process, against one budget. Linux hands out any allocation and kills the
// process later, so a null pixmap never signals a shortage: the budget has to.
qint64 s_budget = qint64(512) * 1024 * 1024;
qint64 s_bytes = 0;

// The bytes a page pixmap of the size holds (32 bits a pixel on every platform the library runs on).
qint64 pixmapBytesOf(const QSize& size)
{
    return qint64(qMax(0, size.width())) * qMax(0, size.height()) * 4;
}

struct PreviewPage
{
    QPixmap pixmap;
    bool needsRender = true;
};

void releasePixmap(PreviewPage& page)
{
    if (page.pixmap.isNull())
        return;
    s_bytes -= pixmapBytesOf(page.pixmap.size());
    page.pixmap = QPixmap();
}

} // namespace

class Gq_PrintPreviewPageAreaPrivate
{
public:
    explicit Gq_PrintPreviewPageAreaPrivate(Gq_PrintPreviewPageArea* area)
        : q(area)
    {
    }

    ~Gq_PrintPreviewPageAreaPrivate()
    {
        for (PreviewPage& page : pages)
            releasePixmap(page);
    }

    QSize cellSize() const { return pageSize + QSize(cellMargin, cellMargin); }
    QSize gridSize() const { return QSize(cellSize().width() * columns, cellSize().height() * rows); }
    int visibleCount() const { return qMin(rows * columns, pageCount); }
    // An empty document still shows one blank page, so that the preview is never a bare background.
    int shownCount() const { return qMax(1, visibleCount()); }
    int maxFirst() const { return qMax(0, pageCount - visibleCount()); }

    void resizePages()
    {
        const size_t wanted = size_t(shownCount());
        while (pages.size() > wanted) {
            releasePixmap(pages.back());
            pages.pop_back();
        }
        pages.resize(wanted);
    }

    void markAll()
    {
        for (PreviewPage& page : pages)
            page.needsRender = true;
    }

    void schedule()
    {
        if (rendering && !timer->isActive() && std::any_of(pages.begin(), pages.end(), [](const PreviewPage& page) {
                return page.needsRender;
            }))
            timer->start(renderIntervalMs);
    }

    // The page's rectangle in unzoomed contents coordinates.
    QRect pageRect(int index) const
    {
        const QSize cell = cellSize();
        return QRect(QPoint((index % columns) * cell.width() + cellMargin / 2,
                            (index / columns) * cell.height() + cellMargin / 2),
                     pageSize);
    }

    // Renders one page into its pixmap; false when the pixmap does not fit in the budget (the page stays blank).
    bool render(int cell)
    {
        PreviewPage& page = pages[size_t(cell)];
        page.needsRender = false;
        const int index = first + cell;
        if (index >= pageCount) {
            releasePixmap(page);
            return true;
        }
        if (page.pixmap.size() != pageSize) {
            releasePixmap(page);
            const qint64 bytes = pixmapBytesOf(pageSize);
            if (s_bytes + bytes > s_budget) {
                qCDebug(gqWidgetsLog, "print preview: page %d exceeds the pixmap budget of %lld bytes", index,
                        static_cast<long long>(s_budget));
                return false;
            }
            page.pixmap = QPixmap(pageSize);
            if (page.pixmap.isNull())
                return false;
            s_bytes += bytes;
        }
        // The program draws on a pixmap of its own while the page keeps none: its drawing may change the page
        // count, the grid or the page size, and the result is kept only when nothing moved meanwhile.
        QPixmap pixmap = std::exchange(page.pixmap, QPixmap());
        const quint64 layoutBefore = layoutGeneration;
        pixmap.fill(Qt::white);
        QPointer<Gq_PrintPreviewPageArea> alive(q);
        if (renderer) {
            QPainter painter(&pixmap);
            renderer(index, &painter, pixmap.size());
        }
        if (!alive) {
            s_bytes -= pixmapBytesOf(pixmap.size());
            return true;
        }
        if (layoutGeneration == layoutBefore)
            pages[size_t(cell)].pixmap = std::move(pixmap);
        else
            s_bytes -= pixmapBytesOf(pixmap.size());
        return true;
    }

    void tick()
    {
        timer->stop();
        const auto next = std::find_if(pages.begin(), pages.end(), [](const PreviewPage& page) {
            return page.needsRender;
        });
        if (next == pages.end())
            return;
        const int cell = int(next - pages.begin());
        QPointer<Gq_PrintPreviewPageArea> alive(q);
        const bool fitted = render(cell);
        // The program's drawing may have run anything, including deleting the preview.
        if (!alive)
            return;
        q->viewport()->update();
        schedule();
        if (!fitted && warningArmed) {
            warningArmed = false;
            // Last: the warning box runs its own event loop.
            Q_EMIT q->pagePixmapBudgetExceeded();
        }
    }

    double scaleForLevel(int level) const
    {
        const double viewWidth = qMax(1, q->viewport()->width() - 10);
        const double viewHeight = qMax(1, q->viewport()->height() - 10);
        const QSize cell = cellSize();
        const QSize grid = gridSize();
        switch (level) {
        case 0:
            return qMin(viewWidth / grid.width(), viewHeight / grid.height());
        case 1:
            return qMin(viewWidth / cell.width(), viewHeight / cell.height());
        case 2:
            return qMax(viewWidth / cell.width(), viewHeight / cell.height());
        default:
            return 1.0;
        }
    }

    // Sets the scale, keeping the contents point at @p anchor (viewport coordinates) where it was.
    void applyScale(double newScale, const QPoint& anchor)
    {
        newScale = qBound(minScale, newScale, maxScale);
        const QPointF anchored = QPointF(q->contentsX() + anchor.x(), q->contentsY() + anchor.y()) / scale;
        scale = newScale;
        const QSize grid = gridSize();
        q->resizeContents(qint64(std::ceil(grid.width() * scale)), qint64(std::ceil(grid.height() * scale)));
        applyScrollSteps();
        const QPointF moved = anchored * scale;
        q->setContentsPos(qRound(moved.x()) - anchor.x(), qRound(moved.y()) - anchor.y());
        q->viewport()->update();
        Q_EMIT q->zoomChanged();
    }

    // The point that stays in place while zooming: under the mouse when it is over the pages, else the middle.
    QPoint zoomAnchor() const
    {
        if (q->viewport()->underMouse())
            return q->viewport()->mapFromGlobal(QCursor::pos());
        return q->viewport()->rect().center();
    }

    void applyScrollSteps()
    {
        const QSize cell = cellSize();
        const int stepX = qMax(1, qRound(cell.width() * scale));
        const int stepY = qMax(1, qRound(cell.height() * scale));
        q->horizontalScrollBar()->setPageStep(stepX);
        q->horizontalScrollBar()->setSingleStep(qMax(1, stepX / 4));
        q->verticalScrollBar()->setPageStep(stepY);
        q->verticalScrollBar()->setSingleStep(qMax(1, stepY / 4));
    }

    // One level in or out. With one page in view level 1 (one page fits) equals level 0 and is passed over;
    // zooming in never shrinks the pages and zooming out never grows them.
    void zoomStep(bool in, const QPoint& anchor)
    {
        if (in ? level >= 3 : level <= 0)
            return;
        int next = level + (in ? 1 : -1);
        if (next == 1 && visibleCount() <= 1)
            next = in ? 2 : 0;
        level = next;
        const double wanted = scaleForLevel(level);
        applyScale(in ? qMax(scale, wanted) : qMin(scale, wanted), anchor);
    }

    Gq_PrintPreviewPageArea* const q;
    Gq_PrintPreviewPageArea::Renderer renderer;
    std::vector<PreviewPage> pages;
    QTimer* timer = nullptr;
    QSize pageSize = QSize(1, 1);
    int pageCount = 0;
    int rows = 1;
    int columns = 1;
    int first = 0;
    int level = 0;
    double scale = 1.0;
    bool rendering = false;
    bool warningArmed = true;
    // Counts the changes that move pages between cells or drop their pixmaps.
    quint64 layoutGeneration = 0;
};

Gq_PrintPreviewPageArea::Gq_PrintPreviewPageArea(QWidget* parent)
    : Gq_ScrollViewBase(parent)
    , d(new Gq_PrintPreviewPageAreaPrivate(this))
{
    setObjectName(QStringLiteral("previewArea"));
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(false);
    d->timer = new QTimer(this);
    d->timer->setObjectName(QStringLiteral("renderTimer"));
    d->timer->setSingleShot(true);
    connect(d->timer, &QTimer::timeout, this, [this] { d->tick(); });
    d->resizePages();
}

Gq_PrintPreviewPageArea::~Gq_PrintPreviewPageArea() = default;

void Gq_PrintPreviewPageArea::setRenderer(Renderer renderer)
{
    d->renderer = std::move(renderer);
}

int Gq_PrintPreviewPageArea::pageCount() const
{
    return d->pageCount;
}

void Gq_PrintPreviewPageArea::setPageCount(int count)
{
    d->pageCount = qMax(0, count);
    ++d->layoutGeneration;
    d->resizePages();
    d->markAll();
    const int first = qBound(0, d->first, d->maxFirst());
    const bool moved = first != d->first;
    d->first = first;
    d->schedule();
    viewport()->update();
    if (moved)
        Q_EMIT firstPageChanged();
}

int Gq_PrintPreviewPageArea::gridRows() const
{
    return d->rows;
}

int Gq_PrintPreviewPageArea::gridColumns() const
{
    return d->columns;
}

void Gq_PrintPreviewPageArea::setGrid(int rows, int columns)
{
    d->rows = qBound(1, rows, Gq_PrintPreviewDialog::maxGridRows());
    d->columns = qBound(1, columns, Gq_PrintPreviewDialog::maxGridColumns());
    d->warningArmed = true;
    ++d->layoutGeneration;
    d->resizePages();
    updateTransform();
    d->first = qBound(0, d->first, d->maxFirst());
    d->markAll();
    d->schedule();
    viewport()->update();
    Q_EMIT firstPageChanged();
}

int Gq_PrintPreviewPageArea::visiblePageCount() const
{
    return d->visibleCount();
}

int Gq_PrintPreviewPageArea::firstVisiblePage() const
{
    return d->first;
}

void Gq_PrintPreviewPageArea::goToPage(int index)
{
    index = qBound(0, index, d->maxFirst());
    const int delta = index - d->first;
    if (delta == 0)
        return;
    d->first = index;
    ++d->layoutGeneration;
    // The pixmaps travel with their pages; the one that falls out of view is reused for the page coming in.
    if (delta == 1 && d->pages.size() > 1) {
        std::rotate(d->pages.begin(), d->pages.begin() + 1, d->pages.end());
        d->pages.back().needsRender = true;
    } else if (delta == -1 && d->pages.size() > 1) {
        std::rotate(d->pages.rbegin(), d->pages.rbegin() + 1, d->pages.rend());
        d->pages.front().needsRender = true;
    } else {
        d->markAll();
    }
    d->schedule();
    viewport()->update();
    Q_EMIT firstPageChanged();
}

QSize Gq_PrintPreviewPageArea::pageSize() const
{
    return d->pageSize;
}

bool Gq_PrintPreviewPageArea::setPageSize(const QSize& size)
{
    const QSize bounded = size.expandedTo(QSize(1, 1));
    if (bounded == d->pageSize)
        return false;
    for (PreviewPage& page : d->pages)
        releasePixmap(page);
    ++d->layoutGeneration;
    d->pageSize = bounded;
    d->markAll();
    updateTransform();
    d->schedule();
    return true;
}

int Gq_PrintPreviewPageArea::zoomLevel() const
{
    return d->level;
}

double Gq_PrintPreviewPageArea::zoomScale() const
{
    return d->scale;
}

void Gq_PrintPreviewPageArea::setZoomLevel(int level)
{
    d->level = qBound(0, level, 3);
    d->applyScale(d->scaleForLevel(d->level), d->zoomAnchor());
}

void Gq_PrintPreviewPageArea::zoomIn()
{
    d->zoomStep(true, d->zoomAnchor());
}

void Gq_PrintPreviewPageArea::zoomOut()
{
    d->zoomStep(false, d->zoomAnchor());
}

void Gq_PrintPreviewPageArea::updateTransform()
{
    d->applyScale(d->scaleForLevel(d->level), d->zoomAnchor());
}

void Gq_PrintPreviewPageArea::startRendering()
{
    d->rendering = true;
    d->schedule();
}

void Gq_PrintPreviewPageArea::stopRendering()
{
    d->rendering = false;
    d->timer->stop();
}

void Gq_PrintPreviewPageArea::renderAllAgain()
{
    d->markAll();
    d->schedule();
    viewport()->update();
}

qint64 Gq_PrintPreviewPageArea::pagePixmapBudget()
{
    return s_budget;
}

void Gq_PrintPreviewPageArea::setPagePixmapBudget(qint64 bytes)
{
    s_budget = qMax<qint64>(0, bytes);
}

qint64 Gq_PrintPreviewPageArea::pagePixmapBytes()
{
    return s_bytes;
}

void Gq_PrintPreviewPageArea::drawContents(QPainter* painter, int cx, int cy, int cw, int ch)
{
    const QRect exposed(cx - contentsX(), cy - contentsY(), cw, ch); // viewport coordinates
    painter->fillRect(exposed, viewport()->palette().brush(QPalette::Dark));
    painter->save();
    painter->setClipRect(exposed);
    const double scale = d->scale;
    const QPointF origin(contentsX(), contentsY());
    for (int cell = 0; cell < int(d->pages.size()); ++cell) {
        const QRectF page(QPointF(d->pageRect(cell).topLeft()) * scale - origin, QSizeF(d->pageSize) * scale);
        const QRectF framed = page.adjusted(-1, -1, 1, 1);
        if (!framed.adjusted(0, 0, shadowWidth, shadowWidth).intersects(exposed))
            continue;
        painter->fillRect(QRectF(framed.right(), framed.top() + shadowWidth, shadowWidth, framed.height()),
                          Qt::black);
        painter->fillRect(QRectF(framed.left() + shadowWidth, framed.bottom(), framed.width(), shadowWidth),
                          Qt::black);
        painter->setPen(Qt::black);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(framed);
        const PreviewPage& shown = d->pages[size_t(cell)];
        const QRectF visible = page & QRectF(exposed);
        if (visible.isEmpty())
            continue;
        if (shown.needsRender || shown.pixmap.isNull()) {
            painter->fillRect(visible, Qt::white);
            continue;
        }
        // Only the exposed part of the page is scaled; a zoomed copy of the whole page is never made.
        const QRectF source((visible.topLeft() - page.topLeft()) / scale, visible.size() / scale);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, scale < 1.0);
        painter->drawPixmap(visible, shown.pixmap, source);
    }
    painter->restore();
}

void Gq_PrintPreviewPageArea::contentsWheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    if (event->modifiers() & Qt::ShiftModifier) {
        QScrollBar* bar = horizontalScrollBar();
        const int step = (bar->maximum() - bar->minimum()) / 5;
        bar->setValue(bar->value() + (delta > 0 ? -step : step));
        event->accept();
    } else if (event->modifiers() & Qt::ControlModifier) {
        if (delta != 0)
            d->zoomStep(delta > 0, event->position().toPoint());
        event->accept();
    } else {
        Gq_ScrollViewBase::contentsWheelEvent(event);
    }
}

void Gq_PrintPreviewPageArea::resizeEvent(QResizeEvent* event)
{
    Gq_ScrollViewBase::resizeEvent(event);
    d->applyScrollSteps();
}
