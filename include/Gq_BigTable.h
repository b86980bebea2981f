// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_BigTableCellRange.h"
#include "Gq_Export.h"

#include <Port/StringBase.h>

#include <QPalette>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <vector>

class QAbstractScrollArea;
class QDropEvent;
class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QMimeData;
class QPainter;
class Gq_BigTableColumnItem;
class Gq_BigTableImp;
class Gq_BigTablePrivate;
class Gq_BigTableSortComparator;

/**
 * @brief A table for very large data sets: the application keeps its rows, the table keeps one pointer per
 * row and asks for what a cell shows when it paints it.
 *
 * The rows are opaque pointers (RowDataPointer) in a RowVector; the table never copies row contents and never
 * stores anything per cell. Texts, auxiliary values (pixmaps, check values, combo lists), sort texts and tool
 * tips come from virtual functions that the application overrides. Each column has one column item
 * (Gq_BigTableTextPixmapColumnItem by default, or a check or combo column) that paints, sizes and edits every
 * cell of the column. Sorting reorders the pointer vector through a replaceable comparator; sorting the same
 * column again reverses the vector exactly, in linear time.
 *
 * Costs: memory is one pointer per row (plus one index entry per row once getRow() built its index); painting,
 * scrolling and editing cost the same for a hundred rows and for a hundred million. Row positions are kept in
 * 64 bits, but the scroll range is an int: at the default 20 pixels per row, rows beyond about 107 million
 * cannot be scrolled to.
 *
 * In release row data mode the table hands rows it drops back through releaseRowData(), once per distinct
 * pointer and only when no remaining row still refers to it. The destructor cannot do this (the subclass is
 * gone by then), so an application in that mode calls setNumRows(0) before destroying the table.
 *
 * @code
 * class PartTable : public Gq_BigTable
 * {
 * public:
 *     using Gq_BigTable::Gq_BigTable;
 *     using Gq_BigTable::getText; // keeps getText(row, col) visible beside the override
 *     QString getText(RowDataPointer row, int col) const override
 *     {
 *         const Part* part = static_cast<const Part*>(row);
 *         return col == 0 ? part->name : QString::number(part->count);
 *     }
 * };
 *
 * PartTable table(parent);
 * table.setNumColumns(2);
 * table.setColumnLabel(0, tr("Name"));
 * table.setColumnLabel(1, tr("Count"));
 * Gq_BigTable::RowVector rows(parts.begin(), parts.end());  // Part* converts to void*
 * table.setRowVector(rows);
 * @endcode
 *
 * Out-of-range rows and columns are ignored by setters and give null, empty, -1 or false from getters; null row
 * pointers are rows without data (empty texts, skipped by selections and by the index).
 *
 * @note GUI thread only. The table owns its column items, its comparator and its cell widgets, never the rows.
 */
class GQ_EXPORT Gq_BigTable : public QWidget
{
    Q_OBJECT

public:
    typedef void* RowDataPointer;
    typedef std::vector<RowDataPointer> RowVector;

    enum SelectionMode { Single = 0, Multi = 1, SingleRow = 2, MultiRow = 3, NoSelection = 4 };
    Q_ENUM(SelectionMode)
    enum DataOrder { NoDataOrder = -1, AscendingDataOrder = 0, DescendingDataOrder = 1 };
    Q_ENUM(DataOrder)
    enum ToolTipMode { NoToolTip = 0, ToolTipIfTruncated = 1, ToolTipAlways = 2 };
    Q_ENUM(ToolTipMode)

    explicit Gq_BigTable(QWidget* parent = nullptr, const char* name = nullptr);
    ~Gq_BigTable() override;

    /** @name Cell contents, overridden by the application */
    ///@{
    /** The text of a cell; a null string by default. */
    virtual QString getText(RowDataPointer rowData, int col) const;
    /** The sort key of a cell: getText() in the portability layer's 8-bit form. */
    virtual Port::StringBase<char> getSortText(RowDataPointer rowData, int col) const;
    /**
     * The tool tip of a cell; getText() by default. The default is shown as plain text; an override may return
     * rich text (it is shown as Qt shows tool tips).
     */
    virtual QString getToolTipText(RowDataPointer rowData, int col) const;
    /** A named per-cell value ("pixmap", "checkValue", ...); invalid by default. */
    virtual QVariant getAuxiliaryData(RowDataPointer rowData, int col, const QString& name) const;
    ///@}

