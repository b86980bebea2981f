// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_BigTableImp.h"

#include "Gq_BigTable.h"
#include "Gq_BigTableColumnItem.h"
#include "Gq_QTableHeader.h"

#include <QMouseEvent>

Gq_BigTableImp::Gq_BigTableImp(Gq_BigTable* owner)
    : Gq_QTable(owner, "imp")
    , m_owner(owner)
{
    // The engine filters its own events. eventFilter hands every event to the owner, which can
    // fall back on baseEventFilter.
    installEventFilter(this);
}

Gq_BigTableImp::~Gq_BigTableImp() = default;

void Gq_BigTableImp::setItem(int row, int col, Gq_QTableItem* item)
{
    // No items are stored, so each item setter discards its arguments and the engine sees every
    // cell as empty.
    Q_UNUSED(row)
    Q_UNUSED(col)
    Q_UNUSED(item)
}

void Gq_BigTableImp::setText(int row, int col, const QString& text)
{
    Q_UNUSED(row)
    Q_UNUSED(col)
    Q_UNUSED(text)
}

void Gq_BigTableImp::setPixmap(int row, int col, const QPixmap& pixmap)
{
    Q_UNUSED(row)
    Q_UNUSED(col)
    Q_UNUSED(pixmap)
}

Gq_QTableItem* Gq_BigTableImp::item(int row, int col) const
{
    Q_UNUSED(row)
    Q_UNUSED(col)
    return nullptr;
}

QString Gq_BigTableImp::text(int row, int col) const
{
    // Cell text comes from the owner's row data rather than from items.
    return m_owner->getText(row, col);
}

QPixmap Gq_BigTableImp::pixmap(int row, int col) const
{
    Q_UNUSED(row)
    Q_UNUSED(col)
    return QPixmap();
}

void Gq_BigTableImp::clearCell(int row, int col)
{
    // With no items, clearing a cell only removes its widget.
    clearCellWidget(row, col);
}

void Gq_BigTableImp::takeItem(Gq_QTableItem* item)
{
    Q_UNUSED(item)
}

QWidget* Gq_BigTableImp::cellWidget(int row, int col) const
{
    // The QPointer yields null if the widget was already deleted elsewhere, so a stale entry reads
    // as "no widget".
    const auto it = m_widgets.find({row, col});
    return it == m_widgets.end() ? nullptr : it->second.data();
}

void Gq_BigTableImp::clearCellWidget(int row, int col)
{
    const auto it = m_widgets.find({row, col});
    if (it == m_widgets.end())
        return;
    // The entry is erased before the widget is deleted, so a lookup made during deletion no longer
    // finds it.
    QPointer<QWidget> widget = it->second;
    m_widgets.erase(it);
    if (!widget)
        return;
    // Stops forwarding the widget's events while its deletion is pending.
    widget->removeEventFilter(this);
    widget->hide();
    // Editors end inside their own key and focus handlers.
    widget->deleteLater();
}

void Gq_BigTableImp::insertWidget(int row, int col, QWidget* widget)
{
    // A null widget removes the cell's entry instead of storing null.
    if (widget)
        m_widgets[{row, col}] = widget;
    else
        m_widgets.erase({row, col});
}

void Gq_BigTableImp::resizeData(int len)
{
    // No item storage exists, so there is nothing to resize.
    Q_UNUSED(len)
}

void Gq_BigTableImp::sortColumn(int col, bool ascending, bool wholeRows)
{
    Q_UNUSED(ascending)
    Q_UNUSED(wholeRows)
    if (m_owner->isTableSortable() && m_owner->isColumnSortable(col))
        m_owner->sortColumn(col, true);
}

void Gq_BigTableImp::paintCell(QPainter* painter, int row, int col, const QRect& cr, bool selected,
                               const QPalette& palette)
{
    m_owner->paintCell(painter, row, col, cr, selected, palette);
}

void Gq_BigTableImp::paintFocus(QPainter* painter, const QRect& cr)
{
    m_owner->paintCellFocus(painter, cr);
}

QMimeData* Gq_BigTableImp::dragObject()
{
    return m_owner->getDragObject();
}

void Gq_BigTableImp::startDrag()
{
    m_owner->startDrag();
}

