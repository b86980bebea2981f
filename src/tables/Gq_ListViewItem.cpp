// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ListViewItem.h"
#include "tables/Gq_ListView_p.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// The number of lines a text shows when multi-line display is on: one per line break, plus one.
int linesOf(const QString& text)
{
    // A text with two line breaks, such as "a\nb\nc", counts as 3 lines.
    return int(text.count(QLatin1Char('\n'))) + 1;
}

} // namespace

// The model is taken from the view once, here. The call names this class's setIndex, which records
// the index and registers the item in the view's row table only when there is a view and the row
// is below its row count.
Gq_ListViewItem::Gq_ListViewItem(Gq_ListView* view, const QModelIndex& index)
    : d(std::make_unique<Gq_ListViewItemPrivate>())
{
    d->view = view;
    d->model = view ? view->model() : nullptr;
    Gq_ListViewItem::setIndex(index);
}

// View and model come from the parent item. With a null parent the item has neither, so setIndex
// only stores the index and every view-backed query falls back to its default.
Gq_ListViewItem::Gq_ListViewItem(Gq_ListViewItem* parent, const QModelIndex& index)
    : d(std::make_unique<Gq_ListViewItemPrivate>())
{
    d->view = parent ? parent->listView() : nullptr;
    d->model = parent ? parent->model() : nullptr;
    Gq_ListViewItem::setIndex(index);
}

Gq_ListViewItem::~Gq_ListViewItem()
{
    // An active rename of this item's row is ended without committing before the item leaves the
    // view's row table. This only happens while the item is still registered, so a handle that was
    // replaced does not end a rename it no longer owns.
    if (d->view) {
        if (d->view->d->renameRow == d->index.row() && d->registered)
            d->view->d->endRename(false);
        d->view->d->unregister(this);
    }
    // The pixmap table is allocated on first use by setPixmap and owned here; deleting it when it
    // was never created does nothing.
    delete d->pixmaps;
}

// Starts from the view's default row height and raises it to fit the tallest multi-line text and
// the tallest pixmap, each plus a margin above and below. With a row height of 18, line spacing of
// 15, a margin of 1 and a three-line cell, the result is max(18, 3*15+2) = 47.
void Gq_ListViewItem::invalidateHeight()
{
    if (!d->view)
        return;
    const Gq_ListViewPrivate* vd = d->view->d.get();
    int h = vd->rowHeight;
    if (d->multiLines) {
        int lines = 1;
        const int count = d->view->columns();
        for (int column = 0; column < count; ++column)
            lines = qMax(lines, linesOf(text(column)));
        h = qMax(h, lines * d->view->fontMetrics().lineSpacing() + 2 * vd->itemMargin);
    }
    if (d->pixmaps) {
        for (const QPixmap& pixmap : std::as_const(*d->pixmaps))
            h = qMax(h, pixmap.height() + 2 * vd->itemMargin);
    }
    setHeight(h);
}

int Gq_ListViewItem::width(const QFontMetrics& fontMetrics, const Gq_ListView* view, int column) const
{
    // Without a view a margin of 1 is assumed. A text 40 pixels wide gives 40+2 = 42, and a
    // 16-pixel pixmap adds 16+1 for 59.
    const int margin = view ? view->itemMargin() : 1;
    int w = fontMetrics.horizontalAdvance(text(column)) + 2 * margin;
    if (const QPixmap* pm = pixmap(column))
        w += pm->width() + margin;
    return w;
}

void Gq_ListViewItem::setText(int column, const QString& text)
{
    // Items without a model or a valid index, and negative columns, are ignored.
    if (!d->model || !d->index.isValid() || column < 0)
        return;
    // The cell is addressed under the same parent as the item's own index, so child rows write to
    // their own subtree.
    const QModelIndex cell = d->model->index(d->index.row(), column, d->model->parentIndex(d->index));
    // Unchanged text returns early, which skips the height recalculation and the repaint.
    if (d->model->data(cell, 0).toString() == text)
        return;
    d->model->setData(cell, 2, text);
    if (d->multiLines)
        invalidateHeight();
    repaint();
}

QString Gq_ListViewItem::text(int column) const
{
    if (!d->model || !d->index.isValid() || column < 0)
        return QString();
    return d->model->data(d->model->index(d->index.row(), column, d->model->parentIndex(d->index)), 0).toString();
}

