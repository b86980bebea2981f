// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_ModelIndex.h"
#include "Gq_ScrollViewBase.h"

#include <QIcon>
#include <QString>

#include <memory>

class QDropEvent;
class QMimeData;
class Gq_Header;
class Gq_IAbstractTreeModel;
class Gq_ListViewItem;
class Gq_ListViewPrivate;

/**
 * @brief A multi-column tree view whose texts live in a tree model.
 *
 * The view is bound to a Gq_IAbstractTreeModel that numbers every item of its tree as one row, in pre-order
 * (an item, its descendants, then its next sibling). The view stores no texts: each cell asks the model for
 * its display data when it is painted, and renaming writes through the model's set-data operation. What the
 * view keeps per row is one byte of state (open, selected, selectable, enabled, visible, drag and drop), plus
 * the rows currently laid out for painting; so a tree of a million rows costs a few megabytes, and painting
 * and scrolling cost only the visible rows.
 *
 * Gq_ListViewItem objects are the handles through which programs reach rows: the view makes one the first
 * time a row is asked for (currentItem(), itemAt(), firstChild(), a signal, an iterator) and keeps it until
 * the view is cleared; a program may also make its own (subclassed) item for a row, which then takes that
 * row's painting hooks.
 *
 * | Mode        | A press on an item                        | Arrows with Shift              |
 * |-------------|-------------------------------------------|--------------------------------|
 * | Single      | selects it (the selection follows current) | move the one selection         |
 * | Multi       | inverts it                                | invert the items passed over   |
 * | Extended    | selects it alone (Ctrl inverts, Shift ranges from the anchor) | select from the anchor |
 * | NoSelection | selects nothing                           | nothing                        |
 *
 * @code
 * Gq_ListView* view = new Gq_ListView(parent);
 * view->setModel(&myTreeModel);            // columns and titles come from the model
 * view->setSorting(0, true);
 * view->setSelectionMode(Gq_ListView::Extended);
 * connect(view, qOverload<Gq_ListViewItem*, int, const QString&>(&Gq_ListView::itemRenamed), this,
 * &MyWindow::onRenamed);
 * @endcode
 *
 * @note GUI thread only. The model must outlive the view or be unbound first with setModel(nullptr); after the
 * model changes its rows, call triggerUpdate().
 */
class GQ_EXPORT Gq_ListView : public Gq_ScrollViewBase
{
    Q_OBJECT
    Q_PROPERTY(int columns READ columns)
    Q_PROPERTY(bool multiSelection READ isMultiSelection WRITE setMultiSelection)
    Q_PROPERTY(SelectionMode selectionMode READ selectionMode WRITE setSelectionMode)
    Q_PROPERTY(int childCount READ childCount)
    Q_PROPERTY(bool allColumnsShowFocus READ allColumnsShowFocus WRITE setAllColumnsShowFocus)
    Q_PROPERTY(bool showSortIndicator READ showSortIndicator WRITE setShowSortIndicator)
    Q_PROPERTY(int itemMargin READ itemMargin WRITE setItemMargin)
    Q_PROPERTY(bool rootIsDecorated READ rootIsDecorated WRITE setRootIsDecorated)
    Q_PROPERTY(bool showToolTips READ showToolTips WRITE setShowToolTips)
    Q_PROPERTY(ResizeMode resizeMode READ resizeMode WRITE setResizeMode)
    Q_PROPERTY(int treeStepSize READ treeStepSize WRITE setTreeStepSize)
    Q_PROPERTY(RenameAction defaultRenameAction READ defaultRenameAction WRITE setDefaultRenameAction)

public:
    /** How presses and keys select items (see the table above). */
    enum SelectionMode { Single = 0, Multi = 1, Extended = 2, NoSelection = 3 };
    Q_ENUM(SelectionMode)
    /** Which columns take up the width left over by the others: none, all of them, or the last one. */
    enum ResizeMode { NoColumn = 0, AllColumns = 1, LastColumn = 2 };
    Q_ENUM(ResizeMode)
    /** What ends a rename that neither Return nor Escape ended (a press elsewhere, focus leaving). */
    enum RenameAction { Accept = 0, Reject = 1 };
    Q_ENUM(RenameAction)
    /** How a column's width follows its contents: fixed, or grown to the widest text painted. */
    enum WidthMode { Manual = 0, Maximum = 1 };
    Q_ENUM(WidthMode)

    /** An empty view without model or columns; @p name becomes the object name when given. */
    explicit Gq_ListView(QWidget* parent = nullptr, const char* name = nullptr);
    ~Gq_ListView() override;

