// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ListView.h"
#include "Gq_TablesLog_p.h"
#include "tables/Gq_ListView_p.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolTip>

#include <algorithm>

namespace {

// Model texts are shown as plain text: a tool tip would otherwise guess rich text from a "<b>" in the data.
QString plainToolTip(const QString& text)
{
    // Escaping makes markup in the data show as literal text, and white-space:pre keeps the text's
    // own spaces and line breaks instead of wrapping.
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

// The style names the mouse event (press or release) on which a click on the open mark toggles an item.
bool togglesOn(const QWidget* widget, QEvent::Type type)
{
    return widget->style()->styleHint(QStyle::SH_ListViewExpand_SelectMouseType, nullptr, widget) == int(type);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Private part

Gq_ListViewPrivate::Gq_ListViewPrivate(Gq_ListView* view)
    : q(view)
{
}

// Every row, at any depth, is looked up with the root index as parent: rows are numbered over the
// whole tree, as rebuildLines walks them.
Gq::QModelIndex Gq_ListViewPrivate::indexOfRow(int row) const
{
    if (!model || row < 0 || row >= rowCount)
        return Gq::QModelIndex();
    return model->index(row, 0, Gq::QModelIndex());
}

// Handles are made on demand and kept in items by row, so repeated calls for one row give the same
// handle; no model or a row out of range gives null.
Gq_ListViewItem* Gq_ListViewPrivate::itemForRow(int row) const
{
    if (!model || row < 0 || row >= rowCount)
        return nullptr;
    if (Gq_ListViewItem* item = items.value(row))
        return item;
    // The constructor registers the new handle in items.
    return new Gq_ListViewItem(q, indexOfRow(row));
}

// Maps a handle back to its row; gives -1 for null, for a handle of another view, for one no
// longer registered, and for a row at or past the current count.
int Gq_ListViewPrivate::rowOf(const Gq_ListViewItem* item) const
{
    if (!item || item->d->view != q || !item->d->registered)
        return -1;
    const int row = item->d->index.row();
    return row < rowCount ? row : -1;
}

// The flags vector may stay empty until a bit is set; clearing a bit while it is empty returns
// before allFlags() is touched.
void Gq_ListViewPrivate::setFlag(int row, quint8 flag, bool on)
{
    if (row < 0 || row >= rowCount)
        return;
    if (!on && flags.empty())
        return;
    quint8& f = allFlags()[size_t(row)];
    f = on ? quint8(f | flag) : quint8(f & ~flag);
}

bool Gq_ListViewPrivate::hasChildren(int row) const
{
    if (!model || row < 0 || row >= rowCount)
        return false;
    return model->hasChildren(indexOfRow(row));
}

// Only marks the lines stale: the rebuild happens in ensureLayout, and the update timer runs
// updateContents, which also resizes the contents.
void Gq_ListViewPrivate::invalidateLayout()
{
    layoutDirty = true;
    updateTimer.start();
    q->viewport()->update();
}

// Font height plus the margin above and below, at least 1 so every line adds height. Example: font
// height 16 and margin 1 give 18.
void Gq_ListViewPrivate::recomputeRowHeight()
{
    rowHeight = qMax(1, q->fontMetrics().height() + 2 * itemMargin);
}

// Sorting comes first because sortModel marks the layout dirty, so one call both sorts and
// rebuilds the lines.
void Gq_ListViewPrivate::ensureLayout()
{
    enforceSortOrder();
    if (layoutDirty)
        rebuildLines();
}

// Rows without an override use the shared rowHeight.
int Gq_ListViewPrivate::rowHeightOf(int row) const
{
    if (heightOverrides.isEmpty())
        return rowHeight;
    return heightOverrides.value(row, rowHeight);
}

void Gq_ListViewPrivate::rebuildLines()
{
    layoutDirty = false;
    lines.clear();
    lineY.clear();
    lineY.push_back(0);
    if (!model || rowCount == 0)
        return;
    // An iterative pre-order walk over the open items. Rows must grow along the walk (the model numbers its tree
    // in pre-order); a model that answers otherwise is cut off there instead of looping.
    struct Level
    {
        // The item whose children this level walks; the root index at the top level.
        Gq::QModelIndex parent;
        // The next sibling to visit at this level; an invalid index ends it.
        Gq::QModelIndex next;
    };
    std::vector<Level> stack;
    stack.push_back({Gq::QModelIndex(), indexOfRow(0)});
    int lastRow = -1;
    qint64 y = 0;
    while (!stack.empty()) {
        const Gq::QModelIndex index = stack.back().next;
        const int row = index.row();
        if (!index.isValid() || row >= rowCount || row <= lastRow) {
            stack.pop_back();
            continue;
        }
        lastRow = row;
        const Gq::QModelIndex parent = stack.back().parent;
        // The next sibling is stored before descending, so the walk resumes here once the child
        // level is popped.
        const Gq::QModelIndex next = model->nextSiblingIndex(row, 0, parent);
        stack.back().next = next;
        const quint8 f = rowFlags(row);
        if (f & RowHidden)
            continue; // its descendants go with it
        const bool children = model->hasChildren(index);
        // Depth is the stack height less one, capped to fit quint16; hasSibling comes from whether
        // a next sibling exists.
        lines.push_back({row, quint16(qMin<size_t>(stack.size() - 1, 0xffff)), next.isValid(), children});
        y += rowHeightOf(row);
        // Heights are summed in 64 bits and clamped to the int range, so a very tall tree cannot
        // wrap lineY.
        lineY.push_back(int(qMin<qint64>(y, std::numeric_limits<int>::max())));
        // Only open items with children push a level, and it starts at row + 1: the first child is
        // expected right after its parent.
        if (children && (f & RowOpen))
            stack.push_back({index, model->index(row + 1, 0, index)});
    }
}

// The binary search works because rebuildLines appends rows in increasing order, so lines is
// sorted by row. A hidden row, one under a closed parent or one out of range gives -1.
int Gq_ListViewPrivate::lineOfRow(int row)
{
    ensureLayout();
    const auto it = std::lower_bound(lines.begin(), lines.end(), row,
                                     [](const Gq_ListViewLine& line, int r) { return line.row < r; });
    if (it == lines.end() || it->row != row)
        return -1;
    return int(it - lines.begin());
}

int Gq_ListViewPrivate::lineAtY(int y)
{
    ensureLayout();
    if (y < 0 || lines.empty() || y >= lineY.back())
        return -1;
    const auto it = std::upper_bound(lineY.begin(), lineY.end(), y);
    return int(it - lineY.begin()) - 1;
}

int Gq_ListViewPrivate::totalHeight()
{
    ensureLayout();
    return lineY.back();
}

// Takes a contents x; the column number is the header's section.
int Gq_ListViewPrivate::columnAtX(int x) const
{
    return header->sectionAt(x);
}

// Viewport rect of a cell; in column 0 the tree indent is cut off on the left, so the rect starts
// where the item's content starts, and the width never goes below zero. A bad line or column gives
// a null rect.
QRect Gq_ListViewPrivate::cellRect(int line, int column)
{
    if (line < 0 || line >= int(lines.size()) || column < 0 || column >= header->count())
        return QRect();
    int x = header->sectionPos(column);
    int w = header->sectionSize(column);
    if (column == 0) {
        const int indent = indentOf(lines[size_t(line)].depth);
        x += indent;
        w -= indent;
    }
    return QRect(x - q->contentsX(), lineY[size_t(line)] - q->contentsY(), qMax(0, w),
                 lineY[size_t(line) + 1] - lineY[size_t(line)]);
}

// LastColumn stretches the section shown last (visual position count - 1 mapped to its section);
// NoColumn passes -1 to turn stretching off for all.
void Gq_ListViewPrivate::applyResizeMode()
{
    const int count = header->count();
    switch (resizeMode) {
    case Gq_ListView::NoColumn:
        header->setStretchEnabled(false, -1);
        break;
    case Gq_ListView::AllColumns:
        header->setStretchEnabled(true);
        break;
    case Gq_ListView::LastColumn:
        if (count > 0)
            header->setStretchEnabled(true, header->mapToSection(count - 1));
        break;
    }
}

// Sorts only when the requested column and order differ from the ones the model was last sorted
// by, so repeated layouts do not sort again; setting sortedColumn to -1 forces a new sort.
void Gq_ListViewPrivate::enforceSortOrder()
{
    if (!model || sortColumn < 0 || rowCount == 0)
        return;
    if (sortedColumn == sortColumn && sortedAscending == ascending)
        return;
    sortModel(sortColumn, ascending);
}

void Gq_ListViewPrivate::sortModel(int column, bool ascendingOrder)
{
    // The model reorders its rows; the state kept by row (open, selected, current, anchor, handles) follows the
    // items' internal pointers when those identify the items, so that a sort never moves a selection or an open
    // mark onto another entry.
    QHash<void*, int> before;
    // Set to false as soon as any remembered row has a null internal pointer; from then on nothing
    // more is remembered.
    bool byPointer = true;
    // A pointer already in before is not stored again.
    auto remember = [&](int row) {
        if (!byPointer || row < 0 || row >= rowCount || before.contains(model->index(row, 0, {}).data()))
            return;
        void* pointer = model->index(row, 0, Gq::QModelIndex()).data();
        if (!pointer)
            byPointer = false;
        else
            before.insert(pointer, row);
    };
    // Only rows that carry state are remembered: rows with any flag, rows with handles, the
    // current and anchor rows, and rows with a height override.
    for (int row = 0; row < int(flags.size()) && byPointer; ++row) {
        if (flags[size_t(row)])
            remember(row);
    }
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        remember(it.key());
    remember(currentRow);
    remember(anchorRow);
    for (auto it = heightOverrides.cbegin(); it != heightOverrides.cend(); ++it)
        remember(it.key());

    sortedColumn = column;
    sortedAscending = ascendingOrder;
    // The order argument is 0 for ascending and 1 for descending.
    model->sortRows(column, Gq::QModelIndex(), ascendingOrder ? 0 : 1);
    // The count is read again after sorting; state is remapped only if it did not change.
    const int newCount = model->rowCount(Gq::QModelIndex());

    // State follows pointers only when all of them were usable, at least one row was remembered,
    // and the row count is the same.
    if (byPointer && !before.isEmpty() && newCount == rowCount) {
        // Rows that were not remembered keep -1.
        std::vector<int> newRowOf(size_t(rowCount), -1); // old row -> new row
        int found = 0;
        for (int row = 0; row < rowCount && found < before.size(); ++row) {
            const auto it = before.constFind(model->index(row, 0, Gq::QModelIndex()).data());
            // Each old row takes the first new row whose pointer matches.
            if (it != before.cend() && newRowOf[size_t(*it)] < 0) {
                newRowOf[size_t(*it)] = row;
                ++found;
            }
        }
        // Remapping happens only when every remembered pointer was found again. Example: a pointer
        // at old row 2 found at new row 5 gives newRowOf[2] = 5, so flags[2] moves to newFlags[5]
        // and a current row of 2 becomes 5.
        if (found == before.size()) {
            // An empty flags vector means no row has flags, so there is nothing to move.
            if (!flags.empty()) {
                std::vector<quint8> newFlags(size_t(rowCount), 0);
                for (auto it = before.cbegin(); it != before.cend(); ++it)
                    newFlags[size_t(newRowOf[size_t(*it)])] = flags[size_t(*it)];
                flags.swap(newFlags);
            }
            // -1 and rows out of range are passed through unchanged.
            auto moved = [&](int row) { return row >= 0 && row < rowCount ? newRowOf[size_t(row)] : row; };
            currentRow = moved(currentRow);
            anchorRow = moved(anchorRow);
            QHash<int, int> heights;
            for (auto it = heightOverrides.cbegin(); it != heightOverrides.cend(); ++it)
                heights.insert(moved(it.key()), it.value());
            heightOverrides.swap(heights);
            QHash<int, Gq_ListViewItem*> handles;
            for (auto it = items.cbegin(); it != items.cend(); ++it) {
                Gq_ListViewItem* item = it.value();
                const int row = moved(it.key());
                // Each handle takes the index at its new row, so it still refers to the same
                // entry.
                item->d->index = model->index(row, 0, Gq::QModelIndex());
                handles.insert(row, item);
            }
            items.swap(handles);
            invalidateLayout();
            return;
        }
    }
    // Without usable pointers the state stays with the row numbers; the handles take their rows' new indexes.
    if (newCount != rowCount) {
        q->triggerUpdate();
        return;
    }
    // Same count without pointers: the state stays with row numbers, and each handle now refers to
    // whatever entry sits at its row.
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        it.value()->d->index = model->index(it.key(), 0, Gq::QModelIndex());
    invalidateLayout();
}

// Repaints a full-width strip for the row's line; a row that is not laid out (hidden, under a
// closed parent, or -1) repaints nothing.
void Gq_ListViewPrivate::repaintRow(int row)
{
    const int line = lineOfRow(row);
    if (line < 0)
        return;
    q->viewport()->update(0, lineY[size_t(line)] - q->contentsY(), q->viewport()->width(),
                          lineY[size_t(line) + 1] - lineY[size_t(line)]);
}

// Paints one cell in local coordinates (0,0 at its top-left): background, an optional pixmap
// centred vertically after the margin, then text elided to the room left. Returns the width the
// content needs, which drawContents uses to widen Maximum columns. Example: margin 2, 16-px pixmap
// and 40-px text give 2 + 16 + 2 + 40 + 2 = 62.
int Gq_ListViewPrivate::paintCellContents(QPainter* painter, const QPalette& palette, const QString& text,
                                          const QPixmap* pixmap, int width, int height, int alignment, int margin,
                                          bool highlight)
{
    painter->fillRect(0, 0, width, height, palette.brush(highlight ? QPalette::Highlight : QPalette::Base));
    int x = margin;
    if (pixmap && !pixmap->isNull()) {
        painter->drawPixmap(x, (height - pixmap->height()) / 2, *pixmap);
        x += pixmap->width() + margin;
    }
    if (text.isEmpty())
        return x + margin;
    const QFontMetrics fm = painter->fontMetrics();
    const int textWidth = fm.horizontalAdvance(text);
    const int room = width - x - margin;
    painter->setPen(palette.color(highlight ? QPalette::HighlightedText : QPalette::Text));
    // Text with a line break is drawn without TextSingleLine so its lines stay apart.
    const int flags = alignment | Qt::AlignVCenter | (text.contains(QLatin1Char('\n')) ? 0 : Qt::TextSingleLine);
    painter->drawText(QRect(x, 0, room, height), flags,
                      textWidth > room ? fm.elidedText(text, Qt::ElideRight, room) : text);
    return x + textWidth + margin;
}

// Draws the style's focus frame over rect with the given background colour, taking palette and
// state from the widget.
void Gq_ListViewPrivate::paintFocusFrame(QPainter* painter, const QWidget* widget, const QRect& rect,
                                         const QColor& background)
{
    QStyleOptionFocusRect option;
    option.initFrom(widget);
    option.rect = rect;
    option.backgroundColor = background;
    widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, painter, widget);
}

// Draws the style's branch mark for an item with children; State_Open when it is open and
// State_Sibling when another sibling follows it.
void Gq_ListViewPrivate::paintBranchMark(QPainter* painter, const QWidget* widget, const QRect& rect, bool open,
                                         bool sibling)
{
    QStyleOption option;
    option.initFrom(widget);
    option.rect = rect;
    option.state |= QStyle::State_Item | QStyle::State_Children;
    if (open)
        option.state |= QStyle::State_Open;
    if (sibling)
        option.state |= QStyle::State_Sibling;
    widget->style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, painter, widget);
}

// Returns whether the row changed. Deselecting is always allowed for a row in range; selecting is
// refused for rows that are not selectable.
bool Gq_ListViewPrivate::setRowSelected(int row, bool select)
{
    if (row < 0 || row >= rowCount || hasFlag(row, RowSelected) == select)
        return false;
    if (select && !isSelectableRow(row))
        return false;
    setFlag(row, RowSelected, select);
    repaintRow(row);
    return true;
}

// exceptRow keeps its selection; -1 clears all rows. The whole viewport is repainted once instead
// of row by row.
bool Gq_ListViewPrivate::clearAllSelections(int exceptRow)
{
    bool changed = false;
    for (int row = 0; row < int(flags.size()); ++row) {
        if (row != exceptRow && (flags[size_t(row)] & RowSelected)) {
            flags[size_t(row)] &= quint8(~RowSelected);
            changed = true;
        }
    }
    if (changed)
        q->viewport()->update();
    return changed;
}

// Selects every selectable line between the two rows in display order, given in either order. With
// clearOthers, selected rows outside the row range firstRow..lastRow are cleared, while rows
// inside that range that are not shown keep their state.
bool Gq_ListViewPrivate::selectLines(int fromRow, int toRow, bool clearOthers)
{
    int from = lineOfRow(fromRow);
    int to = lineOfRow(toRow);
    // Both rows must be shown lines, or nothing happens.
    if (from < 0 || to < 0)
        return false;
    if (from > to)
        std::swap(from, to);
    bool changed = false;
    if (clearOthers) {
        const int firstRow = lines[size_t(from)].row;
        const int lastRow = lines[size_t(to)].row;
        for (int row = 0; row < int(flags.size()); ++row) {
            if ((row < firstRow || row > lastRow) && (flags[size_t(row)] & RowSelected)) {
                flags[size_t(row)] &= quint8(~RowSelected);
                changed = true;
            }
        }
    }
    for (int line = from; line <= to; ++line) {
        const int row = lines[size_t(line)].row;
        if (isSelectableRow(row) && !hasFlag(row, RowSelected)) {
            allFlags()[size_t(row)] |= RowSelected;
            changed = true;
        }
    }
    if (changed)
        q->viewport()->update();
    return changed;
}

// Goes through the handle so the item's own setOpen runs.
void Gq_ListViewPrivate::setOpenRow(int row, bool open)
{
    if (Gq_ListViewItem* item = itemForRow(row))
        item->setOpen(open);
}

// Keyboard move: target becomes current, the selection is changed by mode and modifiers, and the
// item is scrolled into view. The anchor moves to target unless Shift extends from an anchor that
// already exists.
void Gq_ListViewPrivate::navigateTo(int target, Qt::KeyboardModifiers modifiers)
{
    if (target < 0)
        return;
    const int old = currentRow;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool hadAnchor = anchorRow >= 0;
    if (!shift || !hadAnchor)
        anchorRow = target;
    Gq_ListViewItem* item = itemForRow(target);
    q->setCurrentItem(item);
    if (isSelectableRow(target)) {
        bool changed = false;
        if (selectionMode == Gq_ListView::Multi && shift && old >= 0) {
            int from = lineOfRow(old);
            const int to = lineOfRow(target);
            if (from >= 0 && to >= 0) {
                const int step = to > from ? 1 : -1;
                for (int line = from + step;; line += step) {
                    const int row = lines[size_t(line)].row;
                    const bool select = !hasFlag(row, RowSelected);
                    changed |= setRowSelected(row, select);
                    if (line == to)
                        break;
                }
            }
        } else if (selectionMode == Gq_ListView::Extended) {
            // Extended without modifiers leaves only target selected; Ctrl alone only moves the
            // current item.
            if (!shift && !ctrl) {
                changed = clearAllSelections(target);
                changed |= setRowSelected(target, true);
            } else if (shift) {
                // The range starts at the anchor, else the old current, else target itself; with
                // Ctrl the rows outside it stay selected.
                const int from = hadAnchor ? anchorRow : (old >= 0 ? old : target);
                changed = selectLines(from, target, hadAnchor && !ctrl);
            }
        }
        if (changed)
            Q_EMIT q->selectionChanged();
    }
    q->ensureItemVisible(item);
}

// Ends any open rename first, by the default action, then opens a frameless line edit over the
// cell, filled with the item's text and fully selected. The view filters it, so Return, Enter,
// Escape and focus loss end the rename.
void Gq_ListViewPrivate::beginRename(int row, int column)
{
    if (renameEditor)
        endRenameByDefault();
    const int line = lineOfRow(row);
    if (line < 0 || column < 0 || column >= header->count())
        return;
    // Scrolling first makes cellRect below use the new contents position.
    q->ensureItemVisible(itemForRow(row));
    renameRow = row;
    renameColumn = column;
    renameEditor = new QLineEdit(q->viewport());
    renameEditor->setObjectName(QStringLiteral("list view rename editor"));
    renameEditor->setFrame(false);
    renameEditor->setGeometry(cellRect(lineOfRow(row), column));
    renameEditor->setText(itemForRow(row)->text(column));
    renameEditor->selectAll();
    renameEditor->installEventFilter(q);
    renameEditor->show();
    renameEditor->setFocus();
}

// Rename state is cleared before the steps that can re-enter: hiding the editor and moving focus
// send FocusOut, which eventFilter turns into endRenameByDefault, and closingRename with the
// nulled renameEditor makes that nested call return at once. Only an accepted rename of a row that
// still exists writes the text and emits both itemRenamed signals.
void Gq_ListViewPrivate::endRename(bool accept)
{
    if (!renameEditor || closingRename)
        return;
    closingRename = true;
    QLineEdit* editor = renameEditor;
    const int row = renameRow;
    const int column = renameColumn;
    // The text is read before the editor is scheduled for deletion.
    const QString text = editor->text();
    renameEditor = nullptr;
    renameRow = -1;
    renameColumn = -1;
    editor->removeEventFilter(q);
    editor->hide();
    editor->deleteLater();
    // Focus returns to the view only while it is shown.
    if (q->isVisible())
        q->setFocus(Qt::OtherFocusReason);
    closingRename = false;
    Gq_ListViewItem* item = itemForRow(row);
    if (!accept || !item)
        return;
    item->setText(column, text);
    Q_EMIT q->itemRenamed(item, column, text);
    Q_EMIT q->itemRenamed(item, column);
}

void Gq_ListViewPrivate::endRenameByDefault()
{
    endRename(renameAction == Gq_ListView::Accept);
}

// The row's entry is dropped only if it still points at this handle, since another handle may have
// taken the row.
void Gq_ListViewPrivate::unregister(Gq_ListViewItem* item)
{
    const int row = item->d->index.row();
    if (items.value(row) == item)
        items.remove(row);
    detachedItems.erase(std::remove(detachedItems.begin(), detachedItems.end(), item), detachedItems.end());
}

// Both containers are copied and emptied before any handle is deleted, so anything a destructor
// calls back into finds empty containers. Registered handles are marked unregistered and cut from
// the view first.
void Gq_ListViewPrivate::deleteItems()
{
    const QList<Gq_ListViewItem*> handles = items.values();
    const std::vector<Gq_ListViewItem*> detached = detachedItems;
    items.clear();
    detachedItems.clear();
    for (Gq_ListViewItem* item : handles) {
        item->d->registered = false;
        item->d->view = nullptr;
        delete item;
    }
    for (Gq_ListViewItem* item : detached) {
        item->d->view = nullptr;
        delete item;
    }
}

// With readModel false the view shows no rows even with a model bound. All row flags and their
// memory go, the sorted state is forgotten so the next layout sorts again, and the current,
// anchor, press, hover, drag and drop rows are reset.
void Gq_ListViewPrivate::resetRows(bool readModel)
{
    rowCount = model && readModel ? qMax(0, model->rowCount(Gq::QModelIndex())) : 0;
    flags.clear();
    flags.shrink_to_fit();
    sortedColumn = -1;
    currentRow = anchorRow = pressedRow = onRow = dragRow = dropRow = -1;
    invalidateLayout();
}

// ---------------------------------------------------------------------------------------------------------------
// The view

Gq_ListView::Gq_ListView(QWidget* parent, const char* name)
    : Gq_ScrollViewBase(parent)
    , d(std::make_unique<Gq_ListViewPrivate>(this))
{
    // The name is optional and read as Latin-1.
    if (name)
        setObjectName(QString::fromLatin1(name));
    // Signals carry items; queued connections and signal spies need the type known by name.
    qRegisterMetaType<Gq_ListViewItem*>();
    setFocusPolicy(Qt::StrongFocus);
    // With input methods off, typed characters arrive as key presses, which the type-ahead search
    // in keyPressEvent reads.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    d->header = new Gq_Header(this, "list view header");
    // The header never takes focus, so keys stay with the list.
    d->header->setFocusPolicy(Qt::NoFocus);
    d->recomputeRowHeight();
    // A single 0 entry makes lineY.back() valid before any layout.
    d->lineY.push_back(0);

    connect(d->header, &Gq_HeaderBase::sizeChange, this, &Gq_ListView::handleSizeChange);
    connect(d->header, &Gq_HeaderBase::indexChange, this, &Gq_ListView::handleIndexChange);
    connect(d->header, &Gq_HeaderBase::sectionClicked, this, &Gq_ListView::changeSortColumn);
    connect(d->header, &Gq_HeaderBase::sectionHandleDoubleClicked, this, &Gq_ListView::adjustColumn);
    // Both the slider drag and the value change move the header, so it scrolls with the contents.
    connect(horizontalScrollBar(), &QScrollBar::sliderMoved, d->header, &Gq_HeaderBase::setOffset);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, d->header, &Gq_HeaderBase::setOffset);