    /** The engine under the table, for scroll positions and viewport access. */
    QAbstractScrollArea* getScrollView() const;
    QObject* qObject() { return this; }
    QSize getContentsSize() const;
    int getNumRows() const;
    int getNumColumns() const;
    /** The pointer of @p row; null outside the rows. */
    RowDataPointer getRowData(int row) const;
    /**
     * The row holding @p rowData (its last row when it occurs more than once), -1 when absent. The first call
     * after a change builds an index (O(n)); later calls are O(1).
     */
    int getRow(RowDataPointer rowData) const;
    void getRowVector(RowVector& out) const;
    /** The data pointers of every selected row, range by range (rows in overlapping ranges repeat). */
    void getSelectedRows(RowVector& out) const;
    QString getText(int row, int col) const;
    QString getToolTipText(int row, int col) const;
    QVariant getAuxiliaryData(int row, int col, const QString& name) const;
    /** The column's item; a text/pixmap item is created for a column that has none. */
    Gq_BigTableColumnItem* getColumnItem(int col);
    QString getColumnLabel(int col) const;
    int getColumnWidth(int col) const;
    int getColumnX(int col) const;
    int getColumnAt(int x) const;
    int getRowHeight(int row) const;
    int getRowY(int row) const;
    int getRowAt(int y) const;
    int getFirstVisibleRow() const;
    /** The row at the bottom of the visible area, the last row when the rows end above it, -1 when empty. */
    int getLastVisibleRow() const;
    int getFirstVisibleColumn() const;
    int getLastVisibleColumn() const;
    int getCurrentRow() const;
    int getCurrentColumn() const;
    int getEditRow() const;
    int getEditColumn() const;
    bool isEditCell(int row, int col) const;
    /** The cell's rectangle in contents coordinates. */
    QRect getCellGeometry(int row, int col) const;
    QPoint contentsToViewport(const QPoint& p) const;
    QPoint viewportToContents(const QPoint& p) const;
    SelectionMode getSelectionMode() const;
    int getNumSelectedCellRanges() const;
    Gq_BigTableCellRange getSelectedCellRange(int n) const;
    /** Whether a selection covers the whole row. */
    bool isRowSelected(int row) const;
    /** Whether a selection covers the whole column. */
    bool isColumnSelected(int col) const;
    bool isCellSelected(int row, int col) const;
    int getCurrentSortColumn() const;
    DataOrder getCurrentDataOrder() const;
    /** The comparator; the default one (compare type 3) is created on first use. */
    Gq_BigTableSortComparator* getSortComparator();
    /** Ascending for no order and for descending, descending for ascending. */
    static DataOrder reverseDataOrder(DataOrder order);
    bool isDragSelectEnabled() const;
    bool isSingleClickEditMode() const;
    bool isShowGrid() const;
    bool isTableReadOnly() const;
    bool isRowReadOnly(int row) const;
    bool isColumnReadOnly(int col) const;
    bool isTableSortable() const;
    bool isColumnSortable(int col) const;
    bool isColumnStretchable(int col) const;
    bool isColumnHidden(int col) const;
    bool isDragEnabled() const;
    ToolTipMode getToolTipMode() const;
    bool isReleaseRowDataMode() const;
    int getHorizontalHeaderHeight() const;
    bool isHorizontalHeaderVisible() const;

public Q_SLOTS:
    /** Sets a cell's text through the application; nothing by default. */
    virtual void setText(RowDataPointer rowData, int col, const QString& text);
    virtual void setAuxiliaryData(RowDataPointer rowData, int col, const QString& name, const QVariant& value);
    /** With release mode on, rows dropped by shrinking are handed to releaseRowData(). */
    virtual void setReleaseRowDataMode(bool on);
    virtual void setSelectionMode(SelectionMode mode);
    /** With drag selection on, moving with a button held extends the selection even when dragging is on. */
    virtual void setDragSelectEnabled(bool on);
    virtual void setShowGrid(bool show);
    /** With single-click edit mode on, a click opens the cell's editor. */
    virtual void setSingleClickEditMode(bool on);
    virtual void setTableReadOnly(bool readOnly);
    virtual void setTableSortable(bool sortable);
    virtual void setToolTipMode(ToolTipMode mode);
    virtual void setHorizontalHeaderHeight(int height);
    virtual void setHorizontalHeaderVisibility(bool visible);
    virtual void setNumColumns(int count);
    virtual void insertColumns(int col, int count = 1);
    virtual void removeColumn(int col);
    /** Gives @p col its item (owned; the old one is deleted). An item of another column or table is refused. */
    virtual void setColumnItem(int col, Gq_BigTableColumnItem* item);
    virtual void setColumnLabel(int col, const QString& label);
    virtual void setColumnWidth(int col, int width);
    /** Widens or narrows @p col to its label and the widest cell of every row (O(rows)). */
    virtual void setColumnWidthToFit(int col);
    virtual void setColumnReadOnly(int col, bool readOnly);
    virtual void setColumnStretchable(int col, bool stretch);
    virtual void setColumnSortable(int col, bool sortable);
    virtual void hideColumn(int col);
    virtual void showColumn(int col);
    virtual void selectColumn(int col);
    virtual void setNumRows(int count);
    virtual void setRowData(int row, RowDataPointer rowData);
    virtual void setRowHeight(int row, int height);
    virtual void setRowReadOnly(int row, bool readOnly);
    virtual void selectRow(int row);
    /** Replaces the rows by a copy of @p rows. */
    virtual void setRowVector(const RowVector& rows);

public:
    virtual QSize getCellSizeHint(int row, int col);
    /** Row or column read-only; the table-wide flag is checked separately. */
    virtual bool isCellReadOnly(int row, int col) const;

public Q_SLOTS:
    virtual void setCurrentCell(int row, int col);
    virtual void selectCell(int row, int col);
    virtual void ensureCellVisible(int row, int col);
    /** Opens the cell's editor; with @p initEditorValueFromCell the editor starts from the cell's value. */
    virtual void beginEditCell(int row, int col, bool initEditorValueFromCell);
    /** Closes the open editor, storing its value when @p copyEditorValueToCell is set. */
    virtual void endEditCell(bool copyEditorValueToCell);
    virtual void updateCell(int row, int col);
    /** Sets the sort indicator (only on a sortable table); NoDataOrder clears the column. */
    virtual void setCurrentSortColumnAndDataOrder(int col, DataOrder order);
    /**
     * Sorts by @p col: ascending, or the exact reverse when @p col is already sorted. With @p keepSelection
     * the same row objects are selected afterwards.
     */
    virtual void sortColumn(int col, bool keepSelection);
    /** Reverses the row order (equal rows swap too). */
    virtual void reverseItemOrderSort(int col);
    /** Sorts the rows by @p col with the comparator (unstable: equal rows keep no defined order). */
    virtual void fullSort(int col, DataOrder order);
    /** Forgets the row index; getRow() rebuilds it. */
    virtual void rebuildPointerMap();
    /**
     * Takes ownership of @p comparator, deleting the previous one. The comparator must be a strict weak order.
     */
    virtual void setSortComparator(Gq_BigTableSortComparator* comparator);
    virtual void clearSelection();
    virtual void addSelectedCellRange(const Gq_BigTableCellRange& range);
    virtual void removeSelectedCellRange(const Gq_BigTableCellRange& range);
    /**
     * Selects the rows holding the given pointers (unknown ones are skipped), with one "selectionChanged()";
     * consecutive rows merge into one range.
     */
    virtual void setSelectedRows(const RowVector& rows);
    void updateTable();
    void setText(int row, int col, const QString& text);
    void setAuxiliaryData(int row, int col, const QString& name, const QVariant& value);
    virtual void setDragEnabled(bool enable);

protected:
    /** Data to drag; none by default. The caller owns the result. */
    virtual QMimeData* getDragObject();
    virtual void contentsDragEnterEvent(QDragEnterEvent* event);
    virtual void contentsDragMoveEvent(QDragMoveEvent* event);
    virtual void contentsDragLeaveEvent(QDragLeaveEvent* event);
    virtual void contentsDropEvent(QDropEvent* event);
    virtual void startDrag();
    virtual void paintEmptyArea(QPainter* painter, int cx, int cy, int cw, int ch);
    /** Paints a cell through its column item, then its grid. The painter is translated to the cell. */
    virtual void paintCell(QPainter* painter, int row, int col, const QRect& cr, bool selected,
                           const QPalette& palette);
    virtual void paintCellGrid(QPainter* painter, int row, int col, const QRect& cr, bool selected,
                               const QPalette& palette);
    virtual void paintCellFocus(QPainter* painter, const QRect& cr);
    /** Called in release mode for each distinct row pointer the table drops; nothing by default. */
    virtual void releaseRowData(int row, RowDataPointer rowData);
    virtual QWidget* beginEdit(int row, int col, bool replace);
    virtual QWidget* createEditor(int row, int col, bool initFromCell) const;
    virtual void endEdit(int row, int col, bool accept, bool replace);
    virtual void setCellContentFromEditor(int row, int col);
    virtual void activateNextCell();

protected Q_SLOTS:
    /** Pops up the list of the combo box editing the edit cell, if any. */
    virtual void showEditCellComboBoxListBox();

Q_SIGNALS:
    void currentChanged(int row, int col);
    void clicked(int row, int col, int button, const QPoint& mousePos);
    void doubleClicked(int row, int col, int button, const QPoint& mousePos);
    void pressed(int row, int col, int button, const QPoint& mousePos);
    void selectionChanged();
    void valueChanged(int row, int col);
    void contextMenuRequested(int row, int col, const QPoint& pos);
    void dropped(QDropEvent* event);
    void sortAboutToStart(int col);
    void sortFinished(int col);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class Gq_BigTableImp;
    friend class Gq_BigTableColumnItem;
    friend class Gq_BigTablePrivate;
    std::unique_ptr<Gq_BigTablePrivate> const d;
};
