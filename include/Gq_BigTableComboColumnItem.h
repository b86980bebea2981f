// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_BigTableColumnItem.h"

#include <QString>
#include <QStringList>

class QComboBox;
class Gq_BigTableComboColumnItemPrivate;

/**
 * @brief A column whose cells choose one of a list of texts in a combo box.
 *
 * The list is the column's, or the cell's own when its "comboBoxValues" auxiliary value is a QStringList. With
 * non-current combo box display every cell is drawn as a combo box (else as plain text), and a click that
 * opens the editor also opens its list (for an editable combo only a click on the arrow).
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_BigTableComboColumnItem : public Gq_BigTableColumnItem
{
public:
    /**
     * A combo column for @p table offering @p values. With @p editable the user may also type a text of their own; with
     * @p nonCurrentComboBoxDisplay every cell is drawn as a combo box, not only the edited one.
     */
    Gq_BigTableComboColumnItem(Gq_BigTable* table, const QStringList& values, bool editable = false,
                               bool nonCurrentComboBoxDisplay = false);
    ~Gq_BigTableComboColumnItem() override;

    void paintCell(QPainter* painter, int row, int col, const QRect& cr, bool selected,
                   const QPalette& palette) override;
    QWidget* createEditor(int row, int col, bool initFromCell) override;
    void setContentFromWidget(int row, int col, QWidget* widget) override;
    /** The size of a combo box wide enough for the cell's list (its own or the column's). */
    QSize sizeHint(int row, int col) override;
    /** Last touch on a new editor; opens the list when the activating click asks for it. */
    virtual void prepareComboBox(int row, int col, QComboBox* comboBox);

    /** Whether the editor accepts typed texts besides the listed ones. */
    bool isComboBoxEditable() const;
    /** Whether cells that are not being edited are drawn as combo boxes. */
    bool isNonCurrentComboBoxDisplay() const;
    /** The column's list of texts (cells may have their own, see getComboBoxValuesAuxName()). */
    QStringList getValues() const;
    /** "comboBoxValues" */
    static QString getComboBoxValuesAuxName();

private:
    std::unique_ptr<Gq_BigTableComboColumnItemPrivate> const d;
};
