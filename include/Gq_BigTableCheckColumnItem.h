// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_BigTableColumnItem.h"

#include <QString>

class Gq_BigTableCheckColumnItemPrivate;

/**
 * @brief A column of check boxes with a text beside each. The per-cell value "checkValue" (bool) says whether
 * the box is checked; a single click on the indicator toggles it.
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_BigTableCheckColumnItem : public Gq_BigTableColumnItem
{
public:
    /** A check column for @p table; give it to the table with Gq_BigTable::setColumnItem(). */
    explicit Gq_BigTableCheckColumnItem(Gq_BigTable* table);
    ~Gq_BigTableCheckColumnItem() override;

    void paintCell(QPainter* painter, int row, int col, const QRect& cr, bool selected,
                   const QPalette& palette) override;
    QWidget* createEditor(int row, int col, bool initFromCell) override;
    void setContentFromWidget(int row, int col, QWidget* widget) override;
    /** The size of the indicator beside the cell's text. */
    QSize sizeHint(int row, int col) override;

    /** "checkValue" */
    static QString getCheckValueAuxName();

private:
    std::unique_ptr<Gq_BigTableCheckColumnItemPrivate> const d;
};