void Gq_ListViewItem::setPixmap(int column, const QPixmap& pixmap)
{
    // Only negative columns are rejected; any larger column gets an entry.
    if (column < 0)
        return;
    if (!d->pixmaps)
        d->pixmaps = new QHash<int, QPixmap>;
    // Inserting replaces any pixmap already set for the column. The height is updated before the
    // column width and repaint, so both use the new height.
    d->pixmaps->insert(column, pixmap);
    invalidateHeight();
    widthChanged(column);
    repaint();
}

const QPixmap* Gq_ListViewItem::pixmap(int column) const
{
    // The returned pointer points into the hash, so it is only usable until the next setPixmap
    // changes the table.
    if (!d->pixmaps)
        return nullptr;
    const auto it = d->pixmaps->constFind(column);
    return it == d->pixmaps->cend() ? nullptr : &*it;
}

QString Gq_ListViewItem::key(int column, bool ascending) const
{
    // The sort key is simply the cell text; direction plays no part.
    Q_UNUSED(ascending)
    return text(column);
}

int Gq_ListViewItem::compare(Gq_ListViewItem* other, int column, bool ascending) const
{
    Q_UNUSED(ascending)
    if (!d->model || !other)
        return 0;
    // Both cells are looked up by row under the root index, and the model's own equality and
    // ordering decide the result. The result is 0 when the cells are equal, 1 when the other item
    // sorts before this one, and -1 otherwise.
    const QModelIndex mine = d->model->index(d->index.row(), column, QModelIndex());
    const QModelIndex theirs = d->model->index(other->index().row(), column, QModelIndex());
    if (d->model->isEqual(mine, theirs))
        return 0;
    return d->model->lessThan(theirs, mine) ? 1 : -1;
}

void Gq_ListViewItem::sortChildItems(int column, bool ascending)
{
    if (!d->view || !d->model || column < 0)
        return;
    Gq_ListViewPrivate* vd = d->view->d.get();
    // Sorting is done on the view's model, not per item, and is skipped when the view already
    // records this column and direction as sorted.
    if (vd->sortedColumn == column && vd->sortedAscending == ascending)
        return;
    vd->sortModel(column, ascending);
}

void Gq_ListViewItem::setOpen(bool open)
{
    if (!d->view)
        return;
    Gq_ListViewPrivate* vd = d->view->d.get();
    const int row = vd->rowOf(this);
    // Nothing happens for an item with no row in the view, an unchanged state, or a row the view
    // refuses to open.
    if (row < 0 || vd->hasFlag(row, RowOpen) == open || !vd->canOpen(row))
        return;
    vd->setFlag(row, RowOpen, open);
    // The sort order is enforced before the layout is rebuilt, so the rows that become visible
    // already appear in order.
    if (open)
        enforceSortOrder();
    vd->invalidateLayout();
    // The signals fire after the layout has been invalidated, so receivers see the new open state.
    if (open)
        Q_EMIT d->view->expanded(this);
    else
        Q_EMIT d->view->collapsed(this);
}

void Gq_ListViewItem::setup()
{
    invalidateHeight();
}

void Gq_ListViewItem::setSelected(bool select)
{
    if (d->view)
        d->view->setSelected(this, select);
}

void Gq_ListViewItem::paintCell(QPainter* painter, const QPalette& palette, int column, int width, int alignment)
{
    if (!d->view)
        return;
    // Only column 0 is highlighted for a selected item unless the view shows focus across all
    // columns.
    const bool highlight = isSelected() && (column == 0 || d->view->allColumnsShowFocus());
    Gq_ListViewPrivate::paintCellContents(painter, palette, text(column), pixmap(column), width, height(), alignment,
                                          d->view->itemMargin(), highlight);
}

void Gq_ListViewItem::paintBranches(QPainter* painter, const QPalette& palette, int w, int y, int h)
{
    Q_UNUSED(palette)
    if (!d->view)
        return;
    // Whether there is a following sibling decides how the branch mark is drawn below this item.
    Gq_ListViewPrivate::paintBranchMark(painter, d->view, QRect(0, y, w, h), isOpen(), nextSibling() != nullptr);
}

void Gq_ListViewItem::paintFocus(QPainter* painter, const QPalette& palette, const QRect& rect)
{
    // The frame takes the highlight colour on a selected item and the base colour otherwise.
    if (d->view)
        Gq_ListViewPrivate::paintFocusFrame(painter, d->view, rect,
                                            palette.color(isSelected() ? QPalette::Highlight : QPalette::Base));
}