    // All timers are single-shot, so starting one again while it runs only delays its one timeout.
    d->updateTimer.setSingleShot(true);
    d->dirtyTimer.setSingleShot(true);
    d->visibleTimer.setSingleShot(true);
    d->visibleTimer.setInterval(1);
    d->renameTimer.setSingleShot(true);
    d->openTimer.setSingleShot(true);
    connect(&d->updateTimer, &QTimer::timeout, this, &Gq_ListView::updateContents);
    connect(&d->dirtyTimer, &QTimer::timeout, this, &Gq_ListView::updateDirtyItems);
    connect(&d->visibleTimer, &QTimer::timeout, this, &Gq_ListView::makeVisible);
    connect(&d->renameTimer, &QTimer::timeout, this, &Gq_ListView::startRename);
    connect(&d->openTimer, &QTimer::timeout, this, &Gq_ListView::openFocusItem);

    // The header lives in the top margin, as high as its size hint; layoutMargins places it there.
    setMargins(0, d->header->sizeHint().height(), 0, 0);
}

// A rename in progress is dropped, not accepted, before the handles are deleted.
Gq_ListView::~Gq_ListView()
{
    d->endRename(false);
    d->deleteItems();
}

// Negative or unchanged sizes are ignored.
void Gq_ListView::setTreeStepSize(int size)
{
    if (size == d->treeStepSize || size < 0)
        return;
    d->treeStepSize = size;
    viewport()->update();
}

