// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_ModelIndex.h"

#include <QMetaType>
#include <QPalette>
#include <QPixmap>
#include <QString>

#include <memory>

class QDropEvent;
class QMimeData;
class QPainter;
class Gq_IAbstractTreeModel;
class Gq_ListView;
class Gq_ListViewItemPrivate;

/**
 * @brief One row of a Gq_ListView: a handle on a model row with the row's state and painting hooks.
 *
 * An item's texts are not stored: text() asks the view's model for the display data of the item's row in
 * that column, and setText() writes the edit data back when it differs. The open, selected, selectable,
 * enabled, visible, drag and drop states belong to the row and are kept by the view, so they survive the
 * item being deleted and made again. The structure (parent(), firstChild(), nextSibling()) comes from the
 * model on every call.
 *
 * The view makes items on demand and owns them; a program can make its own item for a row (a subclass with
 * its own paintCell(), for instance) with the constructors below, and may delete an item at any time.
 *
 * @code
 * for (Gq_ListViewItem* child = item->firstChild(); child; child = child->nextSibling())
 *     child->setOpen(true);
 * @endcode
 *
 * @note GUI thread only. Pixmaps and per-item heights are kept by the item and go with it.
 */
class GQ_EXPORT Gq_ListViewItem
{
public:
    /** The library's model index, under its short name. */
    using QModelIndex = Gq::QModelIndex;

    /**
     * An item of @p view for the model row of @p index; the view owns it. An item without a valid row shows
     * nothing and stays the program's to delete.
     */
    explicit Gq_ListViewItem(Gq_ListView* view, const QModelIndex& index = QModelIndex());
    /** An item of @p parent's view for the model row of @p index (the view owns it). */
    explicit Gq_ListViewItem(Gq_ListViewItem* parent, const QModelIndex& index = QModelIndex());
    virtual ~Gq_ListViewItem();

    Gq_ListViewItem(const Gq_ListViewItem&) = delete;
    Gq_ListViewItem& operator=(const Gq_ListViewItem&) = delete;

    /** Recomputes the height from the font, the margin and the pixmaps (and line breaks when multi-line). */
    virtual void invalidateHeight();
    /** The width the text of @p column needs with @p fontMetrics, margins included. */
    virtual int width(const QFontMetrics& fontMetrics, const Gq_ListView* view, int column) const;
    /** Writes @p text to the model (edit role) when it differs from what the model holds. */
    virtual void setText(int column, const QString& text);
    /** The model's display text of this row in @p column; empty without a model. */
    virtual QString text(int column) const;
    /** Shows @p pixmap before the text of @p column (kept by this item, not by the row). */
    virtual void setPixmap(int column, const QPixmap& pixmap);
    /** The pixmap of @p column, null when none. */
    virtual const QPixmap* pixmap(int column) const;
    /** The sort key of @p column: its text. */
    virtual QString key(int column, bool ascending) const;
    /**
     * 0 when the model holds the two rows equal in @p column; 1 when the model puts @p other first, else -1.
     * @p ascending plays no part: the model decides.
     */
    virtual int compare(Gq_ListViewItem* other, int column, bool ascending) const;
    /** Asks the model to sort the tree by @p column unless it is already sorted that way. */
    virtual void sortChildItems(int column, bool ascending);
    /** Opens or closes the item when it is expandable or has children; emits "expanded" or "collapsed". */
    virtual void setOpen(bool open);
    /** Prepares the item for display: computes its height. */
    virtual void setup();
    /** Same as Gq_ListView::setSelected() for this item. */
    virtual void setSelected(bool select);
    /**
     * Paints the cell of @p column: background, pixmap and text. The painter's origin is the cell's top-left
     * (after the tree indentation for column 0); the cell is @p width wide and height() high.
     */
    virtual void paintCell(QPainter* painter, const QPalette& palette, int column, int width, int alignment);
    /** Paints the open/close mark of the item into the indentation rectangle (x, y, w, h) of @p painter. */
    virtual void paintBranches(QPainter* painter, const QPalette& palette, int w, int y, int h);
    /** Paints the focus frame of the current item around @p rect (viewport coordinates). */
    virtual void paintFocus(QPainter* painter, const QPalette& palette, const QRect& rect);
    /** A non-selectable item cannot be selected; Return opens and closes it instead. */
    virtual void setSelectable(bool enable);
    /** An expandable item shows the open mark and can be opened even when the model gives it no children. */
    virtual void setExpandable(bool enable);
    /** Forgets the recorded sort order and enforces it again. */
    virtual void sort();
    /** Whether a drag may start from this item (off by default). */
    virtual void setDragEnabled(bool enable);
    /** Whether drops may land on this item (off by default). */
    virtual void setDropEnabled(bool enable);
    /** Whether a drop of @p mime may land on this item: by default when drop is enabled. */
    virtual bool acceptDrop(const QMimeData* mime) const;
    /** Whether the user may rename @p column (0 to 31) of this item (off by default). */
    virtual void setRenameEnabled(int column, bool enable);
    /** Opens the rename editor on @p column when renaming is enabled for it. */
    virtual void startRename(int column);
    /** A disabled item cannot become current and ignores presses. */
    virtual void setEnabled(bool enable);
    /** Type identifier for subclasses; 0 here. */
    virtual int rtti() const;
    /** With true, texts with line breaks make the item one line higher per break. */
    virtual void setMultiLinesEnabled(bool enable);
    /** Binds the item to @p model (the view's model is used when this is not called). */
    virtual void setModel(Gq_IAbstractTreeModel* model);
    /** Records @p index; a valid one makes this item the view's handle for its row. */
    virtual void setIndex(const QModelIndex& index);
    /** Sorts the tree when the view's sort column or order is not yet applied. */
    virtual void enforceSortOrder() const;

