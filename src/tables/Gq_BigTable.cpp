// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_BigTable.h"

#include "Gq_BigTableCheckColumnItem.h"
#include "Gq_BigTableColumnItem.h"
#include "Gq_BigTableImp.h"
#include "Gq_BigTablePortStringSortComparator.h"
#include "Gq_BigTableTextPixmapColumnItem.h"
#include "Gq_QTableHeader.h"
#include "Gq_String.h"
#include "Gq_TablesLog_p.h"
#include "Gq_WaitCursor.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <typeinfo>

namespace {

// Shows a cell's tool tip when the viewport asks for one.
class Gq_BigTableToolTip : public QObject
{
public:
    // Parented to the table, so it is deleted with it.
    explicit Gq_BigTableToolTip(Gq_BigTable* table)
        : QObject(table)
        , m_table(table)
    {
    }

    // Returns true for every tool tip event, so the viewport never shows its own tip. In
    // ToolTipIfTruncated mode a tip appears only when the cell's size hint is wider than its
    // column: a hint of 120 in a column 100 wide shows it, and a hint of 90 does not.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QObject::eventFilter(watched, event);
        auto* help = static_cast<QHelpEvent*>(event);
        QWidget* viewport = m_table->getScrollView()->viewport();
        const QPoint pos = m_table->viewportToContents(help->pos());
        const int row = m_table->getRowAt(pos.y());
        const int col = m_table->getColumnAt(pos.x());
        QString tip;
        if (row >= 0 && col >= 0 && m_table->getToolTipMode() != Gq_BigTable::NoToolTip) {
            const bool truncated = m_table->getCellSizeHint(row, col).width() > m_table->getColumnWidth(col);
            if (m_table->getToolTipMode() == Gq_BigTable::ToolTipAlways || truncated)
                tip = m_table->getToolTipText(row, col);
        }
        if (tip.isEmpty()) {
            // An empty tip also hides a tip left over from another cell.
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        // Cell texts come from the application's data: shown as they are, never interpreted as rich text.
        // An application that overrides getToolTipText may format its tips.
        if (tip == m_table->getText(row, col))
            tip = Qt::convertFromPlainText(tip, Qt::WhiteSpaceNormal);
        const QRect cell = m_table->getCellGeometry(row, col);
        // Passing the cell's viewport rectangle makes Qt hide the tip once the mouse leaves that
        // cell.
        const QRect rect(m_table->contentsToViewport(cell.topLeft()), cell.size());
        QToolTip::showText(help->globalPos(), tip, viewport, rect);
        event->accept();
        return true;
    }

private:
    Gq_BigTable* m_table;
};

} // namespace

// Holds the row vector, the lazily built pointer index, and the per-column items and sort flags.
// Geometry, selection and read-only flags live in imp.
class Gq_BigTablePrivate
{
public:
    // shrink_to_fit frees the index memory too; the next indexedRow() call rebuilds it.
    void discardIndex() const
    {
        rowIndex.clear();
        rowIndex.shrink_to_fit();
    }
    void buildIndex() const;
    int indexedRow(const void* rowData) const;
    // Whether no non-null pointer is in two rows, learned now if not known yet.
    bool rowsDistinct() const;
    // Releases the distinct non-null pointers of rows [from, rows.size()) that no pointer of @p kept refers to.
    void releaseDropped(Gq_BigTable* q, size_t from, const void* const* kept, size_t keptCount);
    // The same, for rows [from, rows.size()) whose pointers are known to appear nowhere else.
    void releaseDistinct(Gq_BigTable* q, size_t from);
    void reapplyReadOnly(const std::vector<bool>& readOnly);
    // Returns true, and warns, while rows are being handed to releaseRowData(), so the caller can
    // refuse the operation.
    bool refuseWhileReleasing(const char* operation) const
    {
        if (releasingRows)
            qCWarning(gqTablesLog, "Gq_BigTable: %s called from releaseRowData() is ignored", operation);
        return releasingRows;
    }

    // A child widget of the table, deleted explicitly in the destructor before the rows.
    Gq_BigTableImp* imp = nullptr;
    // One flag per column, kept in step with columnItems by setNumColumns, insertColumns and
    // removeColumn.
    std::vector<bool> columnSortable;
    Gq_BigTable::ToolTipMode toolTipMode = Gq_BigTable::ToolTipIfTruncated;
    bool releaseRowDataMode = false;
    bool dragSelectEnabled = false;
    bool singleClickEditMode = false;
    // Rows by pointer, for getRow(): an open-addressing table of row numbers (-1 where free), hashed by the
    // row's pointer and at most two thirds full, so that a look-up mostly costs one probe and one read of the
    // row vector. Empty until getRow() needs it; 6 to 12 bytes a row.
    mutable std::vector<int> rowIndex;
    // log2 of rowIndex.size(), which homeSlotOf needs.
    mutable int rowIndexBits = 0;
    // True while no non-null pointer is known to be in two rows. Reordering, nulls and dropping rows keep it;
    // a new pointer makes it unknown until the next check. A shrink that knows it releases the dropped rows
    // without looking at the kept ones.
    mutable bool rowsKnownDistinct = true;
    // Set while rows are handed to releaseRowData(): a call from there that would resize the row vector under
    // the walk is refused.
    bool releasingRows = false;
    // Owned; getSortComparator() creates a default one on first use.
    std::unique_ptr<Gq_BigTableSortComparator> comparator;
    Gq_BigTable::RowVector rows;
    // Owned; a null entry gets a default text/pixmap item from getColumnItem() on first use.
    std::vector<Gq_BigTableColumnItem*> columnItems;
    bool headerVisible = true;
    // Kept apart from the engine's top margin, so hiding the header and showing it again restores
    // this height.
    int headerHeight = 0;
};