// A negative width selects Maximum mode, where painting widens the column to its content; any
// other width is Manual. The layout refresh is left to the update timer.
int Gq_ListView::addColumn(const QIcon& icon, const QString& label, int width)
{
    const int column = d->header->addLabel(icon, label, width);
    Gq_ListViewPrivate::Column info;
    info.widthMode = width < 0 ? Maximum : Manual;
    d->columns.append(info);
    d->applyResizeMode();
    d->updateTimer.start();
    return column;
}

int Gq_ListView::addColumn(const QString& label, int width)
{
    return addColumn(QIcon(), label, width);
}

// A rename is ended first so its editor does not outlive its column. Removing the sort column
// turns sorting off; removing one before it shifts sortColumn down by one.
void Gq_ListView::removeColumn(int column)
{
    if (column < 0 || column >= d->columns.size())
        return;
    d->endRenameByDefault();
    d->header->removeLabel(column);
    d->columns.removeAt(column);
    if (d->sortColumn == column)
        setSorting(-1);
    else if (d->sortColumn > column)
        d->sortColumn--;
    d->applyResizeMode();
    d->updateTimer.start();
    viewport()->update();
}

void Gq_ListView::setColumnText(int column, const QIcon& icon, const QString& label)
{
    if (column >= 0 && column < d->columns.size())
        d->header->setLabel(column, icon, label);
}

void Gq_ListView::setColumnText(int column, const QString& label)
{
    if (column >= 0 && column < d->columns.size())
        d->header->setLabel(column, label);
}

// Zero is allowed; hideColumn uses it.
void Gq_ListView::setColumnWidth(int column, int width)
{
    if (column < 0 || column >= d->columns.size() || width < 0)
        return;
    d->header->resizeSection(column, width);
}

void Gq_ListView::setColumnWidthMode(int column, WidthMode mode)
{
    if (column >= 0 && column < d->columns.size())
        d->columns[column].widthMode = mode;
}

void Gq_ListView::setColumnAlignment(int column, int alignment)
{
    if (column < 0 || column >= d->columns.size())
        return;
    d->columns[column].alignment = alignment;
    viewport()->update();
}

void Gq_ListView::setMultiSelection(bool enable)
{
    setSelectionMode(enable ? Multi : Single);
}

void Gq_ListView::clearSelection()
{
    if (d->clearAllSelections(-1))
        Q_EMIT selectionChanged();
}

// Ignores foreign or stale handles, calls that change nothing, non-selectable rows and
// NoSelection. In Single mode the item also becomes current and the old current is deselected.
// Signals follow in this order: selectionChanged(item) only when selecting in Single mode, then
// selectionChanged(), then currentChanged when current moved.
void Gq_ListView::setSelected(Gq_ListViewItem* item, bool select)
{
    const int row = d->rowOf(item);
    if (row < 0 || d->hasFlag(row, RowSelected) == select || d->hasFlag(row, RowNotSelectable)
        || d->selectionMode == NoSelection)
        return;
    bool currentMoved = false;
    if (d->selectionMode == Single && row != d->currentRow) {
        if (d->currentRow >= 0)
            d->setRowSelected(d->currentRow, false);
        d->repaintRow(d->currentRow);
        d->currentRow = row;
        currentMoved = true;
    }
    d->setFlag(row, RowSelected, select);
    d->repaintRow(row);
    if (d->selectionMode == Single && select)
        Q_EMIT selectionChanged(item);
    Q_EMIT selectionChanged();
    if (currentMoved)
        Q_EMIT currentChanged(item);
}

void Gq_ListView::setOpen(Gq_ListViewItem* item, bool open)
{
    if (item && item->listView() == this)
        item->setOpen(open);
}

