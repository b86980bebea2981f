// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_BigTableColumnItem.h"

#include <QString>

class Gq_BigTableTextPixmapColumnItemPrivate;

/**
 * @brief The default column: a text with an optional pixmap before it, edited in a line edit.
 *
 * Per-cell auxiliary values: "pixmap" (a QPixmap drawn at the left edge) and "pixmapBackgroundColor" (a QColor
 * filled behind the pixmap).
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_BigTableTextPixmapColumnItem : public Gq_BigTableColumnItem
{
public:
    /** A text and pixmap column for @p table; the table creates one by itself for every column without an item. */
    explicit Gq_BigTableTextPixmapColumnItem(Gq_BigTable* table);
    ~Gq_BigTableTextPixmapColumnItem() override;

    void paintCell(QPainter* painter, int row, int col, const QRect& cr, bool selected,
                   const QPalette& palette) override;
    QWidget* createEditor(int row, int col, bool initFromCell) override;
    void setContentFromWidget(int row, int col, QWidget* widget) override;
    /** The size of the cell's text plus its pixmap. */
    QSize sizeHint(int row, int col) override;

    /** "pixmap" */
    static QString getPixmapAuxName();
    /** "pixmapBackgroundColor" */
    static QString getPixmapBackgroundColorAuxName();

private:
    std::unique_ptr<Gq_BigTableTextPixmapColumnItemPrivate> const d;
};