namespace {

// The slot where a pointer's search starts in a table of 2^bits slots: the high bits of a Fibonacci hash, so that
// the always-zero low bits of aligned pointers do not matter.
size_t homeSlotOf(const void* rowData, int bits)
{
    return size_t((quint64(quintptr(rowData)) * 0x9E3779B97F4A7C15ULL) >> (64 - bits));
}

// Returns the smallest power of two, at least 16, that is not below 1.5 times the entries. For 100
// entries, 128 is below 150, so the result is 256 slots (8 bits) and the table is 39% full; 0
// entries gives 16.
int slotBitsFor(size_t entries)
{
    int bits = 4;
    while ((size_t(1) << bits) < entries + entries / 2)
        ++bits;
    return bits;
}

// Whether the non-null pointers only ever grow or only ever shrink along the vector, which proves them distinct
// in one pass: rows made in order, and their reverse, are the common case.
bool isStrictlyMonotonic(const Gq_BigTable::RowVector& rows)
{
    // Null rows are skipped. Two equal neighbours (step 0) or a change of direction returns false,
    // which means "not proven" rather than "duplicated": A<C>B fails even though the pointers are
    // distinct.
    const void* previous = nullptr;
    int direction = 0;
    for (const void* rowData : rows) {
        if (!rowData)
            continue;
        if (previous) {
            const int step = std::less<const void*>()(previous, rowData) ? 1 : (previous == rowData ? 0 : -1);
            if (step == 0 || (direction != 0 && step != direction))
                return false;
            direction = step;
        }
        previous = rowData;
    }
    return true;
}

} // namespace

void Gq_BigTablePrivate::buildIndex() const
{
    // Only non-null pointers are counted, because null rows are never indexed.
    size_t entries = 0;
    for (const void* rowData : rows)
        entries += rowData != nullptr;
    const int bits = slotBitsFor(entries);
    const size_t mask = (size_t(1) << bits) - 1;
    rowIndex.assign(size_t(1) << bits, -1);
    rowIndexBits = bits;
    bool distinct = true;
    for (size_t i = 0; i < rows.size(); ++i) {
        const void* rowData = rows[i];
        if (!rowData)
            continue;
        size_t slot = homeSlotOf(rowData, bits);
        // Linear probing stops at a free slot or at the slot already holding this pointer.
        while (rowIndex[slot] >= 0 && rows[size_t(rowIndex[slot])] != rowData)
            slot = (slot + 1) & mask;
        // A pointer met again moves to its later row.
        distinct = distinct && rowIndex[slot] < 0;
        rowIndex[slot] = int(i);
    }
    // This check is exact for any row order, unlike isStrictlyMonotonic.
    rowsKnownDistinct = distinct;
}

// Returns the row holding rowData, or -1 when the probe reaches a free slot. The first call after
// discardIndex() costs a full O(n) build.
int Gq_BigTablePrivate::indexedRow(const void* rowData) const
{
    if (rowIndex.empty())
        buildIndex();
    const size_t mask = rowIndex.size() - 1;
    // At most two thirds of the slots are taken, so the walk ends at a free one.
    for (size_t slot = homeSlotOf(rowData, rowIndexBits);; slot = (slot + 1) & mask) {
        const int row = rowIndex[slot];
        if (row < 0 || rows[size_t(row)] == rowData)
            return row;
    }
}

// The one-pass monotonic test comes first; the O(n) index build runs only when that test fails.
// When an index already exists the flag came from buildIndex and is exact.
bool Gq_BigTablePrivate::rowsDistinct() const
{
    if (!rowsKnownDistinct && rowIndex.empty())
        rowsKnownDistinct = isStrictlyMonotonic(rows);
    // Building the index tells it for any order.
    if (!rowsKnownDistinct && rowIndex.empty())
        buildIndex();
    return rowsKnownDistinct;
}

// Precondition: rowsDistinct() is true, so each non-null pointer from `from` onwards is released
// exactly once, in row order, without checking the rows that stay.
void Gq_BigTablePrivate::releaseDistinct(Gq_BigTable* q, size_t from)
{
    // The vector cannot be resized during the walk (see releasingRows), so its storage is read directly.
    void* const* const data = rows.data();
    const size_t end = rows.size();
    for (size_t i = from; i < end; ++i) {
        if (data[i])
            q->releaseRowData(int(i), data[i]);
    }
}

// For example, with rows [A,B,A,C], from = 2 and kept = the first two rows, the dropped list is
// {A@2, C@3}. A is struck out because it is kept, so only C is released, from row 3. A pointer
// dropped twice is released once, from its lowest dropped row.
void Gq_BigTablePrivate::releaseDropped(Gq_BigTable* q, size_t from, const void* const* kept, size_t keptCount)
{
    // (pointer, row) of the dropped rows, sorted: the first of each pointer's run is the row it is released from.
    std::vector<std::pair<void*, int>> dropped;
    for (size_t i = from; i < rows.size(); ++i) {
        if (rows[i])
            dropped.emplace_back(rows[i], int(i));
    }
    if (dropped.empty())
        return;
    // Pairs sort by pointer and then by row, so std::unique keeps the lowest row of each pointer.
    std::sort(dropped.begin(), dropped.end());
    dropped.erase(std::unique(dropped.begin(), dropped.end(),
                              [](const auto& a, const auto& b) { return a.first == b.first; }),
                  dropped.end());
    // A pointer that stays is struck out; kept pointers outside the dropped ones' range need no search.
    const std::less<const void*> before;
    const void* lowest = dropped.front().first;
    const void* highest = dropped.back().first;
    for (size_t k = 0; k < keptCount; ++k) {
        const void* rowData = kept[k];
        if (!rowData || before(rowData, lowest) || before(highest, rowData))
            continue;
        const auto it = std::lower_bound(dropped.begin(), dropped.end(), rowData,
                                         [before](const auto& entry, const void* p) { return before(entry.first, p); });
        if (it != dropped.end() && it->first == rowData)
            it->second = -1;
    }
    // Handed back in row order.
    std::vector<std::pair<int, void*>> released;
    released.reserve(dropped.size());
    for (const auto& [rowData, row] : dropped) {
        if (row >= 0)
            released.emplace_back(row, rowData);
    }
    // Sorting by row hands rows back in ascending row order, whatever their addresses.
    std::sort(released.begin(), released.end());
    for (const auto& [row, rowData] : released)
        q->releaseRowData(row, rowData);
}