// Disabled rows cannot become current. In Single mode the selection follows current: the old row
// is deselected and the new one selected if it can be; currentChanged comes last.
void Gq_ListView::setCurrentItem(Gq_ListViewItem* item)
{
    const int row = d->rowOf(item);
    if (row < 0 || row == d->currentRow || d->hasFlag(row, RowDisabled))
        return;
    // A rename open on the row that stops being current is finished first.
    if (d->renameEditor && d->renameRow == d->currentRow)
        d->endRenameByDefault();
    const int old = d->currentRow;
    d->currentRow = row;
    if (d->selectionMode == Single) {
        bool changed = false;
        if (old >= 0 && d->hasFlag(old, RowSelected)) {
            d->setFlag(old, RowSelected, false);
            changed = true;
        }
        if (d->isSelectableRow(row) && !d->hasFlag(row, RowSelected)) {
            d->setFlag(row, RowSelected, true);
            Q_EMIT selectionChanged(item);
            changed = true;
        }
        if (changed)
            Q_EMIT selectionChanged();
    }
    d->repaintRow(old);
    d->repaintRow(row);
    Q_EMIT currentChanged(item);
}

void Gq_ListView::setAllColumnsShowFocus(bool enable)
{
    d->allColumnsShowFocus = enable;
    viewport()->update();
}

// The margin enters the row height, so every line's position changes.
void Gq_ListView::setItemMargin(int margin)
{
    if (margin == d->itemMargin || margin < 0)
        return;
    d->itemMargin = margin;
    d->recomputeRowHeight();
    d->invalidateLayout();
}

void Gq_ListView::setRootIsDecorated(bool enable)
{
    if (enable == d->rootIsDecorated)
        return;
    d->rootIsDecorated = enable;
    viewport()->update();
}

// -1 or less turns sorting off. Only the request is stored; the sort itself runs in
// enforceSortOrder at the next layout, at the latest when the update timer fires.
void Gq_ListView::setSorting(int column, bool ascending)
{
    if (column < -1)
        column = -1;
    d->sortColumn = column;
    d->ascending = ascending;
    // The indicator shows only when enabled and a column is sorted.
    if (d->showSortIndicator && column >= 0)
        d->header->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    else
        d->header->setSortIndicator(-1, Qt::AscendingOrder);
    d->updateTimer.start();
    viewport()->update();
}

void Gq_ListView::sort()
{
    // Forgetting the sorted column makes enforceSortOrder sort again even with the same column and
    // order.
    d->sortedColumn = -1;
    d->enforceSortOrder();
    viewport()->update();
}

void Gq_ListView::setShowSortIndicator(bool show)
{
    d->showSortIndicator = show;
    // Applies the setting at once by redoing the indicator.
    setSorting(d->sortColumn, d->ascending);
}

void Gq_ListView::setShowToolTips(bool show)
{
    d->showToolTips = show;
}

void Gq_ListView::setResizeMode(ResizeMode mode)
{
    d->resizeMode = mode;
    d->applyResizeMode();
}

void Gq_ListView::setDefaultRenameAction(RenameAction action)
{
    d->renameAction = action;
}

// Clears all handles and state, replaces the header labels with the model's horizontal header
// texts (role 0), then reads the row count and lays out.
void Gq_ListView::setModel(Gq_IAbstractTreeModel* model)
{
    if (model == d->model)
        return;
    clear();
    while (d->header->count() > 0)
        d->header->removeLabel(d->header->count() - 1);
    d->columns.clear();
    d->model = model;
    d->sortedColumn = -1;
    if (model) {
        const int columnCount = model->columnCount(Gq::QModelIndex());
        for (int column = 0; column < columnCount; ++column)
            addColumn(model->headerData(column, Qt::Horizontal, 0).toString());
    }
    d->resetRows(true);
    updateContents();
}

// With this version startDrag returns without dragging.
QMimeData* Gq_ListView::dragObject()
{
    return nullptr;
}

