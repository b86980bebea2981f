// SPDX-License-Identifier: BSD-3-Clause
// Not part of the library's API: the page area of Gq_PrintPreviewDialog, shared by the dialog and its own source.
#pragma once

#include "Gq_ScrollViewBase.h"

#include <QSize>

#include <functional>
#include <memory>

class QPainter;
class QTimer;
class Gq_PrintPreviewPageAreaPrivate;

/**
 * The scrolled grid of preview pages. Each grid cell is the page size plus 100 pixels in each direction; pages are
 * drawn from their page pixmaps at the zoom scale, never from zoomed copies. Only the pages that are shown have
 * pixmaps, and all page pixmaps of the process together stay within pagePixmapBudget().
 *
 * Rendering runs one page per tick of a 20 ms timer (the child "renderTimer"), and only between startRendering()
 * and stopRendering(); the timer is inactive exactly when no started page waits.
 *
 * @note GUI thread only.
 */
class Gq_PrintPreviewPageArea : public Gq_ScrollViewBase
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_PrintPreviewPageArea)

public:
    /** Draws page @p page with @p painter on a white pixmap of @p size pixels. */
    using Renderer = std::function<void(int page, QPainter* painter, const QSize& size)>;

    explicit Gq_PrintPreviewPageArea(QWidget* parent);
    ~Gq_PrintPreviewPageArea() override;

    void setRenderer(Renderer renderer);

    int pageCount() const;
    /** Below 0 counts as 0; the first visible page stays in range and every page is rendered again. */
    void setPageCount(int count);

    int gridRows() const;
    int gridColumns() const;
    /**
     * Clamps rows and columns to 1 … the maximum, re-arms the memory warning, recomputes the zoom and shows the
     * first visible page again with every page rendered again.
     */
    void setGrid(int rows, int columns);
    /** The smaller of the grid size and the page count. */
    int visiblePageCount() const;

    int firstVisiblePage() const;
    /**
     * Shows the pages from @p index on (clamped). A move by one page keeps the pixmaps of the pages that stay in
     * view and renders only the page that came in.
     */
    void goToPage(int index);

    QSize pageSize() const;
    /** Drops every page pixmap and renders the pages again at the new size; false when the size is unchanged. */
    bool setPageSize(const QSize& size);

    /** @name Zoom: levels 0 (whole grid fits) to 3 (scale 1) */
    /** @{ */
    int zoomLevel() const;
    double zoomScale() const;
    void setZoomLevel(int level);
    void zoomIn();
    void zoomOut();
    /** Recomputes the scale of the current level, for instance after a resize. */
    void updateTransform();
    /** @} */

    void startRendering();
    void stopRendering();
    /** Marks every shown page for rendering and schedules it. */
    void renderAllAgain();

    static qint64 pagePixmapBudget();
    static void setPagePixmapBudget(qint64 bytes);
    static qint64 pagePixmapBytes();

Q_SIGNALS:
    /** The first visible page changed. */
    void firstPageChanged();
    /** The zoom level or scale changed. */
    void zoomChanged();
    /** A page did not fit in the pixmap budget; emitted once until the grid changes. */
    void pagePixmapBudgetExceeded();

protected:
    void drawContents(QPainter* painter, int cx, int cy, int cw, int ch) override;
    void contentsWheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<Gq_PrintPreviewPageAreaPrivate> const d;
};
