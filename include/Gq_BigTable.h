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
    /** One row of the application's data, opaque to the table; null is a row without data. */
    typedef void* RowDataPointer;
    /** The rows in display order. */
    typedef std::vector<RowDataPointer> RowVector;

    /** What a click selects: single cells, several cells, one row, several rows, or nothing. */
    enum SelectionMode { Single = 0, Multi = 1, SingleRow = 2, MultiRow = 3, NoSelection = 4 };
    Q_ENUM(SelectionMode)
    /** The order of the sort column; NoDataOrder when the table is not sorted. */
    enum DataOrder { NoDataOrder = -1, AscendingDataOrder = 0, DescendingDataOrder = 1 };
    Q_ENUM(DataOrder)
    /** When a cell shows its tool tip: never, only when the text is wider than the column (the default), or always. */
    enum ToolTipMode { NoToolTip = 0, ToolTipIfTruncated = 1, ToolTipAlways = 2 };
    Q_ENUM(ToolTipMode)

    /**
     * A table with no rows and no columns, sortable, in MultiRow selection mode with the grid shown. @p name becomes
     * the object name when given.
     */
    explicit Gq_BigTable(QWidget* parent = nullptr, const char* name = nullptr);
    /**
     * Deletes the column items, the comparator and the cell widgets; the rows are not released (see the class notes).
     */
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
    /** The table as a QObject, for code that holds it through another interface. */
    QObject* qObject() { return this; }
    /** The size of all rows and columns in pixels, visible or not. */
    QSize getContentsSize() const;
    /** The number of rows, including rows without data. */
    int getNumRows() const;
    /** The number of columns, hidden ones included. */
    int getNumColumns() const;
    /** The pointer of @p row; null outside the rows. */
    RowDataPointer getRowData(int row) const;
    /**
     * The row holding @p rowData (its last row when it occurs more than once), -1 when absent. The first call
     * after a change builds an index (O(n)); later calls are O(1).
     */
    int getRow(RowDataPointer rowData) const;
    /** Copies every row pointer, in display order, into @p out. */
    void getRowVector(RowVector& out) const;
    /** The data pointers of every selected row, range by range (rows in overlapping ranges repeat). */
    void getSelectedRows(RowVector& out) const;
    /** The text of a cell through getText(RowDataPointer, int); a null string for a row without data. */
    QString getText(int row, int col) const;
    /** The tool tip of a cell through getToolTipText(RowDataPointer, int); a null string for a row without data. */
    QString getToolTipText(int row, int col) const;
    /**
     * The named value of a cell through getAuxiliaryData(RowDataPointer, int, const QString&); invalid for a row
     * without data.
     */
    QVariant getAuxiliaryData(int row, int col, const QString& name) const;
    /** The column's item; a text/pixmap item is created for a column that has none. */
    Gq_BigTableColumnItem* getColumnItem(int col);
    /** The text in the column's header section. */
    QString getColumnLabel(int col) const;
    /** The column's width in pixels. */
    int getColumnWidth(int col) const;
    /** The left edge of the column in contents coordinates. */
    int getColumnX(int col) const;
    /** The column at contents position @p x, -1 outside the columns. */
    int getColumnAt(int x) const;
    /** The row's height in pixels. */
    int getRowHeight(int row) const;
    /** The top edge of the row in contents coordinates. */
    int getRowY(int row) const;
    /** The row at contents position @p y, -1 outside the rows. */
    int getRowAt(int y) const;
    /** The row at the top of the visible area, -1 when there is none. */
    int getFirstVisibleRow() const;
    /** The row at the bottom of the visible area, the last row when the rows end above it, -1 when empty. */
    int getLastVisibleRow() const;
    /** The column at the left of the visible area, -1 when there is none. */
    int getFirstVisibleColumn() const;
    /**
     * The column at the right of the visible area, the last column when the columns end before it, -1 when there are no
     * columns.
     */
    int getLastVisibleColumn() const;
    /** The row of the current cell, -1 when there is none. */
    int getCurrentRow() const;
    /** The column of the current cell, -1 when there is none. */
    int getCurrentColumn() const;
    /** The row of the cell whose editor is open, -1 when no editor is open. */
    int getEditRow() const;
    /** The column of the cell whose editor is open, -1 when no editor is open. */
    int getEditColumn() const;
    /** Whether the editor is open on this cell. */
    bool isEditCell(int row, int col) const;
    /** The cell's rectangle in contents coordinates. */
    QRect getCellGeometry(int row, int col) const;
    /** Maps a point in contents coordinates (all rows, scrolled or not) to the viewport. */
    QPoint contentsToViewport(const QPoint& p) const;
    /** Maps a point in viewport coordinates to contents coordinates. */
    QPoint viewportToContents(const QPoint& p) const;
    /** The selection mode; MultiRow by default. */
    SelectionMode getSelectionMode() const;
    /** The number of selected ranges. */
    int getNumSelectedCellRanges() const;
    /** Selected range @p n, from 0 to getNumSelectedCellRanges() - 1; an inactive range when @p n is out of range. */
    Gq_BigTableCellRange getSelectedCellRange(int n) const;
    /** Whether a selection covers the whole row. */
    bool isRowSelected(int row) const;
    /** Whether a selection covers the whole column. */
    bool isColumnSelected(int col) const;
    /** Whether some selected range contains the cell. */
    bool isCellSelected(int row, int col) const;
    /** The column showing the sort indicator, -1 when the table is not sorted. */
    int getCurrentSortColumn() const;
    /** The order of getCurrentSortColumn(); NoDataOrder when the table is not sorted. */
    DataOrder getCurrentDataOrder() const;
    /** The comparator; the default one (compare type 3) is created on first use. */
    Gq_BigTableSortComparator* getSortComparator();
    /** Ascending for no order and for descending, descending for ascending. */
    static DataOrder reverseDataOrder(DataOrder order);
    /** Whether drag selection is on (see setDragSelectEnabled()); off by default. */
    bool isDragSelectEnabled() const;
    /** Whether a single click opens the cell's editor; off by default. */
    bool isSingleClickEditMode() const;
    /** Whether the grid lines are painted; on by default. */
    bool isShowGrid() const;
    /** Whether the whole table refuses editing; off by default. */
    bool isTableReadOnly() const;
    /** Whether @p row refuses editing (the table-wide flag is not included). */
    bool isRowReadOnly(int row) const;
    /** Whether @p col refuses editing (the table-wide flag is not included). */
    bool isColumnReadOnly(int col) const;
    /** Whether clicks on the header sort the table; on by default. */
    bool isTableSortable() const;
    /**
     * Whether a header click sorts by @p col (the table-wide flag is checked separately); false outside the columns.
     */
    bool isColumnSortable(int col) const;
    /** Whether @p col takes a share of the width left over by the other columns. */
    bool isColumnStretchable(int col) const;
    /** Whether @p col is hidden. */
    bool isColumnHidden(int col) const;
    /** Whether rows can be dragged out of the table (see getDragObject()); off by default. */
    bool isDragEnabled() const;
    /** When cells show tool tips; ToolTipIfTruncated by default. */
    ToolTipMode getToolTipMode() const;
    /** Whether dropped rows are handed to releaseRowData(); off by default. */
    bool isReleaseRowDataMode() const;
    /** The height kept for the column header, whether or not it is shown. */
    int getHorizontalHeaderHeight() const;
    /** Whether the column header is shown; on by default. */
    bool isHorizontalHeaderVisible() const;