// Stops at the shorter of the saved flags and the engine's current column count.
void Gq_BigTablePrivate::reapplyReadOnly(const std::vector<bool>& readOnly)
{
    for (int c = 0; c < int(readOnly.size()) && c < imp->numCols(); ++c)
        imp->setColumnReadOnly(c, readOnly[size_t(c)]);
}

// Builds the engine widget, makes it the focus proxy and installs the tool tip filter on its
// viewport. Defaults are multi-row selection, grid, no vertical header, a permanent vertical
// scroll bar and sorting on. The header height is read from the size hint before anything changes
// it.
Gq_BigTable::Gq_BigTable(QWidget* parent, const char* name)
    : QWidget(parent)
    , d(std::make_unique<Gq_BigTablePrivate>())
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    d->imp = new Gq_BigTableImp(this);
    layout->addWidget(d->imp);
    setFocusProxy(d->imp);
    d->imp->viewport()->installEventFilter(new Gq_BigTableToolTip(this));

    d->imp->setSelectionMode(Gq_QTable::MultiRow);
    d->imp->setShowGrid(true);
    d->imp->setLeftMargin(0);
    d->imp->verticalHeader()->hide();
    d->imp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    d->imp->setSorting(true);
    d->headerHeight = d->imp->horizontalHeader()->sizeHint().height();

    // The engine's signals are forwarded unchanged as this table's signals.
    connect(d->imp, &Gq_QTable::currentChanged, this, &Gq_BigTable::currentChanged);
    connect(d->imp, &Gq_QTable::clicked, this, &Gq_BigTable::clicked);
    connect(d->imp, &Gq_QTable::doubleClicked, this, &Gq_BigTable::doubleClicked);
    connect(d->imp, &Gq_QTable::pressed, this, &Gq_BigTable::pressed);
    connect(d->imp, &Gq_QTable::selectionChanged, this, &Gq_BigTable::selectionChanged);
    connect(d->imp, &Gq_QTable::valueChanged, this, &Gq_BigTable::valueChanged);
    connect(d->imp, &Gq_QTable::contextMenuRequested, this, &Gq_BigTable::contextMenuRequested);
    connect(d->imp, &Gq_QTable::dropped, this, &Gq_BigTable::dropped);
}

// Rows are never released here, even in release mode; only a warning is logged, so callers must
// shrink to zero rows first.
Gq_BigTable::~Gq_BigTable()
{
    if (d->releaseRowDataMode && !d->rows.empty())
        qCWarning(gqTablesLog,
                  "Gq_BigTable: destroyed with %zu rows in release row data mode; call setNumRows(0) "
                  "first to release them",
                  d->rows.size());
    // Column items are deleted before the engine.
    for (Gq_BigTableColumnItem* columnItem : d->columnItems)
        delete columnItem;
    d->columnItems.clear();
    // The engine's widgets go before the rows and items they would paint.
    delete d->imp;
    d->imp = nullptr;
}

// The base implementation returns an empty text for every row. The row-number overload, sort
// texts, tool tips and copying all go through it.
QString Gq_BigTable::getText(RowDataPointer rowData, int col) const
{
    Q_UNUSED(rowData)
    Q_UNUSED(col)
    return QString();
}

// Converts the display text. fullSort's default comparator path sorts on this text.
Port::StringBase<char> Gq_BigTable::getSortText(RowDataPointer rowData, int col) const
{
    return Gq_String::convert(getText(rowData, col));
}

// The default tip equals the cell text, so the tool tip filter shows it as plain text.
QString Gq_BigTable::getToolTipText(RowDataPointer rowData, int col) const
{
    return getText(rowData, col);
}

QVariant Gq_BigTable::getAuxiliaryData(RowDataPointer rowData, int col, const QString& name) const
{
    Q_UNUSED(rowData)
    Q_UNUSED(col)
    Q_UNUSED(name)
    return QVariant();
}

void Gq_BigTable::setText(RowDataPointer rowData, int col, const QString& text)
{
    Q_UNUSED(rowData)
    Q_UNUSED(col)
    Q_UNUSED(text)
}

void Gq_BigTable::setAuxiliaryData(RowDataPointer rowData, int col, const QString& name, const QVariant& value)
{
    Q_UNUSED(rowData)
    Q_UNUSED(col)
    Q_UNUSED(name)
    Q_UNUSED(value)
}

void Gq_BigTable::setReleaseRowDataMode(bool on)
{
    d->releaseRowDataMode = on;
}

void Gq_BigTable::setSelectionMode(SelectionMode mode)
{
    d->imp->setSelectionMode(Gq_QTable::SelectionMode(mode));
}

void Gq_BigTable::setDragSelectEnabled(bool on)
{
    d->dragSelectEnabled = on;
}

void Gq_BigTable::setShowGrid(bool show)
{
    d->imp->setShowGrid(show);
}

void Gq_BigTable::setSingleClickEditMode(bool on)
{
    d->singleClickEditMode = on;
}

void Gq_BigTable::setTableReadOnly(bool readOnly)
{
    d->imp->setReadOnly(readOnly);
}

void Gq_BigTable::setTableSortable(bool sortable)
{
    d->imp->setSorting(sortable);
}

void Gq_BigTable::setToolTipMode(ToolTipMode mode)
{
    d->toolTipMode = mode;
}

void Gq_BigTable::setHorizontalHeaderHeight(int height)
{
    // A negative height becomes 0. While the header is hidden the value is only stored, and
    // setHorizontalHeaderVisibility applies it later.
    d->headerHeight = qMax(0, height);
    if (d->headerVisible)
        d->imp->setTopMargin(d->headerHeight);
}

void Gq_BigTable::setHorizontalHeaderVisibility(bool visible)
{
    d->headerVisible = visible;
    d->imp->horizontalHeader()->setVisible(visible);
    d->imp->setTopMargin(visible ? d->headerHeight : 0);
}

// Items of removed columns are deleted before the vector shrinks. New columns get a null item,
// created on first use, and take the table-wide sortable flag.
void Gq_BigTable::setNumColumns(int count)
{
    if (count < 0)
        return;
    for (size_t c = size_t(count); c < d->columnItems.size(); ++c)
        delete d->columnItems[c];
    d->columnItems.resize(size_t(count), nullptr);
    d->columnSortable.resize(size_t(count), isTableSortable());
    d->imp->setNumCols(count);
}

