// SPDX-License-Identifier: BSD-3-Clause
// Not part of the library's API: the engine under Gq_BigTable, with application rows instead of items.
#pragma once

#include "Gq_QTable.h"

#include <QPointer>

#include <map>
#include <utility>

class Gq_BigTable;

/**
 * The table engine as the big table needs it: no items (every cell is empty to the engine), cell widgets in
 * a map, and the painting and editing hooks forwarded to the owning Gq_BigTable's virtual functions. Those
 * call back into the base… trampolines here, which run the engine's own behaviour with qualified calls so
 * that no hook ever re-enters itself.
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_BigTableImp : public Gq_QTable
{
    Q_OBJECT

public:
    explicit Gq_BigTableImp(Gq_BigTable* owner);
    ~Gq_BigTableImp() override;

    Gq_BigTable* owner() const { return m_owner; }

    // Items: none are stored.
    void setItem(int row, int col, Gq_QTableItem* item) override;
    void setText(int row, int col, const QString& text) override;
    void setPixmap(int row, int col, const QPixmap& pixmap) override;
    Gq_QTableItem* item(int row, int col) const override;
    QString text(int row, int col) const override;
    QPixmap pixmap(int row, int col) const override;
    void clearCell(int row, int col) override;
    void takeItem(Gq_QTableItem* item) override;

    // Cell widgets live in a map by cell.
    QWidget* cellWidget(int row, int col) const override;
    void clearCellWidget(int row, int col) override;

    void sortColumn(int col, bool ascending = true, bool wholeRows = false) override;
    void paintCell(QPainter* painter, int row, int col, const QRect& cr, bool selected,
                   const QPalette& palette) override;
    void paintFocus(QPainter* painter, const QRect& cr) override;

    QWidget* baseBeginEdit(int row, int col, bool replace) { return Gq_QTable::beginEdit(row, col, replace); }
    void baseEndEdit(int row, int col, bool accept, bool replace) { Gq_QTable::endEdit(row, col, accept, replace); }
    void basePaintFocus(QPainter* painter, const QRect& cr) { Gq_QTable::paintFocus(painter, cr); }
    void basePaintEmptyArea(QPainter* painter, int cx, int cy, int cw, int ch)
    {
        Gq_QTable::paintEmptyArea(painter, cx, cy, cw, ch);
    }
    void baseActivateNextCell() { Gq_QTable::activateNextCell(); }
    void baseStartDrag() { Gq_QTable::startDrag(); }
    void baseContentsDragEnterEvent(QDragEnterEvent* event) { Gq_QTable::contentsDragEnterEvent(event); }
    void baseContentsDragMoveEvent(QDragMoveEvent* event) { Gq_QTable::contentsDragMoveEvent(event); }
    void baseContentsDragLeaveEvent(QDragLeaveEvent* event) { Gq_QTable::contentsDragLeaveEvent(event); }
    void baseContentsDropEvent(QDropEvent* event) { Gq_QTable::contentsDropEvent(event); }
    bool baseEventFilter(QObject* watched, QEvent* event) { return Gq_QTable::eventFilter(watched, event); }
    void setEditState(EditMode mode, int row, int col) { setEditMode(mode, row, col); }
    QPoint nearestCell(const QPoint& contentsPos) const { return cellAtPosition(contentsPos); }
    /** Number of cell widgets held (editors included). */
    int cellWidgetCount() const { return int(m_widgets.size()); }

    // The hooks below forward to the owner.
    QMimeData* dragObject() override;
    void startDrag() override;
    void paintEmptyArea(QPainter* painter, int cx, int cy, int cw, int ch) override;
    void activateNextCell() override;
    QWidget* createEditor(int row, int col, bool initFromCell) const override;
    void setCellContentFromEditor(int row, int col) override;
    QWidget* beginEdit(int row, int col, bool replace) override;
    void endEdit(int row, int col, bool accept, bool replace) override;
    void resizeData(int len) override;
    void insertWidget(int row, int col, QWidget* widget) override;

    void contentsMousePressEvent(QMouseEvent* event) override;
    void contentsMouseMoveEvent(QMouseEvent* event) override;
    void contentsDragEnterEvent(QDragEnterEvent* event) override;
    void contentsDragMoveEvent(QDragMoveEvent* event) override;
    void contentsDragLeaveEvent(QDragLeaveEvent* event) override;
    void contentsDropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Gq_BigTable* m_owner;
    std::map<std::pair<int, int>, QPointer<QWidget>> m_widgets;
    QPoint m_lastPressPos;
};