    Gq_ListView(const Gq_ListView&) = delete;
    Gq_ListView& operator=(const Gq_ListView&) = delete;

    /** Sets the indentation per tree level in pixels (20 by default). */
    virtual void setTreeStepSize(int size);
    /** @name Columns */
    ///@{
    /**
     * Adds a column at the end; width -1 makes it grow to its widest text (Maximum mode).
     * @return the new column's number
     */
    virtual int addColumn(const QIcon& icon, const QString& label, int width = -1);
    virtual int addColumn(const QString& label, int width = -1);
    ///@}
    /** Removes @p column; a sort by it ends. */
    virtual void removeColumn(int column);
    /** @name Column titles */
    ///@{
    /** Sets the header text (and icon) of @p column. */
    virtual void setColumnText(int column, const QIcon& icon, const QString& label);
    virtual void setColumnText(int column, const QString& label);
    ///@}
    /** Sets the width of @p column in pixels. */
    virtual void setColumnWidth(int column, int width);
    /** Sets whether @p column keeps its width (Manual) or grows to its widest painted text (Maximum). */
    virtual void setColumnWidthMode(int column, WidthMode mode);
    /** Sets the alignment (Qt::Alignment flags) of the texts of @p column. */
    virtual void setColumnAlignment(int column, int alignment);
    /** Multi mode for true, Single for false. */
    virtual void setMultiSelection(bool enable);
    /** Unselects every item; one "selectionChanged()" when anything changed. */
    virtual void clearSelection();
    /**
     * Selects or unselects @p item, following the selection mode (Single moves the current item with it).
     * Emits "selectionChanged(Gq_ListViewItem*)" (Single, selecting), "selectionChanged()" and
     * "currentChanged(Gq_ListViewItem*)" when the current item changed.
     */
    virtual void setSelected(Gq_ListViewItem* item, bool select);
    /** Opens or closes @p item (see Gq_ListViewItem::setOpen). */
    virtual void setOpen(Gq_ListViewItem* item, bool open);
    /** Makes @p item current; a null, current or disabled item changes nothing. */
    virtual void setCurrentItem(Gq_ListViewItem* item);
    /** With true, selection and focus mark the whole row rather than the first column. */
    virtual void setAllColumnsShowFocus(bool enable);
    /** Sets the margin in pixels around every cell's contents (1 by default). */
    virtual void setItemMargin(int margin);
    /** With true (the default), top-level items get an open mark too. */
    virtual void setRootIsDecorated(bool enable);
    /** Sorts by @p column (-1: no sorting) in the given order; the model is asked to reorder when needed. */
    virtual void setSorting(int column, bool ascending = true);
    /** Forgets the recorded order and sorts the whole tree again. */
    virtual void sort();
    /** Shows the sort column and order as an arrow in the header (off by default). */
    virtual void setShowSortIndicator(bool show);
    /** Shows a cell's whole text as a tool tip when the cell cuts it (on by default). */
    virtual void setShowToolTips(bool show);
    /** Sets which columns take up the width left over (NoColumn by default). */
    virtual void setResizeMode(ResizeMode mode);
    /** Sets what ends a rename left by a press elsewhere or by focus leaving (Reject by default). */
    virtual void setDefaultRenameAction(RenameAction action);
    /**
     * Binds @p model: clears the view, makes one column per model column titled by the model's header data,
     * and exposes one item per model row. Binding the model already bound changes nothing; null unbinds.
     */
    virtual void setModel(Gq_IAbstractTreeModel* model);
    /** The data for a drag of the selected items; null (no drag) unless a subclass provides some. */
    virtual QMimeData* dragObject();
    /** Runs a drag with dragObject(); called when the pointer leaves the start-drag distance. */
    virtual void startDrag();

    /** The bound model, or null. */
    Gq_IAbstractTreeModel* model() const;
    /** The first top-level item (after enforcing the sort order), null when the view is empty. */
    Gq_ListViewItem* firstChild() const;
    /** The last visible item. */
    Gq_ListViewItem* lastItem() const;
    /** The number of top-level items. */
    int childCount() const;

    /** The header text of @p column; null outside the columns. */
    QString columnText(int column) const;
    /** The width of @p column; 0 outside the columns. */
    int columnWidth(int column) const;
    /** The width mode of @p column. */
    WidthMode columnWidthMode(int column) const;
    /** The alignment of the texts of @p column. */
    int columnAlignment(int column) const;
    /** The number of columns. */
    int columns() const;
    /** Gives @p column width 0 in Manual mode. */
    void hideColumn(int column);
    /** The column header, named "list view header". */
    Gq_Header* header() const;