// A col at or past the end appends columns, and a negative col becomes 0.
void Gq_BigTable::insertColumns(int col, int count)
{
    if (count < 1)
        return;
    const int cols = getNumColumns();
    if (col >= cols) {
        setNumColumns(cols + count);
        return;
    }
    col = qMax(0, col);
    Gq_QTableHeader* header = d->imp->horizontalHeader();
    int indicator = header->sortIndicatorSection();
    const Qt::SortOrder order = header->sortIndicatorOrder();
    // The engine's insert does not move per-column read-only flags, so they are saved, shifted and
    // applied again. Flags [F,T,F] with 2 columns inserted at 1 and the table not read-only become
    // [F,F,F,T,F].
    std::vector<bool> readOnly;
    for (int c = 0; c < cols; ++c)
        readOnly.push_back(d->imp->isColumnReadOnly(c));
    d->columnItems.insert(d->columnItems.begin() + col, size_t(count), nullptr);
    d->columnSortable.insert(d->columnSortable.begin() + col, size_t(count), isTableSortable());
    readOnly.insert(readOnly.begin() + col, size_t(count), isTableReadOnly());
    d->imp->insertColumns(col, count);
    d->reapplyReadOnly(readOnly);
    // A sort indicator at or after the insert point moves right with its column, so indicator 1
    // becomes 3 for count 2. -1 stays, because col is at least 0 here.
    if (indicator >= col)
        indicator += count;
    header->setSortIndicator(indicator, order);
}

void Gq_BigTable::removeColumn(int col)
{
    const int cols = getNumColumns();
    if (col < 0 || col >= cols)
        return;
    Gq_QTableHeader* header = d->imp->horizontalHeader();
    int indicator = header->sortIndicatorSection();
    const Qt::SortOrder order = header->sortIndicatorOrder();
    std::vector<bool> readOnly;
    for (int c = 0; c < cols; ++c)
        readOnly.push_back(d->imp->isColumnReadOnly(c));
    delete d->columnItems[size_t(col)];
    d->columnItems.erase(d->columnItems.begin() + col);
    d->columnSortable.erase(d->columnSortable.begin() + col);
    readOnly.erase(readOnly.begin() + col);
    // Every flag is cleared first, so none stays on a shifted or removed index; reapplyReadOnly
    // then sets the saved flags at their new positions.
    for (int c = 0; c < cols; ++c)
        d->imp->setColumnReadOnly(c, false);
    d->imp->removeColumn(col);
    d->reapplyReadOnly(readOnly);
    // Sorting on the removed column clears the indicator, and later columns shift left: indicator
    // 4 becomes 3 when column 2 is removed.
    if (indicator == col)
        indicator = -1;
    else if (indicator > col)
        --indicator;
    header->setSortIndicator(indicator, order);
}

// The table takes ownership of item and deletes the column's previous item. Setting null returns
// the column to a lazily created default item.
void Gq_BigTable::setColumnItem(int col, Gq_BigTableColumnItem* item)
{
    if (col < 0 || col >= getNumColumns())
        return;
    Gq_BigTableColumnItem*& slot = d->columnItems[size_t(col)];
    if (item == slot)
        return;
    // Each item belongs to one column of one table, or it would be deleted twice.
    if (item
        && (item->getTable() != this
            || std::find(d->columnItems.begin(), d->columnItems.end(), item) != d->columnItems.end())) {
        qCWarning(gqTablesLog, "Gq_BigTable::setColumnItem: the item belongs to another column or table; ignored");
        return;
    }
    delete slot;
    slot = item;
    updateTable();
}

void Gq_BigTable::setColumnLabel(int col, const QString& label)
{
    d->imp->horizontalHeader()->setLabel(col, label);
}

void Gq_BigTable::setColumnWidth(int col, int width)
{
    d->imp->setColumnWidth(col, width);
}

void Gq_BigTable::setColumnWidthToFit(int col)
{
    if (col < 0 || col >= getNumColumns())
        return;
    Gq_QTableHeader* header = d->imp->horizontalHeader();
    // The width is the larger of the label's text width and every row's size-hint width, with no
    // margin added. This costs one size hint per row.
    int width = header->fontMetrics().horizontalAdvance(header->label(col));
    const int rows = getNumRows();
    for (int row = 0; row < rows; ++row)
        width = qMax(width, getCellSizeHint(row, col).width());
    setColumnWidth(col, width);
}

void Gq_BigTable::setColumnReadOnly(int col, bool readOnly)
{
    d->imp->setColumnReadOnly(col, readOnly);
}

void Gq_BigTable::setColumnStretchable(int col, bool stretch)
{
    d->imp->setColumnStretchable(col, stretch);
}

void Gq_BigTable::setColumnSortable(int col, bool sortable)
{
    if (col < 0 || col >= int(d->columnSortable.size()))
        return;
    // Only stored here; isColumnSortable reads it back.
    d->columnSortable[size_t(col)] = sortable;
}

void Gq_BigTable::hideColumn(int col)
{
    d->imp->hideColumn(col);
}

void Gq_BigTable::showColumn(int col)
{
    d->imp->showColumn(col);
}

void Gq_BigTable::selectColumn(int col)
{
    d->imp->selectColumn(col);
}

void Gq_BigTable::setNumRows(int count)
{
    // A negative count is ignored whole: nothing released, nothing forgotten.
    if (count < 0 || d->refuseWhileReleasing("setNumRows"))
        return;
    // Growing adds null rows. Shrinking in release mode hands dropped rows back while the vector
    // still holds them, and the rollback clears releasingRows even if a release throws.
    const size_t old = d->rows.size();
    if (d->releaseRowDataMode && size_t(count) < old) {
        const QScopedValueRollback<bool> releasing(d->releasingRows, true);
        // For example, with rows [A,B,C,B] shrunk to 2, the pointers are not distinct, so
        // releaseDropped keeps [A,B] and only C is released.
        if (d->rowsDistinct())
            d->releaseDistinct(this, size_t(count));
        else
            d->releaseDropped(this, size_t(count), d->rows.data(), size_t(count));
    }
    if (old >= 1)
        d->discardIndex();
    d->rows.resize(size_t(count), nullptr);
    d->imp->setNumRows(count);
    // Row positions changed, so the sort indicator is cleared; a later sortColumn then does a full
    // sort instead of a reverse.
    setCurrentSortColumnAndDataOrder(-1, NoDataOrder);
}