public Q_SLOTS:
    /** Sets a cell's text through the application; nothing by default. */
    virtual void setText(RowDataPointer rowData, int col, const QString& text);
    /** Stores a named per-cell value through the application; nothing by default. */
    virtual void setAuxiliaryData(RowDataPointer rowData, int col, const QString& name, const QVariant& value);
    /** With release mode on, rows dropped by shrinking are handed to releaseRowData(). */
    virtual void setReleaseRowDataMode(bool on);
    /** Changes what a click selects. */
    virtual void setSelectionMode(SelectionMode mode);
    /** With drag selection on, moving with a button held extends the selection even when dragging is on. */
    virtual void setDragSelectEnabled(bool on);
    /** Shows or hides the grid lines drawn by paintCellGrid(). */
    virtual void setShowGrid(bool show);
    /** With single-click edit mode on, a click opens the cell's editor. */
    virtual void setSingleClickEditMode(bool on);
    /** Makes the whole table refuse or accept editing, whatever the row and column flags say. */
    virtual void setTableReadOnly(bool readOnly);
    /**
     * Lets clicks on the header sort the table or not. Columns added later take this value as their own sortable flag.
     */
    virtual void setTableSortable(bool sortable);
    /** Sets when cells show their tool tip. */
    virtual void setToolTipMode(ToolTipMode mode);
    /** Sets the height of the column header; negative heights count as 0. */
    virtual void setHorizontalHeaderHeight(int height);
    /** Shows or hides the column header; a hidden header takes no room. */
    virtual void setHorizontalHeaderVisibility(bool visible);
    /** Adds or removes columns at the end; the items of removed columns are deleted. Negative counts are ignored. */
    virtual void setNumColumns(int count);
    /**
     * Inserts @p count columns before @p col (at the end when @p col is past the last column). The read-only flags, the
     * sort indicator and the column items move with their columns. A @p count below 1 does nothing.
     */
    virtual void insertColumns(int col, int count = 1);
    /** Removes @p col and deletes its item; the sort indicator is cleared when it was on this column. */
    virtual void removeColumn(int col);
    /** Gives @p col its item (owned; the old one is deleted). An item of another column or table is refused. */
    virtual void setColumnItem(int col, Gq_BigTableColumnItem* item);
    /** Sets the text of the column's header section. */
    virtual void setColumnLabel(int col, const QString& label);
    /** Sets the column's width in pixels. */
    virtual void setColumnWidth(int col, int width);
    /** Widens or narrows @p col to its label and the widest cell of every row (O(rows)). */
    virtual void setColumnWidthToFit(int col);
    /** Makes every cell of @p col refuse or accept editing. */
    virtual void setColumnReadOnly(int col, bool readOnly);
    /** With @p stretch, @p col shares the width the other columns leave free. */
    virtual void setColumnStretchable(int col, bool stretch);
    /** Lets a header click sort by @p col or not (only on a sortable table). */
    virtual void setColumnSortable(int col, bool sortable);
    /** Hides @p col; its data and item are kept. */
    virtual void hideColumn(int col);
    /** Shows a column hidden by hideColumn(). */
    virtual void showColumn(int col);
    /** Adds the whole of @p col to the selection (replacing it in the Single and SingleRow modes). */
    virtual void selectColumn(int col);
    /**
     * Adds rows without data at the end or drops rows from the end, releasing the dropped ones in release mode. Clears
     * the sort indicator; negative counts are ignored.
     */
    virtual void setNumRows(int count);
    /** Replaces the pointer of @p row (the old one is not released) and repaints. */
    virtual void setRowData(int row, RowDataPointer rowData);
    /** Sets the row's height in pixels. */
    virtual void setRowHeight(int row, int height);
    /** Makes every cell of @p row refuse or accept editing. */
    virtual void setRowReadOnly(int row, bool readOnly);
    /** Adds the whole of @p row to the selection (replacing it in the Single and SingleRow modes). */
    virtual void selectRow(int row);
    /** Replaces the rows by a copy of @p rows. */
    virtual void setRowVector(const RowVector& rows);