void Gq_ListViewItem::setSelectable(bool enable)
{
    // Selectability and the other row flags are kept in the view, keyed by the item's row; an item
    // without a view ignores these setters.
    if (d->view)
        d->view->d->setFlag(d->view->d->rowOf(this), RowNotSelectable, !enable);
}

void Gq_ListViewItem::setExpandable(bool enable)
{
    if (!d->view)
        return;
    d->view->d->setFlag(d->view->d->rowOf(this), RowExpandable, enable);
    repaint();
}

void Gq_ListViewItem::sort()
{
    if (!d->view)
        return;
    d->view->d->sortedColumn = -1;
    enforceSortOrder();
    d->view->viewport()->update();
}

void Gq_ListViewItem::setDragEnabled(bool enable)
{
    if (d->view)
        d->view->d->setFlag(d->view->d->rowOf(this), RowDragEnabled, enable);
}

void Gq_ListViewItem::setDropEnabled(bool enable)
{
    if (d->view)
        d->view->d->setFlag(d->view->d->rowOf(this), RowDropEnabled, enable);
}

bool Gq_ListViewItem::acceptDrop(const QMimeData* mime) const
{
    Q_UNUSED(mime)
    return dropEnabled();
}

void Gq_ListViewItem::setRenameEnabled(int column, bool enable)
{
    // The rename columns are held as a 32-bit mask, so columns outside 0 to 31 are ignored. Column
    // 3, for example, is bit value 8.
    if (column < 0 || column >= 32)
        return;
    if (enable)
        d->renameColumns |= (1u << column);
    else
        d->renameColumns &= ~(1u << column);
}

void Gq_ListViewItem::startRename(int column)
{
    // Renaming starts only for an item that is known to the view and has renaming enabled for that
    // column.
    if (d->view && renameEnabled(column) && d->view->d->rowOf(this) >= 0)
        d->view->d->beginRename(d->view->d->rowOf(this), column);
}

void Gq_ListViewItem::setEnabled(bool enable)
{
    if (!d->view)
        return;
    d->view->d->setFlag(d->view->d->rowOf(this), RowDisabled, !enable);
    repaint();
}

int Gq_ListViewItem::rtti() const
{
    return 0;
}

void Gq_ListViewItem::setMultiLinesEnabled(bool enable)
{
    // An unchanged setting returns early so the row height is not recomputed.
    if (d->multiLines == enable)
        return;
    d->multiLines = enable;
    invalidateHeight();
}

void Gq_ListViewItem::setModel(Gq_IAbstractTreeModel* model)
{
    d->model = model;
}

void Gq_ListViewItem::setIndex(const QModelIndex& index)
{
    Gq_ListViewPrivate* vd = d->view ? d->view->d.get() : nullptr;
    // The old registration is dropped first, so the view never keeps an entry for an index this
    // item no longer has.
    if (vd && d->registered)
        vd->unregister(this);
    d->registered = false;
    d->index = index;
    // Without a view, or with an invalid index or a row at or past the view's row count, the item
    // keeps the index but stays unregistered.
    if (!vd || !index.isValid() || index.row() >= vd->rowCount)
        return;
    // A program's own item takes over the row; the handle it replaces stays owned by the view until clear().
    Gq_ListViewItem* previous = vd->items.value(index.row());
    if (previous && previous != this) {
        previous->d->registered = false;
        vd->detachedItems.push_back(previous);
    }
    // Inserting replaces whatever item was mapped to this row.
    vd->items.insert(index.row(), this);
    d->registered = true;
}

void Gq_ListViewItem::enforceSortOrder() const
{
    if (d->view)
        d->view->d->enforceSortOrder();
}

Gq_IAbstractTreeModel* Gq_ListViewItem::model() const
{
    return d->model;
}

Gq::QModelIndex Gq_ListViewItem::index() const
{
    return d->index;
}

Gq_ListView* Gq_ListViewItem::listView() const
{
    return d->view;
}

Gq_ListViewItem* Gq_ListViewItem::parent() const
{
    if (!d->view || !d->model || !d->index.isValid())
        return nullptr;
    const QModelIndex parentIndex = d->model->parentIndex(d->index);
    // Rows follow pre-order, so a parent must lie on an earlier row; anything else is treated as
    // having no parent.
    if (!parentIndex.isValid() || parentIndex.row() >= d->index.row())
        return nullptr;
    return d->view->d->itemForRow(parentIndex.row());
}