void Gq_BigTable::setRowData(int row, RowDataPointer rowData)
{
    if (row < 0 || row >= getNumRows())
        return;
    void*& slot = d->rows[size_t(row)];
    // With an index, a new pointer's distinctness is checked exactly. Without one, the flag
    // becomes unknown, to be settled later by rowsDistinct(). The pointer this replaces is not
    // released.
    if (rowData && rowData != slot && d->rowsKnownDistinct)
        d->rowsKnownDistinct = !d->rowIndex.empty() && d->indexedRow(rowData) < 0;
    slot = rowData;
    // Rebuilt on the next lookup, so that duplicates keep mapping to their last row.
    d->discardIndex();
    updateCell(row, 0);
    d->imp->viewport()->update();
}

void Gq_BigTable::setRowHeight(int row, int height)
{
    d->imp->setRowHeight(row, height);
}

void Gq_BigTable::setRowReadOnly(int row, bool readOnly)
{
    d->imp->setRowReadOnly(row, readOnly);
}

void Gq_BigTable::selectRow(int row)
{
    d->imp->selectRow(row);
}

// Old pointers missing from the new vector are released; those present in both are kept. Old
// [A,B,C] replaced by [C,D] releases A and B.
void Gq_BigTable::setRowVector(const RowVector& rows)
{
    // Rows that stay in the table (or come back with the new vector) are never handed back.
    if (d->refuseWhileReleasing("setRowVector"))
        return;
    if (d->releaseRowDataMode && !d->rows.empty()) {
        const QScopedValueRollback<bool> releasing(d->releasingRows, true);
        d->releaseDropped(this, 0, rows.data(), rows.size());
    }
    d->discardIndex();
    d->rows.clear();
    // The engine drops to zero rows before the new count is set.
    d->imp->setNumRows(0);
    d->rows = rows;
    // Only the cheap monotonic check runs here; if it fails, distinctness stays unknown until a
    // shrink needs it.
    d->rowsKnownDistinct = isStrictlyMonotonic(d->rows);
    d->imp->setNumRows(int(rows.size()));
    setCurrentSortColumnAndDataOrder(-1, NoDataOrder);
    updateTable();
}

// Creates the default column item if the column has none. A bad row gives an invalid size of width
// -1, which the tool tip test never counts as truncated.
QSize Gq_BigTable::getCellSizeHint(int row, int col)
{
    Gq_BigTableColumnItem* columnItem = getColumnItem(col);
    if (!columnItem || row < 0 || row >= getNumRows())
        return QSize();
    return columnItem->sizeHint(row, col);
}

bool Gq_BigTable::isCellReadOnly(int row, int col) const
{
    return isRowReadOnly(row) || isColumnReadOnly(col);
}

void Gq_BigTable::setCurrentCell(int row, int col)
{
    d->imp->setCurrentCell(row, col);
}

void Gq_BigTable::selectCell(int row, int col)
{
    if (row < 0 || col < 0 || row >= getNumRows() || col >= getNumColumns())
        return;
    d->imp->selectCells(row, col, row, col);
}

void Gq_BigTable::ensureCellVisible(int row, int col)
{
    d->imp->ensureCellVisible(row, col);
}

void Gq_BigTable::beginEditCell(int row, int col, bool initEditorValueFromCell)
{
    if (row < 0 || col < 0 || row >= getNumRows() || col >= getNumColumns())
        return;
    // The engine's replace flag is the inverse of initEditorValueFromCell. The edit state is set
    // only when the engine returned an editor.
    if (d->imp->beginEdit(row, col, !initEditorValueFromCell))
        d->imp->setEditState(Gq_QTable::Editing, row, col);
}

void Gq_BigTable::endEditCell(bool copyEditorValueToCell)
{
    // With no cell being edited, editRow() or editCol() is negative and nothing happens.
    const int row = d->imp->editRow();
    const int col = d->imp->editCol();
    if (row < 0 || col < 0)
        return;
    // The copy flag serves as both accept and replace.
    d->imp->endEdit(row, col, copyEditorValueToCell, copyEditorValueToCell);
}

void Gq_BigTable::updateCell(int row, int col)
{
    d->imp->updateCell(row, col);
}

void Gq_BigTable::setCurrentSortColumnAndDataOrder(int col, DataOrder order)
{
    // With sorting off, the indicator is left as it is, even for the reset done by setNumRows and
    // setRowVector.
    if (!isTableSortable())
        return;
    if (order == NoDataOrder)
        col = -1;
    // The bool argument means ascending, and NoDataOrder has already cleared the column to -1.
    d->imp->horizontalHeader()->setSortIndicator(col, order != DescendingDataOrder);
}

// Sorting the current sort column again only reverses the rows, which relies on them still being
// in that column's order; row-count changes clear the indicator, so a full sort follows them. Any
// other column gets a full ascending sort. Selected rows are remembered by pointer and found again
// after the reorder. Any cell edit is dropped without saving.
void Gq_BigTable::sortColumn(int col, bool keepSelection)
{
    if (d->rows.empty() || col < 0 || col >= getNumColumns())
        return;
    Q_EMIT sortAboutToStart(col);
    RowVector selected;
    if (keepSelection)
        getSelectedRows(selected);
    clearSelection();
    endEditCell(false);
    DataOrder newOrder = AscendingDataOrder;
    if (col == getCurrentSortColumn() && getCurrentDataOrder() != NoDataOrder) {
        newOrder = reverseDataOrder(getCurrentDataOrder());
        reverseItemOrderSort(col);
    } else {
        fullSort(col, AscendingDataOrder);
    }
    setCurrentSortColumnAndDataOrder(col, newOrder);
    // The index must be stale before setSelectedRows looks rows up at their new positions.
    rebuildPointerMap();
    if (keepSelection)
        setSelectedRows(selected);
    updateTable();
    Q_EMIT sortFinished(col);
}