public:
    /** The size the cell's content wants, from the column item; an invalid size outside the cells. */
    virtual QSize getCellSizeHint(int row, int col);
    /** Row or column read-only; the table-wide flag is checked separately. */
    virtual bool isCellReadOnly(int row, int col) const;

public Q_SLOTS:
    /** Moves the current cell (the focus frame) to the cell; "currentChanged()" is emitted when it moves. */
    virtual void setCurrentCell(int row, int col);
    /** Adds one cell to the selection; out-of-range cells are ignored. */
    virtual void selectCell(int row, int col);
    /** Scrolls so that the cell is in view. */
    virtual void ensureCellVisible(int row, int col);
    /** Opens the cell's editor; with @p initEditorValueFromCell the editor starts from the cell's value. */
    virtual void beginEditCell(int row, int col, bool initEditorValueFromCell);
    /** Closes the open editor, storing its value when @p copyEditorValueToCell is set. */
    virtual void endEditCell(bool copyEditorValueToCell);
    /** Repaints one cell. */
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
    /** Removes every selected range, emitting "selectionChanged()" when there was one. */
    virtual void clearSelection();
    /** Adds @p range to the selection, emitting "selectionChanged()"; an inactive range is ignored. */
    virtual void addSelectedCellRange(const Gq_BigTableCellRange& range);
    /** Removes the selected range equal to @p range, if there is one, emitting "selectionChanged()". */
    virtual void removeSelectedCellRange(const Gq_BigTableCellRange& range);
    /**
     * Selects the rows holding the given pointers (unknown ones are skipped), with one "selectionChanged()";
     * consecutive rows merge into one range.
     */
    virtual void setSelectedRows(const RowVector& rows);
    /** Repaints the visible cells, for instance after the application changed its row data. */
    void updateTable();
    /**
     * Sets a cell's text through setText(RowDataPointer, int, const QString&) and repaints it; rows without data are
     * ignored.
     */
    void setText(int row, int col, const QString& text);
    /**
     * Stores a named cell value through setAuxiliaryData(RowDataPointer, ...) and repaints the cell; rows without data
     * are ignored.
     */
    void setAuxiliaryData(int row, int col, const QString& name, const QVariant& value);
    /** Lets the user drag rows out of the table; the data comes from getDragObject(). */
    virtual void setDragEnabled(bool enable);