void Gq_ListView::startDrag()
{
    QMimeData* mime = dragObject();
    if (!mime)
        return;
    auto* drag = new QDrag(viewport());
    drag->setMimeData(mime);
    // exec returns only once the drag has ended.
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

Gq_IAbstractTreeModel* Gq_ListView::model() const
{
    return d->model;
}

Gq_ListViewItem* Gq_ListView::firstChild() const
{
    // Sorting first makes row 0 the first item in sorted order.
    d->enforceSortOrder();
    return d->itemForRow(0);
}

// The last shown line, which need not be the last row.
Gq_ListViewItem* Gq_ListView::lastItem() const
{
    d->ensureLayout();
    return d->lines.empty() ? nullptr : d->itemForRow(d->lines.back().row);
}

// Counts top-level items by walking siblings from row 0; the walk stops when a row fails to grow,
// so a model that answers otherwise cannot loop it.
int Gq_ListView::childCount() const
{
    if (!d->model || d->rowCount == 0)
        return 0;
    int count = 0;
    int lastRow = -1;
    for (Gq::QModelIndex index = d->indexOfRow(0);
         index.isValid() && index.row() > lastRow && index.row() < d->rowCount;
         index = d->model->nextSiblingIndex(index.row(), 0, Gq::QModelIndex())) {
        lastRow = index.row();
        ++count;
    }
    return count;
}

QString Gq_ListView::columnText(int column) const
{
    return column >= 0 && column < d->columns.size() ? d->header->label(column) : QString();
}

int Gq_ListView::columnWidth(int column) const
{
    return column >= 0 && column < d->columns.size() ? d->header->sectionSize(column) : 0;
}

Gq_ListView::WidthMode Gq_ListView::columnWidthMode(int column) const
{
    return column >= 0 && column < d->columns.size() ? d->columns.at(column).widthMode : Manual;
}

int Gq_ListView::columnAlignment(int column) const
{
    return column >= 0 && column < d->columns.size() ? d->columns.at(column).alignment : int(Qt::AlignLeft);
}

int Gq_ListView::columns() const
{
    return d->columns.size();
}

void Gq_ListView::hideColumn(int column)
{
    // Manual first, so painting cannot widen the column again through Maximum mode.
    setColumnWidthMode(column, Manual);
    setColumnWidth(column, 0);
}

Gq_Header* Gq_ListView::header() const
{
    return d->header;
}

void Gq_ListView::setSelectionMode(SelectionMode mode)
{
    if (mode == d->selectionMode)
        return;
    d->selectionMode = mode;
    if (mode == Single || mode == NoSelection) {
        // At most the current item stays selected (none without selection).
        if (d->clearAllSelections(mode == Single ? d->currentRow : -1))
            Q_EMIT selectionChanged();
    }
}

Gq_ListView::SelectionMode Gq_ListView::selectionMode() const
{
    return d->selectionMode;
}

bool Gq_ListView::isMultiSelection() const
{
    // True for NoSelection as well as Multi and Extended.
    return d->selectionMode != Single;
}

bool Gq_ListView::isSelected(const Gq_ListViewItem* item) const
{
    return d->hasFlag(d->rowOf(item), RowSelected);
}

Gq_ListViewItem* Gq_ListView::selectedItem() const
{
    // Only in Single mode, and only the current row.
    if (d->selectionMode != Single || !d->hasFlag(d->currentRow, RowSelected))
        return nullptr;
    return d->itemForRow(d->currentRow);
}

void Gq_ListView::setSelectionAnchor(Gq_ListViewItem* item)
{
    d->anchorRow = d->rowOf(item);
}

Gq_ListViewItem* Gq_ListView::currentItem() const
{
    return d->itemForRow(d->currentRow);
}

Gq_ListViewItem* Gq_ListView::itemAt(const QPoint& viewportPos) const
{
    // Viewport y is turned into contents y by adding the scroll offset.
    const int line = d->lineAtY(viewportPos.y() + contentsY());
    return line < 0 ? nullptr : d->itemForRow(d->lines[size_t(line)].row);
}

// Null rect when the item is not laid out or lies wholly off screen; the rect spans all columns or
// the viewport, whichever is wider, and starts at -contentsX.
QRect Gq_ListView::itemRect(const Gq_ListViewItem* item) const
{
    const int line = d->lineOfRow(d->rowOf(item));
    if (line < 0)
        return QRect();
    const int y = d->lineY[size_t(line)] - contentsY();
    const int h = d->lineY[size_t(line) + 1] - d->lineY[size_t(line)];
    if (y + h <= 0 || y >= visibleHeight())
        return QRect();
    return QRect(-contentsX(), y, qMax(d->header->headerWidth(), visibleWidth()), h);
}

int Gq_ListView::itemPos(const Gq_ListViewItem* item) const
{
    const int line = d->lineOfRow(d->rowOf(item));
    // Contents y of the item's top, or -1 when it is not laid out.
    return line < 0 ? -1 : d->lineY[size_t(line)];
}

void Gq_ListView::ensureItemVisible(const Gq_ListViewItem* item)
{
    const int line = d->lineOfRow(d->rowOf(item));
    if (line < 0)
        return;
    // The contents size is brought up to date before scrolling.
    updateContents();
    const int top = d->lineY[size_t(line)];
    const int bottom = d->lineY[size_t(line) + 1];
    int y = contentsY();
    // The bottom is checked before the top, so an item taller than the view shows its top.
    // Example: view 100 high at y 0, item 180..198: y becomes 98, and 180 is not above 98.
    if (bottom > y + visibleHeight())
        y = bottom - visibleHeight();
    if (top < y)
        y = top;
    Gq_ScrollViewBase::setContentsPos(contentsX(), y);
}

void Gq_ListView::repaintItem(const Gq_ListViewItem* item) const
{
    d->repaintRow(d->rowOf(item));
}

bool Gq_ListView::isOpen(const Gq_ListViewItem* item) const
{
    return d->hasFlag(d->rowOf(item), RowOpen);
}

int Gq_ListView::sortColumn() const
{
    return d->sortColumn;
}

void Gq_ListView::setSortColumn(int column)
{
    setSorting(column, d->ascending);
}

Qt::SortOrder Gq_ListView::sortOrder() const
{
    return d->ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
}

void Gq_ListView::setSortOrder(Qt::SortOrder order)
{
    setSorting(d->sortColumn, order == Qt::AscendingOrder);
}

bool Gq_ListView::showSortIndicator() const
{
    return d->showSortIndicator;
}

int Gq_ListView::itemMargin() const
{
    return d->itemMargin;
}

int Gq_ListView::treeStepSize() const
{
    return d->treeStepSize;
}

bool Gq_ListView::rootIsDecorated() const
{
    return d->rootIsDecorated;
}

bool Gq_ListView::allColumnsShowFocus() const
{
    return d->allColumnsShowFocus;
}

bool Gq_ListView::showToolTips() const
{
    return d->showToolTips;
}

Gq_ListView::ResizeMode Gq_ListView::resizeMode() const
{
    return d->resizeMode;
}

Gq_ListView::RenameAction Gq_ListView::defaultRenameAction() const
{
    return d->renameAction;
}

bool Gq_ListView::isRenaming() const
{
    return d->renameEditor != nullptr;
}

// Searches all rows, not only shown lines, starting at the current row (row 0 when none) and
// wrapping. The low four bits of flags pick starts-with, contains or ends-with; anything else
// compares whole strings. Case-blind unless MatchCaseSensitive is set.
Gq_ListViewItem* Gq_ListView::findItem(const QString& text, int column, Qt::MatchFlags flags) const
{
    if (!d->model || d->rowCount == 0 || column < 0 || column >= columns())
        return nullptr;
    d->enforceSortOrder();
    const Qt::CaseSensitivity cs = flags & Qt::MatchCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const int matchType = int(flags & 0x0f);
    const int start = qMax(0, d->currentRow);
    for (int i = 0; i < d->rowCount; ++i) {
        const int row = (start + i) % d->rowCount;
        const QString candidate = d->model->data(d->model->index(row, column, Gq::QModelIndex()), 0).toString();
        bool match = false;
        if (matchType == Qt::MatchStartsWith)
            match = candidate.startsWith(text, cs);
        else if (matchType == Qt::MatchContains)
            match = candidate.contains(text, cs);
        else if (matchType == Qt::MatchEndsWith)
            match = candidate.endsWith(text, cs);
        else
            match = candidate.compare(text, cs) == 0;
        if (match)
            return d->itemForRow(row);
    }
    return nullptr;
}

QSize Gq_ListView::sizeHint() const
{
    // Width is the header width held between 200 and 800, plus the frame; height is the header
    // plus 12 rows.
    return QSize(qMax(200, qMin(d->header->headerWidth(), 800)) + 2 * frameWidth(),
                 d->header->sizeHint().height() + 12 * d->rowHeight + 2 * frameWidth());
}

QSize Gq_ListView::minimumSizeHint() const
{
    return QSize(60, d->header->sizeHint().height() + 2 * d->rowHeight + 2 * frameWidth());
}

void Gq_ListView::clear()
{
    d->endRename(false);
    d->deleteItems();
    d->heightOverrides.clear();
    d->typeAheadPrefix.clear();
    // The model stays bound but shows no rows until triggerUpdate() or a new binding reads them again.
    d->resetRows(false);
    updateContents();
}

// Only in Multi and Extended mode; rows flagged hidden, disabled or not selectable keep their
// state, while rows that are merely under closed parents are toggled too.
void Gq_ListView::invertSelection()
{
    if (d->selectionMode == Single || d->selectionMode == NoSelection)
        return;
    bool changed = false;
    std::vector<quint8>& flags = d->allFlags();
    for (int row = 0; row < d->rowCount; ++row) {
        quint8& f = flags[size_t(row)];
        if (f & (RowHidden | RowDisabled | RowNotSelectable))
            continue;
        f ^= RowSelected;
        changed = true;
    }
    if (changed) {
        viewport()->update();
        Q_EMIT selectionChanged();
    }
}

// Only in Multi and Extended mode. Selecting skips hidden, disabled and non-selectable rows;
// deselecting clears every row, and returns at once when no row has flags.
void Gq_ListView::selectAll(bool select)
{
    if (d->selectionMode == Single || d->selectionMode == NoSelection)
        return;
    if (!select && d->flags.empty())
        return;
    bool changed = false;
    std::vector<quint8>& flags = d->allFlags();
    for (int row = 0; row < d->rowCount; ++row) {
        quint8& f = flags[size_t(row)];
        if (bool(f & RowSelected) == select || (select && (f & (RowHidden | RowDisabled | RowNotSelectable))))
            continue;
        f = select ? quint8(f | RowSelected) : quint8(f & ~RowSelected);
        changed = true;
    }
    if (changed) {
        viewport()->update();
        Q_EMIT selectionChanged();
    }
}

// Rereads the row count. Handles of rows past the new end are deleted; flags keep their rows and
// new rows start with none; the current, anchor, pressed and hover rows past the end become -1.
void Gq_ListView::triggerUpdate()
{
    if (d->model) {
        const int count = qMax(0, d->model->rowCount(Gq::QModelIndex()));
        if (count != d->rowCount) {
            // Handles of rows that are gone are deleted; the others keep their state.
            for (auto it = d->items.begin(); it != d->items.end();) {
                if (it.key() >= count) {
                    Gq_ListViewItem* item = it.value();
                    it = d->items.erase(it);
                    item->d->registered = false;
                    item->d->view = nullptr;
                    delete item;
                } else {
                    ++it;
                }
            }
            d->rowCount = count;
            // An empty flags vector already means no flags, so only an allocated one is resized.
            if (!d->flags.empty())
                d->flags.resize(size_t(count), 0);
            auto gone = [count](int& row) {
                if (row >= count)
                    row = -1;
            };
            gone(d->currentRow);
            gone(d->anchorRow);
            gone(d->pressedRow);
            gone(d->onRow);
        }
        // The rows may hold other entries now: the handles take their rows' current indexes.
        for (auto it = d->items.cbegin(); it != d->items.cend(); ++it)
            it.value()->d->index = d->indexOfRow(it.key());
    }
    d->invalidateLayout();
}

void Gq_ListView::setContentsPos(int x, int y)
{
    Gq_ScrollViewBase::setContentsPos(x, y);
}

// Sets the column to its widest content over the shown lines: the header label when the header's
// size hint has width, each line's width from its handle or from the display text plus both
// margins, and for column 0 the tree indent.
void Gq_ListView::adjustColumn(int column)
{
    if (column < 0 || column >= columns())
        return;
    d->ensureLayout();
    const QFontMetrics fm = fontMetrics();
    int width = d->header->sizeHint().width() > 0 ? fm.horizontalAdvance(d->header->label(column)) + 24 : 0;
    for (const Gq_ListViewLine& line : d->lines) {
        Gq_ListViewItem* handle = d->items.value(line.row);
        int w = handle ? handle->width(fm, this, column)
                       : fm.horizontalAdvance(d->model->data(d->model->index(line.row, column, {}), 0).toString())
                + 2 * d->itemMargin;
        if (column == 0)
            w += d->indentOf(line.depth);
        width = qMax(width, w);
    }
    setColumnWidth(column, width);
}

// ---------------------------------------------------------------------------------------------------------------
// Painting

void Gq_ListView::drawContents(QPainter* painter, int cx, int cy, int cw, int ch)
{
    // Paints the lines that meet the exposed contents rect, each column in header order. Rows with
    // handles paint through them, others straight from the model's display text; the part right of
    // the last column and below the last line gets the base colour.
    d->ensureLayout();
    const int columnCount = d->header->count();
    const QPalette pal = viewport()->palette();
    const int ox = contentsX();
    const int oy = contentsY();
    int line = d->lineAtY(cy);
    // No line at the top of the exposed rect, or no columns: the whole rect is empty area.
    if (line < 0 || columnCount == 0) {
        paintEmptyArea(painter, cx - ox, cy - oy, cw, ch);
        return;
    }
    // The focus frame stays while the rename editor has focus, so the row being renamed keeps it.
    const bool focused = hasFocus() || (d->renameEditor && d->renameEditor->hasFocus());
    const int lineCount = int(d->lines.size());
    const int bottom = cy + ch;
    for (; line < lineCount && d->lineY[size_t(line)] < bottom; ++line) {
        const Gq_ListViewLine& info = d->lines[size_t(line)];
        const int row = info.row;
        const int y = d->lineY[size_t(line)] - oy;
        const int h = d->lineY[size_t(line) + 1] - d->lineY[size_t(line)];
        Gq_ListViewItem* handle = d->items.value(row);
        const quint8 rowFlags = d->rowFlags(row);
        const bool selected = rowFlags & RowSelected;
        for (int index = 0; index < columnCount; ++index) {
            const int column = d->header->mapToSection(index);
            const int x = d->header->sectionPos(column);
            const int w = d->header->sectionSize(column);
            // Columns outside the exposed range or with no width are skipped.
            if (x + w <= cx || x >= cx + cw || w <= 0)
                continue;
            int indent = 0;
            if (column == 0) {
                // The indent is capped to the column width and filled with the base colour.
                indent = qMin(w, d->indentOf(info.depth));
                painter->fillRect(x - ox, y, indent, h, pal.brush(QPalette::Base));
                // The branch mark takes the last treeStepSize pixels of the indent, only when the
                // indent has that much room and the row has or may have children.
                if (indent >= d->treeStepSize && (info.hasChildren || (rowFlags & RowExpandable))) {
                    const QRect mark(x - ox + indent - d->treeStepSize, y, d->treeStepSize, h);
                    if (handle) {
                        painter->save();
                        painter->translate(mark.topLeft());
                        handle->paintBranches(painter, pal, mark.width(), 0, h);
                        painter->restore();
                    } else {
                        Gq_ListViewPrivate::paintBranchMark(painter, this, mark, rowFlags & RowOpen, info.hasSibling);
                    }
                }
            }
            const int cellWidth = w - indent;
            if (cellWidth <= 0)
                continue;
            painter->save();
            painter->translate(x - ox + indent, y);
            // Clipping keeps cell contents inside their column.
            painter->setClipRect(0, 0, cellWidth, h);
            const int align = d->columns.value(column).alignment;
            // A selected row is highlighted only in column 0 unless all columns show focus.
            const bool highlight = selected && (column == 0 || d->allColumnsShowFocus);
            int needed = 0;
            if (handle) {
                handle->paintCell(painter, pal, column, cellWidth, align);
                needed = handle->width(painter->fontMetrics(), this, column);
            } else {
                const QString text = d->model->data(d->model->index(row, column, Gq::QModelIndex()), 0).toString();
                needed = Gq_ListViewPrivate::paintCellContents(painter, pal, text, nullptr, cellWidth, h, align,
                                                               d->itemMargin, highlight);
            }
            auto& columnInfo = d->columns[column];
            // Maximum columns keep the widest need seen and start the dirty timer, so
            // updateDirtyItems widens them after painting instead of during it.
            if (columnInfo.widthMode == Maximum && needed + indent > w) {
                columnInfo.wanted = qMax(columnInfo.wanted, needed + indent);
                d->dirtyTimer.start();
            }
            painter->restore();
        }
        const int contentsRight = d->header->headerWidth();
        if (contentsRight < cx + cw)
            painter->fillRect(contentsRight - ox, y, cx + cw - contentsRight, h, pal.brush(QPalette::Base));
        if (row == d->currentRow && focused) {
            QRect focusRect;
            // The frame starts after the tree indent; with allColumnsShowFocus it spans the whole
            // width instead.
            const int x0 = d->header->sectionPos(0) + d->indentOf(info.depth) - ox;
            if (d->allColumnsShowFocus)
                focusRect = QRect(-ox, y, qMax(contentsRight, visibleWidth() + ox), h);
            else
                focusRect = QRect(x0, y, d->header->sectionSize(0) - d->indentOf(info.depth), h);
            if (handle)
                handle->paintFocus(painter, pal, focusRect);
            else
                Gq_ListViewPrivate::paintFocusFrame(painter, this, focusRect,
                                                    pal.color(selected ? QPalette::Highlight : QPalette::Base));
        }
    }
    const int paintedBottom = d->lineY.back();
    // The area below the last line is filled as empty area.
    if (paintedBottom < bottom)
        paintEmptyArea(painter, cx - ox, paintedBottom - oy, cw, bottom - paintedBottom);
}

void Gq_ListView::paintEmptyArea(QPainter* painter, int cx, int cy, int cw, int ch)
{
    painter->fillRect(cx, cy, cw, ch, viewport()->palette().brush(QPalette::Base));
}

void Gq_ListView::layoutMargins()
{
    const QRect vp = viewport()->geometry();
    const QMargins m = margins();
    // The header is placed in the top margin, directly above the viewport and as wide as it.
    d->header->setGeometry(vp.x(), vp.y() - m.top(), vp.width(), m.top());
}

void Gq_ListView::updateContents()
{
    // The pending timer is stopped because this is the work it would do.
    d->updateTimer.stop();
    d->ensureLayout();
    // The contents are as wide as all header sections and as high as all lines.
    resizeContents(qMax(d->header->totalSize(), qint64(0)), d->lineY.back());
    viewport()->update();
}

void Gq_ListView::updateDirtyItems()
{
    // Columns in Maximum mode grow to the widest text painted since the last look.
    for (int column = 0; column < d->columns.size(); ++column) {
        auto& info = d->columns[column];
        if (info.widthMode == Maximum && info.wanted > d->header->sectionSize(column))
            d->header->resizeSection(column, info.wanted);
        // Reset so the next paint measures afresh.
        info.wanted = 0;
    }
    updateContents();
}

void Gq_ListView::makeVisible()
{
    ensureItemVisible(currentItem());
}

void Gq_ListView::handleSizeChange(int section, int oldSize, int newSize)
{
    Q_UNUSED(section)
    Q_UNUSED(oldSize)
    Q_UNUSED(newSize)
    d->updateTimer.start();
    viewport()->update();
}

void Gq_ListView::handleIndexChange()
{
    viewport()->update();
}

// Header clicks sort only while sorting is on: clicking the sorted column flips the order, another
// column sorts ascending. The section from the header is mapped first.
void Gq_ListView::changeSortColumn(int section)
{
    d->endRenameByDefault();
    if (d->sortColumn < 0)
        return;
    const int column = d->header->mapToSection(section);
    if (column < 0)
        return;
    if (column == d->sortColumn)
        setSorting(column, !d->ascending);
    else
        setSorting(column, true);
}

// Fired by the rename timer one double-click interval after a qualifying release; the rename
// starts only if the current item is still selected, and a double click stops the timer.
void Gq_ListView::startRename()
{
    const int column = d->pendingRenameColumn;
    d->pendingRenameColumn = -1;
    Gq_ListViewItem* item = currentItem();
    if (item && column >= 0 && item->isSelected())
        item->startRename(column);
}

// Fired by openTimer while a drag hovers; opens the drop row if it is closed.
void Gq_ListView::openFocusItem()
{
    if (d->dropRow >= 0 && !d->hasFlag(d->dropRow, RowOpen))
        d->setOpenRow(d->dropRow, true);
}

void Gq_ListView::resizeEvent(QResizeEvent* event)
{
    Gq_ScrollViewBase::resizeEvent(event);
    updateContents();
}

bool Gq_ListView::event(QEvent* event)
{
    // Row height and header height depend on font and style, so both are recomputed and the layout
    // redone.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        d->recomputeRowHeight();
        setMargins(0, d->header->sizeHint().height(), 0, 0);
        d->invalidateLayout();
    }
    return Gq_ScrollViewBase::event(event);
}