Gq_ListViewItem* Gq_ListViewItem::firstChild() const
{
    // The order is enforced first because the first child is taken to be the row right after this
    // one.
    enforceSortOrder();
    if (!d->view || !d->model || !d->index.isValid() || !d->model->hasChildren(d->index))
        return nullptr;
    return d->view->d->itemForRow(d->model->index(d->index.row() + 1, 0, d->index).row());
}

Gq_ListViewItem* Gq_ListViewItem::nextSibling() const
{
    if (!d->view || !d->model || !d->index.isValid())
        return nullptr;
    const QModelIndex next = d->model->nextSiblingIndex(d->index.row(), 0, d->model->parentIndex(d->index));
    // Only a sibling on a later row counts; a missing sibling or one that is not further down
    // gives null.
    if (!next.isValid() || next.row() <= d->index.row())
        return nullptr;
    return d->view->d->itemForRow(next.row());
}

Gq_ListViewItem* Gq_ListViewItem::itemAbove() const
{
    if (!d->view)
        return nullptr;
    Gq_ListViewPrivate* vd = d->view->d.get();
    // Neighbours come from the view's list of displayed lines, not from model rows, so hidden or
    // collapsed rows are skipped. A row that is not displayed, or the first line, yields null.
    const int line = vd->lineOfRow(vd->rowOf(this));
    return line > 0 ? vd->itemForRow(vd->lines[size_t(line) - 1].row) : nullptr;
}

Gq_ListViewItem* Gq_ListViewItem::itemBelow() const
{
    if (!d->view)
        return nullptr;
    Gq_ListViewPrivate* vd = d->view->d.get();
    const int line = vd->lineOfRow(vd->rowOf(this));
    return line >= 0 && line + 1 < int(vd->lines.size()) ? vd->itemForRow(vd->lines[size_t(line) + 1].row) : nullptr;
}

int Gq_ListViewItem::childCount() const
{
    if (!d->model || !d->index.isValid() || !d->model->hasChildren(d->index))
        return 0;
    // Without a view the row limit is 0, so no children are counted.
    const int rows = d->view ? d->view->d->rowCount : 0;
    int count = 0;
    int lastRow = d->index.row();
    // The walk goes from row+1 through next siblings and stops at an invalid index, a row that
    // does not move forward, or a row past the view's count. Children at rows 3 and 6 of an item
    // at row 2 give 2.
    for (QModelIndex child = d->model->index(d->index.row() + 1, 0, d->index);
         child.isValid() && child.row() > lastRow && child.row() < rows;
         child = d->model->nextSiblingIndex(child.row(), 0, d->index)) {
        lastRow = child.row();
        ++count;
    }
    return count;
}

int Gq_ListViewItem::depth() const
{
    if (!d->model || !d->index.isValid())
        return 0;
    int depth = 0;
    int row = d->index.row();
    // Parents come before their children in pre-order; anything else ends the climb.
    for (QModelIndex parent = d->model->parentIndex(d->index); parent.isValid() && parent.row() < row;
         parent = d->model->parentIndex(parent)) {
        row = parent.row();
        ++depth;
    }
    return depth;
}

bool Gq_ListViewItem::isOpen() const
{
    return d->view && d->view->d->hasFlag(d->view->d->rowOf(this), RowOpen);
}

bool Gq_ListViewItem::isSelected() const
{
    return d->view && d->view->d->hasFlag(d->view->d->rowOf(this), RowSelected);
}

bool Gq_ListViewItem::isSelectable() const
{
    // With no view, an item counts as selectable; enabled and visible likewise default to true.
    return !d->view || !d->view->d->hasFlag(d->view->d->rowOf(this), RowNotSelectable);
}

bool Gq_ListViewItem::isExpandable() const
{
    return d->view && d->view->d->hasFlag(d->view->d->rowOf(this), RowExpandable);
}

bool Gq_ListViewItem::isEnabled() const
{
    return !d->view || !d->view->d->hasFlag(d->view->d->rowOf(this), RowDisabled);
}

void Gq_ListViewItem::setVisible(bool visible)
{
    if (!d->view || isVisible() == visible)
        return;
    // Hidden rows leave the displayed lines, so the layout is rebuilt.
    d->view->d->setFlag(d->view->d->rowOf(this), RowHidden, !visible);
    d->view->d->invalidateLayout();
}

