// SPDX-License-Identifier: BSD-3-Clause
// Not part of the library's API: the spreadsheet-style table engine under the big table.
#pragma once

#include "Gq_QTableSelection.h"
#include "Gq_ScrollViewBase.h"

#include <QList>
#include <QPixmap>
#include <QStringList>

#include <memory>

class QMimeData;
class QPalette;
class Gq_QTableHeader;
class Gq_QTableItem;
class Gq_QTablePrivate;

/**
 * The table engine: cells in rows and columns on a scroll view, a row header on the left and a column header
 * on top, per-cell items, in-place editors, ordered rectangular selections with a current one, a current
 * cell, sorting by column, resizing and moving through the headers, cell widgets, drag and drop and
 * auto-scroll.
 *
 * Every cell access, painting step and editing step goes through the virtual functions below, so that a
 * subclass can replace item storage by its own data one function at a time (the big table stores no items
 * at all). Geometry comes from the headers, whose section storage is sparse, so a table of ten million rows
 * costs nothing per row here; positions are 64-bit inside and clamped where the int interface returns them.
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_QTable : public Gq_ScrollViewBase
{
    Q_OBJECT
    Q_PROPERTY(int numRows READ numRows WRITE setNumRows)
    Q_PROPERTY(int numCols READ numCols WRITE setNumCols)
    Q_PROPERTY(bool showGrid READ showGrid WRITE setShowGrid)
    Q_PROPERTY(bool rowMovingEnabled READ rowMovingEnabled WRITE setRowMovingEnabled)
    Q_PROPERTY(bool columnMovingEnabled READ columnMovingEnabled WRITE setColumnMovingEnabled)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(bool sorting READ sorting WRITE setSorting)
    Q_PROPERTY(SelectionMode selectionMode READ selectionMode WRITE setSelectionMode)
    Q_PROPERTY(FocusStyle focusStyle READ focusStyle WRITE setFocusStyle)
    Q_PROPERTY(int numSelections READ numSelections)

public:
    enum SelectionMode { Single = 0, Multi = 1, SingleRow = 2, MultiRow = 3, NoSelection = 4 };
    Q_ENUM(SelectionMode)
    enum FocusStyle { FollowStyle = 0, SpreadSheet = 1 };
    Q_ENUM(FocusStyle)
    enum EditMode { NotEditing = 0, Editing = 1, Replacing = 2 };

    explicit Gq_QTable(QWidget* parent = nullptr, const char* name = nullptr);
    Gq_QTable(int numRows, int numCols, QWidget* parent = nullptr, const char* name = nullptr);
    ~Gq_QTable() override;

    virtual void setSelectionMode(SelectionMode mode);
    virtual void setItem(int row, int col, Gq_QTableItem* item);
    virtual void setText(int row, int col, const QString& text);
    virtual void setPixmap(int row, int col, const QPixmap& pixmap);
    virtual Gq_QTableItem* item(int row, int col) const;
    virtual QString text(int row, int col) const;
    virtual QPixmap pixmap(int row, int col) const;
    virtual void clearCell(int row, int col);
    /** The cell's rectangle in contents coordinates (a span's whole rectangle). */
    virtual QRect cellGeometry(int row, int col) const;
    virtual int columnWidth(int col) const;
    virtual int rowHeight(int row) const;
    virtual int columnPos(int col) const;
    virtual int rowPos(int row) const;
    virtual int columnAt(int x) const;
    virtual int rowAt(int y) const;
    virtual int numRows() const;
    virtual int numCols() const;
    /** Appends a selection range; @return its number. */
    virtual int addSelection(const Gq_QTableSelection& selection);
    virtual void removeSelection(int num);
    virtual void removeSelection(const Gq_QTableSelection& selection);
    virtual int currentSelection() const;
    virtual void sortColumn(int col, bool ascending = true, bool wholeRows = false);
    virtual void takeItem(Gq_QTableItem* item);
    virtual void setCellWidget(int row, int col, QWidget* widget);
    virtual QWidget* cellWidget(int row, int col) const;
    virtual void clearCellWidget(int row, int col);
    /** The cell's rectangle at the origin (its size). */
    virtual QRect cellRect(int row, int col) const;
    /** Paints one cell; the painter is translated to the cell's top-left, @p cr is in contents coordinates. */
    virtual void paintCell(QPainter* painter, int row, int col, const QRect& cr, bool selected,
                           const QPalette& palette);
    virtual void paintCell(QPainter* painter, int row, int col, const QRect& cr, bool selected);
    virtual void paintFocus(QPainter* painter, const QRect& cr);
    virtual void setFocusStyle(FocusStyle style);

    bool rowMovingEnabled() const;
    bool columnMovingEnabled() const;
    SelectionMode selectionMode() const;
    FocusStyle focusStyle() const;
    int currentRow() const;
    int currentColumn() const;
    int editRow() const;
    int editCol() const;
    EditMode editMode() const;
    bool isSelected(int row, int col) const;
    /** With @p full, only a range across every column counts. */
    bool isRowSelected(int row, bool full = false) const;
    bool isColumnSelected(int col, bool full = false) const;
    int numSelections() const;
    Gq_QTableSelection selection(int num) const;
    void selectCells(int startRow, int startCol, int endRow, int endCol);
    void selectRow(int row);
    void selectColumn(int col);
    /**
     * Selects the listed rows (ascending order merges best) with one "selectionChanged()": a row that
     * continues the previous range across the same columns extends it instead of adding a range.
     */
    void selectRows(const QList<int>& rows);
    bool isReadOnly() const;
    bool isRowReadOnly(int row) const;
    bool isColumnReadOnly(int col) const;
    bool sorting() const;
    bool showGrid() const;
    Gq_QTableHeader* horizontalHeader() const;
    Gq_QTableHeader* verticalHeader() const;
    void updateCell(int row, int col);
    void ensureCellVisible(int row, int col);
    void repaintSelections();
    /** The style's colour for grid lines. */
    QColor gridColor() const;
    /** 64-bit row geometry, for tables taller than an int can count. */
    qint64 rowPosition(int row) const;
    int rowAtPosition(qint64 y) const;

