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
    enum SelectionMode { Single = 0, Multi = 1, Extended = 2, NoSelection = 3 };
    Q_ENUM(SelectionMode)
    enum ResizeMode { NoColumn = 0, AllColumns = 1, LastColumn = 2 };
    Q_ENUM(ResizeMode)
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

    virtual void setTreeStepSize(int size);
    /** Adds a column at the end; width -1 makes it grow to its widest text (Maximum). @return its number */
    virtual int addColumn(const QIcon& icon, const QString& label, int width = -1);
    virtual int addColumn(const QString& label, int width = -1);
    virtual void removeColumn(int column);
    virtual void setColumnText(int column, const QIcon& icon, const QString& label);
    virtual void setColumnText(int column, const QString& label);
    virtual void setColumnWidth(int column, int width);
    virtual void setColumnWidthMode(int column, WidthMode mode);
    virtual void setColumnAlignment(int column, int alignment);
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
    virtual void setAllColumnsShowFocus(bool enable);
    virtual void setItemMargin(int margin);
    virtual void setRootIsDecorated(bool enable);
    /** Sorts by @p column (-1: no sorting) in the given order; the model is asked to reorder when needed. */
    virtual void setSorting(int column, bool ascending = true);
    /** Forgets the recorded order and sorts the whole tree again. */
    virtual void sort();
    virtual void setShowSortIndicator(bool show);
    virtual void setShowToolTips(bool show);
    virtual void setResizeMode(ResizeMode mode);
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

    Gq_IAbstractTreeModel* model() const;
    /** The first top-level item (after enforcing the sort order), null when the view is empty. */
    Gq_ListViewItem* firstChild() const;
    /** The last visible item. */
    Gq_ListViewItem* lastItem() const;
    /** The number of top-level items. */
    int childCount() const;

    QString columnText(int column) const;
    int columnWidth(int column) const;
    WidthMode columnWidthMode(int column) const;
    int columnAlignment(int column) const;
    int columns() const;
    /** Gives @p column width 0 in Manual mode. */
    void hideColumn(int column);
    Gq_Header* header() const;

    void setSelectionMode(SelectionMode mode);
    SelectionMode selectionMode() const;
    bool isMultiSelection() const;
    bool isSelected(const Gq_ListViewItem* item) const;
    /** The selected item in Single mode; null in the other modes. */
    Gq_ListViewItem* selectedItem() const;
    void setSelectionAnchor(Gq_ListViewItem* item);
    Gq_ListViewItem* currentItem() const;

    /** The item at @p viewportPos (viewport coordinates), null when none. */
    Gq_ListViewItem* itemAt(const QPoint& viewportPos) const;
    /** The rectangle of @p item in viewport coordinates; an invalid rectangle when it is not visible. */
    QRect itemRect(const Gq_ListViewItem* item) const;
    /** The y position of @p item in contents coordinates; -1 when it is not laid out. */
    int itemPos(const Gq_ListViewItem* item) const;
    void ensureItemVisible(const Gq_ListViewItem* item);
    void repaintItem(const Gq_ListViewItem* item) const;
    bool isOpen(const Gq_ListViewItem* item) const;

    int sortColumn() const;
    void setSortColumn(int column);
    Qt::SortOrder sortOrder() const;
    void setSortOrder(Qt::SortOrder order);
    bool showSortIndicator() const;
    int itemMargin() const;
    int treeStepSize() const;
    bool rootIsDecorated() const;
    bool allColumnsShowFocus() const;
    bool showToolTips() const;
    ResizeMode resizeMode() const;
    RenameAction defaultRenameAction() const;
    bool isRenaming() const;

    /**
     * The first item whose text in @p column matches @p text, searched in pre-order from the current item
     * and wrapping round.
     * @param flags Qt::MatchExactly (whole text), Qt::MatchStartsWith, Qt::MatchContains; with
     * Qt::MatchCaseSensitive the case counts
     */
    Gq_ListViewItem* findItem(const QString& text, int column, Qt::MatchFlags flags = Qt::MatchExactly) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /** Removes all items and their state; the model and the columns stay. */
    virtual void clear();
    /** Inverts the selection of every selectable item (Multi and Extended); one "selectionChanged()". */
    virtual void invertSelection();
    /** Selects (or unselects) every selectable item (Multi and Extended); one "selectionChanged()". */
    virtual void selectAll(bool select);
    /** Re-reads the model's rows and repaints: the way to resync after the model changed. */
    void triggerUpdate();
    void setContentsPos(int x, int y);
    /** Widens @p column to its widest text among the laid-out items and its label. */
    void adjustColumn(int column);

Q_SIGNALS:
    void selectionChanged();
    void selectionChanged(Gq_ListViewItem* item);
    void currentChanged(Gq_ListViewItem* item);
    void clicked(Gq_ListViewItem* item);
    void clicked(Gq_ListViewItem* item, const QPoint& globalPos, int column);
    void pressed(Gq_ListViewItem* item);
    void pressed(Gq_ListViewItem* item, const QPoint& globalPos, int column);
    void doubleClicked(Gq_ListViewItem* item);
    void doubleClicked(Gq_ListViewItem* item, const QPoint& globalPos, int column);
    void returnPressed(Gq_ListViewItem* item);
    void spacePressed(Gq_ListViewItem* item);
    void rightButtonClicked(Gq_ListViewItem* item, const QPoint& globalPos, int column);
    void rightButtonPressed(Gq_ListViewItem* item, const QPoint& globalPos, int column);
    void mouseButtonPressed(int button, Gq_ListViewItem* item, const QPoint& globalPos, int column);
    void mouseButtonClicked(int button, Gq_ListViewItem* item, const QPoint& globalPos, int column);
    void contextMenuRequested(Gq_ListViewItem* item, const QPoint& globalPos, int column);
    void onItem(Gq_ListViewItem* item);
    void onViewport();
    void expanded(Gq_ListViewItem* item);
    void collapsed(Gq_ListViewItem* item);
    void dropped(QDropEvent* event);
    void itemRenamed(Gq_ListViewItem* item, int column, const QString& text);
    void itemRenamed(Gq_ListViewItem* item, int column);

protected:
    void drawContents(QPainter* painter, int cx, int cy, int cw, int ch) override;
    void paintEmptyArea(QPainter* painter, int cx, int cy, int cw, int ch) override;
    void layoutMargins() override;
    void contentsMousePressEvent(QMouseEvent* event) override;
    void contentsMouseReleaseEvent(QMouseEvent* event) override;
    void contentsMouseDoubleClickEvent(QMouseEvent* event) override;
    void contentsMouseMoveEvent(QMouseEvent* event) override;
    void contentsContextMenuEvent(QContextMenuEvent* event) override;
    void contentsDragEnterEvent(QDragEnterEvent* event) override;
    void contentsDragMoveEvent(QDragMoveEvent* event) override;
    void contentsDragLeaveEvent(QDragLeaveEvent* event) override;
    void contentsDropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool event(QEvent* event) override;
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