bool Gq_ListViewItem::isVisible() const
{
    return !d->view || !d->view->d->hasFlag(d->view->d->rowOf(this), RowHidden);
}

bool Gq_ListViewItem::dragEnabled() const
{
    return d->view && d->view->d->hasFlag(d->view->d->rowOf(this), RowDragEnabled);
}

bool Gq_ListViewItem::dropEnabled() const
{
    return d->view && d->view->d->hasFlag(d->view->d->rowOf(this), RowDropEnabled);
}

bool Gq_ListViewItem::renameEnabled(int column) const
{
    // Columns outside the 32-bit mask are never rename-enabled.
    return column >= 0 && column < 32 && (d->renameColumns & (1u << column));
}

bool Gq_ListViewItem::multiLinesEnabled() const
{
    return d->multiLines;
}

void Gq_ListViewItem::okRename(int column)
{
    // Only the rename running on this item's row and this column is committed; any other call does
    // nothing.
    if (d->view && d->view->d->renameRow == d->view->d->rowOf(this) && d->view->d->renameColumn == column)
        d->view->d->endRename(true);
}

void Gq_ListViewItem::cancelRename(int column)
{
    if (d->view && d->view->d->renameRow == d->view->d->rowOf(this) && d->view->d->renameColumn == column)
        d->view->d->endRename(false);
}

int Gq_ListViewItem::height() const
{
    if (!d->view)
        return 0;
    const int row = d->view->d->rowOf(this);
    // An item the view cannot place reports the default row height.
    return row < 0 ? d->view->d->rowHeight : d->view->d->rowHeightOf(row);
}

int Gq_ListViewItem::totalHeight() const
{
    if (!d->view)
        return 0;
    Gq_ListViewPrivate* vd = d->view->d.get();
    const int line = vd->lineOfRow(vd->rowOf(this));
    // A line that is not displayed reports the item's own height.
    if (line < 0)
        return height();
    const int depth = vd->lines[size_t(line)].depth;
    size_t end = size_t(line) + 1;
    while (end < vd->lines.size() && vd->lines[end].depth > depth)
        ++end;
    return vd->lineY[end] - vd->lineY[size_t(line)];
}

int Gq_ListViewItem::itemPos() const
{
    return d->view ? d->view->itemPos(this) : -1;
}

void Gq_ListViewItem::widthChanged(int column) const
{
    if (!d->view)
        return;
    Gq_ListViewPrivate* vd = d->view->d.get();
    const QFontMetrics fm = d->view->fontMetrics();
    for (int c = 0; c < vd->columns.size(); ++c) {
        // A negative column updates every column; otherwise only that column is updated.
        if (column >= 0 && c != column)
            continue;
        int w = width(fm, d->view, c);
        // Column 0 adds the indent for the item's depth, since the tree indent is drawn in that
        // column.
        if (c == 0)
            w += vd->indentOf(depth());
        // The wanted width only grows here, and the dirty timer defers the column relayout.
        vd->columns[c].wanted = qMax(vd->columns[c].wanted, w);
    }
    vd->dirtyTimer.start();
}

void Gq_ListViewItem::repaint() const
{
    if (d->view)
        d->view->repaintItem(this);
}

void Gq_ListViewItem::setHeight(int height)
{
    if (!d->view)
        return;
    Gq_ListViewPrivate* vd = d->view->d.get();
    const int row = vd->rowOf(this);
    if (row < 0)
        return;
    // An override is stored only when the height differs from the default; asking for the default
    // removes it, and negative heights are clamped to 0.
    if (height == vd->rowHeight)
        vd->heightOverrides.remove(row);
    else
        vd->heightOverrides.insert(row, qMax(0, height));
    vd->invalidateLayout();
}

bool Gq_ListViewItem::activate()
{
    // The base item does nothing on activation and reports false.
    return false;
}

void Gq_ListViewItem::dropped(QDropEvent* event)
{
    Q_UNUSED(event)
}

void Gq_ListViewItem::dragEntered()
{
}

void Gq_ListViewItem::dragLeft()
{
}

void Gq_ListViewItem::ignoreDoubleClick()
{
    // Sets a flag on the view; an item without a view does nothing.
    if (d->view)
        d->view->d->ignoreDoubleClick = true;
}