bool Gq_ListView::viewportEvent(QEvent* event)
{
    // The full text shows as a tool tip only when the cell is too narrow for it (text width plus
    // both margins); otherwise any tip is hidden. Passing the cell rect makes the tip go once the
    // pointer leaves the cell.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QPoint pos = viewportToContents(help->pos());
        const int line = d->lineAtY(pos.y());
        const int column = d->columnAtX(pos.x());
        if (d->showToolTips && line >= 0 && column >= 0) {
            const int row = d->lines[size_t(line)].row;
            const QString text = d->itemForRow(row)->text(column);
            const QRect cell = d->cellRect(line, column);
            if (!text.isEmpty() && fontMetrics().horizontalAdvance(text) + 2 * d->itemMargin > cell.width()) {
                QToolTip::showText(help->globalPos(), plainToolTip(text), viewport(), cell);
                return true;
            }
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return Gq_ScrollViewBase::viewportEvent(event);
}

// ---------------------------------------------------------------------------------------------------------------
// Mouse

void Gq_ListView::contentsMousePressEvent(QMouseEvent* event)
{
    // Finds the line, row and column under the press, ends a rename clicked outside its cell, then
    // either toggles the branch mark, changes the selection by mode and modifiers, or clears it on
    // empty space; a pressed row becomes current, and the press signals come last.
    const QPoint pos = event->position().toPoint();
    const int line = d->lineAtY(pos.y());
    const int row = line < 0 ? -1 : d->lines[size_t(line)].row;
    const int column = d->columnAtX(pos.x());
    // Consumed here: the press that gave the view focus does not qualify for rename.
    const bool gaveFocus = d->focusGainedByPress;
    d->focusGainedByPress = false;
    d->pressPos = pos;
    d->buttonDown = true;
    d->dragRow = -1;
    d->extendedClearPending = false;
    d->pressedBelowItems = row < 0;

    if (d->renameEditor
        && (row != d->renameRow || !d->cellRect(line, d->renameColumn).contains(contentsToViewport(pos))))
        d->endRenameByDefault();
    // A press on a disabled row does nothing beyond ending a rename.
    if (row >= 0 && d->hasFlag(row, RowDisabled)) {
        d->pressedRow = -1;
        return;
    }
    // A rename may start on release only when the press hit a row that was already current and
    // selected.
    d->renameQualified = row >= 0 && row == d->currentRow && d->hasFlag(row, RowSelected) && !gaveFocus;
    d->pressedRow = row;
    Gq_ListViewItem* item = d->itemForRow(row);
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;

    bool onMark = false;
    if (row >= 0 && event->button() == Qt::LeftButton && column == 0 && d->canOpen(row)) {
        const int indent = d->indentOf(d->lines[size_t(line)].depth);
        const int x = pos.x() - d->header->sectionPos(0);
        // The mark zone is the last treeStepSize pixels of the indent in column 0. Example: indent
        // 40 and step 20 cover x 20 to 39.
        onMark = x < indent && x >= indent - d->treeStepSize;
    }
    if (onMark) {
        if (togglesOn(this, QEvent::MouseButtonPress)) {
            // The second press of a double click on the mark would undo the first; it is the double click's.
            const bool secondOfDouble = d->lastPressToggleRow == row && d->lastPressToggle.isValid()
                && d->lastPressToggle.elapsed() < QApplication::doubleClickInterval();
            if (!secondOfDouble) {
                const bool open = !d->hasFlag(row, RowOpen);
                item->setOpen(open);
                d->lastPressToggleRow = row;
                d->lastPressToggle.start();
                // Closing makes the coming double click be ignored, so it does not open the item
                // again.
                if (!open)
                    d->ignoreDoubleClick = true;
            }
        }
    } else if (row >= 0 && d->isSelectableRow(row)) {
        switch (d->selectionMode) {
        case Single:
            // setSelected also makes the item current and deselects the old one.
            setSelected(item, true);
            break;
        case Multi:
            // The new state is kept so a drag applies the same state to each row it crosses.
            d->pressedSelectState = !d->hasFlag(row, RowSelected);
            setSelected(item, d->pressedSelectState);
            break;
        case Extended:
            d->pressedSelectState = true;
            if (shift) {
                bool changed = false;
                // Shift-click selects from the anchor; Ctrl keeps the rows outside the range.
                // Without a distinct anchor only this row stays selected.
                if (d->anchorRow >= 0 && d->anchorRow != row) {
                    changed = d->selectLines(d->anchorRow, row, !ctrl);
                } else {
                    changed = d->clearAllSelections(row);
                    changed = d->setRowSelected(row, true) || changed;
                }
                if (changed)
                    Q_EMIT selectionChanged();
            } else if (ctrl) {
                d->setRowSelected(row, !d->hasFlag(row, RowSelected));
                Q_EMIT selectionChanged();
            } else if (!d->hasFlag(row, RowSelected)) {
                d->clearAllSelections(row);
                d->setRowSelected(row, true);
                Q_EMIT selectionChanged();
            } else {
                // A plain click on a selected row defers clearing the others to release, so the
                // press alone does not break up a multi-row selection.
                d->extendedClearPending = true;
            }
            break;
        case NoSelection:
            break;
        }
    } else if (row < 0 && !ctrl) {
        clearSelection();
    }
    if (row >= 0) {
        // Shift keeps the anchor for later ranges.
        if (!shift)
            d->anchorRow = row;
        setCurrentItem(item);
    }
    const QPoint global = event->globalPosition().toPoint();
    Q_EMIT pressed(item);
    Q_EMIT pressed(item, global, column);
    Q_EMIT mouseButtonPressed(int(event->button()), item, global, column);
    if (event->button() == Qt::RightButton)
        Q_EMIT rightButtonPressed(item, global, column);
}

void Gq_ListView::contentsMouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const bool wasDown = d->buttonDown;
    d->buttonDown = false;
    // Releasing stops any autoscroll.
    if (d->autoScrollTimer) {
        delete d->autoScrollTimer;
        d->autoScrollTimer = nullptr;
    }
    int line = d->lineAtY(pos.y());
    int row = line < 0 ? -1 : d->lines[size_t(line)].row;
    const int column = d->columnAtX(pos.x());
    const Qt::KeyboardModifiers mods = event->modifiers();
    Gq_ListViewItem* item = d->itemForRow(row);

    // The deferred clear applies only when released on the same current row with the left button.
    if (d->selectionMode == Extended && d->extendedClearPending && row == d->pressedRow && row == d->currentRow
        && event->button() == Qt::LeftButton) {
        d->clearAllSelections(row);
        d->setRowSelected(row, true);
        Q_EMIT selectionChanged();
    }
    d->extendedClearPending = false;
    // A release without a press seen by the view, including one after a drag started, stops here.
    if (!wasDown)
        return;
    if (row >= 0 && d->hasFlag(row, RowDisabled))
        return;

    // For styles that toggle the mark on release rather than on press.
    if (row >= 0 && row == d->pressedRow && d->canOpen(row) && column == 0 && event->button() == Qt::LeftButton
        && togglesOn(this, QEvent::MouseButtonRelease)) {
        const int indent = d->indentOf(d->lines[size_t(line)].depth);
        const int x = pos.x() - d->header->sectionPos(0);
        if (x < indent && x >= indent - d->treeStepSize) {
            const bool open = !d->hasFlag(row, RowOpen);
            if (!open && d->currentRow > row) {
                // Closing hides the current item when it lies below: the closed item takes its place.
                const int next = d->model->nextSiblingIndex(row, 0, d->model->parentIndex(d->indexOfRow(row))).row();
                if (next < 0 || d->currentRow < next)
                    setCurrentItem(item);
            }
            item->setOpen(open);
            // If nothing is current, the toggled item becomes current.
            if (d->currentRow < 0)
                setCurrentItem(item);
            if (!open)
                d->ignoreDoubleClick = true;
        }
    }

    // Rename on release needs a qualifying press, the same selected row, the left button without
    // Shift or Ctrl, and rename enabled for the column; it starts one double-click interval later
    // so a double click can cancel it.
    if (d->renameQualified && row >= 0 && row == d->pressedRow && d->hasFlag(row, RowSelected)
        && event->button() == Qt::LeftButton && !(mods & (Qt::ShiftModifier | Qt::ControlModifier)) && column >= 0
        && item->renameEnabled(column)) {
        const int cellX = pos.x() - d->header->sectionPos(column);
        // Example: depth 1, decorated root, step 20, margin 1: (1 + 1) * 20 + 1 - 1 = 40.
        const int renameStart = column == 0
            ? (d->lines[size_t(line)].depth + (d->rootIsDecorated ? 1 : 0)) * d->treeStepSize + d->itemMargin - 1
            : 0;
        if (cellX >= renameStart) {
            d->pendingRenameColumn = column;
            d->renameTimer.start(QApplication::doubleClickInterval());
        }
    }
    d->renameQualified = false;

    // A release on another row inside its indent counts as on no item, so it can finish a click
    // begun below the items.
    if (row >= 0 && row != d->pressedRow
        && pos.x() - d->header->sectionPos(0) < d->indentOf(d->lines[size_t(line)].depth)) {
        row = -1;
        item = nullptr;
    }
    // Clicks count only when released on the pressed row, or on empty space after a press there.
    if (row != d->pressedRow)
        return;
    const QPoint global = event->globalPosition().toPoint();
    const int clickColumn = row < 0 ? -1 : column;
    Q_EMIT clicked(item);
    Q_EMIT clicked(item, global, clickColumn);
    Q_EMIT mouseButtonClicked(int(event->button()), item, global, clickColumn);
    if (event->button() == Qt::RightButton) {
        // A right click on empty space clears the selection unless Ctrl is held.
        if (row < 0 && !(mods & Qt::ControlModifier))
            clearSelection();
        Q_EMIT rightButtonClicked(item, global, clickColumn);
    }
}