void Gq_BigTable::reverseItemOrderSort(int col)
{
    Q_UNUSED(col)
    std::reverse(d->rows.begin(), d->rows.end());
    d->discardIndex();
    updateTable();
}

void Gq_BigTable::fullSort(int col, DataOrder order)
{
    Gq_WaitCursor waitCursor;
    Gq_BigTableSortComparator* comparator = getSortComparator();
    const bool ascending = order != DescendingDataOrder;
    comparator->setTableColumnAndDirection(this, col, ascending);
    // The test uses the exact type, so a subclass of the default comparator takes the generic
    // path.
    if (typeid(*comparator) == typeid(Gq_BigTablePortStringSortComparator)) {
        // The default order compares sort texts: make each row's text once, then sort (text, row) pairs. Short
        // texts sit inside the pairs, so comparisons stay in the array being sorted.
        const auto type = static_cast<Gq_BigTablePortStringSortComparator*>(comparator)->getCompareType();
        std::vector<std::pair<std::string, void*>> keyed;
        keyed.reserve(d->rows.size());
        for (void* row : d->rows)
            keyed.emplace_back(row ? getSortText(row, col).str() : std::string(), row);
        if (ascending) {
            // std::sort is not stable, so rows with equal texts can change their relative order.
            std::sort(keyed.begin(), keyed.end(), [type](const auto& a, const auto& b) {
                return Port::StringBase<char>::Compare(a.first.c_str(), b.first.c_str(), type) < 0;
            });
        } else {
            // Descending swaps the arguments instead of negating the result, so equal texts still
            // compare as not less.
            std::sort(keyed.begin(), keyed.end(), [type](const auto& a, const auto& b) {
                return Port::StringBase<char>::Compare(b.first.c_str(), a.first.c_str(), type) < 0;
            });
        }
        for (size_t i = 0; i < keyed.size(); ++i)
            d->rows[i] = keyed[i].second;
    } else {
        // Custom comparators are called with null row pointers too.
        std::sort(d->rows.begin(), d->rows.end(), [comparator](void* a, void* b) { return (*comparator)(a, b); });
    }
    d->discardIndex();
    updateTable();
}

void Gq_BigTable::rebuildPointerMap()
{
    d->discardIndex();
}

// The table owns the comparator and deletes the previous one. Passing the current comparator is a
// no-op so it is not deleted; null returns to the default, created lazily.
void Gq_BigTable::setSortComparator(Gq_BigTableSortComparator* comparator)
{
    if (comparator == d->comparator.get())
        return;
    d->comparator.reset(comparator);
}

void Gq_BigTable::clearSelection()
{
    d->imp->clearSelection(true);
}

void Gq_BigTable::addSelectedCellRange(const Gq_BigTableCellRange& range)
{
    d->imp->addSelection(range);
}

void Gq_BigTable::removeSelectedCellRange(const Gq_BigTableCellRange& range)
{
    d->imp->removeSelection(range);
}

// Pointers no longer in the table are skipped, and a pointer in several rows selects its last row.
void Gq_BigTable::setSelectedRows(const RowVector& rows)
{
    QList<int> found;
    found.reserve(qsizetype(rows.size()));
    for (void* data : rows) {
        const int row = getRow(data);
        if (row >= 0)
            found.append(row);
    }
    d->imp->selectRows(found);
}

QMimeData* Gq_BigTable::getDragObject()
{
    return nullptr;
}

void Gq_BigTable::contentsDragEnterEvent(QDragEnterEvent* event)
{
    d->imp->baseContentsDragEnterEvent(event);
}

void Gq_BigTable::contentsDragMoveEvent(QDragMoveEvent* event)
{
    d->imp->baseContentsDragMoveEvent(event);
}

void Gq_BigTable::contentsDragLeaveEvent(QDragLeaveEvent* event)
{
    d->imp->baseContentsDragLeaveEvent(event);
}

void Gq_BigTable::contentsDropEvent(QDropEvent* event)
{
    d->imp->baseContentsDropEvent(event);
}

void Gq_BigTable::startDrag()
{
    d->imp->baseStartDrag();
}

void Gq_BigTable::setDragEnabled(bool enable)
{
    d->imp->setDragEnabled(enable);
}

void Gq_BigTable::paintEmptyArea(QPainter* painter, int cx, int cy, int cw, int ch)
{
    d->imp->basePaintEmptyArea(painter, cx, cy, cw, ch);
}

// The column item paints the content first, so the grid lines are drawn over it.
void Gq_BigTable::paintCell(QPainter* painter, int row, int col, const QRect& cr, bool selected,
                            const QPalette& palette)
{
    if (Gq_BigTableColumnItem* columnItem = getColumnItem(col))
        columnItem->paintCell(painter, row, col, cr, selected, palette);
    if (isShowGrid())
        paintCellGrid(painter, row, col, cr, selected, palette);
}

void Gq_BigTable::paintCellGrid(QPainter* painter, int row, int col, const QRect& cr, bool selected,
                                const QPalette& palette)
{
    Q_UNUSED(row)
    Q_UNUSED(col)
    Q_UNUSED(selected)
    Q_UNUSED(palette)
    const int x2 = cr.width() - 1;
    const int y2 = cr.height() - 1;
    const QPen old = painter->pen();
    painter->setPen(d->imp->gridColor());
    painter->drawLine(x2, 0, x2, y2);
    painter->drawLine(0, y2, x2, y2);
    painter->setPen(old);
}

void Gq_BigTable::paintCellFocus(QPainter* painter, const QRect& cr)
{
    d->imp->basePaintFocus(painter, cr);
}

// Does nothing by default. In release mode, setNumRows and setRowVector call it with the row the
// pointer was last in, and any call from here that changes the row count is refused.
void Gq_BigTable::releaseRowData(int row, RowDataPointer rowData)
{
    Q_UNUSED(row)
    Q_UNUSED(rowData)
}

QWidget* Gq_BigTable::beginEdit(int row, int col, bool replace)
{
    return d->imp->baseBeginEdit(row, col, replace);
}