    /** Sets the selection mode; leaving a multiple mode keeps at most the current item selected. */
    void setSelectionMode(SelectionMode mode);
    /** The selection mode (Single by default). */
    SelectionMode selectionMode() const;
    /** True in every mode but Single. */
    bool isMultiSelection() const;
    /** Whether @p item is selected. */
    bool isSelected(const Gq_ListViewItem* item) const;
    /** The selected item in Single mode; null in the other modes. */
    Gq_ListViewItem* selectedItem() const;
    /** Sets the item from which Shift ranges start. */
    void setSelectionAnchor(Gq_ListViewItem* item);
    /** The current (keyboard focus) item, or null. */
    Gq_ListViewItem* currentItem() const;

    /** The item at @p viewportPos (viewport coordinates), null when none. */
    Gq_ListViewItem* itemAt(const QPoint& viewportPos) const;
    /** The rectangle of @p item in viewport coordinates; an invalid rectangle when it is not visible. */
    QRect itemRect(const Gq_ListViewItem* item) const;
    /** The y position of @p item in contents coordinates; -1 when it is not laid out. */
    int itemPos(const Gq_ListViewItem* item) const;
    /** Scrolls as little as needed to show @p item whole. */
    void ensureItemVisible(const Gq_ListViewItem* item);
    /** Paints @p item again. */
    void repaintItem(const Gq_ListViewItem* item) const;
    /** Whether @p item is open. */
    bool isOpen(const Gq_ListViewItem* item) const;

    /** The sort column, -1 when the view does not sort (the default). */
    int sortColumn() const;
    /** Sorts by @p column in the current order. */
    void setSortColumn(int column);
    /** The sort order. */
    Qt::SortOrder sortOrder() const;
    /** Sorts by the current column in @p order. */
    void setSortOrder(Qt::SortOrder order);
    /** @name Appearance */
    ///@{
    /** The values set by the setters of the same names. */
    bool showSortIndicator() const;
    int itemMargin() const;
    int treeStepSize() const;
    bool rootIsDecorated() const;
    bool allColumnsShowFocus() const;
    bool showToolTips() const;
    ResizeMode resizeMode() const;
    RenameAction defaultRenameAction() const;
    ///@}
    /** Whether a rename editor is open. */
    bool isRenaming() const;

    /**
     * The first item whose text in @p column matches @p text, searched in pre-order from the current item
     * and wrapping round.
     * @param text the text to look for
     * @param column the column to look in
     * @param flags Qt::MatchExactly (whole text), Qt::MatchStartsWith, Qt::MatchContains, Qt::MatchEndsWith;
     * with Qt::MatchCaseSensitive the case counts
     * @return the item, or null when none matches
     */
    Gq_ListViewItem* findItem(const QString& text, int column, Qt::MatchFlags flags = Qt::MatchExactly) const;