void Gq_ListView::contentsMouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click cancels any pending rename.
    d->renameTimer.stop();
    d->pendingRenameColumn = -1;
    if (event->button() != Qt::LeftButton)
        return;
    // Swallowed once after a click that closed an item.
    if (d->ignoreDoubleClick) {
        d->ignoreDoubleClick = false;
        return;
    }
    const QPoint pos = event->position().toPoint();
    const int line = d->lineAtY(pos.y());
    const int row = line < 0 ? -1 : d->lines[size_t(line)].row;
    if (row >= 0 && d->hasFlag(row, RowDisabled))
        return;
    Gq_ListViewItem* item = d->itemForRow(row);
    // The positional signal fires even on empty space; the item signal below only for an item.
    Q_EMIT doubleClicked(item, event->globalPosition().toPoint(), row < 0 ? -1 : d->columnAtX(pos.x()));
    if (!item)
        return;
    // Toggles items that are open or can open.
    if (d->hasFlag(row, RowOpen) || d->canOpen(row))
        item->setOpen(!d->hasFlag(row, RowOpen));
    Q_EMIT doubleClicked(item);
}

void Gq_ListView::contentsMouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const int line = d->lineAtY(pos.y());
    const int row = line < 0 ? -1 : d->lines[size_t(line)].row;
    if (row >= 0 && d->hasFlag(row, RowDisabled))
        return;
    // A drag can start only from a pressed, drag-enabled row that is selected, or any such row in
    // NoSelection mode.
    const bool dragPossible = d->buttonDown && d->pressedRow >= 0 && d->hasFlag(d->pressedRow, RowDragEnabled)
        && (d->hasFlag(d->pressedRow, RowSelected) || d->selectionMode == NoSelection);
    // Hover signals fire when the row under the pointer changes, but not while a drag could start.
    if (row != d->onRow && !dragPossible) {
        d->onRow = row;
        if (row >= 0)
            Q_EMIT onItem(d->itemForRow(row));
        else
            Q_EMIT onViewport();
    }
    if (!d->buttonDown || event->buttons() == Qt::NoButton)
        return;
    if (dragPossible) {
        if (d->dragRow != d->pressedRow) {
            d->dragRow = d->pressedRow;
            // The pressed row is selected on the first move of a drag.
            setSelected(d->itemForRow(d->pressedRow), true);
        }
        if ((pos - d->pressPos).manhattanLength() > QApplication::startDragDistance()) {
            // buttonDown is cleared before the drag, so the release afterwards emits no click.
            d->buttonDown = false;
            startDrag();
        }
        return;
    }
    const int vy = pos.y() - contentsY();
    if (vy < 0 || vy >= visibleHeight()) {
        // While the pointer is above or below the viewport a 100 ms timer scrolls; it is deleted
        // once the pointer is back inside.
        if (!d->autoScrollTimer) {
            d->autoScrollTimer = new QTimer(this);
            connect(d->autoScrollTimer, &QTimer::timeout, this, &Gq_ListView::doAutoScroll);
            d->autoScrollTimer->start(100);
        }
    } else if (d->autoScrollTimer) {
        delete d->autoScrollTimer;
        d->autoScrollTimer = nullptr;
    }
    if (d->currentRow < 0)
        return;
    // Follow the pointer, held to the visible area.
    const int y = qBound(contentsY(), pos.y(), contentsY() + qMax(0, visibleHeight() - 1));
    // A press below the items starts no sweep until the pointer comes back above the last item.
    if (d->pressedBelowItems && pos.y() >= d->totalHeight())
        return;
    int target = d->lineAtY(y);
    if (target < 0 && !d->lines.empty())
        target = y < 0 ? 0 : int(d->lines.size()) - 1;
    if (target < 0)
        return;
    const int targetRow = d->lines[size_t(target)].row;
    if (targetRow == d->currentRow)
        return;
    bool changed = false;
    // Multi gives each line after the current one up to the target the state chosen at the press.
    if (d->selectionMode == Multi) {
        const int from = d->lineOfRow(d->currentRow);
        if (from >= 0) {
            const int step = target > from ? 1 : -1;
            for (int l = from + step;; l += step) {
                changed |= d->setRowSelected(d->lines[size_t(l)].row, d->pressedSelectState);
                if (l == target)
                    break;
            }
        }
    } else if (d->selectionMode == Extended) {
        // Extended selects from the anchor (or the current row) to the target, clearing the rest
        // unless Ctrl is held.
        changed = d->selectLines(d->anchorRow >= 0 ? d->anchorRow : d->currentRow, targetRow,
                                 !(event->modifiers() & Qt::ControlModifier));
    }
    if (changed) {
        viewport()->update();
        Q_EMIT selectionChanged();
    }
    setCurrentItem(d->itemForRow(targetRow));
    // The visible timer scrolls the new current item into view shortly after.
    d->visibleTimer.start();
}

// Scrolls one row toward the pointer, then replays a move at the cursor's current place, so the
// selection follows while the mouse is still; the replayed event reports the left button held.
void Gq_ListView::doAutoScroll()
{
    const QPoint global = QCursor::pos();
    const QPoint pos = viewportToContents(viewport()->mapFromGlobal(global));
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(global), Qt::NoButton, Qt::LeftButton,
                     QApplication::keyboardModifiers());
    const int vy = pos.y() - contentsY();
    if (vy < 0)
        scrollBy(0, -d->rowHeight);
    else if (vy >= visibleHeight())
        scrollBy(0, d->rowHeight);
    contentsMouseMoveEvent(&move);
}