void Gq_BigTableImp::paintEmptyArea(QPainter* painter, int cx, int cy, int cw, int ch)
{
    m_owner->paintEmptyArea(painter, cx, cy, cw, ch);
}

void Gq_BigTableImp::activateNextCell()
{
    m_owner->activateNextCell();
}

QWidget* Gq_BigTableImp::createEditor(int row, int col, bool initFromCell) const
{
    return m_owner->createEditor(row, col, initFromCell);
}

void Gq_BigTableImp::setCellContentFromEditor(int row, int col)
{
    m_owner->setCellContentFromEditor(row, col);
}

QWidget* Gq_BigTableImp::beginEdit(int row, int col, bool replace)
{
    return m_owner->beginEdit(row, col, replace);
}

void Gq_BigTableImp::endEdit(int row, int col, bool accept, bool replace)
{
    m_owner->endEdit(row, col, accept, replace);
}

void Gq_BigTableImp::contentsMousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_lastPressPos = pos;
    const QPoint cell = nearestCell(pos);
    const int row = cell.y();
    const int col = cell.x();
    // Ctrl+click on a selected row cuts that row out of its range, keeping the parts above and below.
    if (row >= 0 && event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)
        && selectionMode() == MultiRow) {
        for (int i = 0; i < numSelections(); ++i) {
            const Gq_QTableSelection s = selection(i);
            if (!s.isActive() || row < s.topRow() || row > s.bottomRow())
                continue;
            // Updates are paused so the removal and the re-adds repaint once.
            viewport()->setUpdatesEnabled(false);
            removeSelection(i);
            // For example, Ctrl+clicking row 5 of rows 2 to 8 leaves rows 2 to 4 and 6 to 8.
            // Clicking row 2 leaves only rows 3 to 8.
            if (row > s.topRow())
                addSelection(Gq_QTableSelection(s.topRow(), s.leftCol(), row - 1, s.rightCol()));
            if (row < s.bottomRow())
                addSelection(Gq_QTableSelection(row + 1, s.leftCol(), s.bottomRow(), s.rightCol()));
            viewport()->setUpdatesEnabled(true);
            viewport()->update();
            // Returns without calling the base handler, so the click neither moves the current
            // cell nor starts an edit.
            return;
        }
    }
    Gq_QTable::contentsMousePressEvent(event);
    // Single-click editing runs after the base handling and is skipped with Shift held, outside
    // any cell, or on the cell already being edited.
    if (m_owner->isSingleClickEditMode() && !(event->modifiers() & Qt::ShiftModifier) && row >= 0 && col >= 0
        && !(editRow() == row && editCol() == col)) {
        if (Gq_BigTableColumnItem* columnItem = m_owner->getColumnItem(col))
            columnItem->setSingleClickActivationPoint(pos);
        m_owner->beginEditCell(row, col, true);
    }
}

void Gq_BigTableImp::contentsMouseMoveEvent(QMouseEvent* event)
{
    // When drag-select is off, the first move with a button held records the drag start cell,
    // using the position from the original press.
    if (!m_owner->isDragSelectEnabled() && dragEnabled() && event->buttons() != Qt::NoButton && !hasDragStartCell()) {
        const QPoint cell = nearestCell(event->position().toPoint());
        if (cell.y() >= 0)
            setDragStartCell(cell.y(), cell.x(), m_lastPressPos);
    }
    Gq_QTable::contentsMouseMoveEvent(event);
}

void Gq_BigTableImp::contentsDragEnterEvent(QDragEnterEvent* event)
{
    m_owner->contentsDragEnterEvent(event);
}

void Gq_BigTableImp::contentsDragMoveEvent(QDragMoveEvent* event)
{
    m_owner->contentsDragMoveEvent(event);
}

void Gq_BigTableImp::contentsDragLeaveEvent(QDragLeaveEvent* event)
{
    m_owner->contentsDragLeaveEvent(event);
}

void Gq_BigTableImp::contentsDropEvent(QDropEvent* event)
{
    m_owner->contentsDropEvent(event);
}

bool Gq_BigTableImp::eventFilter(QObject* watched, QEvent* event)
{
    // Every filtered event, including those of cell widgets, goes to the owner.
    return m_owner->eventFilter(watched, event);
}