QWidget* Gq_BigTable::createEditor(int row, int col, bool initFromCell) const
{
    // Any read-only flag on the table, row, column or cell means no editor.
    if (isTableReadOnly() || isRowReadOnly(row) || isColumnReadOnly(col) || isCellReadOnly(row, col))
        return nullptr;
    // The const_cast is needed because getColumnItem may create the default item.
    Gq_BigTableColumnItem* columnItem = const_cast<Gq_BigTable*>(this)->getColumnItem(col);
    return columnItem ? columnItem->createEditor(row, col, initFromCell) : nullptr;
}

void Gq_BigTable::endEdit(int row, int col, bool accept, bool replace)
{
    d->imp->baseEndEdit(row, col, accept, replace);
}

void Gq_BigTable::setCellContentFromEditor(int row, int col)
{
    Gq_BigTableColumnItem* columnItem = getColumnItem(col);
    QWidget* editor = d->imp->cellWidget(row, col);
    if (columnItem && editor)
        columnItem->setContentFromWidget(row, col, editor);
}

void Gq_BigTable::activateNextCell()
{
    d->imp->baseActivateNextCell();
}

void Gq_BigTable::showEditCellComboBoxListBox()
{
    // Only a combo box editor has a popup to open; any other editor is ignored.
    if (auto* combo = qobject_cast<QComboBox*>(d->imp->cellWidget(d->imp->editRow(), d->imp->editCol())))
        combo->showPopup();
}

QAbstractScrollArea* Gq_BigTable::getScrollView() const
{
    return d->imp;
}

QSize Gq_BigTable::getContentsSize() const
{
    return QSize(d->imp->contentsWidth(), d->imp->contentsHeight());
}

void Gq_BigTable::updateTable()
{
    d->imp->viewport()->update();
}

int Gq_BigTable::getNumRows() const
{
    return d->imp->numRows();
}

int Gq_BigTable::getNumColumns() const
{
    return d->imp->numCols();
}

Gq_BigTable::RowDataPointer Gq_BigTable::getRowData(int row) const
{
    // An out-of-range row gives null, which the row-number overloads below treat as "no cell".
    return row >= 0 && size_t(row) < d->rows.size() ? d->rows[size_t(row)] : nullptr;
}

int Gq_BigTable::getRow(RowDataPointer rowData) const
{
    if (!rowData)
        return -1;
    // A pointer in several rows gives its last row. The first look-up after a change rebuilds the
    // index in O(n); later ones mostly take one probe.
    return d->indexedRow(rowData);
}

void Gq_BigTable::getRowVector(RowVector& out) const
{
    out = d->rows;
}

// Overlapping selections add a row once per selection, and null rows are left out.
void Gq_BigTable::getSelectedRows(RowVector& out) const
{
    out.clear();
    const int n = d->imp->numSelections();
    for (int i = 0; i < n; ++i) {
        const Gq_QTableSelection s = d->imp->selection(i);
        if (!s.isActive())
            continue;
        for (int row = s.topRow(); row <= s.bottomRow() && size_t(row) < d->rows.size(); ++row) {
            if (void* data = d->rows[size_t(row)])
                out.push_back(data);
        }
    }
}

QString Gq_BigTable::getText(int row, int col) const
{
    void* data = getRowData(row);
    // The row is checked through getRowData and the column against the engine's count before the
    // virtual overload runs.
    return data && col >= 0 && col < getNumColumns() ? getText(data, col) : QString();
}

QString Gq_BigTable::getToolTipText(int row, int col) const
{
    void* data = getRowData(row);
    return data && col >= 0 && col < getNumColumns() ? getToolTipText(data, col) : QString();
}

QVariant Gq_BigTable::getAuxiliaryData(int row, int col, const QString& name) const
{
    void* data = getRowData(row);
    return data && col >= 0 && col < getNumColumns() ? getAuxiliaryData(data, col, name) : QVariant();
}

void Gq_BigTable::setText(int row, int col, const QString& text)
{
    void* data = getRowData(row);
    if (!data || col < 0 || col >= getNumColumns())
        return;
    // The cell is repainted only after the subclass has stored the text.
    setText(data, col, text);
    updateCell(row, col);
}

void Gq_BigTable::setAuxiliaryData(int row, int col, const QString& name, const QVariant& value)
{
    void* data = getRowData(row);
    if (!data || col < 0 || col >= getNumColumns())
        return;
    setAuxiliaryData(data, col, name, value);
    updateCell(row, col);
}

Gq_BigTableColumnItem* Gq_BigTable::getColumnItem(int col)
{
    if (col < 0 || col >= int(d->columnItems.size()))
        return nullptr;
    Gq_BigTableColumnItem*& slot = d->columnItems[size_t(col)];
    // The default item is created on first use and owned by the table.
    if (!slot)
        slot = new Gq_BigTableTextPixmapColumnItem(this);
    return slot;
}

QString Gq_BigTable::getColumnLabel(int col) const
{
    return d->imp->horizontalHeader()->label(col);
}

int Gq_BigTable::getColumnWidth(int col) const
{
    return d->imp->columnWidth(col);
}

int Gq_BigTable::getColumnX(int col) const
{
    return d->imp->columnPos(col);
}

int Gq_BigTable::getColumnAt(int x) const
{
    return d->imp->columnAt(x);
}

int Gq_BigTable::getRowHeight(int row) const
{
    return d->imp->rowHeight(row);
}

int Gq_BigTable::getRowY(int row) const
{
    return d->imp->rowPos(row);
}

int Gq_BigTable::getRowAt(int y) const
{
    return d->imp->rowAt(y);
}

int Gq_BigTable::getFirstVisibleRow() const
{
    return d->imp->rowAt(d->imp->contentsY());
}

int Gq_BigTable::getLastVisibleRow() const
{
    const int rows = getNumRows();
    if (rows == 0)
        return -1;
    // qint64 keeps contentsY + visibleHeight from overflowing an int. A position below the last
    // row returns the last row: 10 rows of 20 px in a 300 px view give -1, hence 9.
    const int row = d->imp->rowAtPosition(qint64(d->imp->contentsY()) + d->imp->visibleHeight() - 1);
    return row < 0 ? rows - 1 : row;
}

int Gq_BigTable::getFirstVisibleColumn() const
{
    return d->imp->columnAt(d->imp->contentsX());
}

