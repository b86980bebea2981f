// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QColor>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>

class QPainter;
class QWidget;
class Gq_BigTable;
class Gq_BigTableColumnItemPrivate;

/**
 * @brief Paints, sizes and edits every cell of one big-table column.
 *
 * One object serves the whole column: it asks the table for each cell's text and auxiliary values when the
 * cell is painted, sized or edited, and keeps nothing per cell.
 *
 * Background rule shared by the library's column items: the highlight colour when selected; else the
 * read-only background colour when it is valid and the column, the row or the cell is read-only; else the
 * base colour.
 *
 * @note GUI thread only. The table owns its column items (Gq_BigTable::setColumnItem).
 */
class GQ_EXPORT Gq_BigTableColumnItem
{
    Q_DISABLE_COPY(Gq_BigTableColumnItem)

public:
    /** An item for a column of @p table; it belongs to no column until Gq_BigTable::setColumnItem() takes it. */
    explicit Gq_BigTableColumnItem(Gq_BigTable* table);
    virtual ~Gq_BigTableColumnItem();

    /** Background of read-only cells; an invalid colour (the default) paints them like the others. */
    virtual void setReadOnlyBackgroundColor(const QColor& color);
    /** Qt::AlignmentFlag and Qt::TextFlag values for the cells' text (left and vertically centred by default). */
    virtual void setDrawTextFlags(int flags);
    /** The text flags for @p row; getDrawTextFlags() by default. */
    virtual int getDrawTextFlagsForRow(int row) const;
    /** Paints a cell; the painter is translated to the cell's top-left corner. */
    virtual void paintCell(QPainter* painter, int row, int col, const QRect& cr, bool selected,
                           const QPalette& palette) = 0;
    /** A new editor for the cell, filled from the cell when @p initFromCell is set. */
    virtual QWidget* createEditor(int row, int col, bool initFromCell) = 0;
    /** Stores the editor's value into the cell. */
    virtual void setContentFromWidget(int row, int col, QWidget* widget) = 0;
    /** The size the cell's content wants (Gq_BigTable::getCellSizeHint, tool tips, fitting a column's width). */
    virtual QSize sizeHint(int row, int col) = 0;

    /** The table this item was created for. */
    Gq_BigTable* getTable() const;
    /** The background of read-only cells; invalid by default. */
    QColor getReadOnlyBackgroundColor() const;
    /** The text flags for the cells' text (see setDrawTextFlags()). */
    int getDrawTextFlags() const;
    /**
     * Where the click that opened the editor landed (contents coordinates), or (-1, -1). The check and combo
     * columns use it to toggle or pop up at once, and reset it.
     */
    QPoint getSingleClickActivationPoint() const;
    /**
     * Records where the click that is about to open the editor landed (contents coordinates); the table calls this in
     * single-click edit mode. (-1, -1) means no click.
     */
    void setSingleClickActivationPoint(const QPoint& point);

protected:
    /** Fills the cell with the background the rule above gives. */
    void paintBackground(QPainter* painter, int row, int col, const QRect& cr, bool selected,
                         const QPalette& palette) const;
    /** The table's engine, for the column's own engine item. */
    QWidget* engine() const;
    /** Opens the edit cell's combo list a moment later (after the editor has been placed and shown). */
    static void schedulePopup(Gq_BigTable* table);

private:
    std::unique_ptr<Gq_BigTableColumnItemPrivate> const d;
};
