// SPDX-License-Identifier: BSD-3-Clause
// The scroll-view layer under the table engine and the list view: a scroll area in contents coordinates.
#pragma once

#include "Gq_Export.h"

#include <QAbstractScrollArea>

#include <memory>

class QContextMenuEvent;
class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class QMouseEvent;
class QPainter;
class QWheelEvent;
class Gq_ScrollViewBasePrivate;

/**
 * A scroll area that speaks in *contents* coordinates: a contents rectangle of any size (kept in 64 bits;
 * the scroll range is clamped to what a scroll bar can hold), margins around the viewport for header widgets,
 * drawContents() for the exposed part, and the viewport's mouse, wheel, context-menu and drag events handed
 * to contents…Event() handlers with positions in contents coordinates.
 *
 * Painting happens in viewport coordinates: drawContents() gets the exposed rectangle in contents
 * coordinates and a painter that is *not* translated, so that subclasses subtract contentsX()/contentsY()
 * in integer arithmetic and no large translation ever reaches QPainter.
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_ScrollViewBase : public QAbstractScrollArea
{
    Q_OBJECT

public:
    /** An empty scroll view; the viewport hands its focus to the view and reports mouse moves. */
    explicit Gq_ScrollViewBase(QWidget* parent = nullptr);
    ~Gq_ScrollViewBase() override;

    /** @name Scroll position: the contents coordinates at the viewport's top-left corner. */
    ///@{
    /** The contents x (or y) coordinate shown at the viewport's left (or top) edge. */
    int contentsX() const;
    int contentsY() const;
    ///@}
    /** @name Contents size */
    ///@{
    /** Contents size, clamped to the int range. */
    int contentsWidth() const;
    int contentsHeight() const;
    ///@}
    /** @name Contents size in 64 bits */
    ///@{
    /** Contents size, without clamping. */
    qint64 contentsWidth64() const;
    qint64 contentsHeight64() const;
    ///@}
    /** @name Viewport size */
    ///@{
    /** The size of the viewport: how much of the contents shows at once. */
    int visibleWidth() const;
    int visibleHeight() const;
    ///@}

    /** Sets the contents size and updates the scroll bars. */
    void resizeContents(qint64 width, qint64 height);
    /** Scrolls so that contents point (x, y) is at the viewport's top-left (as far as the scroll bars allow). */
    void setContentsPos(int x, int y);
    /** Scrolls by (dx, dy) pixels. */
    void scrollBy(int dx, int dy);
    /** Scrolls as little as needed to show (x, y) with the given margins around it. */
    void ensureVisible(int x, int y, int xMargin = 50, int yMargin = 50);
    /** Scrolls so that (x, y) is in the middle of the viewport where possible. */
    void center(int x, int y);

    /** @name Coordinate conversion */
    ///@{
    /** Converts a point between contents and viewport coordinates. */
    QPoint contentsToViewport(const QPoint& p) const;
    QPoint viewportToContents(const QPoint& p) const;
    ///@}

    /** Space around the viewport for header widgets; layoutMargins() places them. */
    void setMargins(int left, int top, int right, int bottom);
    /** The margins set with setMargins(). */
    QMargins margins() const;

protected:
    /** Paints the exposed contents rectangle (contents coordinates); @p painter is in viewport coordinates. */
    virtual void drawContents(QPainter* painter, int cx, int cy, int cw, int ch);
    /** Paints the part of the viewport that lies outside the contents (viewport coordinates). */
    virtual void paintEmptyArea(QPainter* painter, int cx, int cy, int cw, int ch);
    /** Places widgets in the margins; called on every resize and margin change. */
    virtual void layoutMargins();

    /** @name Viewport events in contents coordinates */
    ///@{
    /**
     * The viewport's mouse, wheel, context-menu and drag events, with positions in contents coordinates. The
     * defaults ignore the event (a double click goes to contentsMousePressEvent(), the wheel scrolls).
     */
    virtual void contentsMousePressEvent(QMouseEvent* event);
    virtual void contentsMouseReleaseEvent(QMouseEvent* event);
    virtual void contentsMouseDoubleClickEvent(QMouseEvent* event);
    virtual void contentsMouseMoveEvent(QMouseEvent* event);
    virtual void contentsWheelEvent(QWheelEvent* event);
    virtual void contentsContextMenuEvent(QContextMenuEvent* event);
    virtual void contentsDragEnterEvent(QDragEnterEvent* event);
    virtual void contentsDragMoveEvent(QDragMoveEvent* event);
    virtual void contentsDragLeaveEvent(QDragLeaveEvent* event);
    virtual void contentsDropEvent(QDropEvent* event);
    ///@}

    /** Paints through drawContents() and paintEmptyArea(), and hands the input events to the contents handlers. */
    bool viewportEvent(QEvent* event) override;
    /** Updates the scroll bars and the margin widgets. */
    void resizeEvent(QResizeEvent* event) override;
    /** Scrolls the viewport's pixels; only the uncovered strip is painted again. */
    void scrollContentsBy(int dx, int dy) override;
    /** Recomputes the scroll bars' ranges and steps. */
    void updateScrollBars();

private:
    std::unique_ptr<Gq_ScrollViewBasePrivate> const d;
};