protected:
    /** Data to drag; none by default. The caller owns the result. */
    virtual QMimeData* getDragObject();
    /** A drag enters the viewport; by default the current cell follows it and the drag is accepted. */
    virtual void contentsDragEnterEvent(QDragEnterEvent* event);
    /** A drag moves over the viewport; by default the current cell follows it. */
    virtual void contentsDragMoveEvent(QDragMoveEvent* event);
    /** A drag leaves the viewport; by default the current cell goes back to where it was when the drag entered. */
    virtual void contentsDragLeaveEvent(QDragLeaveEvent* event);
    /** Something is dropped on the viewport; by default the current cell is restored and "dropped()" is emitted. */
    virtual void contentsDropEvent(QDropEvent* event);
    /** Starts dragging the data of getDragObject() (copy or move); nothing happens when it returns null. */
    virtual void startDrag();
    /** Paints the part of the viewport below and right of the cells; the rectangle is in contents coordinates. */
    virtual void paintEmptyArea(QPainter* painter, int cx, int cy, int cw, int ch);
    /** Paints a cell through its column item, then its grid. The painter is translated to the cell. */
    virtual void paintCell(QPainter* painter, int row, int col, const QRect& cr, bool selected,
                           const QPalette& palette);
    /**
     * Draws the grid lines on the right and bottom edges of a cell, in the grid color; the painter is translated to the
     * cell.
     */
    virtual void paintCellGrid(QPainter* painter, int row, int col, const QRect& cr, bool selected,
                               const QPalette& palette);
    /** Paints the focus frame of the current cell inside @p cr. */
    virtual void paintCellFocus(QPainter* painter, const QRect& cr);
    /** Called in release mode for each distinct row pointer the table drops; nothing by default. */
    virtual void releaseRowData(int row, RowDataPointer rowData);
    /**
     * Opens the cell's editor, from createEditor(), and shows it in the cell. With @p replace the editor starts empty.
     * Returns the editor, or null when the cell is read-only, already edited or has no editor.
     */
    virtual QWidget* beginEdit(int row, int col, bool replace);
    /**
     * A new editor for the cell from the column item, or null when the table, row, column or cell is read-only. The
     * table takes the editor as the cell widget.
     */
    virtual QWidget* createEditor(int row, int col, bool initFromCell) const;
    /**
     * Closes the cell's editor; with @p accept its value is stored through setCellContentFromEditor() and
     * "valueChanged()" is emitted.
     */
    virtual void endEdit(int row, int col, bool accept, bool replace);
    /** Hands the open editor's value to the column item, which stores it in the row data. */
    virtual void setCellContentFromEditor(int row, int col);
    /**
     * Moves the current cell on after Return: down within a selected range of several cells, otherwise to the next
     * visible row, wrapping to the next column.
     */
    virtual void activateNextCell();

protected Q_SLOTS:
    /** Pops up the list of the combo box editing the edit cell, if any. */
    virtual void showEditCellComboBoxListBox();

Q_SIGNALS:
    /** The current cell moved to (@p row, @p col). */
    void currentChanged(int row, int col);
    /**
     * A mouse button was pressed and released on the same cell. @p button is a Qt::MouseButton; @p mousePos is in
     * contents coordinates.
     */
    void clicked(int row, int col, int button, const QPoint& mousePos);
    /**
     * The left button was double-clicked on a cell, after the editor (if any) opened; @p mousePos is in contents
     * coordinates.
     */
    void doubleClicked(int row, int col, int button, const QPoint& mousePos);
    /**
     * A mouse button was pressed on the viewport (@p row and @p col are -1 outside the cells); @p mousePos is in
     * contents coordinates.
     */
    void pressed(int row, int col, int button, const QPoint& mousePos);
    /** The set of selected ranges changed, by the user or by a call. */
    void selectionChanged();
    /** An editor stored a value in the cell. */
    void valueChanged(int row, int col);
    /** A context menu is wanted on the cell, or below the rows when @p row is -1; @p pos is in global coordinates. */
    void contextMenuRequested(int row, int col, const QPoint& pos);
    /** Something was dropped on the viewport; the receiver handles @p event. */
    void dropped(QDropEvent* event);
    /** sortColumn() is about to sort by @p col. */
    void sortAboutToStart(int col);
    /** sortColumn() finished sorting by @p col and restored the selection. */
    void sortFinished(int col);

protected:
    /** Copies the current cell's text to the clipboard on the copy shortcut; other events go to the engine. */
    bool eventFilter(QObject* watched, QEvent* event) override;
    /** Emits "contextMenuRequested()" with row -1 for a click below the rows. */
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class Gq_BigTableImp;
    friend class Gq_BigTableColumnItem;
    friend class Gq_BigTablePrivate;
    std::unique_ptr<Gq_BigTablePrivate> const d;
};