void Gq_ListView::contentsContextMenuEvent(QContextMenuEvent* event)
{
    const QPoint pos = event->pos();
    const int line = d->lineAtY(pos.y());
    Gq_ListViewItem* item = line < 0 ? nullptr : d->itemForRow(d->lines[size_t(line)].row);
    // The column is given only when there is an item under the pointer.
    Q_EMIT contextMenuRequested(item, event->globalPos(), item ? d->columnAtX(pos.x()) : -1);
    event->accept();
}

void Gq_ListView::contentsDragEnterEvent(QDragEnterEvent* event)
{
    // Accepted at once and handled like a move, so the item under the pointer is tracked from the
    // start.
    event->acceptProposedAction();
    contentsDragMoveEvent(event);
}

void Gq_ListView::contentsDragMoveEvent(QDragMoveEvent* event)
{
    const int line = d->lineAtY(event->position().toPoint().y());
    const int row = line < 0 ? -1 : d->lines[size_t(line)].row;
    // When the row under the pointer changes, the old item gets dragLeft and the new one
    // dragEntered; a closed item that can open starts openTimer at twice the double-click
    // interval, and openFocusItem then opens the drop row.
    if (row != d->dropRow) {
        if (Gq_ListViewItem* old = d->items.value(d->dropRow))
            old->dragLeft();
        d->dropRow = row;
        if (Gq_ListViewItem* item = d->itemForRow(row)) {
            item->dragEntered();
            if (d->canOpen(row) && !d->hasFlag(row, RowOpen))
                d->openTimer.start(QApplication::doubleClickInterval() * 2);
        }
    }
    event->acceptProposedAction();
}

void Gq_ListView::contentsDragLeaveEvent(QDragLeaveEvent* event)
{
    Q_UNUSED(event)
    d->openTimer.stop();
    if (Gq_ListViewItem* old = d->items.value(d->dropRow))
        old->dragLeft();
    d->dropRow = -1;
}

void Gq_ListView::contentsDropEvent(QDropEvent* event)
{
    d->openTimer.stop();
    const int line = d->lineAtY(event->position().toPoint().y());
    Gq_ListViewItem* item = line < 0 ? nullptr : d->itemForRow(d->lines[size_t(line)].row);
    // The item takes the drop only if drops are enabled for it and it accepts the data; the
    // dropped signal fires in every case.
    if (item && item->dropEnabled() && item->acceptDrop(event->mimeData()))
        item->dropped(event);
    d->dropRow = -1;
    Q_EMIT dropped(event);
}

// ---------------------------------------------------------------------------------------------------------------
// Keyboard and focus

void Gq_ListView::keyPressEvent(QKeyEvent* event)
{
    // Navigation keys go through navigateTo, so the selection follows mode and modifiers; with no
    // current line any of them goes to the first line. Other printable keys feed the type-ahead
    // search.
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    d->ensureLayout();
    if (d->lines.empty()) {
        event->ignore();
        return;
    }
    int line = d->lineOfRow(d->currentRow);
    const int lastLine = int(d->lines.size()) - 1;
    Gq_ListViewItem* item = d->itemForRow(d->currentRow);
    auto go = [&](int targetLine) {
        d->typeAheadPrefix.clear();
        // The target is clamped to the shown lines, so Up on the first line stays there.
        d->navigateTo(d->lines[size_t(qBound(0, targetLine, lastLine))].row, mods);
    };
    if (line < 0
        && (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_End
            || key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
        go(0);
        return;
    }
    const bool enabled = item && !d->hasFlag(d->currentRow, RowDisabled);
    switch (key) {
    case Qt::Key_Up:
        go(line - 1);
        return;
    case Qt::Key_Down:
        go(line + 1);
        return;
    case Qt::Key_Home:
        go(0);
        return;
    case Qt::Key_End:
        go(lastLine);
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const bool down = key == Qt::Key_PageDown;
        const int top = contentsY();
        const int bottom = top + visibleHeight();
        int edge;
        if (down) {
            edge = d->lineAtY(bottom - 1);
            if (edge < 0)
                edge = lastLine;
            else if (d->lineY[size_t(edge) + 1] > bottom && edge > 0 && d->lineY[size_t(edge)] > top)
                edge--; // only whole items count as shown
        } else {
            // PageUp mirrors it: a partly hidden top line is skipped.
            edge = d->lineAtY(top);
            if (edge < 0)
                edge = 0;
            else if (d->lineY[size_t(edge)] < top && edge < lastLine)
                edge++;
        }
        if (edge != line) {
            go(edge);
            return;
        }
        // A page is the visible height, at least 1.
        const int page = qMax(1, visibleHeight());
        const int y = d->lineY[size_t(line)] + (down ? page : -page);
        int target = d->lineAtY(qMax(0, y));
        if (target < 0)
            target = down ? lastLine : 0;
        go(target);
        return;
    }
    case Qt::Key_Left:
        d->typeAheadPrefix.clear();
        // Left closes an open item, otherwise moves to its parent, otherwise scrolls left.
        if (d->hasFlag(d->currentRow, RowOpen) && d->canOpen(d->currentRow)) {
            item->setOpen(false);
        } else if (Gq_ListViewItem* parentItem = item->parent()) {
            d->navigateTo(d->rowOf(parentItem), mods);
        } else {
            horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        }
        return;
    case Qt::Key_Right:
        d->typeAheadPrefix.clear();
        // Right moves to the first child when the item is open and the next line is deeper;
        // otherwise it opens the item, or scrolls right.
        if (d->hasFlag(d->currentRow, RowOpen) && line < lastLine
            && d->lines[size_t(line) + 1].depth > d->lines[size_t(line)].depth) {
            go(line + 1);
        } else if (!d->hasFlag(d->currentRow, RowOpen) && d->canOpen(d->currentRow)) {
            item->setOpen(true);
        } else {
            horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        }
        return;
    case Qt::Key_Plus:
        if (item && !d->hasFlag(d->currentRow, RowOpen) && d->canOpen(d->currentRow))
            item->setOpen(true);
        return;
    case Qt::Key_Minus:
        if (item && d->hasFlag(d->currentRow, RowOpen))
            item->setOpen(false);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        d->typeAheadPrefix.clear();
        // Return on an enabled, non-selectable item that is open or can open toggles it; otherwise
        // the key is ignored so it travels on, and returnPressed is emitted for an enabled current
        // item or for none.
        if (enabled && !d->isSelectableRow(d->currentRow)
            && (d->canOpen(d->currentRow) || d->hasFlag(d->currentRow, RowOpen))) {
            item->setOpen(!d->hasFlag(d->currentRow, RowOpen));
            return;
        }
        event->ignore();
        if (enabled || !item)
            Q_EMIT returnPressed(item);
        return;
    case Qt::Key_Space:
        if (enabled) {
            // Space activates the item and, in Multi or Extended mode, toggles its selection.
            item->activate();
            if ((d->selectionMode == Multi || d->selectionMode == Extended) && d->isSelectableRow(d->currentRow))
                setSelected(item, !d->hasFlag(d->currentRow, RowSelected));
            Q_EMIT spacePressed(item);
        }
        return;
    case Qt::Key_F2:
        if (item && item->renameEnabled(0))
            item->startRename(0);
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // Backspace and Delete only reset the type-ahead prefix.
        d->typeAheadPrefix.clear();
        return;
    default:
        break;
    }
    if (key == Qt::Key_A && (mods & Qt::ControlModifier)) {
        selectAll(true);
        return;
    }
    const QString text = event->text();
    // Empty or non-printing text and keys with Ctrl or Alt are passed on.
    if (text.isEmpty() || !text.at(0).isPrint() || (mods & (Qt::ControlModifier | Qt::AltModifier))) {
        event->ignore();
        return;
    }
    // Type-ahead on the sort column (or the first column in header order that has text); case-blind.
    if (!d->typeAheadClock.isValid() || d->typeAheadClock.elapsed() > QApplication::keyboardInputInterval())
        d->typeAheadPrefix.clear();
    // The prefix is dropped after a pause longer than the keyboard input interval.
    d->typeAheadClock.start();
    d->typeAheadPrefix += text;
    const int count = int(d->lines.size());
    // A one-character prefix searches from the line after the current one, so repeating a key
    // steps through matches; a longer prefix starts at the current line so it stays while it still
    // matches.
    const int start = line < 0 ? 0 : (d->typeAheadPrefix.size() == 1 ? line + 1 : line);
    for (int i = 0; i < count; ++i) {
        const int candidate = (start + i) % count;
        const int row = d->lines[size_t(candidate)].row;
        QString candidateText;
        if (d->sortColumn >= 0)
            candidateText = d->model->data(d->model->index(row, d->sortColumn, Gq::QModelIndex()), 0).toString();
        // The fallback runs only when the sort column gave a null string.
        for (int index = 0; candidateText.isNull() && index < d->header->count(); ++index) {
            const QString t =
                d->model->data(d->model->index(row, d->header->mapToSection(index), Gq::QModelIndex()), 0).toString();
            if (!t.isEmpty())
                candidateText = t;
        }
        if (candidateText.startsWith(d->typeAheadPrefix, Qt::CaseInsensitive)) {
            d->navigateTo(row, Qt::NoModifier);
            return;
        }
    }
}

void Gq_ListView::focusInEvent(QFocusEvent* event)
{
    // Remembers whether a mouse press gave focus, and repaints the current row for its focus
    // frame.
    d->focusGainedByPress = event->reason() == Qt::MouseFocusReason;
    d->repaintRow(d->currentRow);
    Gq_ScrollViewBase::focusInEvent(event);
}

void Gq_ListView::focusOutEvent(QFocusEvent* event)
{
    d->focusGainedByPress = false;
    // The current row is repainted so its focus frame goes.
    d->repaintRow(d->currentRow);
    Gq_ScrollViewBase::focusOutEvent(event);
}

bool Gq_ListView::eventFilter(QObject* watched, QEvent* event)
{
    // In the rename editor Return or Enter accepts and Escape cancels, and these keys are
    // consumed; losing focus ends the rename by default, except to a popup or through window
    // activation, so a menu or a window switch keeps the editor open.
    if (d->renameEditor && watched == d->renameEditor) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                d->endRename(true);
                return true;
            }
            if (key == Qt::Key_Escape) {
                d->endRename(false);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                d->endRenameByDefault();
        }
    }
    return Gq_ScrollViewBase::eventFilter(watched, event);
}