public Q_SLOTS:
    virtual void setNumRows(int rows);
    virtual void setNumCols(int cols);
    virtual void setShowGrid(bool show);
    virtual void hideRow(int row);
    virtual void hideColumn(int col);
    virtual void showRow(int row);
    virtual void showColumn(int col);
    bool isRowHidden(int row) const;
    bool isColumnHidden(int col) const;
    virtual void setColumnWidth(int col, int width);
    virtual void setRowHeight(int row, int height);
    virtual void adjustColumn(int col);
    virtual void adjustRow(int row);
    virtual void setColumnStretchable(int col, bool stretch);
    virtual void setRowStretchable(int row, bool stretch);
    bool isColumnStretchable(int col) const;
    bool isRowStretchable(int row) const;
    virtual void setSorting(bool on);
    virtual void swapRows(int row1, int row2, bool swapHeader = false);
    virtual void swapColumns(int col1, int col2, bool swapHeader = false);
    virtual void swapCells(int row1, int col1, int row2, int col2);
    virtual void setLeftMargin(int margin);
    virtual void setTopMargin(int margin);
    virtual void setCurrentCell(int row, int col);
    void clearSelection(bool repaint = true);
    virtual void setColumnMovingEnabled(bool enable);
    virtual void setRowMovingEnabled(bool enable);
    virtual void setReadOnly(bool readOnly);
    virtual void setRowReadOnly(int row, bool readOnly);
    virtual void setColumnReadOnly(int col, bool readOnly);
    virtual void setDragEnabled(bool enable);
    bool dragEnabled() const;
    virtual void insertRows(int row, int count = 1);
    virtual void insertColumns(int col, int count = 1);
    virtual void removeRow(int row);
    /** Removes the listed rows; the list may be in any order and hold duplicates. */
    virtual void removeRows(const QList<int>& rows);
    virtual void removeColumn(int col);
    virtual void removeColumns(const QList<int>& cols);
    virtual void editCell(int row, int col, bool replace = false);
    void setRowLabels(const QStringList& labels);
    void setColumnLabels(const QStringList& labels);
    /** Emits "valueChanged(int,int)" for the edit cell; combo and check editors report here. */
    void doValueChanged();

Q_SIGNALS:
    void currentChanged(int row, int col);
    void clicked(int row, int col, int button, const QPoint& mousePos);
    void doubleClicked(int row, int col, int button, const QPoint& mousePos);
    void pressed(int row, int col, int button, const QPoint& mousePos);
    void selectionChanged();
    void valueChanged(int row, int col);
    void contextMenuRequested(int row, int col, const QPoint& pos);
    void dropped(QDropEvent* event);

protected:
    /** Data to drag from the selection; none by default. The caller owns the result. */
    virtual QMimeData* dragObject();
    virtual void startDrag();
    void paintEmptyArea(QPainter* painter, int cx, int cy, int cw, int ch) override;
    virtual void activateNextCell();
    virtual QWidget* createEditor(int row, int col, bool initFromCell) const;
    virtual void setCellContentFromEditor(int row, int col);
    virtual QWidget* beginEdit(int row, int col, bool replace);
    virtual void endEdit(int row, int col, bool accept, bool replace);
    virtual void resizeData(int len);
    virtual void insertWidget(int row, int col, QWidget* widget);

    void drawContents(QPainter* painter, int cx, int cy, int cw, int ch) override;
    void layoutMargins() override;
    void contentsMousePressEvent(QMouseEvent* event) override;
    void contentsMouseReleaseEvent(QMouseEvent* event) override;
    void contentsMouseDoubleClickEvent(QMouseEvent* event) override;
    void contentsMouseMoveEvent(QMouseEvent* event) override;
    void contentsWheelEvent(QWheelEvent* event) override;
    void contentsContextMenuEvent(QContextMenuEvent* event) override;
    void contentsDragEnterEvent(QDragEnterEvent* event) override;
    void contentsDragMoveEvent(QDragMoveEvent* event) override;
    void contentsDragLeaveEvent(QDragLeaveEvent* event) override;
    void contentsDropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    /** Remembers the current cell as the drag-start cell with @p pos (contents coordinates). */
    void setDragStartCell(int row, int col, const QPoint& pos);
    bool hasDragStartCell() const;
    /** The cell under a contents position; beyond the last counts as the last, before the first as the first. */
    QPoint cellAtPosition(const QPoint& pos) const;
    /** The current cell change with its options (the public setCurrentCell does both). */
    void setCurrentCell(int row, int col, bool updateSelections, bool ensureVisible);
    void setEditMode(EditMode mode, int row, int col);

protected Q_SLOTS:
    virtual void columnWidthChanged(int col);
    virtual void rowHeightChanged(int row);
    virtual void columnIndexChanged(int section, int fromIndex, int toIndex);
    virtual void rowIndexChanged(int section, int fromIndex, int toIndex);
    virtual void columnClicked(int col);

private:
    void doAutoScroll();
    void updateGeometriesSlot();
    void init(int rows, int cols);
    friend class Gq_QTablePrivate;
    std::unique_ptr<Gq_QTablePrivate> const d;
};