    /** Room for the columns (up to 800 pixels) and a dozen rows. */
    QSize sizeHint() const override;
    /** Room for the header and two rows. */
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /**
     * Removes all items and their state. The model and the columns stay bound, but no rows are shown until
     * triggerUpdate() (or binding another model) reads the model's rows again.
     */
    virtual void clear();
    /** Inverts the selection of every selectable item (Multi and Extended); one "selectionChanged()". */
    virtual void invertSelection();
    /** Selects (or unselects) every selectable item (Multi and Extended); one "selectionChanged()". */
    virtual void selectAll(bool select);
    /** Re-reads the model's rows and repaints: the way to resync after the model changed. */
    void triggerUpdate();
    /** Scrolls so that contents point (x, y) is at the top-left. */
    void setContentsPos(int x, int y);
    /** Widens @p column to its widest text among the laid-out items and its label. */
    void adjustColumn(int column);

Q_SIGNALS:
    /** @name Selection and current item */
    ///@{
    /**
     * The selection changed (once per user action or call); in Single mode, "selectionChanged(Gq_ListViewItem*)"
     * names the newly selected item first. "currentChanged(Gq_ListViewItem*)" names the new current item.
     */
    void selectionChanged();
    void selectionChanged(Gq_ListViewItem* item);
    void currentChanged(Gq_ListViewItem* item);
    ///@}
    /** @name Mouse */
    ///@{
    /**
     * A press, click (press and release on the same item) or double click; @p item is null outside the items.
     * The forms with a position give the global pointer position and the column under the pointer (-1 without
     * item); @p button is the Qt::MouseButton.
     */
    void clicked(Gq_ListViewItem* item);
    void clicked(Gq_ListViewItem* item, const QPoint& globalPos, int column);
    void pressed(Gq_ListViewItem* item);
    void pressed(Gq_ListViewItem* item, const QPoint& globalPos, int column);
    void doubleClicked(Gq_ListViewItem* item);
    void doubleClicked(Gq_ListViewItem* item, const QPoint& globalPos, int column);
    void rightButtonClicked(Gq_ListViewItem* item, const QPoint& globalPos, int column);
    void rightButtonPressed(Gq_ListViewItem* item, const QPoint& globalPos, int column);
    void mouseButtonPressed(int button, Gq_ListViewItem* item, const QPoint& globalPos, int column);
    void mouseButtonClicked(int button, Gq_ListViewItem* item, const QPoint& globalPos, int column);
    void contextMenuRequested(Gq_ListViewItem* item, const QPoint& globalPos, int column);
    ///@}
    /** @name Keyboard */
    ///@{
    /** Return (or Enter) or Space on the current item. */
    void returnPressed(Gq_ListViewItem* item);
    void spacePressed(Gq_ListViewItem* item);
    ///@}
    /** @name Pointer tracking */
    ///@{
    /** The pointer moved onto @p item, or onto the viewport outside the items. */
    void onItem(Gq_ListViewItem* item);
    void onViewport();
    ///@}
    /** @name Opening and closing */
    ///@{
    /** @p item was opened or closed. */
    void expanded(Gq_ListViewItem* item);
    void collapsed(Gq_ListViewItem* item);
    ///@}
    /** Something was dropped on the viewport (after the item under it handled the drop). */
    void dropped(QDropEvent* event);
    /** @name Renaming */
    ///@{
    /** A rename of @p column of @p item ended with the new @p text written to the model. */
    void itemRenamed(Gq_ListViewItem* item, int column, const QString& text);
    void itemRenamed(Gq_ListViewItem* item, int column);
    ///@}

protected:
    /** Paints the laid-out rows that meet the exposed rectangle, column by column in header order. */
    void drawContents(QPainter* painter, int cx, int cy, int cw, int ch) override;
    /** Fills the area below the rows with the base colour. */
    void paintEmptyArea(QPainter* painter, int cx, int cy, int cw, int ch) override;
    /** Places the header above the viewport. */
    void layoutMargins() override;
    /** @name Mouse and drag handling */
    ///@{
    /** Select, open, rename and drag as the selection mode and the style say, emitting the mouse signals. */
    void contentsMousePressEvent(QMouseEvent* event) override;
    void contentsMouseReleaseEvent(QMouseEvent* event) override;
    void contentsMouseDoubleClickEvent(QMouseEvent* event) override;
    void contentsMouseMoveEvent(QMouseEvent* event) override;
    void contentsContextMenuEvent(QContextMenuEvent* event) override;
    void contentsDragEnterEvent(QDragEnterEvent* event) override;
    void contentsDragMoveEvent(QDragMoveEvent* event) override;
    void contentsDragLeaveEvent(QDragLeaveEvent* event) override;
    void contentsDropEvent(QDropEvent* event) override;
    ///@}
    /** Navigation, opening, selection, renaming and type-ahead keys. */
    void keyPressEvent(QKeyEvent* event) override;
    /** @name Focus */
    ///@{
    /** Repaints the focus mark; a focus gained by a mouse press keeps that press from starting a rename. */
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    ///@}
    /** Lays the columns and the scroll range out again. */
    void resizeEvent(QResizeEvent* event) override;
    /** Shows cut-off cell texts as plain-text tool tips. */
    bool viewportEvent(QEvent* event) override;
    /** Follows font and style changes. */
    bool event(QEvent* event) override;
    /** Return, Enter, Escape and focus loss of the rename editor. */
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void updateContents();
    void doAutoScroll();
    void changeSortColumn(int section);
    void handleIndexChange();
    void updateDirtyItems();
    void makeVisible();
    void handleSizeChange(int section, int oldSize, int newSize);
    void startRename();
    void openFocusItem();

private:
    friend class Gq_ListViewItem;
    friend class Gq_ListViewItemIterator;
    friend class Gq_ListViewItemIteratorPrivate;
    friend class Gq_ListViewPrivate;
    std::unique_ptr<Gq_ListViewPrivate> const d;
};