int Gq_BigTable::getLastVisibleColumn() const
{
    const int cols = getNumColumns();
    if (cols == 0)
        return -1;
    // The same clamp: a view wider than all columns gives the last column.
    const int col = d->imp->columnAt(d->imp->contentsX() + d->imp->visibleWidth() - 1);
    return col < 0 ? cols - 1 : col;
}

int Gq_BigTable::getCurrentRow() const
{
    return d->imp->currentRow();
}

int Gq_BigTable::getCurrentColumn() const
{
    return d->imp->currentColumn();
}

int Gq_BigTable::getEditRow() const
{
    return d->imp->editRow();
}

int Gq_BigTable::getEditColumn() const
{
    return d->imp->editCol();
}

bool Gq_BigTable::isEditCell(int row, int col) const
{
    // The row >= 0 test stops (-1, -1) from matching when no cell is being edited.
    return row >= 0 && row == getEditRow() && col == getEditColumn();
}

QRect Gq_BigTable::getCellGeometry(int row, int col) const
{
    return d->imp->cellGeometry(row, col);
}

QPoint Gq_BigTable::contentsToViewport(const QPoint& p) const
{
    return d->imp->contentsToViewport(p);
}

QPoint Gq_BigTable::viewportToContents(const QPoint& p) const
{
    return d->imp->viewportToContents(p);
}

Gq_BigTable::SelectionMode Gq_BigTable::getSelectionMode() const
{
    return SelectionMode(d->imp->selectionMode());
}

int Gq_BigTable::getNumSelectedCellRanges() const
{
    return d->imp->numSelections();
}

Gq_BigTableCellRange Gq_BigTable::getSelectedCellRange(int n) const
{
    return Gq_BigTableCellRange(d->imp->selection(n));
}

bool Gq_BigTable::isRowSelected(int row) const
{
    return d->imp->isRowSelected(row, true);
}

bool Gq_BigTable::isColumnSelected(int col) const
{
    return d->imp->isColumnSelected(col, true);
}

bool Gq_BigTable::isCellSelected(int row, int col) const
{
    return d->imp->isSelected(row, col);
}

int Gq_BigTable::getCurrentSortColumn() const
{
    return d->imp->horizontalHeader()->sortIndicatorSection();
}

Gq_BigTable::DataOrder Gq_BigTable::getCurrentDataOrder() const
{
    const int col = getCurrentSortColumn();
    // An indicator of -1, or one past the columns, reads as NoDataOrder.
    if (col < 0 || col >= getNumColumns())
        return NoDataOrder;
    return d->imp->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder ? AscendingDataOrder
                                                                                  : DescendingDataOrder;
}

Gq_BigTableSortComparator* Gq_BigTable::getSortComparator()
{
    if (!d->comparator)
        d->comparator = std::make_unique<Gq_BigTablePortStringSortComparator>(Port::StringBase<char>::CompareType(3));
    return d->comparator.get();
}

Gq_BigTable::DataOrder Gq_BigTable::reverseDataOrder(DataOrder order)
{
    // Anything but ascending, including NoDataOrder, gives ascending.
    return order == AscendingDataOrder ? DescendingDataOrder : AscendingDataOrder;
}

bool Gq_BigTable::isDragSelectEnabled() const
{
    return d->dragSelectEnabled;
}

bool Gq_BigTable::isSingleClickEditMode() const
{
    return d->singleClickEditMode;
}

bool Gq_BigTable::isShowGrid() const
{
    return d->imp->showGrid();
}

bool Gq_BigTable::isTableReadOnly() const
{
    return d->imp->isReadOnly();
}

bool Gq_BigTable::isRowReadOnly(int row) const
{
    return d->imp->isRowReadOnly(row);
}

bool Gq_BigTable::isColumnReadOnly(int col) const
{
    return d->imp->isColumnReadOnly(col);
}

bool Gq_BigTable::isTableSortable() const
{
    return d->imp->sorting();
}

bool Gq_BigTable::isColumnSortable(int col) const
{
    return col >= 0 && col < int(d->columnSortable.size()) && d->columnSortable[size_t(col)];
}

bool Gq_BigTable::isColumnStretchable(int col) const
{
    return d->imp->isColumnStretchable(col);
}

bool Gq_BigTable::isColumnHidden(int col) const
{
    return d->imp->isColumnHidden(col);
}

bool Gq_BigTable::isDragEnabled() const
{
    return d->imp->dragEnabled();
}

Gq_BigTable::ToolTipMode Gq_BigTable::getToolTipMode() const
{
    return d->toolTipMode;
}

bool Gq_BigTable::isReleaseRowDataMode() const
{
    return d->releaseRowDataMode;
}

int Gq_BigTable::getHorizontalHeaderHeight() const
{
    return d->headerHeight;
}

bool Gq_BigTable::isHorizontalHeaderVisible() const
{
    return d->headerVisible;
}

bool Gq_BigTable::eventFilter(QObject* watched, QEvent* event)
{
    // Copy is caught as ShortcutOverride and accepted, so no other shortcut gets it. It copies the
    // current cell's display text.
    if (watched == d->imp && event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            // Without a current cell the user's clipboard is left as it was.
            const int row = getCurrentRow();
            const int col = getCurrentColumn();
            if (row >= 0 && col >= 0)
                QGuiApplication::clipboard()->setText(getText(row, col));
            event->accept();
            return true;
        }
    }
    // After the destructor clears d->imp, events go to QWidget's filter.
    return d->imp ? d->imp->baseEventFilter(watched, event) : QWidget::eventFilter(watched, event);
}

void Gq_BigTable::contextMenuEvent(QContextMenuEvent* event)
{
    // The event position is mapped from this widget to the viewport and then to contents
    // coordinates.
    const QPoint contents = viewportToContents(d->imp->viewport()->mapFrom(this, event->pos()));
    // A signal is emitted only below the last row, with row -1 and the column under the point. The
    // event is accepted either way, so it does not reach the parent.
    if (getRowAt(contents.y()) < 0)
        Q_EMIT contextMenuRequested(-1, getColumnAt(contents.x()), event->globalPos());
    event->accept();
}