    /** The model the item reads its texts from, or null. */
    Gq_IAbstractTreeModel* model() const;
    /** The model index of the item's row (column 0). */
    QModelIndex index() const;
    /** The view, or null. */
    Gq_ListView* listView() const;

    /** The parent item, null for a top-level item. */
    Gq_ListViewItem* parent() const;
    /** The first child (after enforcing the sort order), null for a leaf. */
    Gq_ListViewItem* firstChild() const;
    /** The next item with the same parent, null for the last one. */
    Gq_ListViewItem* nextSibling() const;
    /** The item painted just above this one, null at the top. */
    Gq_ListViewItem* itemAbove() const;
    /** The item painted just below this one, null at the bottom. */
    Gq_ListViewItem* itemBelow() const;
    /** The number of children. */
    int childCount() const;
    /** 0 for a top-level item. */
    int depth() const;

    /** @name State of the row */
    ///@{
    /** The states set by the setters of the same names. */
    bool isOpen() const;
    bool isSelected() const;
    bool isSelectable() const;
    bool isExpandable() const;
    bool isEnabled() const;
    bool isVisible() const;
    bool dragEnabled() const;
    bool dropEnabled() const;
    bool renameEnabled(int column) const;
    bool multiLinesEnabled() const;
    ///@}
    /** Hides or shows the item together with its descendants. */
    void setVisible(bool visible);
    /** Ends a running rename of @p column, writing the editor's text; emits "itemRenamed". */
    void okRename(int column);
    /** Ends a running rename of @p column without writing. */
    void cancelRename(int column);

    /** The height of the item's row in pixels. */
    int height() const;
    /** The height of the item and of its open descendants. */
    int totalHeight() const;
    /** The y position in contents coordinates; -1 when not laid out. */
    int itemPos() const;
    /** Tells the view that the item's width changed (columns in Maximum mode grow at the next paint). */
    void widthChanged(int column = -1) const;
    /** Paints the item again. */
    void repaint() const;

protected:
    /** Sets the height of the item's row. */
    virtual void setHeight(int height);
    /** Called on Space, and on a press on the item; @return whether the item did something */
    virtual bool activate();
    /** @name Drop hooks */
    ///@{
    /** Something was dropped on the item (when it accepts drops); a drag entered or left it. Empty here. */
    virtual void dropped(QDropEvent* event);
    virtual void dragEntered();
    virtual void dragLeft();
    ///@}
    /** Makes the view ignore the next double click. */
    void ignoreDoubleClick();

private:
    friend class Gq_ListView;
    friend class Gq_ListViewPrivate;
    std::unique_ptr<Gq_ListViewItemPrivate> const d;
};

Q_DECLARE_METATYPE(Gq_ListViewItem*)
